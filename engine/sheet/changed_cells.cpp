#include "engine/sheet/changed_cells.h"

#include <algorithm>
#include <utility>

namespace zp {
namespace {

tChangedRange PendingRange;  // its flags are 0 while nothing is pending

}  // namespace

void NotifyCellsChanged(int firstColumn, int firstRow, int lastColumn, int lastRow, int flags) {
    tChangedRange& range = PendingRange;
    if ((flags & CHANGED_RESTART) || range.flags == 0)
        range = {firstColumn, firstRow, lastColumn, lastRow, range.flags};
    range.firstColumn = std::min(range.firstColumn, firstColumn);
    range.firstRow = std::min(range.firstRow, firstRow);
    range.lastColumn = std::max(range.lastColumn, lastColumn);
    range.lastRow = std::max(range.lastRow, lastRow);
    range.flags |= flags | CHANGED_RESTART;
    if (flags & CHANGED_SEND) Host().CellsChanged(std::exchange(range, {}));
}

void SendChangedCells() {
    if (PendingRange.flags != 0)
        NotifyCellsChanged(PendingRange.firstColumn, PendingRange.firstRow, PendingRange.lastColumn,
                           PendingRange.lastRow, CHANGED_SEND);
}

}  // namespace zp
