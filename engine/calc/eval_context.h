// What the evaluator shares with the functions, statistics and procedures that it calls.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/cell_format.h"
#include "engine/base/maths.h"
#include "engine/calc/eval_error.h"
#include "engine/formula/address.h"
#include "engine/sheet/worksheet.h"

namespace zp {

// One argument: a number, a reference or a text, as the operation's entry in the tables says.
struct tEvalArg {
    double number = 0;            // finite
    int integer = 0;              // the number through RealToInt
    tWorksheet* sheet = nullptr;  // null when the qualifier names no worksheet
    tCellAddress address;         // normalised; it reaches beyond the sheet if its formula was moved too far
    tCellAddress written;         // the address before CheckRangeArg clipped it, or NONE when it did not
    std::string_view text;

    // A cell of the reference's worksheet, read with the reference's "#" default.
    std::optional<double> ValueAt(int column, int row) const {
        return sheet->GetValue(column, row, address.Has(ADDR_ZERO_DEFAULT));
    }
};

struct tEvalContext {
    tWorksheet& sheet;
    // The cell being evaluated. In a repeat clause it lies below the cell that holds the formula.
    int column = 0;
    int row = 0;
    int formulaRow = row;
    tCellState flags = 0;  // CS_ERROR, CS_NOT_AVAILABLE, or 0 while all is well
    bool skipped = false;  // a procedure has declined to run, and its cell stays as it is

    bool Failed() const { return flags != 0; }

    // True for the two cells that a procedure must not write to.
    bool IsOwnCell(const tWorksheet& otherSheet, int otherColumn, int otherRow) const {
        return &otherSheet == &sheet && otherColumn == column && (otherRow == row || otherRow == formulaRow);
    }
};

// An error makes the result an error and writes a line to the messages window; NotAvailable is silent.
void ReportEvalError(tEvalContext& context, tEvalError code, std::string_view detail = {});

// Error 30. The evaluator itself reports a pending MathError, and a result that is not finite, after each
// step.
void ReportMathError(tEvalContext& context, tMathError code);

// Whether nothing has failed and the reference can be read; when not, the result becomes not available. With
// rows needed it is clipped to the used extent and must keep a row, though it may be left without columns.
bool CheckRangeArg(tEvalContext& context, tEvalArg& reference, bool rowsNeeded);

// For arguments that must be whole numbers: 16 bits, with a MathError beyond them.
inline int RealToInt(double x) {
    return RoundInt(x);
}

}  // namespace zp
