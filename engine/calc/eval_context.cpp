/*
 * Turns failures into flags on the evaluation's context, with maths errors and unreadable ranges
 * both passing through ReportEvalError, which alone logs a line about the cell.
 */
#include "engine/calc/eval_context.h"

#include <algorithm>
#include <string>

#include "engine/base/text.h"
#include "engine/calc/interruption.h"

namespace zp {

void ReportEvalError(tEvalContext& context, tEvalError code, std::string_view detail) {
    // Added to the flags, so an earlier CS_ERROR survives it.
    if (code == tEvalError::NotAvailable) context.flags |= CS_NOT_AVAILABLE;
    if (code <= tEvalError::None) return;

    // Assigned, not added: an error replaces an earlier CS_NOT_AVAILABLE.
    context.flags = CS_ERROR;
    std::string message(EvalErrorText(code));
    if (!detail.empty()) message.append(" (").append(detail).append(")");
    context.sheet.LogAboutCell(context.column, context.row, message + '.');
}

void ReportMathError(tEvalContext& context, tMathError code) {
    // A code of 3 becomes the detail "103".
    constexpr int kShownOffset = 100;
    ReportEvalError(context, tEvalError::MathLibrary, IntToText(code + kShownOffset));
}

bool CheckRangeArg(tEvalContext& context, tEvalArg& reference, bool rowsNeeded) {
    bool usable = !context.Failed() && reference.sheet && !reference.address.IsNone();
    if (usable && rowsNeeded) {
        // Clipping changes the address in place, so the range as written is kept first.
        reference.written = reference.address;
        reference.sheet->ClipToUsed(reference.address);
        usable = reference.address.RowCount() > 0;
        if (usable)
            CountCellsRead(reference.address.RowCount() * std::max(reference.address.ColumnCount(), 0));
    }
    if (!usable) ReportEvalError(context, tEvalError::NotAvailable);
    return usable;
}

}  // namespace zp
