#include "shell/sheet/sheet_pane.h"

#include <utility>

#include <QMouseEvent>

#include "shell/sheet/cell_editor.h"

namespace zp {

// The height of a row is that of this font.
QFont CellFont() {
    QFont font = StatusFont();
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A character is a little wider than a digit, so that a column holds as many digits as its width says.
tCellMetrics ScreenMetrics() {
    return {.characterWidth = QFontMetrics(CellFont()).horizontalAdvance('0') + 1,
            .rowHeight = TabStripHeight()};
}

tSheetPane::tSheetPane(tSheetView& view, tCellEditor& editor) : view_(view), editor_(editor) {
    setFont(CellFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tSheetPane::PickCell(tCellPosition cell) {
    view_.DropSelection();
    view_.MoveCursorTo(cell);
}

// A dialog that opens in the middle of a drag takes the release of the button.
bool tSheetPane::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) EndDrag();
    return tPane::event(event);
}

void tSheetPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = editor_.FinishEntry();
    if (dragging_) Press(event->pos());
}

void tSheetPane::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && event->buttons().testFlag(Qt::LeftButton))
        autoScroll_.Follow(event->pos(), IsOutside(event->pos()));
}

void tSheetPane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndDrag();
}

void tSheetPane::EndDrag() {
    autoScroll_.Stop();
    if (std::exchange(dragging_, false)) Release();
}

}  // namespace zp
