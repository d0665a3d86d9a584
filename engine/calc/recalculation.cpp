// The worksheet's operations that need the compiler or the evaluator: entry and recalculation.
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/host.h"
#include "engine/calc/arithmetic.h"
#include "engine/calc/interruption.h"
#include "engine/formula/compiler.h"
#include "engine/formula/operations.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

tCellPtr MakeCell(tCellFormat format, std::string_view text, const tCompiledFormula& compiled) {
    switch (compiled.flags) {
    case 0: return std::make_unique<tCellConstant>(format, compiled.code.begin().Number());
    case FF_NAN: return std::make_unique<tCellConstant>(format, 0, CS_NOT_AVAILABLE);
    case FF_TEXT: return std::make_unique<tCellText>(format, text);
    case FF_REPEATING: {
        const std::string_view fill = text.substr(text.find('\'') + 1);
        return std::make_unique<tCellRepeating>(format, fill.empty() ? ' ' : fill.front());
    }
    default: return std::make_unique<tCellFormula>(format, compiled);
    }
}

tEntryKind EntryKind(const tCellEmpty& cell) {
    return cell.AsFormula()    ? tEntryKind::Formula
           : cell.AsConstant() ? tEntryKind::Constant
                               : tEntryKind::Text;
}

// The formula in the cell, if there is one that is to be evaluated.
tCellFormula* FormulaToRecalculate(tCellEmpty* cell, bool forced) {
    tCellFormula* formula = cell ? cell->AsFormula() : nullptr;
    if (!formula || (!forced && !formula->Formula().code.ReadsCellsOrPlace())) return nullptr;
    return formula;
}

// Whether the formula may read a cell that a recalculation reaches after its own, which is further right or
// further down its column: a reference that reaches there, a cell named by its place, or a repeat clause,
// which writes below the formula.
bool MayReadLater(const tCompiledFormula& formula) {
    const tCellPosition own = formula.Position();
    const auto later = [own](const tCellAddress& read) {
        const int lastColumn = std::max(read.firstColumn, read.lastColumn);
        const int firstColumn = std::min(read.firstColumn, read.lastColumn);
        return lastColumn > own.column || (firstColumn <= own.column && lastColumn == own.column &&
                                           std::max(read.firstRow, read.lastRow) > own.row);
    };
    if (formula.code.IsArithmetic()) {
        for (const tInstruction at : formula.code) {
            if (at.Opcode() != OP_CELL) continue;
            const tCellPosition read = at.CellAt(own);
            if (later(tCellAddress::Cell(read.column, read.row))) return true;
        }
        return false;
    }
    for (const tInstruction at : formula.code) {
        const tOpcode opcode = at.Opcode();
        if (IsReference(opcode) && later(at.Address(own))) return true;
        if (opcode == OP_FUNCTION && (OperationAt(at).options.flags & FF_REFERENCES)) return true;
        if (opcode == OP_REPEAT) return true;
    }
    return false;
}

tFormulaOutcome Recalculate(tWorksheet& sheet, tCellEmpty* cell, bool forced) {
    tCellFormula* formula = FormulaToRecalculate(cell, forced);
    return formula && ContinueCalculation() ? EvaluateFormula(sheet, *formula) : tFormulaOutcome{};
}

// The rows of one column whose formulas changed value or state, reported together.
class tChangedRows {
public:
    explicit tChangedRows(int column) : column_(column) {}
    tChangedRows(const tChangedRows&) = delete;
    tChangedRows& operator=(const tChangedRows&) = delete;
    ~tChangedRows() {
        if (last_ >= 0) NotifyCellsChanged(column_, first_, column_ + 1, last_, CHANGED_SPILL);
    }

    // From the top down.
    void Add(int row) {
        if (last_ < 0) first_ = row;
        last_ = row;
    }

private:
    int column_;
    int first_ = kRowCount;
    int last_ = -1;
};

}  // namespace

tEntryResult tWorksheet::ParseInput(int column, int row, std::string_view text, bool evaluate) {
    if (!IsOnSheet(column, row)) return {};
    const tCompilation compilation = PARSE(text, {column, row});
    if (compilation.formula.Has(FF_ERROR_REPORTED)) return {tEntryKind::Refused, compilation.errorPosition};

    tCellPtr cell = MakeCell(CellFormat(column, row), text, compilation.formula);
    const tEntryKind kind = EntryKind(*cell);
    PutCell(column, row, std::move(cell));
    if (evaluate && (RecalcCell(column, row, true) & CS_ERROR)) ShowMessages();
    NotifyCellsChanged(column, row, column + 1, row, CHANGED_SEND | CHANGED_SPILL);
    return {kind};
}

tCellState tWorksheet::RecalcCell(int column, int row, bool forced) {
    const tCalculation calculation;
    const tFormulaOutcome outcome = Recalculate(*this, FindCell(column, row), forced);
    if (outcome.changed) tChangedRows(column).Add(row);
    return outcome.flags;
}

void tWorksheet::RecalcRange(tCellAddress range, bool forced) {
    const tCalculation calculation;
    ClipToUsed(range);
    // Moved formulas that lie in the range are brought up to date here, if they need to be.
    if (!movedFormulas_.IsNone()) {
        tCellAddress moved = movedFormulas_;
        ClipToUsed(moved);
        if (moved.RowCount() <= 0 || moved.ColumnCount() <= 0 ||
            (range.Contains(moved.firstColumn, moved.firstRow) &&
             range.Contains(moved.lastColumn, moved.lastRow)))
            movedFormulas_ = {};
    }
    // Procedures recalculate ranges too, and often; only a recalculation of its own shows its progress.
    std::optional<tLongOperation> progress;
    if (calculation.IsOutermost() && !range.IsNone())
        progress.emplace("Recalculating...", range.ColumnCount());

    tCellState flags = 0;
    for (int column = range.firstColumn; column <= range.lastColumn && !range.IsNone(); ++column) {
        if (progress) progress->Advance();
        flags |= RecalcColumn(column, {range.firstRow, range.lastRow}, forced).flags;
    }
    SendChangedCells();
    if (flags & CS_ERROR) ShowMessages();
}

// A procedure may change the sheet in any way, even remove this column, so the column is looked for again
// after one. Other formulas write only below their own cell.
tWorksheet::tColumnRecalc tWorksheet::RecalcColumn(int column, tRowSpan rows, bool forced, bool procedures) {
    tColumnRecalc outcomes;
    tChangedRows changed(column);
    tSheetColumn* cells = FindColumn(column);
    // A range that a formula names may reach past the sheet's edges, where a column has no cells.
    const int last = std::min(rows.last, kLastRow);
    for (int row = std::max(rows.first, 0); row <= last && cells; ++row) {
        tCellFormula* formula = FormulaToRecalculate(cells->EditCell(row), forced);
        if (!formula || !ContinueCalculation()) continue;
        const tByteCode& code = formula->Formula().code;
        const bool callsProcedure = code.CallsProcedure();
        if (callsProcedure && !procedures) continue;
        const tFormulaOutcome outcome =
            code.IsArithmetic() ? EvaluateArithmetic(*this, *formula) : EvaluateFormula(*this, *formula);
        outcomes.flags |= outcome.flags;
        ++outcomes.evaluated;
        if (!procedures && MayReadLater(formula->Formula())) ++outcomes.readsLater;
        if (outcome.changed) {
            changed.Add(row);
            ++outcomes.changed;
        }
        if (callsProcedure) cells = FindColumn(column);
    }
    return outcomes;
}

void tWorksheet::RecalcAll() {
    RecalcRange(tCellAddress::All(), true);
}

// A pass in the order of a recalculation leaves a formula that reads one further on with its old value, so
// the passes go on while any value changes. Along a chain of formulas that read one another, each pass
// settles the formulas up to the next one that reads further on, so one pass more than there are such
// formulas settles any chain, and when none reads a cell after its own one pass is enough. Only formulas
// that read one another in a loop use all the passes.
void tWorksheet::RecalcMovedFormulas() {
    if (movedFormulas_.IsNone()) return;
    tCellAddress range = std::exchange(movedFormulas_, {});
    const tCalculation calculation;
    ClipToUsed(range);
    if (range.IsNone() || range.ColumnCount() <= 0 || range.RowCount() <= 0) return SendChangedCells();
    std::optional<tLongOperation> progress;
    if (calculation.IsOutermost()) progress.emplace("Recalculating...", range.ColumnCount());

    tCellState flags = 0;
    for (int pass = 0, passes = 1; pass < passes && ContinueCalculation(); ++pass) {
        tColumnRecalc total;
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            if (progress && pass == 0) progress->Advance();
            const tColumnRecalc outcome = RecalcColumn(column, {range.firstRow, range.lastRow}, false, false);
            total.flags |= outcome.flags;
            total.evaluated += outcome.evaluated;
            total.changed += outcome.changed;
            total.readsLater += outcome.readsLater;
        }
        flags = total.flags;
        if (pass == 0) passes = std::min(total.evaluated, total.readsLater + 1);
        if (total.changed == 0) break;
    }
    SendChangedCells();
    if (flags & CS_ERROR) ShowMessages();
}

}  // namespace zp
