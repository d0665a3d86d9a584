// Gathers the cells that have changed into one rectangle, for the windows to repaint.
#pragma once

#include "engine/base/host.h"

namespace zp {

// Adds the rectangle to the pending one. The flags are CHANGED_RESTART, CHANGED_SEND and CHANGED_SPILL.
void NotifyCellsChanged(int firstColumn, int firstRow, int lastColumn, int lastRow, int flags);

// Tells the host of the pending rectangle, if there is one.
void SendChangedCells();

}  // namespace zp
