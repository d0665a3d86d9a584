// The worksheet's cells and its used extent.
#include "engine/sheet/worksheet.h"

#include <algorithm>

#include "engine/base/cell_rectangle.h"
#include "engine/base/host.h"
#include "engine/base/text.h"

namespace zp {

// Stores the cells of a sparse grid and keeps two summaries of them, the number of cells in each
// row and the used extent. A cell enters through PutCell and leaves through TakeCell, which keep
// both summaries true. The setters change a cell of the right kind where it stands and otherwise
// build a new one for PutCell, with the format of the place. Formulas that arrive somewhere new
// are gathered into one range, which waits for a recalculation.
tWorksheet::tWorksheet(tSheetOwner* owner, std::string_view name)
    : tNamedPage(owner, name), sentinel_(options_.defaultFormat, options_.defaultWidth) {}

bool tWorksheet::IsEmpty() const {
    return std::ranges::all_of(columns_, [](const auto& column) { return column == nullptr; });
}

void tWorksheet::Clear() {
    columns_ = {};
    cellsInRow_ = {};
    // The sentinel holds the formats of whole rows, so a fresh one takes those away with the
    // cells.
    sentinel_ = {options_.defaultFormat, options_.defaultWidth};
    lastUsed_ = {};
    view_ = {.tabWidth = view_.tabWidth};
    SetModified(true);
}

bool tWorksheet::Rename(std::string_view name) {
    // Copied before SetName replaces it, because the owner needs both names to find and change the
    // qualifiers.
    const std::string oldName = GetName();
    if (!SetName(name)) return false;
    if (Owner()) Owner()->RenameSheetRefs(oldName, GetName());
    return true;
}

void tWorksheet::RenameSheetRefs(std::string_view oldName, std::string_view newName) {
    for (int column = 0; column <= lastUsed_.column; ++column) {
        if (!columns_[column]) continue;
        columns_[column]->ForEachCell([&](int row, tCellEmpty& cell) {
            if (!cell.AsFormula()) return;
            const tRenameResult result = RENAMESHEETREFS(cell.AsFormula()->Formula(), oldName, newName);
            // Only a formula that took the new name marks the sheet modified. One that would grow
            // too long is reported instead, and the loop goes on to the other cells.
            NoteChange(result == tRenameResult::Renamed);
            if (result != tRenameResult::TooLong) return;
            LogAboutCell(column, row, "The formula is too long to take the new sheet name.");
            ShowMessages();
        });
    }
}

void tWorksheet::SetOptions(const tSheetOptions& options) {
    options_ = options;
    // Column records keep the width and format they have. The new defaults reach places without a
    // record and columns made later. A width of 300 is stored as 255.
    options_.defaultWidth = ClampColumnWidth(options.defaultWidth);
    SetModified(true);
}

void tWorksheet::ClipToUsed(tCellAddress& range) const {
    NormalizeRange(range);
    // Only the far corner is lowered. With the last used row at 3, rows 5 to 9 become 5 to 3, and
    // a loop from first to last then does nothing.
    range.lastColumn = std::min(range.lastColumn, lastUsed_.column);
    range.lastRow = std::min(range.lastRow, lastUsed_.row);
}

tCellEmpty* tWorksheet::EditCell(int column, int row) {
    tCellEmpty* cell = FindCell(column, row);
    NoteChange(cell != nullptr);
    return cell;
}

bool tWorksheet::PutCell(int column, int row, tCellPtr&& cell) {
    if (!IsOnSheet(column, row)) return false;
    if (!cell) {
        TakeCell(column, row);
        return true;
    }
    // Must come before the move below, which leaves the pointer null. Replacing a cell in a row of
    // three counts to four here and back to three afterwards.
    AdoptCell(column, row, *cell);
    // AdoptCell counted the new cell, so one that it replaces no longer counts.
    const tCellPtr replaced = MakeColumn(column).Exchange(row, std::move(cell));
    if (replaced) --cellsInRow_[row];
    return NoteChange(true);
}

tCellPtr tWorksheet::TakeCell(int column, int row) {
    if (!GetCell(column, row)) return nullptr;
    // The column record stays even when its last cell goes, since it also holds the width and
    // formats.
    tCellPtr cell = columns_[column]->Exchange(row, nullptr);
    --cellsInRow_[row];
    ShrinkExtent(column, row);
    SetModified(true);
    return cell;
}

// Counts a cell that is arriving, and tells a formula where it stands.
void tWorksheet::AdoptCell(int column, int row, tCellEmpty& cell) {
    if (tCellFormula* formula = cell.AsFormula()) PlaceFormula(*formula, column, row);
    // The vector reaches only as far as the last row that has had to be counted, so a cell further
    // down lengthens it with zeros.
    if (row >= std::ssize(cellsInRow_)) cellsInRow_.resize(row + 1);
    ++cellsInRow_[row];
    lastUsed_ = {std::max(lastUsed_.column, column), std::max(lastUsed_.row, row)};
}

// After the cell at this place has gone.
void tWorksheet::ShrinkExtent(int column, int row) {
    // A cell inside both edges cannot have set either of them, so the extent stands.
    if (column < lastUsed_.column && row < lastUsed_.row) return;
    while (!cellsInRow_.empty() && cellsInRow_.back() == 0) cellsInRow_.pop_back();
    // Counts of 2, 0, 1 become 2, 0, 0 when the last cell goes, are trimmed to one entry and give
    // row 0. An empty sheet also gives 0, not -1, so the extent stays on the sheet.
    lastUsed_.row = std::max(static_cast<int>(cellsInRow_.size()) - 1, 0);
    while (lastUsed_.column > 0 && !ColumnHasCells(lastUsed_.column)) --lastUsed_.column;
}

const tCellEmpty* tWorksheet::PrevCellInRow(int& column, int row) const {
    // A start far to the right drops straight to the last used column: from 200 with an extent of
    // 5, the search begins at 5. Without a cell the column ends at -1.
    for (column = std::clamp(column - 1, -1, lastUsed_.column); column >= 0; --column) {
        if (const tCellEmpty* cell = GetCell(column, row)) return cell;
    }
    return nullptr;
}

const tCellEmpty* tWorksheet::NextCellInRow(int& column, int row) const {
    for (column = std::max(column + 1, 0); column <= lastUsed_.column; ++column) {
        if (const tCellEmpty* cell = GetCell(column, row)) return cell;
    }
    // The loop stops just past the used extent, which may still be on the sheet, so the column is
    // moved outside it explicitly.
    column = kColumnCount;
    return nullptr;
}

// A relative reference and the functions row and col give another result in another place.
void tWorksheet::PlaceFormula(tCellFormula& cell, int column, int row) {
    tCompiledFormula& formula = cell.Formula();
    // A formula that is put back where it already stood is not recorded as moved.
    if (formula.Position() == tCellPosition{column, row}) return;
    formula.MoveTo({column, row});
    const tCellAddress place = tCellAddress::Cell(column, row);
    // One enclosing range is kept, not a list: after moves to C2 and E7 it is C2:E7, which may
    // take in formulas that never moved.
    movedFormulas_ = movedFormulas_.IsNone() ? place : Union(movedFormulas_, place);
}

bool tWorksheet::SetNumber(int column, int row, double value, tCellState state) {
    // The kind is tested because a formula can answer AsConstant too, and it must be replaced
    // here, not given a value. ConvertToConstant depends on that.
    if (tCellEmpty* cell = FindCell(column, row); cell && cell->Kind() == tCellKind::Constant) {
        return NoteChange(cell->AsConstant()->SetValue(value, state));
    }
    return PutCell(column, row, std::make_unique<tCellConstant>(CellFormat(column, row), value, state));
}

bool tWorksheet::SetText(int column, int row, std::string_view text) {
    if (tCellEmpty* cell = FindCell(column, row); cell && cell->Kind() == tCellKind::Text) {
        return NoteChange(static_cast<tCellText*>(cell)->SetText(text));
    }
    return PutCell(column, row, std::make_unique<tCellText>(CellFormat(column, row), text));
}

bool tWorksheet::SetFormulaResult(int column, int row, double value, tCellState state) {
    tCellEmpty* cell = FindCell(column, row);
    return cell && cell->AsFormula() && NoteChange(cell->AsFormula()->SetValue(value, state));
}

bool tWorksheet::ConvertToConstant(int column, int row) {
    const tCellEmpty* cell = GetCell(column, row);
    if (!cell || !cell->AsFormula()) return false;
    // The value and state are read as arguments before SetNumber replaces the formula. The cell
    // pointer must not be used after this call.
    SetNumber(column, row, cell->AsFormula()->Value(), cell->GetState());
    return true;
}

std::string tWorksheet::CellEditText(int column, int row) const {
    const tCellEmpty* cell = GetCell(column, row);
    return cell ? cell->SourceText() : std::string();
}

std::string tWorksheet::CellText(int column, int row, bool pad) const {
    const tCellEmpty* cell = GetCell(column, row);
    if (!pad) return cell ? cell->DisplayText(0, false) : std::string();
    const int width = ColumnWidth(column);
    std::string text = cell ? cell->DisplayText(width, HasOption(SO_SHOWFORMULAS)) : SpilledText(column, row);
    // Spilled text may be shorter or longer than the column. At width 8, three characters gain
    // five spaces and twelve are cut to eight.
    if (!cell) text.resize(width, ' ');
    return text;
}

void tWorksheet::LogAboutCell(int column, int row, std::string_view message) const {
    const std::string line = GetName() + '.' + FormatCellAddress(column, row) + ": " + std::string(message);
    LogMessage(line.substr(0, kMaxTextLength));
}

// What the nearest cell to the left still has to show from this column on.
std::string tWorksheet::SpilledText(int column, int row) const {
    const bool showFormulas = HasOption(SO_SHOWFORMULAS);
    int source = column;
    const tCellEmpty* cell = PrevCellInRow(source, row);
    if (!cell || !cell->SpillsOver(showFormulas)) return {};
    // A repeating cell fills each column afresh, so nothing is taken off for the columns between.
    if (cell->Kind() == tCellKind::Repeating) return cell->DisplayText(ColumnWidth(column), showFormulas);

    std::string text = cell->DisplayText(0, showFormulas);
    // Each column from the source up to this one uses up its width. Twenty characters in A, with A
    // and B 8 wide, leave four for C.
    for (; source < column && !text.empty(); ++source) text.erase(0, ColumnWidth(source));
    return text;
}

}  // namespace zp
