/*
 * Paints the samples of the vector options: one symbol, and one line in its dash style. A symbol
 * type is looked up in a table that splits it into an outline and an overlay, which are drawn in
 * that order about the origin. CanBeFilled consults the same table, so the form offers a fill just
 * for the symbols that are drawn with an outline. Both samples fill the paper first, in a shade
 * against which their color shows.
 */
#include "dialogs/vector_samples.h"

#include <numbers>

#include "chart/graphics/dashes.h"

namespace zp::dlg {
namespace {

enum class tOutline { None, Circle, Square, Diamond, Triangle, InvertedTriangle };
enum class tOverlay { None, Cross, Plus, Dot };

struct tSymbol {
    tOutline outline = tOutline::None;
    tOverlay overlay = tOverlay::None;
};

// By symbol type.
constexpr tSymbol kSymbols[] = {
    {tOutline::Circle},
    {tOutline::Square},
    {tOutline::Diamond},
    {tOutline::Triangle},
    {tOutline::InvertedTriangle},
    {tOutline::None, tOverlay::Cross},
    {tOutline::None, tOverlay::Plus},
    {tOutline::Circle, tOverlay::Cross},
    {tOutline::Circle, tOverlay::Plus},
    {tOutline::Circle, tOverlay::Dot},
};

constexpr int kMargin = 2;
// Shrinks the square and the triangles, so that they look as large as the circle.
constexpr double kWeight = 0.84;

tSymbol SymbolOf(int type) {
    // A type outside the table is treated as a circle, for drawing as well as for CanBeFilled.
    return type >= 0 && type < std::ssize(kSymbols) ? kSymbols[type] : kSymbols[0];
}

// `down` is 1 for a triangle that stands on its base, and -1 for one on its tip.
QPolygon Triangle(int radius, int down) {
    constexpr int kCentringShift = 5;
    // The triangle is equilateral, with its centre at the origin before the shift. A radius of 50
    // gives a third of 28, so the base lies at 28, the tip at -56 and the corners at 48 to either
    // side. The shift then moves the base to 33 and the tip to -51.
    const double third = 2 * kWeight * radius / 3;
    const int base = down * qRound(third);
    const int halfSide = qRound(std::numbers::sqrt3 * third);
    return QPolygon({{-halfSide, base}, {halfSide, base}, {0, -2 * base}})
        .translated(0, down * kCentringShift);
}

void DrawOutline(QPainter& painter, tOutline outline, int radius) {
    const int half = qRound(kWeight * radius);
    switch (outline) {
    case tOutline::None: return;
    case tOutline::Circle: return painter.drawEllipse(QPoint(), radius, radius);
    case tOutline::Square: return painter.drawRect(-half, -half, 2 * half, 2 * half);
    case tOutline::Diamond:
        return painter.drawPolygon(QPolygon({{-radius, 0}, {0, radius}, {radius, 0}, {0, -radius}}));
    case tOutline::Triangle: return painter.drawPolygon(Triangle(radius, 1));
    case tOutline::InvertedTriangle: return painter.drawPolygon(Triangle(radius, -1));
    }
}

void DrawOverlay(QPainter& painter, tOverlay overlay, int radius) {
    const auto drawStrokes = [&painter](QPoint tip) {
        // A quarter turn of the tip gives the second stroke: (50, 0) becomes (0, 50), and (35, 35)
        // becomes (-35, 35).
        const QPoint turned(-tip.y(), tip.x());
        painter.drawLine(-tip, tip);
        painter.drawLine(-turned, turned);
    };
    // Puts the ends of the cross on the circle: a radius of 50 gives 35 in each direction.
    const int diagonal = qRound(radius / std::numbers::sqrt2);
    switch (overlay) {
    case tOverlay::None: return;
    case tOverlay::Cross: return drawStrokes({diagonal, diagonal});
    case tOverlay::Plus: return drawStrokes({radius, 0});
    case tOverlay::Dot:
        // Makes the dot solid in the border's color, whatever the fill. The brush stays changed,
        // so the outline has to be drawn before the overlay.
        painter.setBrush(painter.pen().brush());
        return painter.drawRect(QRectF(-0.5, -0.5, 1, 1));
    }
}

// A dash is a row of round dots a pixel apart, so its last dot lies a pixel short of its end.
QPen Dashed(QPen pen, int style) {
    QList<qreal> lengths;  // in pen widths
    for (const int units : GetDashPattern(style)) {
        // Dashes have even places and are shortened by a pixel, while the gaps after them are
        // lengthened by one, so the period is unchanged. With a pen 3 wide, a dash of 2 units is 2
        // * 4 - 1 = 7 pixels, or 7/3 pen widths, and a gap of 2 units is 9 pixels, or 3 pen
        // widths. PenOfWidth gives at least 1, so the division is sound.
        const int correction = lengths.size() % 2 == 0 ? -1 : 1;
        lengths += (units * (pen.widthF() + 1) + correction) / pen.widthF();
    }
    pen.setDashPattern(lengths);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

}  // namespace

bool CanBeFilled(int symbolType) {
    return SymbolOf(symbolType).outline != tOutline::None;
}

void PaintSymbolSample(QPainter& painter, QSize size, const tVectorOptions& options) {
    FillPaper(painter, kWhitePaper, options.borderColor);
    painter.setPen(PenOfWidth(painter, options.borderColor, options.borderWidth));
    // Under a white border the paper is grey but this fill stays white, which tells it from a
    // transparent symbol. For that one no brush is set, and the paper shows through.
    if (options.fillStyle == kFillBackground) painter.setBrush(ToQColor(kWhitePaper));
    if (options.fillStyle == kFillSolid) painter.setBrush(ToQColor(options.fillColor));

    const tSymbol symbol = SymbolOf(options.symbolType);
    painter.translate(size.width() / 2 - kMargin, size.height() / 2 - kMargin);
    // The size is a diameter, and the integer division drops the half of an odd one: 7 gives a
    // radius of 3.
    DrawOutline(painter, symbol.outline, options.symbolSize / 2);
    DrawOverlay(painter, symbol.overlay, options.symbolSize / 2);
}

void PaintVectorLineSample(QPainter& painter, QSize size, const tVectorOptions& options) {
    FillPaper(painter, kWhitePaper, options.lineColor);
    painter.setPen(Dashed(PenOfWidth(painter, options.lineColor, options.lineWidth), options.lineStyle));
    // In a picture 60 high the line lies at 30 - 2 = 28, and it stops 2 short of either side.
    const int y = size.height() / 2 - kMargin;
    painter.drawLine(kMargin, y, size.width() - kMargin, y);
}

}  // namespace zp::dlg
