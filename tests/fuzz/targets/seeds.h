// Small sound inputs for each fuzz target, made by the program's own writers where it has one.
#pragma once

#include <vector>

#include "engine/base/in_stream.h"
#include "engine/sheet/worksheet.h"

namespace zp::fuzz {

using tSeeds = std::vector<tBytes>;

// The formulas among the seeds stand from this cell down, beside the numbers that they read.
inline constexpr tCellPosition kFirstEntry{4, 0};
void FillWithNumbers(tWorksheet& sheet);

tSeeds FormulaSeeds();
tSeeds WorkbookSeeds();
tSeeds ConfigurationSeeds();
tSeeds DesktopSeeds();
tSeeds ClipboardSeeds();
tSeeds DifSeeds();
tSeeds TextSeeds();
tSeeds LotusSeeds();
tSeeds OldSheetSeeds();
tSeeds MetaFileSeeds();
tSeeds BitmapSeeds();
tSeeds StrokeFontSeeds();
tSeeds LineCoverageSeeds();

}  // namespace zp::fuzz
