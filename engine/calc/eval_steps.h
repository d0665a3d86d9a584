// The steps that both loops of the evaluator take, the checked one and the one for arithmetic code, inline
// in each so that they give the same values and reports at the speed of each.
#pragma once

#include <cmath>
#include <optional>

#include "engine/calc/eval_context.h"
#include "engine/formula/byte_code.h"

namespace zp {

// Where results reach the stack, so that nothing infinite ever does: the top then keeps what it held and the
// evaluation fails. A pending maths error is reported. False once the evaluation has failed.
inline bool StoreResult(tEvalContext& context, double& top, double result) {
    if (context.Failed()) return false;
    if (std::isfinite(result)) {
        top = result;
    } else {
        SetMathError(MATH_ERR_RANGE);
    }
    if (MathError != MATH_OK) ReportMathError(context, TakeMathError());
    return !context.Failed();
}

// The number in an unqualified cell of the evaluation's own sheet, or nothing when it holds none. A reference
// to no cell is not available, even with the "#" default.
inline std::optional<double> ReadOwnCell(const tEvalContext& context, tInstruction reference) {
    const tAddressFlags flags = reference.AddressFlags();
    if (flags & ADDR_NONE) return std::nullopt;
    const tCellPosition cell = reference.CellAt({context.column, context.row});
    return context.sheet.GetValue(cell.column, cell.row, flags & ADDR_ZERO_DEFAULT);
}

}  // namespace zp
