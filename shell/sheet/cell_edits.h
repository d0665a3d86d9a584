// Clearing, filling and shifting the cells of a block. Blocks are normalised.
#pragma once

#include "engine/sheet/worksheet.h"

namespace zp {

// Vertical works within each column of a block, and horizontal within each row.
enum class tOrientation { Vertical, Horizontal };

enum class tFillSource { First, Last };

void ClearCells(tWorksheet& sheet, tCellAddress block);
void ConvertFormulas(tWorksheet& sheet, tCellAddress block);

// Copies the block's first or last line over its other lines, and recalculates those.
void FillCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation, tFillSource source);

// Removes the block, and closes the gap with the cells below it or to its right.
void PullCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation);
// Opens a gap of the block's size. False, with nothing changed, when cells would leave the sheet.
bool PushCells(tWorksheet& sheet, const tCellAddress& block, tOrientation orientation);

// Does nothing when the next row lies beyond the used ones.
void SwapWithNextRow(tWorksheet& sheet, int row);

}  // namespace zp
