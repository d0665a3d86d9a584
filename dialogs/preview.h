// A framed picture that a form paints from its record, and what such pictures have in common.
#pragma once

#include <functional>

#include <QFrame>
#include <QPainter>

#include "chart/graphics/colours.h"
#include "dialogs/zpwdlgs.h"
#include "platform/qt_graphics.h"

namespace zp::dlg {

inline constexpr tRgb kWhitePaper = MakeRgb(255, 255, 255);

class tPreview : public QFrame {
public:
    // Whole coordinates are the centres of pixels, so that thin lines come out sharp.
    using tPaint = std::function<void(QPainter& painter, QSize size)>;

    tPreview(QSize leastSize, tPaint paint);

private:
    void paintEvent(QPaintEvent* event) override;

    tPaint paint_;
};

QFont ToQFont(const tFontSpec& font);

// Fills the whole picture, with grey where `ink` would not show on `paper`. Returns the colour used.
QColor FillPaper(QPainter& painter, tRgb paper, tRgb ink);

// A pen whose width is given in 0.01 mm; it is at least one pixel wide.
QPen PenOfWidth(const QPainter& painter, tRgb color, int width);

}  // namespace zp::dlg
