/*
 * Keeps the place and size of an object on its page, stores and loads them, and gives the fallback
 * behaviour for children, hits and attributes. The setters rebuild the box from position and size,
 * while moving, resizing and drawing a border update the box and its counterpart together. Moves
 * and resizes that change something mark the page as modified, which is found by climbing the
 * owners. Requests for fonts, pens and brushes climb the parents too, and end at the global
 * default.
 */
#include "chart/objects/chart_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/graphics/extent_device.h"
#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/hit_list.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {
namespace {

// Page lengths are in hundredths of a millimetre.
constexpr float kMillimetre = 100;

int ToMillimetres(float length) {
    return RoundLong(length / kMillimetre);
}

float FromMillimetres(int millimetres) {
    return static_cast<float>(millimetres) * kMillimetre;
}

// Rounds to whole millimetres: 1234 becomes 12 mm and so 1200.
float Snapped(float position) {
    return FromMillimetres(ToMillimetres(position));
}

// How far an edge goes when it is asked to move by `step`.
float AllowedStep(float step, float edge, float offset, float maxOffset, bool snap) {
    // Cuts the step so that the offset ends at the limit. With an offset of 300, a limit of 500
    // and a step of 400, the step becomes 200.
    if (std::abs(offset + step) > maxOffset) step = (step >= 0 ? maxOffset : -maxOffset) - offset;
    // It is the edge that lands on the grid, not the step: from 1234, a step of 100 aims at 1334,
    // snaps to 1300 and returns 66. A zero step is left alone, or an object off the grid would
    // shift along an axis in which it was not moved.
    return snap && step != 0 ? Snapped(edge + step) - edge : step;
}

// Without growth the edge stays as it is, even if it is off the grid or closer than the minimum.
// Otherwise the minimum holds: edges at 1000 and 3000, a growth of -2500 and a minimum of 500 give
// 1500.
float ResizedEdge(float nearEdge, float farEdge, float growth, float minLength, bool snap) {
    if (growth == 0) return farEdge;
    const float edge = std::max(farEdge + growth, nearEdge + minLength);
    return snap ? Snapped(edge) : edge;
}

// Negative amounts shrink the box, which is how the paper's clearance is taken off below.
tBox Widened(const tBox& box, float dx, float dy) {
    return {box.x1 - dx, box.y1 - dy, box.x2 + dx, box.y2 + dy};
}

tSize ReadSize(tInStream& in) {
    // Braces guarantee that the width is read before the height; arguments in parentheses could be
    // evaluated in either order.
    return {ReadFiniteSingle(in), ReadFiniteSingle(in)};
}

}  // namespace

tBox UnionBox(const tBox& a, const tBox& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Draws the object on a device that only records the extent, then maps that back to the page.
// Drawing may refit the object's box, as DrawBorder does, so Box is read afterwards. If nothing
// was drawn, the box alone is the answer.
tBox DrawnBox(tChartObject& object, const tDevice& metrics) {
    tExtentDevice device(metrics);
    const tMapping mapping;
    {
        const tChartPage* page = object.FindRoot();
        tGraphicsPort port(page ? page->Settings() : tPageSettings{}, device, mapping);
        object.Draw(port);
    }
    const std::optional<tDeviceRect>& extent = device.Extent();
    if (!extent) return object.Box();
    const tPoint low = mapping.DeviceToPage({extent->left, extent->bottom});
    const tPoint high = mapping.DeviceToPage({extent->right, extent->top});
    return UnionBox(object.Box(), {low.x, low.y, high.x, high.y});
}

tChartObject::tChartObject(int flags) : flags_(flags) {}

// Members are initialised in the order of their declaration, so that order must agree with the
// order in which Store writes. The box and size just read are also kept in stored_, for Store to
// write back.
tChartObject::tChartObject(tInStream& in)
    : flags_(in.ReadU16() & ~OBJ_SELECTED),
      box_{ReadFiniteSingle(in), ReadFiniteSingle(in), ReadFiniteSingle(in), ReadFiniteSingle(in)},
      anchor_(ReadPoint(in)),
      offset_(ReadPoint(in)),
      maxOffset_(ReadPoint(in)),
      size_(ReadSize(in)),
      minSize_(ReadSize(in)),
      stored_(tStoredLayout{box_, size_}) {
    in.Read(reserved_);
    SetProgressPosition(in.Position());
}

// The copy starts unselected. It takes over the stored layout, so it is saved with the same box
// and size as its source.
tChartObject::tChartObject(const tChartObject& source)
    : tReferable(source),
      flags_(source.flags_ & ~OBJ_SELECTED),
      box_(source.box_),
      anchor_(source.anchor_),
      offset_(source.offset_),
      maxOffset_(source.maxOffset_),
      size_(source.size_),
      minSize_(source.minSize_),
      reserved_(source.reserved_),
      stored_(source.stored_) {}

void tChartObject::Store(tOutStream& out) const {
    out.WriteU16(flags_ & ~OBJ_SELECTED);
    // As long as stored_ holds a layout, that box and size are written rather than the present
    // ones. The anchor, offset and limits are always the present ones.
    const auto [box, size] = stored_.value_or(tStoredLayout{box_, size_});
    for (const tPoint pair : {tPoint{box.x1, box.y1}, tPoint{box.x2, box.y2}, anchor_, offset_, maxOffset_,
                              tPoint{size.width, size.height}, tPoint{minSize_.width, minSize_.height}}) {
        WritePoint(out, pair);
    }
    out.Write(reserved_);
}

void tChartObject::SetState(int state, bool on) {
    const int before = flags_;
    flags_ = on ? flags_ | state : flags_ & ~state;
    // A hidden object cannot stay selected.
    if (!IsVisible()) flags_ &= ~OBJ_SELECTED;
    // Selecting or deselecting alone does not mark the page as modified; the XOR leaves just the
    // bits that changed.
    if ((flags_ ^ before) & ~OBJ_SELECTED) SetModified();
}

void tChartObject::SetModified(bool /*on*/) {
    if (tChartPage* page = FindRoot()) page->SetModified();
}

// The root is its own owner, which ends the climb. An object that is not in a page gets null, and
// callers have to allow for that.
tChartPage* tChartObject::FindRoot() const {
    if (!owner_) return nullptr;
    return owner_ == this ? owner_->As<tChartPage>() : owner_->FindRoot();
}

tChart* tChartObject::OwnerChart() const {
    return owner_ ? owner_->As<tChart>() : nullptr;
}

// Starts with the object itself and climbs as far as needed, whereas OwnerChart looks at the
// direct owner only.
tChart* tChartObject::FindChart() {
    if (auto* chart = As<tChart>()) return chart;
    return Parent() ? Parent()->FindChart() : nullptr;
}

tPoint tChartObject::OwnerCorner() const {
    return owner_ ? tPoint{owner_->GetLeft(), owner_->GetBottom()} : tPoint{};
}

// The child is passed by value, so a refused one is destroyed on return and the caller is left
// with null.
tChartObject* tChartObject::Insert(std::unique_ptr<tChartObject> /*child*/) {
    ErrorBox("This item does not own objects.");
    return nullptr;
}

void tChartObject::Free(tChartObject* /*child*/) {
    ErrorBox("This item has no objects to free.");
}

int tChartObject::CountType(tTypeId id) const {
    // Nil stands for any type, so the object counts itself then.
    return id == tTypeId::Nil || id == GetTypeId() ? 1 : 0;
}

void tChartObject::UpdateBox() {
    box_ = {GetLeft(), GetBottom(), GetLeft() + size_.width, GetBottom() + size_.height};
}

// The reverse of UpdateBox: the size follows the box. The anchor and offset are left alone.
void tChartObject::FitToBox(const tBox& box) {
    box_ = box;
    size_ = {box.Width(), box.Height()};
}

void tChartObject::SetAnchor(float x, float y) {
    anchor_ = {x, y};
    UpdateBox();
}

void tChartObject::SetOffset(float x, float y) {
    offset_ = {x, y};
    UpdateBox();
}

void tChartObject::SetSize(float width, float height) {
    size_ = {width, height};
    UpdateBox();
}

// Limits are kept without sign, since AllowedStep applies them in both directions.
void tChartObject::SetMaxOffset(float x, float y) {
    maxOffset_ = {std::abs(x), std::abs(y)};
}

// An axis without its move flag gets no step. The offset and the box take the same step, so they
// stay in agreement, and a move that comes to nothing does not mark the page as modified.
void tChartObject::MoveBy(float dx, float dy, bool snap) {
    dx = HasFlag(OBJ_MOVE_X) ? AllowedStep(dx, box_.x1, offset_.x, maxOffset_.x, snap) : 0;
    dy = HasFlag(OBJ_MOVE_Y) ? AllowedStep(dy, box_.y1, offset_.y, maxOffset_.y, snap) : 0;
    if (dx == 0 && dy == 0) return;

    offset_ = {offset_.x + dx, offset_.y + dy};
    box_ = {box_.x1 + dx, box_.y1 + dy, box_.x2 + dx, box_.y2 + dy};
    SetModified();
}

// The left and bottom edges stay put; only the right and top ones move, each if its flag allows
// it.
void tChartObject::ResizeBy(float dw, float dh, bool snap) {
    tBox resized = box_;
    if (HasFlag(OBJ_SIZE_X)) resized.x2 = ResizedEdge(box_.x1, box_.x2, dw, minSize_.width, snap);
    if (HasFlag(OBJ_SIZE_Y)) resized.y2 = ResizedEdge(box_.y1, box_.y2, dh, minSize_.height, snap);
    if (resized == box_) return;

    FitToBox(resized);
    SetModified();
}

void tChartObject::EditPosition() {
    // The dialog pulls an object back within its limits, so they must hold the whole page.
    constexpr int kLeastLimit = 500;
    const tChartPage* page = FindRoot();
    const tPoint paper = page ? GetPaperSize(page->Settings().flags) : tPoint{};

    const dlg::tObjectSize shown{
        .flags = static_cast<std::uint16_t>(flags_ & (OBJ_MOVE | OBJ_SIZE)),
        .left = ToMillimetres(box_.x1),
        .bottom = ToMillimetres(box_.y1),
        .width = ToMillimetres(box_.Width()),
        .height = ToMillimetres(box_.Height()),
        .maxX = std::max(kLeastLimit, ToMillimetres(paper.x)),
        .maxY = std::max(kLeastLimit, ToMillimetres(paper.y)),
    };
    dlg::tObjectSize chosen = shown;
    if (!ChartDialogs().EditObjectSize(chosen)) return;

    // A length that was left alone keeps its fraction of a millimetre.
    const auto step = [&](dlg::tLongint dlg::tObjectSize::*field, float present) {
        // A width of 12340 is shown as 123. Left at 123 it gives 0; changed to 130 it gives 13000
        // - 12340 = 660.
        return chosen.*field == shown.*field ? 0 : FromMillimetres(chosen.*field) - present;
    };
    // All four steps are taken before anything moves, because MoveBy changes the box they are
    // measured from.
    const float dw = step(&dlg::tObjectSize::width, size_.width);
    const float dh = step(&dlg::tObjectSize::height, size_.height);
    const float dx = step(&dlg::tObjectSize::left, box_.x1);
    const float dy = step(&dlg::tObjectSize::bottom, box_.y1);
    if (dx != 0 || dy != 0) MoveBy(dx, dy, false);
    if (dw != 0 || dh != 0) ResizeBy(dw, dh, false);
}

// Goes through MoveBy, so an axis that may not move keeps its offset.
void tChartObject::ResetPosition() {
    MoveBy(-offset_.x, -offset_.y, false);
}

namespace {

struct tMargins {
    float x;
    float y;
};

// A fifteenth of each side, but at least a millimetre: 3000 gives 200, while 900 would give 60 and
// gets 100.
tMargins BorderMargins(const tBox& box) {
    constexpr float kSideToMargin = 15;
    return {std::max(std::abs(box.Width()) / kSideToMargin, kMillimetre),
            std::max(std::abs(box.Height()) / kSideToMargin, kMillimetre)};
}

}  // namespace

tPoint ShiftOntoPaper(const tBox& box, const tBox& paper) {
    const tBox frame = Widened(paper, -kPaperClearance, -kPaperClearance);
    const auto shift = [](float low, float high, float floor, float ceiling) {
        // The low edge must not be pushed past the floor. In a frame from 100 to 1000, a box from
        // 400 to 1200 moves by -200, but one from 50 to 1200 is too long and moves by +50, so that
        // it overhangs at the high end.
        if (high > ceiling) return std::max(ceiling - high, floor - low);
        return low < floor ? floor - low : 0.0f;
    };
    // The vertical axis is mirrored, so a box that is too tall keeps its top edge on the paper and
    // overhangs at the bottom.
    return {shift(box.x1, box.x2, frame.x1, frame.x2), -shift(-box.y2, -box.y1, -frame.y2, -frame.y1)};
}

// Moves only along a side that is longer than the frame, and lines up the edge from which the
// direction runs: the left one at 0 degrees, the right one at 180. Vertically it is the bottom
// edge at 90 degrees, and the top one unless the direction is clearly upwards.
tPoint ShiftOversizeOntoPaper(const tBox& box, const tBox& paper, int angle) {
    constexpr double kHalfDiagonal = 0.5;
    const tBox frame = Widened(paper, -kPaperClearance, -kPaperClearance);
    const double radians = angle * std::numbers::pi / 180;
    const bool leftwards = std::cos(radians) < -kHalfDiagonal;
    const bool upwards = std::sin(radians) > kHalfDiagonal;
    return {box.Width() > frame.Width() ? (leftwards ? frame.x2 - box.x2 : frame.x1 - box.x1) : 0,
            box.Height() > frame.Height() ? (upwards ? frame.y1 - box.y1 : frame.y2 - box.y2) : 0};
}

// Must agree with DrawBorder: one margin from the contents to the line and one beyond it. Contents
// of 3000 by 1500 have margins of 200 and 100, so the line measures 3400 by 1700 and the whole
// 3800 by 1900.
tBox tChartObject::BorderedBox(const tBox& contents) const {
    if (!HasBorder()) return contents;
    const auto [marginX, marginY] = BorderMargins(contents);
    return Widened(contents, 2 * marginX, 2 * marginY);
}

// Clears as far as the border line. It has to run before the contents are drawn, or it would wipe
// them out.
void tChartObject::ClearFrame(tGraphicsPort& port, const tBox& contents) const {
    if (!HasBorder() || !IsOpaque()) return;
    const auto [marginX, marginY] = BorderMargins(contents);
    port.ClearBox(Widened(contents, marginX, marginY));
}

// Expects box_ to hold the bare contents, and leaves it enlarged to take in the border. The box
// must be fitted to the contents again before the next call, or it grows each time.
void tChartObject::DrawBorder(tGraphicsPort& port, const tPenRecord& pen) {
    if (!HasBorder()) return;

    const auto [marginX, marginY] = BorderMargins(box_);
    const tBox frame = Widened(box_, marginX, marginY);

    port.SetPenRecord(pen);
    port.BeginPath();
    port.MoveTo(frame.x1, frame.y1);
    port.LineTo(frame.x2, frame.y1);
    port.LineTo(frame.x2, frame.y2);
    port.LineTo(frame.x1, frame.y2);
    port.ClosePath();
    port.EndPath();
    FitToBox(Widened(frame, marginX, marginY));
}

tBox tChartObject::OutlineBox() const {
    // A side shorter than a millimetre gets half a millimetre at both ends, so even a flat line
    // has an outline with some thickness.
    const auto padding = [](float side) { return side < kMillimetre ? kMillimetre / 2 : 0; };
    return Widened(box_, padding(box_.Width()), padding(box_.Height()));
}

// Measured from the middle of the box, not from its nearest edge.
float tChartObject::DistanceTo(tPoint point) const {
    return std::hypot((box_.x1 + box_.x2) / 2 - point.x, (box_.y1 + box_.y2) / 2 - point.y);
}

void tChartObject::CollectHits(tHitList& hits, tPoint point, bool all) {
    // With `all`, the object is added wherever the point lies.
    if (all || ContainsPoint(point)) hits.Add(*this, point, !all);
}

bool tChartObject::EditFont() {
    ErrorBox("The selected object has no fonts to edit.");
    return false;
}

bool tChartObject::EditPen() {
    ErrorBox("The selected object has no pens to edit.");
    return false;
}

bool tChartObject::EditBrush() {
    ErrorBox("The selected object has no brushes to edit.");
    return false;
}

// Climbs until a parent answers from a table of its own, as a chart does.
tFontRecord tChartObject::GetFont(tChartFontStyle style) const {
    return Parent() ? Parent()->GetFont(style) : DefaultFont();
}

tPenRecord tChartObject::GetPen(tChartPenStyle style) const {
    return Parent() ? Parent()->GetPen(style) : DefaultPen();
}

tBrushRecord tChartObject::GetBrush() const {
    return Parent() ? Parent()->GetBrush() : DefaultBrush();
}

}  // namespace zp
