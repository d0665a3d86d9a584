// The part of the active worksheet that is in sight, its cell cursor and its selection.
#pragma once

#include <functional>
#include <utility>

#include "engine/sheet/worksheet.h"

namespace zp {

// In the pixels of the screen or of the printer.
struct tCellMetrics {
    int characterWidth = 1;
    int rowHeight = 1;
};

enum class tSelectionKind { Block, Columns, Rows };

enum class tNavigation { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The state itself is kept by each worksheet. Pixels count from the top-left corner of the grid.
class tSheetView {
public:
    // `changed` is called whenever the cursor, the selection or the scroll origin may have moved.
    tSheetView(std::function<tWorksheet&()> activeSheet, tCellMetrics metrics, std::function<void()> changed)
        : activeSheet_(std::move(activeSheet)), metrics_(metrics), changed_(std::move(changed)) {}

    tWorksheet& ActiveSheet() const { return activeSheet_(); }
    tCellPosition Current() const { return State().current; }
    tCellPosition Origin() const { return State().scrollOrigin; }

    // Geometry

    const tCellMetrics& Metrics() const { return metrics_; }
    void SetGridSize(int width, int height);

    int ColumnPixels(int column) const;
    int ColumnX(int column) const;
    int RowY(int row) const { return (row - Origin().row) * metrics_.rowHeight; }

    // Those that are wholly in sight.
    int VisibleColumns() const;
    int VisibleRows() const;
    // The last of which anything is in sight.
    int LastPartColumn() const { return ColumnAt(gridWidth_ - 1); }
    int LastPartRow() const { return RowAt(gridHeight_ - 1); }

    // Beyond an edge of the grid this is the first column or row that is out of sight there.
    tCellPosition HitTest(int x, int y) const;

    // Scrolling

    void ScrollTo(tCellPosition origin);

    // The cursor, which never changes the selection

    void MoveCursorBy(int columns, int rows);
    void MoveCursorTo(tCellPosition cell);
    // The move after Enter, if the worksheet has that option: down, and through a selection column by column.
    void NextCell();

    // The selection

    bool HasSelection() const { return !State().selection.IsNone(); }
    // Normalised; "NONE" when there is none.
    tCellAddress Selection() const;
    // Without a selection: the current cell, or its column or its row.
    tCellAddress SelectionOrCell(tSelectionKind kind = tSelectionKind::Block) const;

    void StartSelection(tSelectionKind kind);
    // These two move the selection's moving end, and start a block if there is no selection. Dragging scrolls
    // no further than it must.
    void ExtendSelection(int columns, int rows);
    void DragSelectionTo(tCellPosition cell);
    // From A1 to the last used cell, unless that is A1.
    void SelectUsedRange();
    // Brings the cursor back into sight if there was a selection.
    void ClearSelection();
    // Leaves the view where it is.
    void DropSelection();

    // A cursor key: with `extend` it works on the selection, and with `far` it makes its longer move.
    void Navigate(tNavigation key, bool extend, bool far);

private:
    tSheetViewState& State() const { return ActiveSheet().View(); }
    tCellPosition MovingEnd() const { return HasSelection() ? State().movingEnd : Current(); }

    int ColumnAt(int x) const;
    int RowAt(int y) const;
    int FirstOriginShowing(int column) const;
    void EnsureVisible(tCellPosition cell, int columns, int rows);
    void SetMovingEnd(tCellPosition cell);
    tCellPosition TargetOf(tNavigation key, bool far) const;

    std::function<tWorksheet&()> activeSheet_;
    tCellMetrics metrics_;
    std::function<void()> changed_;
    int gridWidth_ = 1;
    int gridHeight_ = 1;
};

}  // namespace zp
