#include "engine/calc/evaluator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/calc/arithmetic.h"
#include "engine/calc/eval_context.h"
#include "engine/calc/eval_steps.h"
#include "engine/calc/interruption.h"
#include "engine/formula/operations.h"

namespace zp {
namespace {

// Procedures recalculate ranges, which may hold further procedures; this bounds the recursion.
constexpr std::size_t kMaxRunningProcedures = 64;

struct tFormulaPlace {
    const tWorksheet* sheet;
    tCellPosition cell;

    bool operator==(const tFormulaPlace&) const = default;
};

std::vector<tFormulaPlace> RunningProcedures;

// One run of a formula's expression for one cell. The code is sound, so the stack cannot run dry and every
// operation finds the kinds of entry it takes.
class tEvaluation {
public:
    tEvaluation(tWorksheet& sheet, const tCompiledFormula& formula, int row)
        : context_{sheet, formula.column, row, formula.row}, formula_(formula) {
        stack_[0].number = 0;
    }

    void Run();

    tEvalContext& Context() { return context_; }
    const tEvalContext& Context() const { return context_; }
    // After a failure it is whatever lay at the bottom of the stack.
    double Value() const { return formula_.code.CallsProcedure() ? 0 : stack_[0].number; }
    // The mode of the repeat clause, if there is one.
    std::optional<tInstruction> FindRepeat() const;

private:
    // A reference or a text is the instruction that pushed it, and is decoded by the operation that takes it.
    struct tEntry {
        double number;
        tInstruction source;
    };

    bool Step();
    void ReportDepth(int depth);
    tInstruction Take() { return std::exchange(at_, at_.Next()); }
    template <tOpcode opcode>
    tInstruction Take() {
        return std::exchange(at_, at_.NextAfter<opcode>());
    }
    void Push(tEntry entry);
    void PushNumber(double number);
    void Replace(double result) { StoreResult(context_, Top().number, result); }
    void EvalUnary(const tUnaryOperation& operation);
    void EvalBinary(const tBinaryOperator& binary);
    void Fetch();
    void FetchCell(tInstruction reference);
    void Call(tInstruction call);
    double RunProcedure(const tOperation& procedure, const tEvalArgs& arguments);
    tEvalArg Decode(const tEntry& entry, tArgKind kind) const;
    tWorksheet* SheetOf(tInstruction reference) const;

    tEntry& Top() { return stack_[depth_ - 1]; }
    tCellPosition Cell() const { return {context_.column, context_.row}; }

    tEvalContext context_;
    const tCompiledFormula& formula_;
    tInstruction at_ = formula_.code.begin();
    int depth_ = 0;
    std::array<tEntry, kEvalStackSize> stack_;  // not cleared
};

void tEvaluation::Run() {
    SetMathError(MATH_OK);
    const tInstruction end = formula_.code.end();
    while (at_ != end && !context_.Failed()) {
        if (!Step()) break;
    }
    if (!context_.Failed() && depth_ != 1) ReportDepth(depth_);
}

void tEvaluation::ReportDepth(int depth) {
    ReportEvalError(context_, tEvalError::ArgumentStack, "argtop=" + IntToText(depth));
}

// False at the end of the expression. Each case takes its own instruction, whose size is then a constant.
bool tEvaluation::Step() {
    switch (at_.Opcode()) {
    case OP_COMMENT:
    case OP_REPEAT: return false;
    case OP_NUMBER: PushNumber(Take<OP_NUMBER>().Number()); break;
    case OP_CELL:
        // Most references are cells of the formula's own worksheet, which are read at once.
        if (at_.NextAfter<OP_CELL>().Opcode() == OP_FETCH) {
            FetchCell(Take<OP_CELL>());
            Take<OP_FETCH>();
        } else {
            Push({0, Take<OP_CELL>()});
        }
        break;
    case OP_SHEET: Take(); break;
    case OP_FETCH:
        Take<OP_FETCH>();
        Fetch();
        break;
    case OP_NAN: ReportEvalError(context_, tEvalError::NotAvailable); break;
    case OP_UNARY: EvalUnary(UnaryOperationAt(Take<OP_UNARY>())); break;
    case OP_BINARY: EvalBinary(BinaryOperatorAt(Take<OP_BINARY>())); break;
    case OP_AGGREGATE:
    case OP_FUNCTION:
    case OP_PROCEDURE: Call(Take()); return !context_.skipped;
    default: Push({0, Take()}); break;  // another kind of reference, or a text
    }
    return true;
}

inline void tEvaluation::Push(tEntry entry) {
    if (depth_ == kEvalStackSize) return ReportDepth(depth_ + 1);
    stack_[depth_++] = entry;
}

// A number is never decoded as a reference or a text, so its source is left as it was.
inline void tEvaluation::PushNumber(double number) {
    if (depth_ == kEvalStackSize) return ReportDepth(depth_ + 1);
    stack_[depth_++].number = number;
}

inline void tEvaluation::EvalUnary(const tUnaryOperation& operation) {
    Replace(operation.apply(context_, Top().number));
}

inline void tEvaluation::EvalBinary(const tBinaryOperator& binary) {
    const double right = stack_[--depth_].number;
    Replace(binary.apply(context_, Top().number, right));
}

inline void tEvaluation::Fetch() {
    const tCellAddress cell = Top().source.Address(Cell());
    const tWorksheet* sheet = SheetOf(Top().source);
    if (sheet && !cell.IsNone()) {
        if (const auto value =
                sheet->GetValue(cell.firstColumn, cell.firstRow, cell.Has(ADDR_ZERO_DEFAULT))) {
            Top().number = *value;
            return;
        }
    }
    ReportEvalError(context_, tEvalError::NotAvailable);
}

// The same for an unqualified cell, without making the whole address.
inline void tEvaluation::FetchCell(tInstruction reference) {
    if (const auto value = ReadOwnCell(context_, reference)) return PushNumber(*value);
    PushNumber(0);
    ReportEvalError(context_, tEvalError::NotAvailable);
}

// An instruction always follows a reference. A worksheet outside any workbook ignores qualifiers.
inline tWorksheet* tEvaluation::SheetOf(tInstruction reference) const {
    const tInstruction next = reference.Next();
    const tSheetOwner* owner = context_.sheet.Owner();
    return next.Opcode() == OP_SHEET && owner ? owner->FindSheet(next.Text()) : &context_.sheet;
}

tEvalArg tEvaluation::Decode(const tEntry& entry, tArgKind kind) const {
    switch (kind) {
    case tArgKind::Number: return {.number = entry.number};
    case tArgKind::Integer: return {.integer = RealToInt(entry.number)};
    case tArgKind::Chemical:
    case tArgKind::Program: return {.text = entry.source.Text()};
    default:
        tEvalArg reference{.sheet = SheetOf(entry.source), .address = entry.source.Address(Cell())};
        NormalizeRange(reference.address);
        return reference;
    }
}

void tEvaluation::Call(tInstruction call) {
    const tOperation& operation = OperationAt(call);
    const auto kinds = operation.Arguments();
    tEvalArgs arguments;
    depth_ -= static_cast<int>(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) arguments[i] = Decode(stack_[depth_ + i], kinds[i]);
    Push({kinds.empty() ? 0 : stack_[depth_].number});

    // Nothing is run on a whole number that did not fit.
    if (MathError != MATH_OK) ReportMathError(context_, TakeMathError());
    if (context_.Failed()) return;
    Replace(call.Opcode() == OP_PROCEDURE ? RunProcedure(operation, arguments)
                                          : operation.evaluate(context_, arguments));
}

double tEvaluation::RunProcedure(const tOperation& procedure, const tEvalArgs& arguments) {
    const tFormulaPlace place{&context_.sheet, {context_.column, context_.formulaRow}};
    if (std::ranges::find(RunningProcedures, place) != RunningProcedures.end()) {
        context_.skipped = true;
    } else if (RunningProcedures.size() == kMaxRunningProcedures) {
        ReportEvalError(context_, tEvalError::ArgumentStack, "procedures nested too deeply");
    } else {
        RunningProcedures.push_back(place);
        procedure.evaluate(context_, arguments);
        RunningProcedures.pop_back();
        SetMathError(MATH_OK);  // one that a chart left, drawn behind a question, is not the procedure's
    }
    return 0;
}

std::optional<tInstruction> tEvaluation::FindRepeat() const {
    // A comment comes last, so an expression that ran to its end has told where it stopped.
    for (tInstruction at = at_; at != formula_.code.end() && at.Opcode() != OP_COMMENT; ++at) {
        if (at.Opcode() == OP_REPEAT) return at.Next();
    }
    return std::nullopt;
}

// Writes the formula's results for the rows below it, and gives CS_ERROR if any of them was an error.
tCellState Repeat(tWorksheet& sheet, const tCompiledFormula& formula, tInstruction mode) {
    int lastRow = kLastRow;
    tCellState stopFlags = 0;
    switch (mode.Opcode()) {
    case OP_REPEAT_TO_ROW: lastRow = std::min(mode.Word(), kLastRow); break;
    case OP_REPEAT_ROWS: lastRow = std::min(formula.row + mode.Word(), kLastRow); break;
    case OP_REPEAT_ALL: stopFlags = CS_NOT_AVAILABLE; break;
    default: stopFlags = CS_NO_VALUE; break;
    }

    tCellState errors = 0;
    for (int row = formula.row + 1; row <= lastRow && ContinueCalculation(); ++row) {
        tEvaluation evaluation(sheet, formula, row);
        evaluation.Run();
        const tEvalContext& context = evaluation.Context();
        if (context.skipped) continue;
        if (sheet.SetNumber(formula.column, row, evaluation.Value(), context.flags | CS_EVALUATED))
            NotifyCellsChanged(formula.column, row, formula.column + 1, row, CHANGED_SPILL);
        errors |= context.flags & CS_ERROR;
        if (context.flags & stopFlags) break;
    }
    return errors;
}

// What the evaluation gave; the caller has written the result into the formula's cell.
inline tFormulaOutcome Finish(tWorksheet& sheet, const tEvaluation& evaluation,
                              const tCompiledFormula& formula, bool changed) {
    const tCellState flags = evaluation.Context().flags;
    if (!formula.code.HasRepeatClause()) return {flags, changed};
    const auto repeat = evaluation.FindRepeat();
    const tCellState repeatErrors = repeat ? Repeat(sheet, formula, *repeat) : 0;
    return {static_cast<tCellState>(flags | repeatErrors), changed};
}

// A procedure may replace its own cell, and the code with it, so it runs on a copy of the formula, whose cell
// is looked for afterwards.
tFormulaOutcome EvaluateProcedure(tWorksheet& sheet, const tCompiledFormula formula) {
    tEvaluation evaluation(sheet, formula, formula.row);
    evaluation.Run();
    tEvalContext& context = evaluation.Context();
    if (context.skipped) return {};

    // Whatever has taken the formula's place meanwhile keeps its own value.
    const tCellEmpty* cell = sheet.GetCell(formula.column, formula.row);
    if (!cell) ReportEvalError(context, tEvalError::NoFormulaCell);
    if (!cell || !cell->AsFormula() || !cell->AsFormula()->Formula().code.IsCopyOf(formula.code)) {
        return {context.flags};
    }
    const bool changed =
        sheet.SetFormulaResult(formula.column, formula.row, evaluation.Value(), context.flags);
    return Finish(sheet, evaluation, formula, changed);
}

}  // namespace

tFormulaOutcome EvaluateFormula(tWorksheet& sheet, tCellFormula& cell) {
    const tCompiledFormula& formula = cell.Formula();
    if (formula.code.CallsProcedure()) return EvaluateProcedure(sheet, formula);

    // Other formulas write only below their cell, and no command runs meanwhile, so the cell stays.
    if (formula.code.IsArithmetic()) return EvaluateArithmetic(sheet, cell);
    tEvaluation evaluation(sheet, formula, formula.row);
    evaluation.Run();
    const bool changed = cell.SetValue(evaluation.Value(), evaluation.Context().flags);
    if (changed) sheet.SetModified(true);
    return Finish(sheet, evaluation, formula, changed);
}

tCheckedRun RunCheckedLoop(tWorksheet& sheet, const tCompiledFormula& formula) {
    tEvaluation evaluation(sheet, formula, formula.row);
    evaluation.Run();
    return {evaluation.Value(), evaluation.Context().flags};
}

}  // namespace zp
