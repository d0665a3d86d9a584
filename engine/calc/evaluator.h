// The evaluator, which runs the byte code of one formula.
#pragma once

#include "engine/sheet/worksheet.h"

namespace zp {

// Evaluates the formula in its own cell, stores the result there and runs the repeat clause. It takes a copy,
// because the cell may be replaced meanwhile. A procedure that is already running is passed over.
tCellState EvaluateFormula(tWorksheet& sheet, tCompiledFormula formula);

}  // namespace zp
