// A worksheet: a sparse grid of cells with its formats, its options and the place where the user left it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formula/address.h"
#include "engine/sheet/cell.h"
#include "engine/sheet/changed_cells.h"
#include "engine/sheet/named_page.h"
#include "engine/sheet/sheet_column.h"
#include "engine/sheet/sheet_options.h"

namespace zp {

// What the worksheet window keeps with the page. Changing it does not modify the workbook.
struct tSheetViewState {
    tCellPosition current;
    tCellPosition scrollOrigin;
    tCellPosition anchor;     // where the selection began
    tCellPosition movingEnd;  // its other corner
    tCellAddress selection;   // ADDR_NONE when nothing is selected
    int tabWidth = 0;         // not stored
};

enum class tEntryKind { Refused = -1, Text = 0, Constant = 1, Formula = 2 };

struct tEntryResult {
    tEntryKind kind = tEntryKind::Text;  // also for a repeated character, and when nothing was stored
    int errorPosition = 0;               // in a refused entry, counting characters from 1
};

// The columns and rows that a new chart vector plots.
struct tColumnPair {
    int firstColumn = 0;
    int secondColumn = 0;
    tRowSpan rows;

    bool operator==(const tColumnPair&) const = default;
};

// Any position may be passed: outside the sheet there are no cells, and nothing can be stored. Every change
// to what is stored marks the sheet modified; only entry and recalculation announce changed cells.
class tWorksheet : public tNamedPage {
public:
    static constexpr tTypeId kTypeId = tTypeId::Worksheet;

    tWorksheet(tSheetOwner* owner, std::string_view name);
    // The workbook sets the owner afterwards.
    explicit tWorksheet(tInStream& in);

    void Store(tOutStream& out) const;

    // True without any column record, which a width or a format makes as well as a cell.
    bool IsEmpty() const;
    // Keeps the name and the options.
    void Clear();

    // The formulas of the whole workbook follow the new name. False when the name is the same in any case.
    bool Rename(std::string_view name);
    void RenameSheetRefs(std::string_view oldName, std::string_view newName);

    const tSheetOptions& Options() const { return options_; }
    void SetOptions(const tSheetOptions& options);
    bool HasOption(std::uint16_t mask) const { return (options_.flags & mask) != 0; }

    const tSheetViewState& View() const { return view_; }
    tSheetViewState& View() { return view_; }

    // The used extent

    int LastUsedColumn() const { return lastUsed_.column; }
    int LastUsedRow() const { return lastUsed_.row; }
    // Normalises the range and lowers its far corner to the extent, which may leave it before the near one.
    void ClipToUsed(tCellAddress& range) const;

    // Cells

    const tCellEmpty* GetCell(int column, int row) const {
        return IsOnSheet(column, row) && columns_[column] ? columns_[column]->GetCell(row) : nullptr;
    }
    // For changing a cell where it stands; marks the sheet modified when there is one.
    tCellEmpty* EditCell(int column, int row);
    // Replaces what is there; null removes it. A formula's relative references move with it. When the place
    // is outside the sheet, the caller keeps the cell.
    bool PutCell(int column, int row, tCellPtr&& cell);
    tCellPtr TakeCell(int column, int row);

    // The nearest cell to one side; the column moves there, or to just outside the sheet when there is none.
    const tCellEmpty* PrevCellInRow(int& column, int row) const;
    const tCellEmpty* NextCellInRow(int& column, int row) const;

    // The number in a constant or a formula that is neither an error nor not available. With the default,
    // every other place reads as 0.
    std::optional<double> GetValue(int column, int row, bool zeroDefault = false) const {
        if (const tCellConstant* cell = NumberCell(column, row)) return cell->Value();
        return zeroDefault ? std::optional(0.0) : std::nullopt;
    }
    // The cell that GetValue reads a number from, if there is one.
    const tCellConstant* NumberCell(int column, int row) const {
        const tCellEmpty* cell = GetCell(column, row);
        const tCellConstant* constant = cell ? cell->AsConstant() : nullptr;
        return constant && !(constant->GetState() & CS_NO_VALUE) ? constant : nullptr;
    }

    // Each replaces a cell of any other kind, and keeps the format of the place. They tell whether the cell
    // changed.
    bool SetNumber(int column, int row, double value, tCellState state = 0);
    bool SetText(int column, int row, std::string_view text);

    // Stores the outcome of an evaluation, and tells whether the value or the state changed; does nothing
    // where there is no formula.
    bool SetFormulaResult(int column, int row, double value, tCellState state);
    // Replaces a formula by its last value and state.
    bool ConvertToConstant(int column, int row);

    std::string CellEditText(int column, int row) const;
    // For export. Padded, it is the column as the grid shows it, with any text that runs in from the left.
    std::string CellText(int column, int row, bool pad) const;

    // Writes a line such as "Sheet1.B3: Divide by zero." to the messages window.
    void LogAboutCell(int column, int row, std::string_view message) const;

    // Formats

    tCellFormat CellFormat(int column, int row) const;
    tCellFormat ColumnFormat(int column) const;
    void SetRangeFormat(const tCellAddress& range, tCellFormat format);

    // Columns; those that return a Boolean tell whether they changed the sheet

    const tSheetColumn* FindColumn(int column) const {
        return IsOnSheet(column, 0) ? columns_[column].get() : nullptr;
    }
    bool ColumnAbsent(int column) const { return !FindColumn(column); }

    int ColumnWidth(int column) const;
    bool SetColumnWidth(int column, int width);
    // Widens the column to its longest text.
    bool AutoFitColumn(int column);

    // Refuses while the sheet's last column holds cells, which would be pushed off it.
    bool InsertColumn(int column);
    bool DeleteColumn(int column);
    // With the next one.
    bool SwapColumns(int column);

    // The first column record at or after each start, and the rows that they share. A negative second start
    // stands for the column after the first one found.
    tColumnPair FindColumnPair(int firstStart, int secondStart = -1) const;

    // Entry and recalculation

    // Turns what the user typed into a cell. The compiler shows the error of an entry that it refuses.
    tEntryResult ParseInput(int column, int row, std::string_view text, bool evaluate = true);

    // Unless they are forced, these pass over formulas that can only give what they gave before: those that
    // read no cells and not their own place. A recalculation reports the cells whose value or state changed.
    tCellState RecalcCell(int column, int row, bool forced);
    // Column by column, each from the top. The windows may repaint meanwhile, and Ctrl+Break can end it.
    void RecalcRange(tCellAddress range, bool forced);
    void RecalcAll();
    // A formula that has come to another place shows what it gave at the old one until it is evaluated again.
    // Every command that moves or copies cells ends with this; a recalculation that covers them does as well.
    // The formulas are evaluated until none changes, so that those that read one another agree, as after a
    // recalculation of all. A procedure runs when it is entered and at a recalculation, never because an edit
    // moved it.
    void RecalcMovedFormulas();

private:
    tCellEmpty* FindCell(int column, int row) { return const_cast<tCellEmpty*>(GetCell(column, row)); }
    tSheetColumn* FindColumn(int column) {
        return const_cast<tSheetColumn*>(std::as_const(*this).FindColumn(column));
    }
    // What the recalculation of a column did: its evaluation flags, and how many formulas changed value or
    // state. Without procedures, those that call one are passed over, and the formulas evaluated that may
    // read a cell after their own are counted.
    struct tColumnRecalc {
        tCellState flags = 0;
        int evaluated = 0;
        int changed = 0;
        int readsLater = 0;
    };
    tColumnRecalc RecalcColumn(int column, tRowSpan rows, bool forced, bool procedures = true);
    bool ColumnHasCells(int column) const { return columns_[column] && columns_[column]->HasCells(); }
    tSheetColumn& MakeColumn(int column);
    void AdoptCell(int column, int row, tCellEmpty& cell);
    void PlaceFormulas(int firstColumn, int lastColumn);
    void PlaceFormula(tCellFormula& cell, int column, int row);
    void ShrinkExtent(int column, int row);
    void LoadColumns(tInStream& in);
    std::string SpilledText(int column, int row) const;

    tSheetOptions options_ = DefaultSheetOptions;
    tCellPosition lastUsed_;
    tSheetViewState view_;
    tSheetColumn sentinel_;  // has no cells; its runs hold for whole rows
    std::array<std::unique_ptr<tSheetColumn>, kColumnCount> columns_;
    std::vector<std::uint16_t> cellsInRow_;  // lets the extent shrink without a search through the columns
    tCellAddress movedFormulas_;             // encloses the formulas moved since they were evaluated, or NONE
};

}  // namespace zp
