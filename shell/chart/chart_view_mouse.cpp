// What the mouse does in the chart view.

#include <utility>

#include <QMouseEvent>

#include "engine/base/host.h"
#include "shell/chart/chart_view.h"

namespace zp {
namespace {

constexpr std::uint64_t kQuickClickMs = 500;
constexpr std::uint64_t kDragDelayMs = 200;  // so that a hasty click moves nothing

// Opposite corners share a diagonal cursor, and opposite sides a straight one.
Qt::CursorShape CursorFor(tDragMode mode) {
    using enum tDragMode;
    switch (mode) {
    case TopLeft:
    case BottomRight: return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft: return Qt::SizeBDiagCursor;
    case Top:
    case Bottom: return Qt::SizeVerCursor;
    case Left:
    case Right: return Qt::SizeHorCursor;
    case Move: return Qt::CrossCursor;
    case None: break;
    }
    return Qt::ArrowCursor;
}

tDevicePoint DevicePoint(const QMouseEvent& event) {
    return {event.position().x(), event.position().y()};
}

}  // namespace

tPoint tChartView::PagePoint(const QMouseEvent& event) const {
    return Mapping().DeviceToPage(DevicePoint(event));
}

// Depends on the selected object alone: over any other object the mode is None.
tDragMode tChartView::ModeAt(const QMouseEvent& event) const {
    const tChartObject* selected = selection_.Selected();
    return selected ? DragModeAt(*selected, Mapping(), DevicePoint(event)) : tDragMode::None;
}

void tChartView::mousePressEvent(QMouseEvent* event) {
    // During a drag a right click falls through and is ignored, so no popup can interrupt it.
    // Otherwise the pending drag is dropped, so that moves after the popup do not continue it.
    if (event->button() == Qt::RightButton && !dragging_) {
        drag_.reset();
        return actions_.showPopup(event->globalPosition().toPoint());
    }
    if (event->button() != Qt::LeftButton) return;

    // Hit tests need the objects' boxes, which come from drawing.
    BringUpToDate();
    // A press on a handle of the selected object skips the click, or it could select another
    // object lying under the handle instead of resizing this one.
    if (const tDragMode mode = ModeAt(*event); mode == tDragMode::None || mode == tDragMode::Move) {
        // The time runs from the last press or release: after a release at 1000 ms, a press at
        // 1499 is quick and one at 1500 is not.
        selection_.Click(PagePoint(*event), event->timestamp() - lastClickTime_ < kQuickClickMs);
        update();
    }
    // Asked again, because the click may have changed the selection.
    const tDragMode mode = ModeAt(*event);
    setCursor(CursorFor(mode));
    if (selection_.Selected()) drag_.emplace(*selection_.Selected(), mode, PagePoint(*event));
    lastClickTime_ = event->timestamp();
}

void tChartView::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ && event->buttons().testFlag(Qt::LeftButton)) return Drag(*event);
    setCursor(CursorFor(ModeAt(*event)));
}

void tChartView::Drag(const QMouseEvent& event) {
    const tChartObject* selected = selection_.Selected();
    // Steps outside the view or within the delay are skipped: after a press at 1000 ms, a move at
    // 1200 does nothing and one at 1201 counts.
    if (!selected || !rect().contains(event.pos()) || event.timestamp() - lastClickTime_ <= kDragDelayMs)
        return;
    if (!drag_->MoveTo(PagePoint(event), event.modifiers().testFlag(Qt::ShiftModifier))) return;
    if (!std::exchange(dragging_, true)) ShowStatus("Dragging " + selected->GetTypeName());
    // Repaints the outline over the stored picture. The page itself is drawn again only at the
    // release.
    update();
}

void tChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    drag_.reset();
    // A press without a drag step leaves the picture as it is.
    if (std::exchange(dragging_, false)) MarkStale();
    lastClickTime_ = event->timestamp();
    ShowStatus("Ready");
}

// Where there is nothing to edit, it is just the quick second click that steps through a stack of objects.
void tChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    const tChartObject* selected = selection_.Selected();
    const bool edits = event->button() == Qt::LeftButton && selected && selected->CanEdit() &&
                       selected->ContainsPoint(PagePoint(*event));
    // Qt sends a double click in place of the second press, so the press is handled here if there
    // is no edit.
    edits ? actions_.editSelection() : mousePressEvent(event);
}

}  // namespace zp
