/*
 * Paints a picture through a form's callback inside a frame, and supplies the font, paper and pen
 * that such callbacks use. FillPaper covers whatever the painter's clip bounds, so it depends on
 * the clip that paintEvent sets, and a callback has to call it before it draws anything else.
 */
#include "dialogs/preview.h"

#include <algorithm>
#include <cmath>

#include "platform/qt_text.h"

namespace zp::dlg {

tPreview::tPreview(QSize leastSize, tPaint paint) : paint_(std::move(paint)) {
    setFrameStyle(StyledPanel | Sunken);
    setMinimumSize(leastSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void tPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.save();
    painter.setClipRect(contentsRect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(contentsRect().topLeft() + QPointF(0.5, 0.5));
    paint_(painter, contentsRect().size());
    // Drops the clip and the shift, and whatever pen or brush paint_ left behind, so that the
    // frame is drawn in widget coordinates and is not cut off.
    painter.restore();
    drawFrame(&painter);
}

QFont ToQFont(const tFontSpec& font) {
    QFont result(ToQString(font.name.View()), std::max<int>(font.size, 1));
    result.setBold((font.style & tFontSpec::kBold) != 0);
    result.setItalic((font.style & tFontSpec::kItalic) != 0);
    result.setUnderline((font.style & tFontSpec::kUnderline) != 0);
    return result;
}

QColor FillPaper(QPainter& painter, tRgb paper, tRgb ink) {
    constexpr tRgb kMidGrey = MakeRgb(128, 128, 128);
    const QColor color = ToQColor(paper == ink ? kMidGrey : paper);
    painter.fillRect(painter.clipBoundingRect(), color);
    return color;
}

QPen PenOfWidth(const QPainter& painter, tRgb color, int width) {
    constexpr double kUnitsPerInch = 2540;
    // At 96 dpi a width of 50 gives round(50 * 96 / 2540) = 2 pixels, and a width of 0 is raised
    // to 1.
    const double pixels = std::round(width * (painter.device()->logicalDpiX() / kUnitsPerInch));
    return {ToQColor(color), std::max(pixels, 1.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

}  // namespace zp::dlg
