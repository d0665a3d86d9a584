// The commands that set the display format of the selection or, without one, of the current cell. Each takes
// one format, changes it, and gives it to the whole block.
#pragma once

#include "shell/sheet/sheet_view.h"

namespace zp {

void ResetFormats(tSheetView& view);
void Align(tSheetView& view, tNumberAlign numbers, tTextAlign texts);
// Also makes the style fixed, unless the digits are at their limit already.
void StepDecimals(tSheetView& view, int step);
// Through the format dialog. Without a selection the kind tells whether it is for the cell, its row or its
// column.
void EditFormat(tSheetView& view, tSelectionKind kind);

}  // namespace zp
