#include "shell/sheet/sheet_view.h"

#include <algorithm>

namespace zp {
namespace {

// The view never starts closer to the end of the sheet than this.
constexpr tCellPosition kLastOrigin{596, 9992};
constexpr int kFarRows = 100;

// The origin along one axis that shows `index`. The view first follows the move, so that the cursor keeps its
// place on the screen; an index that is still before the view gets one line of context.
int OriginAfterMove(int origin, int move, int lastOrigin, int index, int firstOriginShowing) {
    if (origin >= firstOriginShowing && origin <= index) return origin;
    origin = std::clamp(origin + move, 0, lastOrigin);
    return index < origin ? index - 1 : std::max(origin, firstOriginShowing);
}

tCellAddress Spanning(tSelectionKind kind, tCellPosition a, tCellPosition b) {
    const auto [left, right] = std::minmax(a.column, b.column);
    const auto [top, bottom] = std::minmax(a.row, b.row);
    switch (kind) {
    case tSelectionKind::Columns: return tCellAddress::Columns(left, right);
    case tSelectionKind::Rows: return tCellAddress::Rows(top, bottom);
    default: return tCellAddress::Block(left, top, right, bottom);
    }
}

tSelectionKind KindOf(const tCellAddress& selection) {
    if (selection.Has(ADDR_WHOLE_COLUMNS)) return tSelectionKind::Columns;
    return selection.Has(ADDR_WHOLE_ROWS) ? tSelectionKind::Rows : tSelectionKind::Block;
}

// A worksheet keeps only the flag that tells the kind.
tCellAddress AsStored(tCellAddress selection) {
    selection.flags &= ADDR_ALL;
    return selection;
}

}  // namespace

void tSheetView::SetGridSize(int width, int height) {
    gridWidth_ = std::max(width, 1);
    gridHeight_ = std::max(height, 1);
    changed_();
}

int tSheetView::ColumnPixels(int column) const {
    return ActiveSheet().ColumnWidth(column) * metrics_.characterWidth;
}

int tSheetView::ColumnX(int column) const {
    int x = 0;
    for (int i = Origin().column; i < column; ++i) x += ColumnPixels(i);
    for (int i = column; i < Origin().column; ++i) x -= ColumnPixels(i);
    return x;
}

int tSheetView::ColumnAt(int x) const {
    int column = Origin().column;
    while (column < kLastColumn && (x -= ColumnPixels(column)) >= 0) ++column;
    return column;
}

int tSheetView::RowAt(int y) const {
    return std::min(Origin().row + y / metrics_.rowHeight, kLastRow);
}

int tSheetView::VisibleColumns() const {
    const int last = LastPartColumn();
    return last - Origin().column + (ColumnX(last + 1) <= gridWidth_ ? 1 : 0);
}

int tSheetView::VisibleRows() const {
    return std::min(gridHeight_ / metrics_.rowHeight, kRowCount - Origin().row);
}

tCellPosition tSheetView::HitTest(int x, int y) const {
    const int column = x < 0 ? Origin().column - 1 : x < gridWidth_ ? ColumnAt(x) : LastPartColumn() + 1;
    const int row = y < 0 ? Origin().row - 1 : y < gridHeight_ ? RowAt(y) : LastPartRow() + 1;
    return ClampCellPosition(column, row);
}

void tSheetView::ScrollTo(tCellPosition origin) {
    State().scrollOrigin = {std::clamp(origin.column, 0, kLastOrigin.column),
                            std::clamp(origin.row, 0, kLastOrigin.row)};
    changed_();
}

int tSheetView::FirstOriginShowing(int column) const {
    for (int x = 0; column > 0 && (x += ColumnPixels(column - 1)) < gridWidth_;) --column;
    return column;
}

void tSheetView::EnsureVisible(tCellPosition cell, int columns, int rows) {
    const int firstRowOrigin = cell.row - (gridHeight_ - 1) / metrics_.rowHeight;
    ScrollTo({OriginAfterMove(Origin().column, columns, kLastOrigin.column, cell.column,
                              FirstOriginShowing(cell.column)),
              OriginAfterMove(Origin().row, rows, kLastOrigin.row, cell.row, firstRowOrigin)});
}

void tSheetView::MoveCursorBy(int columns, int rows) {
    State().current = ClampCellPosition(Current().column + columns, Current().row + rows);
    EnsureVisible(Current(), columns, rows);
}

void tSheetView::MoveCursorTo(tCellPosition cell) {
    MoveCursorBy(cell.column - Current().column, cell.row - Current().row);
}

void tSheetView::NextCell() {
    if (!ActiveSheet().HasOption(SO_MOVEAFTERENTER)) return;
    const tCellAddress block = SelectionOrCell();
    const auto [column, row] = Current();
    if (block.ColumnCount() * block.RowCount() == 1 || row != block.lastRow) return MoveCursorBy(0, 1);
    MoveCursorTo({column == block.lastColumn ? block.firstColumn : column + 1, block.firstRow});
}

tCellAddress tSheetView::Selection() const {
    if (!HasSelection()) return {};
    const tCellAddress& stored = State().selection;
    return Spanning(KindOf(stored), ClampCellPosition(stored.firstColumn, stored.firstRow),
                    ClampCellPosition(stored.lastColumn, stored.lastRow));
}

tCellAddress tSheetView::SelectionOrCell(tSelectionKind kind) const {
    return HasSelection() ? Selection() : Spanning(kind, Current(), Current());
}

void tSheetView::StartSelection(tSelectionKind kind) {
    tSheetViewState& state = State();
    state.anchor = state.movingEnd = state.current;
    state.selection = AsStored(Spanning(kind, state.current, state.current));
    changed_();
}

void tSheetView::SetMovingEnd(tCellPosition cell) {
    if (!HasSelection()) StartSelection(tSelectionKind::Block);
    tSheetViewState& state = State();
    state.movingEnd = ClampCellPosition(cell.column, cell.row);
    state.selection = AsStored(Spanning(KindOf(state.selection), state.anchor, state.movingEnd));
}

void tSheetView::ExtendSelection(int columns, int rows) {
    if (columns == 0 && rows == 0) return;
    SetMovingEnd({MovingEnd().column + columns, MovingEnd().row + rows});
    EnsureVisible(MovingEnd(), columns, rows);
}

void tSheetView::DragSelectionTo(tCellPosition cell) {
    if (cell == MovingEnd()) return;
    SetMovingEnd(cell);
    EnsureVisible(cell, std::min(cell.column - Origin().column, 0), std::min(cell.row - Origin().row, 0));
}

void tSheetView::SelectUsedRange() {
    DropSelection();
    MoveCursorTo({0, 0});
    ExtendSelection(ActiveSheet().LastUsedColumn(), ActiveSheet().LastUsedRow());
}

void tSheetView::ClearSelection() {
    if (!HasSelection()) return;
    DropSelection();
    MoveCursorBy(0, 0);
}

void tSheetView::DropSelection() {
    State().selection.flags = ADDR_NONE;
    changed_();
}

void tSheetView::Navigate(tNavigation key, bool extend, bool far) {
    if (!extend) {
        ClearSelection();
        return MoveCursorTo(TargetOf(key, far));
    }
    if (!HasSelection()) StartSelection(tSelectionKind::Block);
    const tCellPosition target = TargetOf(key, far);
    ExtendSelection(target.column - MovingEnd().column, target.row - MovingEnd().row);
}

// It may lie outside the sheet.
tCellPosition tSheetView::TargetOf(tNavigation key, bool far) const {
    const auto [column, row] = MovingEnd();
    const int columnStep = far ? std::max(VisibleColumns(), 1) : 1;
    const int pageStep = far ? kFarRows : std::max(VisibleRows(), 1);
    const tCellPosition last{ActiveSheet().LastUsedColumn(), ActiveSheet().LastUsedRow()};
    switch (key) {
    case tNavigation::Left: return {column - columnStep, row};
    case tNavigation::Right: return {column + columnStep, row};
    case tNavigation::Up: return {column, row - 1};
    case tNavigation::Down: return {column, row + 1};
    case tNavigation::PageUp: return {column, row - pageStep};
    case tNavigation::PageDown: return {column, row + pageStep};
    case tNavigation::Home: return {0, far || Current().column == 0 ? 0 : row};
    case tNavigation::End: return {last.column, far || Current().column == last.column ? last.row : row};
    }
    return {column, row};
}

}  // namespace zp
