/*
 * Clears, converts, fills and shifts cells by taking cell objects out of the sheet and putting
 * them, or clones of them, back. Filling and shifting see the block through tLanes, so one loop
 * serves rows and columns; clearing and converting go through the used columns instead. The jobs
 * that pass a break question can be ended between two columns or lanes, and keep what they have
 * done so far. FillCells asks for a recalculation itself, while the shifts and the row swap leave
 * that to their callers.
 */
#include "shell/sheet/cell_edits.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace zp {
namespace {

// A block seen as parallel lanes, its columns or its rows, so that one routine serves both orientations.
class tLanes {
public:
    // For a vertical block of columns 1 to 3 and rows 2 to 4, the lanes are 1 to 3 and the places
    // 2 to 4; a horizontal one has them the other way round. The extents are read once, so loops
    // over them stay fixed while cells move and the sheet's used area changes.
    tLanes(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation)
        : sheet_(sheet), vertical_(orientation == tOrientation::Vertical) {
        firstLane = vertical_ ? block.firstColumn : block.firstRow;
        lastLane = vertical_ ? std::min(block.lastColumn, sheet.LastUsedColumn())
                             : std::min(block.lastRow, sheet.LastUsedRow());
        first = vertical_ ? block.firstRow : block.firstColumn;
        // Not trimmed to the used cells, since a fill may reach beyond them.
        last = vertical_ ? block.lastRow : block.lastColumn;
        lastUsed = vertical_ ? sheet.LastUsedRow() : sheet.LastUsedColumn();
        end = vertical_ ? kRowCount : kColumnCount;
    }

    int Length() const { return last - first + 1; }
    // A block wholly beyond the used lanes has lastLane before firstLane, which counts as none.
    int LaneCount() const { return std::max(lastLane - firstLane + 1, 0); }

    const tCellEmpty* Get(int lane, int place) const {
        return vertical_ ? sheet_.GetCell(lane, place) : sheet_.GetCell(place, lane);
    }
    tCellPtr Take(int lane, int place) const {
        return vertical_ ? sheet_.TakeCell(lane, place) : sheet_.TakeCell(place, lane);
    }
    void Put(int lane, int place, tCellPtr cell) const {
        sheet_.PutCell(vertical_ ? lane : place, vertical_ ? place : lane, std::move(cell));
    }

    // Lanes beyond the used extent are left out.
    int firstLane;
    int lastLane;
    // Places along a lane: the block's, the last that was in use, and one past the sheet's.
    int first;
    int last;
    int lastUsed;
    int end;

private:
    tWorksheet& sheet_;
    bool vertical_;
};

// Column by column, which Ctrl+Break may end between two of them.
template <class Visitor>
void ForEachUsedColumn(const tWorksheet& sheet, tCellAddress block, std::string_view status,
                       std::string_view breakQuestion, Visitor visit) {
    sheet.ClipToUsed(block);
    tLongOperation progress(status, std::max(block.ColumnCount(), 0), breakQuestion);
    for (int column = block.firstColumn; column <= block.lastColumn && progress.Advance(); ++column) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) visit(column, row);
    }
}

bool HasRoomToPush(const tLanes& lanes) {
    for (int lane = lanes.firstLane; lane <= lanes.lastLane; ++lane) {
        // These are the places whose cells would leave the sheet. With 100 rows and a block 3 rows
        // high they are 97 to 99. The start cannot lie before the block, because the block itself
        // ends within the sheet.
        for (int place = lanes.end - lanes.Length(); place <= lanes.lastUsed; ++place) {
            if (lanes.Get(lane, place)) return false;
        }
    }
    return true;
}

}  // namespace

void ClearCells(tWorksheet& sheet, tCellAddress block) {
    // The cell taken out is not kept, so it is destroyed at once.
    ForEachUsedColumn(sheet, block, "Clearing cells...",
                      "Stop clearing? The cells cleared so far stay empty.",
                      [&](int column, int row) { sheet.TakeCell(column, row); });
}

void ConvertFormulas(tWorksheet& sheet, tCellAddress block) {
    ForEachUsedColumn(sheet, block, "Converting formulas...",
                      "Stop converting? The formulas converted so far stay constants.",
                      [&](int column, int row) { sheet.ConvertToConstant(column, row); });
}

void FillCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation, tFillSource source) {
    const tLanes lanes(sheet, block, orientation);
    if (lanes.Length() == 1) return;

    const int from = source == tFillSource::First ? lanes.first : lanes.last;
    const int first = from == lanes.first ? lanes.first + 1 : lanes.first;
    const int last = from == lanes.last ? lanes.last - 1 : lanes.last;
    tLongOperation progress("Filling cells...", lanes.LaneCount() * std::int64_t{lanes.Length()},
                            "Stop filling? The cells filled so far keep their new contents.");
    for (int lane = lanes.firstLane; lane <= lanes.lastLane && progress.Advance(lanes.Length()); ++lane) {
        const tCellEmpty* cell = lanes.Get(lane, from);
        for (int place = first; place <= last; ++place)
            lanes.Put(lane, place, cell ? cell->Clone() : nullptr);
    }
    // This also runs after a break, so the lanes already filled do not keep old values.
    sheet.RecalcRange(orientation == tOrientation::Vertical
                          ? tCellAddress::Block(block.firstColumn, first, block.lastColumn, last)
                          : tCellAddress::Block(first, block.firstRow, last, block.lastRow),
                      false);
}

// A shift runs to its end, since one that stopped half-way would tear the rows or columns apart.
void PullCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation) {
    const tLanes lanes(sheet, block, orientation);
    tLongOperation progress("Deleting cells...", lanes.LaneCount());
    for (int lane = lanes.firstLane; lane <= lanes.lastLane && progress.Advance(); ++lane) {
        // The order must be ascending. When rows 2 and 3 go and 6 is the last in use, 4 moves to
        // 2, 5 to 3 and 6 to 4, and the last two places end up empty. Starting from the bottom
        // would overwrite row 5 before it had moved.
        for (int place = lanes.first; place <= lanes.lastUsed; ++place)
            lanes.Put(lane, place, lanes.Take(lane, place + lanes.Length()));
    }
}

bool PushCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation) {
    const tLanes lanes(sheet, block, orientation);
    // All lanes are checked before the first cell moves, so a refusal leaves the sheet as it was.
    if (!HasRoomToPush(lanes)) return false;
    tLongOperation progress("Inserting cells...", lanes.LaneCount());
    for (int lane = lanes.firstLane; lane <= lanes.lastLane && progress.Advance(); ++lane) {
        // The order must be descending here: for a gap at rows 2 and 3, row 6 goes to 8 first and
        // row 2 to 4 last, each into a place already vacated.
        for (int place = lanes.lastUsed; place >= lanes.first; --place)
            lanes.Put(lane, place + lanes.Length(), lanes.Take(lane, place));
    }
    return true;
}

void SwapWithNextRow(tWorksheet& sheet, int row) {
    if (row >= sheet.LastUsedRow()) return;
    for (int column = sheet.LastUsedColumn(); column >= 0; --column) {
        // The upper cell is held here while the lower one takes its place, or it would be
        // overwritten.
        tCellPtr upper = sheet.TakeCell(column, row);
        sheet.PutCell(column, row, sheet.TakeCell(column, row + 1));
        sheet.PutCell(column, row + 1, std::move(upper));
    }
}

}  // namespace zp
