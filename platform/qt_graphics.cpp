/*
 * Converts bitmaps both ways by wrapping the argb vector in a QImage that does not own the memory.
 */
#include "platform/qt_graphics.h"

#include <algorithm>

#include <QPainter>

namespace zp {

QImage ToQImage(const tPixels& pixels) {
    const bool isOpaque = std::ranges::all_of(pixels.argb, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    // The deep copy frees the result from the memory of pixels.
    return QImage(reinterpret_cast<const uchar*>(pixels.argb.data()), pixels.width, pixels.height,
                  isOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32)
        .copy();
}

tPixels FromQImage(const QImage& image) {
    if (image.isNull()) return {};
    tPixels pixels{image.width(), image.height()};
    pixels.argb.assign(static_cast<std::size_t>(pixels.width) * pixels.height, qRgb(255, 255, 255));
    QImage canvas(reinterpret_cast<uchar*>(pixels.argb.data()), pixels.width, pixels.height,
                  QImage::Format_RGB32);
    // Paints straight into pixels.argb; the temporary painter ends with this statement, before the
    // return.
    QPainter(&canvas).drawImage(canvas.rect(), image);
    return pixels;
}

}  // namespace zp
