/*
 * Walks blocks of cells column by column, either to gather their values as numbers or to have them
 * recalculated. A cell without a value leaves no gap in a result, so an index into a vector does
 * not tell which row the number came from. A block that clipping left without columns gives empty
 * vectors, while RecalcClipped and ReportRangeError deal with that case themselves.
 */
#include "engine/calc/range_values.h"

#include <algorithm>

namespace zp {

std::vector<double> ReadValues(const tEvalArg& range) {
    std::vector<double> values;
    ForEachValue(range, [&](double value) { values.push_back(value); });
    return values;
}

std::vector<double> ReadValues(const tEvalArg& range, const tEvalContext& reader) {
    std::vector<double> values;
    const tCellAddress& block = range.address;
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            if (reader.IsOwnCell(*range.sheet, column, row)) continue;
            if (const auto value = range.ValueAt(column, row)) values.push_back(*value);
        }
    }
    return values;
}

tValuePairs ReadPairs(const tEvalArg& first, const tEvalArg& second, const tEvalContext* reader) {
    const tCellAddress& block = first.address;
    const tCellAddress& other = second.address;
    // With the first range at column 1, row 2 and the second at column 4, row 10, the offsets are
    // 3 and 8, so row 5 pairs with row 13.
    const int columnOffset = other.Has(ADDR_WHOLE_ROWS) ? 0 : other.firstColumn - block.firstColumn;
    const int rowOffset = other.Has(ADDR_WHOLE_COLUMNS) ? 0 : other.firstRow - block.firstRow;

    tValuePairs pairs;
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            const auto a = first.ValueAt(column, row);
            const auto b = second.ValueAt(column + columnOffset, row + rowOffset);
            // Both values are dropped together, which keeps the two vectors equally long and index
            // i the same pair in both.
            if (!a || !b) continue;
            if (reader && (reader->IsOwnCell(*first.sheet, column, row) ||
                           reader->IsOwnCell(*second.sheet, column + columnOffset, row + rowOffset)))
                continue;
            pairs.first.push_back(*a);
            pairs.second.push_back(*b);
        }
    }
    return pairs;
}

bool RecalcClipped(const tEvalArg& range, bool forced) {
    if (range.address.ColumnCount() < 1) return false;
    range.sheet->RecalcRange(range.address, forced);
    return true;
}

void ReportRangeError(tEvalContext& context, tEvalError code, const tEvalArg& range) {
    // Clipping leaves a range to the right of all cells with its last column before its first.
    tCellAddress shown = range.address;
    // A range clipped to columns 8 to 5 is shown as column 8 alone.
    shown.lastColumn = std::max(shown.firstColumn, shown.lastColumn);
    ReportEvalError(context, code, FormatAddress(shown));
}

}  // namespace zp
