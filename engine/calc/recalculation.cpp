// The worksheet's operations that need the compiler or the evaluator: entry and recalculation.
#include "engine/base/host.h"
#include "engine/calc/evaluator.h"
#include "engine/calc/interruption.h"
#include "engine/formula/compiler.h"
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

tCellState Recalculate(tWorksheet& sheet, const tCellEmpty* cell, bool forced) {
    if (!cell || !cell->AsFormula()) return 0;
    const tCompiledFormula& formula = cell->AsFormula()->Formula();
    return (forced || formula.Has(FF_REFERENCES)) && ContinueCalculation() ? EvaluateFormula(sheet, formula)
                                                                           : 0;
}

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
    return Recalculate(*this, GetCell(column, row), forced);
}

void tWorksheet::RecalcRange(tCellAddress range, bool forced) {
    const tCalculation calculation;
    ClipToUsed(range);
    tCellState flags = 0;
    for (int column = range.firstColumn; column <= range.lastColumn && !range.IsNone(); ++column) {
        if (ColumnAbsent(column)) continue;
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            flags |= Recalculate(*this, GetCell(column, row), forced);
    }
    NotifyCellsChanged(range.firstColumn, range.firstRow, range.lastColumn, range.lastRow, CHANGED_SEND);
    if (flags & CS_ERROR) ShowMessages();
}

void tWorksheet::RecalcAll() {
    RecalcRange(tCellAddress::All(), true);
}

}  // namespace zp
