// Reading and recalculating the cells of a reference that CheckRangeArg has accepted.
#pragma once

#include <vector>

#include "engine/calc/eval_context.h"

namespace zp {

// Column by column, each from the top, passing over the cells that cannot be read.
template <class Visitor>
void ForEachValue(const tEvalArg& range, Visitor visit) {
    const tCellAddress& block = range.address;
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            if (const auto value = range.ValueAt(column, row)) visit(*value);
        }
    }
}

std::vector<double> ReadValues(const tEvalArg& range);
// A procedure's input passes over the procedure's own cell, which holds no data but the formula.
std::vector<double> ReadValues(const tEvalArg& range, const tEvalContext& reader);

struct tValuePairs {
    std::vector<double> first;
    std::vector<double> second;
};

// Pairs each cell of the first range with the cell at the same offset in the second, whose size does not
// matter; whole columns pair by row, and whole rows by column. A pair counts when both cells can be read.
tValuePairs ReadPairs(const tEvalArg& first, const tEvalArg& second, const tEvalContext* reader = nullptr);

// Recalculates a range that has been clipped. False when the clipping left it no cells.
bool RecalcClipped(const tEvalArg& range, bool forced);

// With the range as its detail.
void ReportRangeError(tEvalContext& context, tEvalError code, const tEvalArg& range);

}  // namespace zp
