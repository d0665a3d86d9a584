// The procedure that integrates differential equations whose right-hand sides are worksheet formulas.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/calc/interruption.h"
#include "engine/calc/procedures.h"
#include "engine/calc/range_values.h"
#include "engine/calc/results.h"

namespace zp {
namespace {

constexpr int kMaxVariables = 32;
constexpr tCellFormat kStepSizeFormat = tCellFormat{}.WithDigits(10);

// x, and then each dependent variable. The slope of x is always 1.
using tState = std::vector<double>;

tState Advanced(tState state, double distance, const tState& slope) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += distance * slope[i];
    return state;
}

// The formulas of the sheet that the derivatives read, directly or through one another, each after those that
// it reads, the derivatives' own last. References to other worksheets are left to those.
std::vector<tCellPosition> FormulasRead(const tWorksheet& sheet, const tCellAddress& derivatives) {
    std::vector<tCellPosition> order;
    std::set<std::pair<int, int>> seen;
    struct tVisit {
        tCellPosition cell;
        bool expanded;
    };
    std::vector<tVisit> pending;
    for (int row = derivatives.lastRow; row >= derivatives.firstRow; --row)
        pending.push_back({{derivatives.firstColumn, row}, false});
    while (!pending.empty()) {
        const tVisit visit = pending.back();
        pending.pop_back();
        if (visit.expanded) {
            order.push_back(visit.cell);
            continue;
        }
        if (!seen.insert({visit.cell.column, visit.cell.row}).second) continue;
        const tCellEmpty* cell = sheet.GetCell(visit.cell.column, visit.cell.row);
        const tCellFormula* formula = cell ? cell->AsFormula() : nullptr;
        if (!formula) continue;
        pending.push_back({visit.cell, true});
        const tCompiledFormula& compiled = formula->Formula();
        for (auto at = compiled.code.begin(); at != compiled.code.end(); ++at) {
            const tInstruction next = at.Next();
            if (!IsReference(at.Opcode()) || (next != compiled.code.end() && next.Opcode() == OP_SHEET))
                continue;
            tCellAddress read = at.Address(compiled.Position());
            sheet.ClipToUsed(read);
            for (int column = read.firstColumn; column <= read.lastColumn; ++column) {
                for (int row = read.firstRow; row <= read.lastRow; ++row) {
                    if (!seen.contains({column, row})) pending.push_back({{column, row}, false});
                }
            }
        }
    }
    return order;
}

// The variables stand in the range's first column and their derivatives beside them. The variables' cells are
// borrowed for as long as this object lives, and then get back what they held, formulas included.
class tOdeSystem {
public:
    tOdeSystem(tEvalContext& context, const tEvalArg& range)
        : context_(context),
          range_(range),
          sheet_(*range.sheet),
          column_(range.address.firstColumn),
          top_(range.address.firstRow) {
        for (int row = top_; row <= range.address.lastRow; ++row) {
            borrowed_.push_back(sheet_.GetCell(column_, row)->Clone());
        }
        for (const tCellPosition cell : FormulasRead(sheet_, Derivatives(range))) {
            // A procedure among them runs at its own entry and at a recalculation of all, never at each
            // stage. The variables hold the state. The derivatives are among the others, in this order too,
            // since one may read another further down.
            const bool procedure =
                sheet_.GetCell(cell.column, cell.row)->AsFormula()->Formula().code.CallsProcedure();
            const bool variable = cell.column == column_ && range.address.Contains(cell.column, cell.row);
            if (!procedure && !variable) formulasRead_.push_back(cell);
        }
    }

    static tCellAddress Derivatives(const tEvalArg& range) {
        return tCellAddress::Block(range.address.firstColumn + 1, range.address.firstRow + 1,
                                   range.address.firstColumn + 1, range.address.lastRow);
    }
    tOdeSystem(const tOdeSystem&) = delete;
    tOdeSystem& operator=(const tOdeSystem&) = delete;

    ~tOdeSystem() {
        for (int row = top_; tCellPtr & cell : borrowed_) sheet_.PutCell(column_, row++, std::move(cell));
        RecalcFormulasRead();
        RecalcClipped(range_, true);
    }

    // One step of the classical fourth-order method.
    std::optional<tState> RungeKuttaStep(const tState& state, double h) {
        constexpr struct {
            double reach;
            double weight;
        } kStages[] = {{0, 1}, {0.5, 2}, {0.5, 2}, {1, 1}};
        constexpr double kTotalWeight = 6;

        std::optional<tState> slope = tState(state.size());
        tState weighted = *slope;
        for (const auto& stage : kStages) {
            slope = RungeKuttaDerivs(Advanced(state, stage.reach * h, *slope));
            if (!slope) return std::nullopt;
            weighted = Advanced(weighted, stage.weight, *slope);
        }
        for (double& sum : weighted) sum /= kTotalWeight;
        return Advanced(state, h, weighted);
    }

private:
    // The formulas that lead from the variables to the derivatives, and the derivatives.
    void RecalcFormulasRead() {
        for (const tCellPosition cell : formulasRead_) sheet_.RecalcCell(cell.column, cell.row, true);
    }

    std::optional<tState> RungeKuttaDerivs(const tState& state) {
        for (int row = top_; const double value : state)
            sheet_.SetNumber(column_, row++, value, CS_EVALUATED);
        RecalcFormulasRead();
        RecalcClipped(range_, true);
        if (CalculationInterrupted()) return std::nullopt;

        tState slope{1};
        for (int row = top_ + 1; row <= range_.address.lastRow; ++row) {
            const std::optional<double> derivative = sheet_.GetValue(column_ + 1, row);
            if (!derivative) {
                ReportRangeError(context_, tEvalError::RungeKuttaDerivative, range_);
                return std::nullopt;
            }
            slope.push_back(*derivative);
        }
        return slope;
    }

    tEvalContext& context_;
    const tEvalArg& range_;
    tWorksheet& sheet_;
    int column_;
    int top_;
    std::vector<tCellPtr> borrowed_;
    std::vector<tCellPosition> formulasRead_;
};

std::optional<tState> ReadInitialState(tEvalContext& context, const tEvalArg& range) {
    const tCellAddress& address = range.address;
    const int variables = address.RowCount() - 1;
    if (variables < 1 || variables > kMaxVariables) {
        ReportRangeError(context, tEvalError::RungeKuttaVariableCount, range);
        return std::nullopt;
    }
    tState state;
    for (int row = address.firstRow; row <= address.lastRow; ++row) {
        const std::optional<double> value = range.sheet->GetValue(address.firstColumn, row);
        if (!value) {
            ReportEvalError(context, tEvalError::RungeKuttaVariable,
                            FormatCellAddress(address.firstColumn, row));
            return std::nullopt;
        }
        state.push_back(*value);
    }
    return state;
}

// The variables may not cover the formula. Nor may the table below it cover the range, which is recalculated
// at every step, the derivatives beside the variables, which are read, or a formula that the derivatives
// read, which would be lost.
bool CheckLayout(tEvalContext& context, const tEvalArg& range, int steps, tResults& results) {
    tCellAddress variables = range.address;
    variables.lastColumn = variables.firstColumn;
    if (!CheckWritable(context, *range.sheet, variables)) return false;

    tEvalArg read = range;
    for (tCellAddress* address : {&read.address, &read.written}) {
        if (!address->IsNone()) address->lastColumn = std::max(address->lastColumn, address->firstColumn + 1);
    }
    results.Protect(read);
    const int variableCount = range.address.RowCount() - 1;
    tCellAddress table = tCellAddress::Block(context.column, context.row + 1,
                                             std::min(context.column + variableCount, kLastColumn),
                                             std::min(context.row + 1 + steps, kLastRow));
    if (!results.Admits(table)) return false;
    if (range.sheet != &context.sheet) return true;
    for (const tCellPosition cell : FormulasRead(context.sheet, tOdeSystem::Derivatives(range))) {
        if (!table.Contains(cell.column, cell.row)) continue;
        ReportEvalError(context, tEvalError::OverwritesInput, FormatCellAddress(cell.column, cell.row));
        return false;
    }
    return true;
}

}  // namespace

void RunRungeKutta(tEvalContext& context, tEvalArg range, double stepSize, int steps) {
    if (!CheckRangeArg(context, range, true)) return;
    if (steps < 1) return ReportEvalError(context, tEvalError::RungeKuttaSteps, IntToText(steps));
    std::optional<tState> state = ReadInitialState(context, range);
    if (!state) return;
    if (state->front() + stepSize == state->front()) {
        return ReportEvalError(context, tEvalError::RungeKuttaStepSize,
                               FormatNumber(stepSize, 0, kStepSizeFormat));
    }
    tResults results = tResults::BelowFormula(context);
    if (!CheckLayout(context, range, steps, results)) return;

    // The table is written when the variables have their own values again, so that no derivative can have
    // read a cell of it in the meantime.
    results.AddRow(0, 0, *state);
    {
        tOdeSystem system(context, range);
        for (int step = 1; step <= steps; ++step) {
            state = system.RungeKuttaStep(*state, stepSize);
            if (!state) break;
            results.AddRow(0, step, *state);
            if (!ContinueIteration()) break;
        }
    }
    results.Write();
}

}  // namespace zp
