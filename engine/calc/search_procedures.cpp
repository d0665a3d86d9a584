// The procedures that recalculate a range until it meets a goal: "minimize", "root" and "loop".
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/text.h"
#include "engine/calc/interruption.h"
#include "engine/calc/procedures.h"
#include "engine/calc/range_values.h"
#include "engine/calc/results.h"
#include "engine/numerics/simplex.h"

namespace zp {
namespace {

constexpr int kMaxMinimizeVariables = 16;
constexpr int kRootIterationsBeforeAsking = 250;

// The last cell of a range, seen as a function of some cells in one column.
class tEquation {
public:
    // Only references to the context and the two ranges are kept, so these must outlive the
    // object.
    tEquation(tEvalContext& context, const tEvalArg& range, const tEvalArg& variables, tEvalError unreadable)
        : context_(context), range_(range), variables_(variables), unreadable_(unreadable) {}

    // A variable that cannot be read counts as 0 and does not stop the search.
    double Variable(int index) const {
        const tCellAddress& address = variables_.address;
        return variables_.sheet->GetValue(address.firstColumn, address.firstRow + index).value_or(0);
    }

    // Both report why they have no value, unless it is that the user has interrupted them.
    std::optional<double> Value() const {
        // Not forced, so formulas that read neither cells nor their own place keep their values.
        // The interruption is tested before the value is read, or a stopped recalculation could be
        // reported as an unreadable formula.
        const bool hasCells = RecalcClipped(range_, false);
        if (CalculationInterrupted()) return std::nullopt;
        const auto value =
            hasCells ? range_.ValueAt(range_.address.lastColumn, range_.address.lastRow) : std::nullopt;
        if (!value) ReportRangeError(context_, unreadable_, range_);
        return value;
    }

    // The point has to be in the cells before Value recalculates the range. Its numbers go down
    // the column from the first variable, and a number that is not finite makes Write fail, which
    // ends the evaluation with the error already reported.
    std::optional<double> ValueAt(std::span<const double> point) const {
        const tCellAddress& address = variables_.address;
        tResults results(context_, *variables_.sheet, {address.firstColumn, address.firstRow});
        for (int row = 0; const double value : point) results.Add(0, row++, value);
        return results.Write() ? Value() : std::nullopt;
    }

private:
    tEvalContext& context_;
    const tEvalArg& range_;
    const tEvalArg& variables_;
    tEvalError unreadable_;
};

bool AskToGoOn() {
    return QueryBox("Maximum iterations (" + IntToText(kRootIterationsBeforeAsking) +
                    ") exceeded. Continue?");
}

}  // namespace

void RunMinimize(tEvalContext& context, tEvalArg equation, tEvalArg variables) {
    if (!CheckRangeArg(context, equation, true)) return;
    // Tested ahead of CheckRangeArg, so that an absent range is reported with this procedure's own
    // error.
    if (variables.address.IsNone())
        return ReportRangeError(context, tEvalError::MinimizeNoVariables, variables);
    if (!CheckRangeArg(context, variables, false)) return;
    tCellAddress& cells = variables.address;
    if (cells.RowCount() > kMaxMinimizeVariables) {
        return ReportEvalError(context, tEvalError::MinimizeNoVariables,
                               FormatAddress(cells) + " has more than " + IntToText(kMaxMinimizeVariables));
    }
    // Only the first column holds variables. This narrows the argument itself, so the check below
    // and the objective both see a single column.
    cells.lastColumn = cells.firstColumn;
    if (!CheckWritable(context, *variables.sheet, cells)) return;

    const tEquation objective(context, equation, variables, tEvalError::MinimizeNoFormula);
    const std::optional<double> value = objective.Value();
    if (!value) return;
    tSimplexVertex start{std::vector<double>(cells.RowCount()), *value};
    for (int index = 0; double& coordinate : start.point) coordinate = objective.Variable(index++);

    const auto best = SimplexMinimize(
        std::move(start), [&](std::span<const double> point) { return objective.ValueAt(point); },
        ContinueIteration);
    // The last point tried need not be the best one, so the best is written again and the range
    // recalculated to match it.
    if (best) objective.ValueAt(best->point);
}

// The chord method: every chord starts from the first point.
void RunRoot(tEvalContext& context, tEvalArg equation, tEvalArg variable, double tolerance) {
    if (!CheckRangeArg(context, equation, true) || !CheckRangeArg(context, variable, false)) return;
    const tCellAddress cell = tCellAddress::Cell(variable.address.firstColumn, variable.address.firstRow);
    if (!CheckWritable(context, *variable.sheet, cell)) return;

    const tEquation function(context, equation, variable, tEvalError::RootNoFormula);
    const std::optional<double> f0 = function.Value();
    // A start that already meets the tolerance leaves the variable's cell untouched.
    if (!f0 || std::abs(*f0) <= tolerance) return;
    const double x0 = function.Variable(0);
    // The second point lies 1 + x0 * x0 away from the first, so the two differ even when x0 is 0:
    // 0 gives 1, and 1 gives 3.
    double x = 1 + x0 * (1 + x0);

    int count = 0;
    do {
        const std::optional<double> f = function.ValueAt({&x, 1});
        // ValueAt has left x in the variable's cell, so returning here keeps the root on the
        // sheet.
        if (!f || std::abs(*f) < tolerance) return;
        // Equal values make the chord level; it has no zero to go to, and the next line would
        // divide by 0.
        if (*f == *f0) return ReportRangeError(context, tEvalError::RootSingularity, equation);
        // Where the chord through both points crosses zero. For x * x - 4 from x0 = 1, f0 is -3; x
        // = 3 gives f = 5, and the next x is (5 + 9) / 8 = 1.75.
        x = (*f * x0 - *f0 * x) / (*f - *f0);
        // The question comes at the 251st trial without success, and a yes allows as many again.
        if (++count > kRootIterationsBeforeAsking) {
            if (!AskToGoOn()) return;
            count = 0;
        }
    } while (ContinueIteration());
}

// Recalculates at least once, then repeats while the first cell of the test is further from 0 than
// the tolerance. That cell is read anew after each pass but not recalculated separately, so it has
// to change along with the range. If it cannot be read it counts as 0, which meets any tolerance
// that is not negative.
void RunLoop(tEvalContext& context, tEvalArg range, tEvalArg test, double tolerance) {
    if (!CheckRangeArg(context, range, true) || !CheckRangeArg(context, test, false)) return;
    const auto deviation = [&] {
        return std::abs(test.sheet->GetValue(test.address.firstColumn, test.address.firstRow).value_or(0));
    };
    do {
        RecalcClipped(range, false);
    } while (deviation() > tolerance && ContinueIteration());
}

}  // namespace zp
