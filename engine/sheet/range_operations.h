// Operations that move or duplicate whole cells of a block: transposing, copying and sorting.
#pragma once

#include <vector>

#include "engine/formula/address.h"

namespace zp {

class tWorksheet;

// Mirrors the block about its top-left cell, trading places with whatever stands in the mirrored area, and
// sends the changed range. Refuses, with an error box, when cells would fall off the sheet.
bool TransposeRange(tCellAddress range, tWorksheet& sheet);

// Puts a clone of every cell of the range at the same offset from the given place; empty places clear
// nothing. The range is clipped to the source's used extent for the caller to see. Sends no notification.
void CopyRange(const tWorksheet* source, tCellAddress& range, int row, int column, tWorksheet& destination);

struct tSortKey {
    int column = 0;  // of the sheet, and not necessarily of the block
    bool ascending = true;
};

struct tSortRequest {
    tCellAddress block;
    std::vector<tSortKey> keys;  // the first that tells two rows apart decides
};

// Ascending order is numbers, errors, repeated characters, texts without regard to case, and empty cells;
// places without a cell come first in both directions. Rows with equal keys keep their order. False when the
// rows were in order already. Sends no notification.
bool SortRange(const tSortRequest& request, tWorksheet& sheet);

}  // namespace zp
