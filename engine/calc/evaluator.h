// The evaluator, which runs the byte code of one formula.
#pragma once

#include "engine/sheet/worksheet.h"

namespace zp {

// What the evaluation of a formula in its own cell gave.
struct tFormulaOutcome {
    tCellState flags = 0;  // CS_ERROR and CS_NOT_AVAILABLE, of the cell and of its repeat clause
    bool changed = false;  // the formula's own cell took another value or state
};

// Evaluates the formula in its own cell, stores the result there and runs the repeat clause. The caller
// reports the change of the formula's own cell; the rows of a repeat clause and the results of a procedure
// are reported as they are written. A procedure that is already running is passed over.
tFormulaOutcome EvaluateFormula(tWorksheet& sheet, tCellFormula& cell);

// The value and state that the checked loop, which runs all code but that of arithmetic, gives the
// expression in the formula's own cell, with nothing stored. For arithmetic code the two loops must agree.
struct tCheckedRun {
    double value = 0;
    tCellState flags = 0;
};
tCheckedRun RunCheckedLoop(tWorksheet& sheet, const tCompiledFormula& formula);

}  // namespace zp
