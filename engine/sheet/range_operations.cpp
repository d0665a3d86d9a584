/*
 * Rearranges the cells of a block by handing their pointers from place to place, except for
 * copying, which clones them. Transposing first checks that each occupied place has a target on
 * the sheet, then trades pairs and sends the changed area. Sorting reads the keys into snapshots,
 * sorts a list of row offsets against them, and touches the cells only once the final order is
 * known.
 */
#include "engine/sheet/range_operations.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

// Swaps the column and row offsets from the top-left cell, so applying it twice gives the starting
// place. In a block starting at column 2, row 5, the place (4, 5) goes to (2, 7).
tCellPosition Mirrored(const tCellAddress& block, int column, int row) {
    return {block.firstColumn + (row - block.firstRow), block.firstRow + (column - block.firstColumn)};
}

// Only occupied places count: an empty one may have its target off the sheet without stopping the
// transposition.
bool FitsWhenTransposed(const tCellAddress& block, const tWorksheet& sheet) {
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            const tCellPosition target = Mirrored(block, column, row);
            if (sheet.GetCell(column, row) && !IsOnSheet(target.column, target.row)) return false;
        }
    }
    return true;
}

void SwapCells(tWorksheet& sheet, tCellPosition a, tCellPosition b) {
    tCellPtr cell = sheet.TakeCell(a.column, a.row);
    sheet.PutCell(a.column, a.row, sheet.TakeCell(b.column, b.row));
    sheet.PutCell(b.column, b.row, std::move(cell));
}

// What one cell sorts by.
struct tSortValue {
    // The order of the enumerators is the ascending sort order, since CompareSortValues compares
    // them with <.
    enum class tGroup { Missing, Number, Error, Repeating, Text, Empty };

    tGroup group = tGroup::Missing;
    double number = 0;
    std::string text;
};

tSortValue SortValueOf(const tCellEmpty* cell) {
    using tGroup = tSortValue::tGroup;
    if (!cell) return {};
    // A formula passes here too and sorts by its last result.
    if (const tCellConstant* constant = cell->AsConstant()) {
        // Tested before the value is read, because an error cell may hold 0 and would otherwise
        // sort among the numbers.
        if (cell->GetState() & CS_ERROR) return {tGroup::Error};
        return {tGroup::Number, constant->Value()};
    }
    if (cell->Kind() == tCellKind::Empty) return {tGroup::Empty};
    return {cell->Kind() == tCellKind::Text ? tGroup::Text : tGroup::Repeating, 0, cell->SourceText()};
}

int CompareSortValues(const tSortValue& a, const tSortValue& b) {
    if (a.group != b.group) return a.group < b.group ? -1 : 1;
    // Fields that a group does not use keep their defaults, so they tie here: two errors compare
    // as equal, and two texts fall through to the text comparison.
    if (a.number != b.number) return a.number < b.number ? -1 : 1;
    return CompareTextNoCase(a.text, b.text);
}

// One key, read once for all the rows of a block. Rows are given as offsets from the first.
class tKeyColumn {
public:
    tKeyColumn(const tWorksheet& sheet, const tCellAddress& block, tSortKey key) : ascending_(key.ascending) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            values_.push_back(SortValueOf(sheet.GetCell(key.column, row)));
        }
    }

    int CompareSortRows(int i, int j) const {
        const int order = CompareSortValues(values_[i], values_[j]);
        // A missing place keeps its unreversed order, so it comes first in a descending sort as
        // well; only two existing cells have their order turned round.
        return ascending_ || IsMissing(i) || IsMissing(j) ? order : -order;
    }

private:
    bool IsMissing(int i) const { return values_[i].group == tSortValue::tGroup::Missing; }

    bool ascending_;
    std::vector<tSortValue> values_;
};

// Later keys are consulted only on a tie. Without keys all rows are equal, and SortRange reports
// no change.
int CompareSortKeys(const std::vector<tKeyColumn>& keys, int i, int j) {
    for (const tKeyColumn& key : keys) {
        if (const int order = key.CompareSortRows(i, j)) return order;
    }
    return 0;
}

// Row i of the block gets the cells of row order[i].
void ReorderRows(tWorksheet& sheet, const tCellAddress& block, const std::vector<int>& order) {
    // It runs to its end, since one that stopped half-way would tear the rows apart.
    tLongOperation progress("Sorting...", block.ColumnCount());
    std::vector<tCellPtr> cells(order.size());
    for (int column = block.firstColumn; column <= block.lastColumn && progress.Advance(); ++column) {
        // The whole column is lifted out before anything is put back, so no cell is overwritten
        // while it still waits to move.
        for (int row = block.firstRow; tCellPtr & cell : cells) cell = sheet.TakeCell(column, row++);
        // With order {2, 0, 1} the first row gets the third row's cell. Each offset occurs once in
        // the order, so each pointer is moved from just once and the buffer can serve the next
        // column.
        for (int row = block.firstRow; const int from : order)
            sheet.PutCell(column, row++, std::move(cells[from]));
    }
}

}  // namespace

bool TransposeRange(tCellAddress range, tWorksheet& sheet) {
    if (range.IsNone()) return false;
    NormalizeRange(range);
    if (!FitsWhenTransposed(range, sheet)) {
        ErrorBox("Unable to invert: cells would fall outside the worksheet.");
        return false;
    }

    tLongOperation progress("Inverting rows and columns...", range.ColumnCount());
    for (int column = range.firstColumn; column <= range.lastColumn && progress.Advance(); ++column) {
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            // Two places that both lie in the block trade once, from the one above the diagonal.
            const tCellPosition target = Mirrored(range, column, row);
            // For a pair inside the block, offsets (1, 0) trade with (0, 1), and the later visit
            // to (0, 1) is skipped, as a second trade would undo the first. Diagonal cells stay
            // put. A target outside the block is never visited by the loops, so it has to trade
            // now, whichever side of the diagonal it is on.
            if (target.row > row || !range.Contains(target.column, target.row)) {
                SwapCells(sheet, {column, row}, target);
            }
        }
    }

    // The changed area is the square over the longer side: 2 columns by 5 rows touch 5 by 5
    // places. It is clamped because empty places may mirror past the sheet's edge.
    const tCellPosition corner = Mirrored(range, range.lastColumn, range.lastRow);
    const tCellPosition last =
        ClampCellPosition(std::max(range.lastColumn, corner.column), std::max(range.lastRow, corner.row));
    NotifyCellsChanged(range.firstColumn, range.firstRow, last.column, last.row, CHANGED_SEND);
    return true;
}

void CopyRange(const tWorksheet* source, tCellAddress& range, int row, int column, tWorksheet& destination) {
    if (!source || range.IsNone()) return;
    // Clipping comes first because it alters the caller's range, and the loops below take their
    // counts from the result. The early return above leaves the range as it was.
    source->ClipToUsed(range);
    for (int i = 0; i < range.ColumnCount(); ++i) {
        for (int j = 0; j < range.RowCount(); ++j) {
            const tCellEmpty* cell = source->GetCell(range.firstColumn + i, range.firstRow + j);
            if (cell) destination.PutCell(column + i, row + j, cell->Clone());
        }
    }
}

bool SortRange(const tSortRequest& request, tWorksheet& sheet) {
    tCellAddress block = request.block;
    if (block.IsNone()) return false;
    NormalizeRange(block);
    std::vector<tKeyColumn> keys;
    // The keys are read before any cell moves, and a key column may lie outside the block, in
    // which case it is not reordered itself.
    for (const tSortKey& key : request.keys) keys.emplace_back(sheet, block, key);

    std::vector<int> order(block.RowCount());
    std::iota(order.begin(), order.end(), 0);
    const auto comesBefore = [&](int i, int j) { return CompareSortKeys(keys, i, j) < 0; };
    // Equal neighbours count as sorted, so a block of ties is left untouched.
    if (std::ranges::is_sorted(order, comesBefore)) return false;
    std::ranges::stable_sort(order, comesBefore);
    ReorderRows(sheet, block, order);
    return true;
}

}  // namespace zp
