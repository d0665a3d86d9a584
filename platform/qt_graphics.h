// The edge between our colours and bitmaps and Qt's.
#pragma once

#include <QColor>
#include <QImage>

#include "chart/graphics/device.h"

namespace zp {

inline QColor ToQColor(tRgb colour) {
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

inline tRgb FromQColor(const QColor& colour) {
    return MakeRgb(colour.red(), colour.green(), colour.blue());
}

QImage ToQImage(const tPixels& pixels);

// The image laid over white, as BitmapToDib takes it.
tPixels FromQImage(const QImage& image);

}  // namespace zp
