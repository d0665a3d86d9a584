/*
 * Paints the small previews of the dialogs straight onto the caller's painter, fitted to the size
 * given. Each Paint function fills the paper first and then draws over it, so later shapes cover
 * earlier ones. The pen and brush stay set on the painter from step to step: DrawTick and
 * DrawSampleDots set neither and draw with what the caller left.
 */
#include "dialogs/chart_samples.h"

#include <cmath>

namespace zp::dlg {
namespace {

void DrawTick(QPainter& painter, int x, int middle, int reach) {
    painter.drawLine(x, middle - reach, x, middle + reach);
}

// One polyline runs from the right end through the origin to the top, so the two axes share a
// joined corner. In a plot 100 high the side ticks sit 20, 40, 60 and 80 above the bottom; the
// origin and the ends get none.
void DrawSampleAxes(QPainter& painter, const QRect& plot, const QColor& color) {
    constexpr int kParts = 5;
    constexpr int kTickReach = 5;
    // Not plot.bottom(), which Qt defines as one pixel less than top plus height.
    const int bottom = plot.top() + plot.height();
    const QPoint corners[] = {{plot.left() + plot.width(), bottom}, {plot.left(), bottom}, plot.topLeft()};
    painter.setPen(QPen(color, 2));
    painter.drawPolyline(corners, std::size(corners));

    painter.setPen(color);
    for (int i = 1; i < kParts; ++i) {
        const int y = bottom - plot.height() * i / kParts;
        painter.drawLine(plot.left() - kTickReach, y, plot.left() + kTickReach, y);
        DrawTick(painter, plot.left() + plot.width() * i / kParts, bottom - 1, kTickReach + 1);
    }
}

// They follow a square root.
void DrawSampleDots(QPainter& painter, const QRect& plot) {
    constexpr int kDots = 10;
    constexpr int kRadius = 4;
    constexpr int kRise = 4;
    for (int i = 1; i <= kDots; ++i) {
        const int x = plot.width() * i / (kDots + 1);
        // In a plot 220 wide the first dot has x = 20, whose root rounds to 4 and lifts it 16
        // pixels; the last has x = 200, which gives 14 and 56. The rise follows the width alone,
        // whatever the height.
        const QPoint offset(x, plot.height() - kRise * qRound(std::sqrt(x)));
        painter.drawEllipse(plot.topLeft() + offset, kRadius, kRadius);
    }
}

void UseFont(QPainter& painter, const tFontSpec& font) {
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(font.color));
}

}  // namespace

void PaintAppearanceSample(QPainter& painter, QSize size, const tChartOptions& options) {
    constexpr int kMargin = 16;
    constexpr QPoint kTextOffset(24, 10);
    const QRect plot = QRect({}, size).adjusted(kMargin, kMargin, -kMargin, -kMargin);

    // The dots are filled with this brush unless a solid plot area replaces it below.
    painter.setBrush(FillPaper(painter, options.backgroundColor, options.lineColor));
    if (options.plotAreaMode == kFillSolid) {
        painter.setBrush(ToQColor(options.plotAreaColor));
        painter.setPen(QPen(painter.brush(), 2));
        painter.drawRect(plot);
    }
    DrawSampleAxes(painter, plot, ToQColor(options.lineColor));
    DrawSampleDots(painter, plot);

    UseFont(painter, AtSampleSize(options.defaultFont));
    // The shifted rectangle keeps the plot's width, and text wider than that is still drawn in
    // full because of TextDontClip.
    painter.drawText(plot.translated(kTextOffset), Qt::TextDontClip, "Sample text");
}

void PaintSizeSample(QPainter& painter, QSize size, const tChartOptions& options) {
    constexpr int kMargin = 32;
    constexpr int kMajorParts = 5;
    constexpr int kMinorParts = 4;
    constexpr double kSizeOfAxis = 2000;
    constexpr int kArrowSlenderness = 8;
    const int span = size.width() - 2 * kMargin;
    const int right = kMargin + span;
    const int middle = (size.height() - 2) / 2;
    // kSizeOfAxis is a double, so the division keeps its fraction. A preview 264 wide has a span
    // of 200, where a length of 50 becomes 50 / 2000 * 200 = 5 pixels.
    const auto pixels = [span](int relativeSize) { return qRound(relativeSize / kSizeOfAxis * span); };

    painter.setBrush(FillPaper(painter, options.backgroundColor, options.lineColor));
    painter.setPen(ToQColor(options.lineColor));
    painter.drawLine(kMargin, middle, right, middle);
    for (int i = 0; i < kMajorParts; ++i) {
        const int x = kMargin + span * i / kMajorParts;
        // The start of the axis has no major tick. On a span of 200 the major ticks are 40 pixels
        // apart and the minor ones 10.
        if (i > 0) DrawTick(painter, x, middle, pixels(options.majorTickLength));
        for (int j = 1; j < kMinorParts; ++j) {
            DrawTick(painter, x + span * j / (kMajorParts * kMinorParts), middle,
                     pixels(options.minorTickLength));
        }
    }

    const int arrow = pixels(options.arrowLength);
    // An arrow of 40 pixels gets a half width of 5. Below 8 pixels the division gives 0, and the
    // least of 1 keeps the head from collapsing into a line.
    const int halfWidth = std::max(arrow / kArrowSlenderness, 1);
    painter.drawPolygon(
        QPolygon({{right, middle + halfWidth}, {right, middle - halfWidth}, {right + arrow, middle}}));
    const int radius = pixels(options.symbolSize);
    // The centre lies one radius in, so the symbol's edge touches the start of the axis.
    painter.drawEllipse(QPoint(kMargin + radius, middle), radius, radius);
}

void PaintFontSample(QPainter& painter, QSize size, const tFontSpec& font) {
    FillPaper(painter, kWhitePaper, font.color);
    UseFont(painter, font);
    painter.drawText(QRect({}, size), Qt::AlignCenter, "Font Sample");
}

void PaintAxisLineSample(QPainter& painter, QSize size, const tAxisOptions& options) {
    constexpr int kMargin = 2;
    constexpr int kParts = 4;
    constexpr int kMajorReach = 10;
    constexpr int kMinorReach = 5;
    const int middle = size.height() / 2 - kMargin;
    const auto useWidth = [&](int width) { painter.setPen(PenOfWidth(painter, options.axisColor, width)); };

    FillPaper(painter, kWhitePaper, options.axisColor);
    useWidth(options.axisWidth);
    painter.drawLine(kMargin, middle, size.width() - kMargin, middle);
    for (int i = 0; i < kParts; ++i) {
        const int x = size.width() * i / kParts + kMargin;
        // The minor ticks of the round before left their own pen on the painter, so both widths
        // are set again in each round.
        useWidth(options.majorTickWidth);
        if (i > 0) DrawTick(painter, x, middle, kMajorReach);
        useWidth(options.minorTickWidth);
        for (int j = 1; j < kParts; ++j) {
            DrawTick(painter, x + size.width() * j / (kParts * kParts), middle, kMinorReach);
        }
    }
}

}  // namespace zp::dlg
