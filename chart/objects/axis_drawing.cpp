// How an axis draws its line, arrows, ticks and grid, and where it puts its labels and its caption.
#include <algorithm>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "engine/base/maths.h"

namespace zp {
namespace {

constexpr double kArrowSlenderness = 7;  // its length over half its width
// The gaps around labels, as parts of the length of the axis.
constexpr float kGapX = 1.0f / 32;
constexpr float kGapY = 1.0f / 64;
// How far labels may be moved along the axis, as a part of the distance between major ticks.
constexpr float kLabelPlay = 0.2f;
constexpr int kReadingUpwards = 90;
constexpr int kReadingDownwards = 270;

// A stretch across the axis, measured from its line: towards the labels, and away from them.
struct tReach {
    double outwards = 0;
    double inwards = 0;
};

// A grid covers the plot area, wherever the axis crosses it. From an axis that has its back to the plot area
// it runs as far in the other direction.
tReach GridReach(const tAxis& axis, const tChart& chart) {
    constexpr double kLeastOverlap = 1;
    const double depth = axis.IsVertical() ? chart.Size().width : chart.Size().height;
    const double place =
        axis.IsVertical() ? axis.GetLeft() - chart.GetLeft() : axis.GetBottom() - chart.GetBottom();
    const double ahead = axis.Settings().Has(AX_INVERT_LABELS) ? place : depth - place;
    return ahead < kLeastOverlap ? tReach{0, depth} : tReach{depth - ahead, ahead};
}

// Draws the lines of an axis in the axis's own coordinates: along it from its start, and across it.
class tAxisPainter {
public:
    tAxisPainter(tGraphicsPort& port, const tAxis& axis, const tChart& chart)
        : port_(port),
          axis_(axis),
          settings_(axis.Settings()),
          length_(axis.IsVertical() ? chart.Size().height : chart.Size().width),
          grid_(GridReach(axis, chart)),
          arrowLength_(chart.PercentToPage(chart.Settings().arrowLength)),
          major_(TickReach(chart.PercentToPage(chart.Settings().majorTickLength), AX_MAJOR_GRID)),
          minor_(TickReach(chart.PercentToPage(chart.Settings().minorTickLength), AX_MINOR_GRID)) {}

    void Draw() {
        BeginPath(tChartPenStyle::AxisLine);
        MoveTo(0, 0);
        LineTo(length_, 0);
        port_.EndPath();

        BeginPath(tChartPenStyle::MajorTicks);
        if (settings_.Has(AX_ARROW_AT_MAX)) DrawArrow(length_, arrowLength_);
        if (settings_.Has(AX_ARROW_AT_MIN)) DrawArrow(0, -arrowLength_);
        for (const tMajorTick& tick : settings_.MajorTicks()) DrawTick(tick.position, major_, AX_MAJOR_GRID);
        port_.EndPath();

        BeginPath(tChartPenStyle::MinorTicks);
        for (const double position : settings_.MinorTickPositions())
            DrawTick(position, minor_, AX_MINOR_GRID);
        port_.EndPath();
    }

    // It leaves out the part of a grid on the side of the labels, which stay next to the line.
    tBox Box() const {
        const double start = settings_.Has(AX_ARROW_AT_MIN) ? -arrowLength_ : 0;
        const double end = length_ + (settings_.Has(AX_ARROW_AT_MAX) ? arrowLength_ : 0);
        const auto [from, to] =
            Across({std::max(major_.outwards, minor_.outwards), std::max(major_.inwards, minor_.inwards)});
        const tPoint low = At(start, from);
        const tPoint high = At(end, to);
        return {low.x, low.y, high.x, high.y};
    }

private:
    tReach TickReach(double length, std::uint32_t gridFlag) const {
        const bool inside = settings_.Has(AX_TICKS_INSIDE);
        const bool outside = settings_.Has(AX_TICKS_OUTSIDE);
        const double eachSide = inside && outside ? length / 2 : length;
        return {outside ? eachSide : 0, settings_.Has(gridFlag) ? grid_.inwards : inside ? eachSide : 0};
    }

    // The lower and the upper end of the stretch.
    std::pair<double, double> Across(tReach reach) const {
        if (settings_.Has(AX_INVERT_LABELS)) return {-reach.inwards, reach.outwards};
        return {-reach.outwards, reach.inwards};
    }

    void DrawTick(double position, tReach reach, std::uint32_t gridFlag) {
        if (settings_.Has(gridFlag)) reach.outwards = std::max(reach.outwards, grid_.outwards);
        const auto [from, to] = Across(reach);
        if (from == to) return;
        MoveTo(position * length_, from);
        LineTo(position * length_, to);
    }

    void DrawArrow(double base, double length) {
        const double halfWidth = length / kArrowSlenderness;
        MoveTo(base, 0);
        LineTo(base, halfWidth);
        LineTo(base + length, 0);
        LineTo(base, -halfWidth);
        LineTo(base, 0);
    }

    void BeginPath(tChartPenStyle style) {
        port_.BeginPath();
        port_.SetPenRecord(axis_.GetPen(style));
    }

    void MoveTo(double along, double across) {
        const tPoint point = At(along, across);
        port_.MoveTo(point.x, point.y);
    }

    void LineTo(double along, double across) {
        const tPoint point = At(along, across);
        port_.LineTo(point.x, point.y);
    }

    tPoint At(double along, double across) const {
        if (axis_.IsVertical()) std::swap(along, across);
        return {ClampToSingle(axis_.GetLeft() + along), ClampToSingle(axis_.GetBottom() + across)};
    }

    tGraphicsPort& port_;
    const tAxis& axis_;
    const tAxisSettings& settings_;
    double length_;
    tReach grid_;
    double arrowLength_;
    tReach major_;
    tReach minor_;
};

struct tTextPlace {
    tPoint anchor;
    int alignment = 0;
    int angle = 0;
};

// Beside the start of the axis, a gap away from all that it has drawn so far.
tTextPlace PlaceOutside(const tAxis& axis, float gapX, float gapY) {
    const tBox& box = axis.Box();
    const bool inverted = axis.Settings().Has(AX_INVERT_LABELS);
    if (axis.IsVertical()) {
        return inverted ? tTextPlace{{box.x2 + gapX, axis.GetBottom()}, TXA_LEFT}
                        : tTextPlace{{box.x1 - gapX, axis.GetBottom()}, TXA_RIGHT};
    }
    return inverted ? tTextPlace{{axis.GetLeft(), box.y2 + gapY}, TXA_BOTTOM}
                    : tTextPlace{{axis.GetLeft(), box.y1 - gapY}, TXA_TOP};
}

tTextPlace PlaceVerticalCaption(const tAxis& axis, tTextPlace outside) {
    const tAxisSettings& settings = axis.Settings();
    if (settings.Has(AX_CAPTION_AT_MAX))
        return {{axis.GetLeft(), axis.Box().y2}, outside.alignment | TXA_BOTTOM};
    if (settings.Has(AX_CAPTION_AT_MIN))
        return {{axis.GetLeft(), axis.Box().y1}, outside.alignment | TXA_TOP};
    return {{outside.anchor.x, outside.anchor.y + axis.Size().height / 2},
            TXA_CENTRE | TXA_BOTTOM,
            settings.Has(AX_INVERT_LABELS) ? kReadingDownwards : kReadingUpwards};
}

tTextPlace PlaceHorizontalCaption(const tAxis& axis, tTextPlace outside) {
    const auto at = [&](float position, int alignment) {
        return tTextPlace{{outside.anchor.x + position * axis.Size().width, outside.anchor.y},
                          outside.alignment | alignment};
    };
    if (axis.Settings().Has(AX_CAPTION_AT_MAX)) return at(1, TXA_RIGHT);
    if (axis.Settings().Has(AX_CAPTION_AT_MIN)) return at(0, TXA_LEFT);
    return at(0.5f, TXA_CENTRE);
}

}  // namespace

void tAxis::Draw(tGraphicsPort& port) {
    const tChart* chart = OwnerChart();
    if (!chart) {
        // Off a chart nothing is drawn, and the texts too take their boxes from where they stand.
        if (labels_) labels_->Draw(port);
        if (caption_) caption_->Draw(port);
        return UpdateBox();
    }

    PlaceLine(*chart);
    tAxisPainter painter(port, *this, *chart);
    painter.Draw();
    SetBox(painter.Box());

    if (labels_) DrawLabels(port);
    if (caption_ && !caption_->GetText().empty()) DrawCaption(port);
}

// Afterwards GetLeft and GetBottom give the start of the line, and the size is its extent.
void tAxis::PlaceLine(const tChart& chart) {
    const float crossing = settings_.Has(AX_CROSS_AT_CENTRE) ? 0.5f : settings_.Has(AX_CROSS_AT_MAX) ? 1 : 0;
    const auto [width, height] = chart.Size();
    if (IsVertical()) {
        SetAnchor(chart.GetLeft() + crossing * width, chart.GetBottom() - Offset().y);
        SetSize(0, height);
    } else {
        SetAnchor(chart.GetLeft() - Offset().x, chart.GetBottom() + crossing * height);
        SetSize(width, 0);
    }

    const float length = IsVertical() ? height : width;
    const float major = length / (settings_.majorTicks + 1);
    spacing_ = {length * kGapX, length * kGapY, major, major / (settings_.minorTicks + 1)};
}

void tAxis::DrawLabels(tGraphicsPort& port) {
    const float play = kLabelPlay * spacing_.major;
    labels_->SetMaxOffset(IsVertical() ? kUnlimitedOffset : play, IsVertical() ? play : kUnlimitedOffset);

    const tTextPlace place = PlaceOutside(*this, spacing_.gapX, spacing_.gapY);
    labels_->SetAlignmentWord(place.alignment | (IsVertical() ? TXA_MIDDLE : TXA_CENTRE));
    labels_->SetAnchor(place.anchor.x, place.anchor.y);
    labels_->Draw(port);
    GrowBox(labels_->Box());
}

void tAxis::DrawCaption(tGraphicsPort& port) {
    const tTextPlace outside = PlaceOutside(*this, spacing_.gapX, spacing_.gapY);
    const tTextPlace place =
        IsVertical() ? PlaceVerticalCaption(*this, outside) : PlaceHorizontalCaption(*this, outside);
    caption_->SetAlignmentWord(place.alignment);
    caption_->SetAngle(place.angle);
    caption_->SetAnchor(place.anchor.x, place.anchor.y);
    caption_->Draw(port);
    GrowBox(caption_->Box());
}

}  // namespace zp
