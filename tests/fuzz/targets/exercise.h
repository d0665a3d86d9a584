// What the program does with things that it has read. A reader that lets something unsound through is found
// out here.
#pragma once

#include "shell/document/safe_save.h"
#include "shell/document/workbook.h"

namespace zp::fuzz {

// Aborts, naming the promise, unless it is kept.
void Require(bool kept, const char* promise);

tBytes Written(const tFileWriter& write);
tBytes Saved(const tWorkbook& workbook);

// Makes the texts that the grid and the editor show.
void ShowCells(const tWorksheet& sheet);

// What is saved must open again, and lose nothing on the way.
void SaveAndReopen(const tWorkbook& workbook);

// Recalculates, shows, draws, saves and reopens.
void Exercise(tWorkbook& workbook);

// Puts a copy on a page of a new workbook, and exercises that.
void Paste(const tChartObject& object);

}  // namespace zp::fuzz
