/*
 * Merges change notices into one pending rectangle, which goes to the host when a call carries
 * CHANGED_SEND.
 */
#include "engine/sheet/changed_cells.h"

#include <utility>

#include "engine/base/cell_rectangle.h"

namespace zp {
namespace {

tChangedRange PendingRange;  // its flags are 0 while nothing is pending

}  // namespace

void NotifyCellsChanged(int firstColumn, int firstRow, int lastColumn, int lastRow, int flags) {
    tChangedRange& range = PendingRange;
    const tChangedRange added{firstColumn, firstRow, lastColumn, lastRow};
    if ((flags & CHANGED_RESTART) || range.flags == 0) {
        range = {firstColumn, firstRow, lastColumn, lastRow, range.flags};
    } else {
        range = Union(range, added);
    }
    // CHANGED_RESTART goes in even when the caller passes 0, so a waiting rectangle never looks
    // like an empty one.
    range.flags |= flags | CHANGED_RESTART;
    // The pending range is cleared before the host runs, so a notice raised during the call starts
    // afresh.
    if (flags & CHANGED_SEND) Host().CellsChanged(std::exchange(range, {}));
}

void SendChangedCells() {
    if (PendingRange.flags != 0)
        NotifyCellsChanged(PendingRange.firstColumn, PendingRange.firstRow, PendingRange.lastColumn,
                           PendingRange.lastRow, CHANGED_SEND);
}

}  // namespace zp
