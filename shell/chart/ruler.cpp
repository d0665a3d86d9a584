/*
 * Draws a scale along the chart view and turns the mouse's position on it into a guide. Both go
 * through the view's mapping, one way in PageToRuler and the other in RulerToPage, so the scale
 * follows the view each time it is painted. The view keeps the guide and draws it on the ruler
 * too; the ruler itself remembers just whether a drag is under way.
 */
#include "shell/chart/ruler.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "engine/base/maths.h"
#include "shell/chart/chart_view.h"

namespace zp {
namespace {

constexpr int kThickness = 18;
constexpr int kFontPixels = 9;
constexpr int kMajorTickLength = kThickness / 3;
constexpr int kMinorTickLength = kThickness / 6;
constexpr double kLeastLabelDistance = 12;
constexpr double kLeastTickDistance = 3;

struct tUnit {
    int length;  // page units
    int perDecimetre;
};

constexpr tUnit kCentimetre{1000, 10};
constexpr tUnit kInch{2540, 4};

// The count is of the ticks between two major ones, so n of them cut a unit into n + 1 parts.
int MinorTickCount(double pixelsPerDecimetre) {
    return pixelsPerDecimetre < 100 ? 0 : pixelsPerDecimetre < 150 ? 1 : pixelsPerDecimetre < 500 ? 4 : 9;
}

// The first of 1, 2, 5, 10, 20 ... steps that cover more than the distance.
int StrideFor(double distance, double step) {
    // The step must be above zero, or the search would not end. With a distance of 12 and a step
    // of 5, the strides 1 and 2 cover 5 and 10, and 5 is taken as it covers 25.
    for (int decade = 1;; decade *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (decade * factor * step > distance) return decade * factor;
        }
    }
}

}  // namespace

tRuler::tRuler(tChartView& view, Qt::Orientation orientation) : view_(view), orientation_(orientation) {
    IsHorizontal() ? setFixedHeight(kThickness) : setFixedWidth(kThickness);
    QFont labels("Arial");
    labels.setPixelSize(kFontPixels);
    setFont(labels);
}

double tRuler::PageToRuler(double position) const {
    // The position goes in for both axes, and the ruler's own axis is picked from the result.
    const tDevicePoint point = view_.Mapping().PageToDevice(position, position);
    return IsHorizontal() ? point.x : point.y;
}

int tRuler::RulerToPage(QPointF point) const {
    const tPoint onPage = view_.Mapping().DeviceToPage({point.x(), point.y()});
    return RoundLong(IsHorizontal() ? onPage.x : onPage.y);
}

void tRuler::Paint(QPainter& painter, const QRect& area) {
    painter.fillRect(area, palette().window());
    painter.fillRect(
        IsHorizontal() ? QRect(0, kThickness - 1, width(), 1) : QRect(kThickness - 1, 0, 1, height()),
        palette().dark());
    painter.setPen(palette().windowText().color());
    DrawScale(painter);
    // The guide comes last so that the scale does not cover it.
    view_.DrawGuide(painter, orientation_);
}

void tRuler::DrawScale(QPainter& painter) const {
    const tUnit unit = view_.Page().Settings().flags & PGS_RULERINCHES ? kInch : kCentimetre;
    const double origin = PageToRuler(0);
    const double step = PageToRuler(unit.length) - origin;  // negative where the page grows upwards
    const double distance = std::abs(step);
    // Measuring by the decimetre lets both units share the same limits, with an inch taken as a
    // quarter of one. A centimetre of 20 pixels makes 200 a decimetre, hence 4 minor ticks.
    const int minorTicks = MinorTickCount(distance * unit.perDecimetre);
    const int labelStride = StrideFor(kLeastLabelDistance, distance);
    // At 5 pixels a unit, each unit has a tick and every fifth a number. At 3 pixels or less,
    // ticks stand only where numbers do.
    const int tickStride = distance > kLeastTickDistance ? 1 : labelStride;

    const int atStart = RulerToPage({0, 0}) / unit.length;
    const int atEnd = RulerToPage(rect().bottomRight()) / unit.length;
    // Division rounds towards zero, so going one stride lower makes sure that the start is
    // covered: -7 with a stride of 5 gives (-1 - 1) * 5 = -10. Starting on a multiple of the
    // stride also keeps k on the numbers that get labels.
    const int first = (std::min(atStart, atEnd) / tickStride - 1) * tickStride;
    for (int k = first; k <= std::max(atStart, atEnd) + 1; k += tickStride) {
        const double position = origin + k * step;
        DrawTick(painter, position, kMajorTickLength);
        // Numbers count upwards on both sides of the origin, without a sign.
        if (k % labelStride == 0) DrawLabel(painter, position, std::abs(k));
        // Strides above 1 come only with units of 3 pixels or less, for which MinorTickCount gives
        // 0, so minor ticks always divide a single unit.
        for (int j = 1; j <= minorTicks; ++j)
            DrawTick(painter, position + j * step / (minorTicks + 1), kMinorTickLength);
    }
}

void tRuler::DrawTick(QPainter& painter, double position, int length) const {
    const int at = RoundLong(position);
    painter.fillRect(IsHorizontal() ? QRect(at, 0, 1, length) : QRect(0, at, length, 1),
                     painter.pen().color());
}

void tRuler::DrawLabel(QPainter& painter, double position, int number) const {
    constexpr int kMargin = 2;
    const QString text = QString::number(number);
    const int textWidth = fontMetrics().horizontalAdvance(text);
    const int at = RoundLong(position);
    // The point is the left end of the text's baseline. Along the top the number is centred on its
    // tick; at the side it ends at the margin, and half the height of a capital centres it.
    painter.drawText(IsHorizontal()
                         ? QPoint(at - textWidth / 2, kThickness - kMargin - 1)
                         : QPoint(kThickness - kMargin - textWidth, at + fontMetrics().capHeight() / 2),
                     text);
}

void tRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    guideDragging_ = true;
    // A press alone already places the guide. The flag has to be set first, or the move would be
    // ignored.
    mouseMoveEvent(event);
}

void tRuler::mouseMoveEvent(QMouseEvent* event) {
    if (!guideDragging_) return;
    view_.SetGuide(orientation_, RulerToPage(event->position()));
    update();
}

void tRuler::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) guideDragging_ = false;
}

void tRuler::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt sends a press and a release before the double click, so a guide was just set and is now
    // removed. The release also ended the drag, so moving before the button comes up does not
    // bring the guide back.
    view_.SetGuide(orientation_, std::nullopt);
    update();
}

}  // namespace zp
