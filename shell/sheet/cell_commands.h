// The worksheet commands that move, remove or find cells, with the dialogs and messages that they bring up.
#pragma once

#include "shell/sheet/cell_edits.h"
#include "shell/sheet/sheet_view.h"

class QWidget;

namespace zp {

// The block is the selection or, without one, the current cell.

// Clearing a single cell moves the cursor on, as an entry does.
void ClearBlock(tSheetView& view);
void FillBlock(tSheetView& view, tOrientation orientation, tFillSource source);

// With whole rows or columns selected these work on the cursor's; otherwise they ask how to shift the cells.
void DeleteBlock(tSheetView& view);
void InsertBlock(tSheetView& view);

void InsertCurrentRow(tSheetView& view);
void InsertCurrentColumn(tSheetView& view);

void SortBlock(tSheetView& view);
void TransposeBlock(tSheetView& view);

void AskAndGoToCell(QWidget* parent, tSheetView& view);

}  // namespace zp
