// The evaluation of the most common formulas, those of arithmetic code, inline for the recalculation's loop.
#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "engine/calc/eval_context.h"
#include "engine/calc/eval_steps.h"
#include "engine/calc/evaluator.h"
#include "engine/formula/operations.h"

namespace zp {

// Runs arithmetic code in the formula's own cell. Such code reads only cells of its own sheet, never
// overflows the stack and leaves one entry on it, so it needs none of the checks of other code, and it gives
// the same values and reports. It stops at the first failure, and the value is then what lay at the bottom of
// the stack.
class tArithmetic {
public:
    tArithmetic(tWorksheet& sheet, const tCompiledFormula& formula)
        : context_{sheet, formula.column, formula.row, formula.row} {}

    double Run(const tByteCode& code);
    tCellState Flags() const { return context_.flags; }

private:
    // For a sum, a difference or a product, which can only overflow; otherwise as StoreResult.
    bool StoreSum(double& top, double result) {
        if (std::isfinite(result)) [[likely]] {
            top = result;
            return true;
        }
        ReportMathError(context_, MATH_ERR_RANGE);
        return false;
    }

    tEvalContext context_;
};

inline double tArithmetic::Run(const tByteCode& code) {
    std::array<double, kEvalStackSize> stack;  // not cleared
    stack[0] = 0;
    double* free = stack.data();
    SetMathError(MATH_OK);
    const tInstruction end = code.end();
    for (tInstruction at = code.begin(); at != end;) {
        switch (at.Opcode()) {
        case OP_NUMBER:
            *free++ = at.Number();
            at = at.NextAfter<OP_NUMBER>();
            continue;
        case OP_CELL: {
            const std::optional<double> value = ReadOwnCell(context_, at);
            if (!value) [[unlikely]] {
                ReportEvalError(context_, tEvalError::NotAvailable);
                return stack[0];
            }
            *free++ = *value;
            at = at.NextAfter<OP_CELL>().NextAfter<OP_FETCH>();
            continue;
        }
        case OP_UNARY: {
            double& x = free[-1];
            if (!StoreResult(context_, x, UnaryOperationAt(at).apply(context_, x))) return stack[0];
            at = at.NextAfter<OP_UNARY>();
            continue;
        }
        case OP_BINARY: {
            const double right = *--free;
            double& left = free[-1];
            bool stored;
            switch (at.Code()) {
            case kPlusCode: stored = StoreSum(left, left + right); break;
            case kMinusCode: stored = StoreSum(left, left - right); break;
            case kTimesCode: stored = StoreSum(left, left * right); break;
            default:
                stored = StoreResult(context_, left, BinaryOperatorAt(at).apply(context_, left, right));
                break;
            }
            if (!stored) return stack[0];
            at = at.NextAfter<OP_BINARY>();
            continue;
        }
        default: return stack[0];  // the comment
        }
    }
    return stack[0];
}

// EvaluateFormula for a formula whose code IsArithmetic.
inline tFormulaOutcome EvaluateArithmetic(tWorksheet& sheet, tCellFormula& cell) {
    tArithmetic arithmetic(sheet, cell.Formula());
    const double value = arithmetic.Run(cell.Formula().code);
    const bool changed = cell.SetValue(value, arithmetic.Flags());
    if (changed) sheet.SetModified(true);
    return {arithmetic.Flags(), changed};
}

}  // namespace zp
