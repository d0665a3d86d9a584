/*
 * Draws a framed text with a leader line to one data point, found by vector name and point number
 * in the owning chart. Each drawing looks the point up afresh, anchors the box beside it and lets
 * the base class draw the box, from whose finished outline the leader is then routed. Storing and
 * reading run through the same fields in the same order.
 */
#include "chart/objects/callout.h"

#include <cmath>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kArrowFlag = 0x01;
constexpr float kTextDistance = 1000;  // to the left of the data point, and above it
// A box 600 high gets an arrow head 180 long that spreads 30 to each side.
constexpr double kArrowLengthToBoxHeight = 0.3;
constexpr double kArrowHalfWidthToLength = 1.0 / 6;

struct tLeader {
    tPoint start;
    tPoint bend;
};

// It leaves the middle of the side that faces the target at a right angle, and bends halfway there.
tLeader RouteLeader(const tBox& box, tPoint target) {
    // Above or below takes precedence over left or right. For a box of 0 to 400 by 0 to 200 and a
    // target at (1000, 600), the leader starts at (200, 200) and bends at (200, 400).
    if (target.y > box.y2 || target.y < box.y1) {
        const tPoint start{(box.x1 + box.x2) / 2, target.y > box.y2 ? box.y2 : box.y1};
        return {start, {start.x, (start.y + target.y) / 2}};
    }
    // The target is level with the box here. One that lies inside it gets a leader from the left
    // side.
    const tPoint start{target.x > box.x2 ? box.x2 : box.x1, (box.y1 + box.y2) / 2};
    return {start, {(start.x + target.x) / 2, start.y}};
}

void DrawArrowHead(tGraphicsPort& port, tPoint from, tPoint tip, double length) {
    const double leg = std::hypot(from.x - tip.x, from.y - tip.y);
    // Without a leg there is no direction, and the scaling below would divide by zero.
    if (leg == 0) return;

    const double backX = (from.x - tip.x) * length / leg;
    const double backY = (from.y - tip.y) * length / leg;
    for (const double side : {kArrowHalfWidthToLength, -kArrowHalfWidthToLength}) {
        // (-backY, backX) is the leg turned by a right angle, so the two strokes lie symmetrically
        // about the leader.
        port.Line(tip.x, tip.y, tip.x + backX - side * backY, tip.y + backY + side * backX);
    }
}

}  // namespace

tCallout::tCallout(std::string_view vectorName)
    : tFramedText(tChartFontStyle::Callout, tChartPenStyle::Callout, vectorName), vectorName_(vectorName) {
    MakeHeading();
}

// The members are read in the order in which the class declares them, so rearranging the
// declarations would misread the stream.
tCallout::tCallout(tInStream& in)
    : tFramedText(in, tChartPenStyle::Callout),
      vectorName_(in.ReadStreamString()),
      calloutFlags_(in.ReadU16()),
      pointNumber_(in.ReadI16()),
      target_(ReadPoint(in)) {
    in.Read(calloutReserved_);
    LoadPen(in);
}

void tCallout::Store(tOutStream& out) const {
    tFramedText::Store(out);
    out.WriteStreamString(vectorName_);
    out.WriteU16(calloutFlags_);
    out.WriteI16(pointNumber_);
    WritePoint(out, target_);
    out.Write(calloutReserved_);
    StorePen(out);
}

void tCallout::Draw(tGraphicsPort& port) {
    const tChart* chart = OwnerChart();
    const auto target = chart ? chart->VectorPointPosition(vectorName_, pointNumber_) : std::nullopt;
    // Without a chart or a point nothing is drawn, and target_ keeps its last value.
    if (!target) return;

    target_ = *target;
    SetAnchor(target_.x - kTextDistance, target_.y + kTextDistance);
    // This must precede the leader, which starts from the box as drawn.
    tFramedText::Draw(port);
    DrawLeader(port);
}

void tCallout::DrawLeader(tGraphicsPort& port) const {
    const auto [start, bend] = RouteLeader(Box(), target_);
    port.SetPenRecord(BorderPen());
    port.BeginPath();
    port.MoveTo(start.x, start.y);
    port.LineTo(bend.x, bend.y);
    port.LineTo(target_.x, target_.y);
    if (calloutFlags_ & kArrowFlag)
        DrawArrowHead(port, bend, target_, kArrowLengthToBoxHeight * Box().Height());
    port.EndPath();
}

void tCallout::ResetPosition() {
    tFramedText::ResetPosition();
    if (IsMovable()) LandOnPaper();
}

bool tCallout::Edit() {
    const tChart* chart = OwnerChart();
    if (!chart) return false;

    // The dialog works on a copy, so cancelling leaves the callout unchanged.
    tCalloutOptions options{.text = GetText(),
                            .arrow = (calloutFlags_ & kArrowFlag) != 0,
                            .pointNumber = pointNumber_,
                            .vectorName = vectorName_,
                            .vectorNames = {}};
    for (const ChartVector* vector : chart->Vectors()) options.vectorNames.push_back(vector->GetName());
    if (!ChartDialogs().EditCallout(options)) return false;

    SetText(options.text);
    calloutFlags_ = options.arrow ? calloutFlags_ | kArrowFlag : calloutFlags_ & ~kArrowFlag;
    pointNumber_ = RoundToStoredInt(options.pointNumber);
    // Lookup ignores case, so a name that differs only in case keeps its old spelling.
    if (!SameTextNoCase(options.vectorName, vectorName_)) vectorName_ = options.vectorName;
    SetModified();
    return true;
}

}  // namespace zp
