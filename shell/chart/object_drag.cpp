/*
 * Finds what part of a chart object lies under the mouse, and turns the drag that follows into
 * moves and resizes. DragModeAt gives the mode for a tObjectDrag, whose MoveTo works out the box
 * wanted for the present mouse position and applies its difference from the box the object has.
 * Handles are tested in device coordinates, but the drag is reckoned in page units, where y1 is
 * the bottom edge and y2 the top.
 */
#include "shell/chart/object_drag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zp {
namespace {

constexpr int kHandlesAcross = 3;
constexpr double kHandleSide = 8;
constexpr double kHandleReach = 6;  // beyond the box

// The edges that follow the mouse.
struct tEdges {
    bool left, right, top, bottom;
};

tEdges EdgesOf(tDragMode mode) {
    if (mode == tDragMode::Move) return {true, true, true, true};
    // BottomLeft is 7, so its column is 6 % 3 = 0 and its row 6 / 3 = 2. None has no place in this
    // grid, and MoveTo turns it away beforehand.
    const int column = (static_cast<int>(mode) - 1) % kHandlesAcross;
    const int row = (static_cast<int>(mode) - 1) / kHandlesAcross;
    return {column == 0, column == 2, row == 0, row == 2};
}

// Which of the three handles between two edges covers the position.
std::optional<int> HandleAlong(double low, double high, double position) {
    // Edges at 100 and 200 give handles from 94, 146 and 199, each 8 pixels long. In a small box
    // they overlap, and the first one wins.
    const std::array<double, kHandlesAcross> starts = {low - kHandleReach, (low + high - kHandleSide) / 2,
                                                       high - 1};
    const auto found = std::ranges::find_if(starts, [&](double start) {
        return position >= std::floor(start) && position < start + kHandleSide;
    });
    return found == starts.end() ? std::nullopt : std::optional<int>(found - starts.begin());
}

}  // namespace

tDragMode DragModeAt(const tChartObject& object, const tMapping& mapping, tDevicePoint point) {
    // The object goes before its handles, so a press where the two overlap moves it.
    if (object.ContainsPoint(mapping.DeviceToPage(point))) return tDragMode::Move;
    if (!object.IsResizable()) return tDragMode::None;

    const tDeviceRect box = mapping.PageToDevice(object.Box());
    const std::optional<int> column = HandleAlong(box.left, box.right, point.x);
    const std::optional<int> row = HandleAlong(box.top, box.bottom, point.y);
    // The middle of both gives 1 * 3 + 1 + 1 = 5, which is Move, so a resizable object can be
    // taken by its centre even where ContainsPoint says no.
    return column && row ? tDragMode{*row * kHandlesAcross + *column + 1} : tDragMode::None;
}

bool tObjectDrag::MoveTo(tPoint point, bool diagonal) {
    if (!object_ || !object_->IsMovable() || mode_ == tDragMode::None) return false;

    const tEdges edges = EdgesOf(mode_);
    const bool across = edges.left || edges.right;
    const bool upDown = edges.top || edges.bottom;
    float dx = across ? point.x - press_.x : 0;
    float dy = upDown ? point.y - press_.y : 0;
    if (diagonal && across && upDown && mode_ != tDragMode::Move) {
        // The longer way counts for both, and each keeps its own sign: 30 and -50 become 50 and
        // -50.
        const float distance = std::max(std::abs(dx), std::abs(dy));
        dx = std::copysign(distance, dx);
        dy = std::copysign(distance, dy);
    }

    const tBox& box = object_->Box();
    // A mouse back at the press still needs a step if an earlier one changed the box, which must
    // then return to start_.
    if (dx == 0 && dy == 0 && box == start_) return false;
    // The move carries the far edges along, and the resize then puts them back, so box must show
    // the moved object by then. Dragging the left edge of 100..200 by 10 gives 110..210, then -10
    // makes it 110..200.
    object_->MoveBy(edges.left ? start_.x1 + dx - box.x1 : 0, edges.bottom ? start_.y1 + dy - box.y1 : 0,
                    true);
    if (mode_ != tDragMode::Move) {
        object_->ResizeBy(across ? start_.x2 + (edges.right ? dx : 0) - box.x2 : 0,
                          upDown ? start_.y2 + (edges.top ? dy : 0) - box.y2 : 0, true);
    }
    return true;
}

}  // namespace zp
