// The worksheet's columns: their widths, their formats and their order.
#include <algorithm>

#include "engine/sheet/worksheet.h"

namespace zp {

// Answers for the width and format of any column, and inserts, deletes and swaps whole columns.
// Records are made on demand by MakeColumn, which expects a column on the sheet; lookups make none
// and fall back to the sentinel and the options. Moving a column only moves its pointer, so
// PlaceFormulas must then tell the formulas their new place, while the row counts change only when
// cells are deleted.
tSheetColumn& tWorksheet::MakeColumn(int column) {
    if (!columns_[column]) {
        columns_[column] = std::make_unique<tSheetColumn>(options_.defaultFormat, options_.defaultWidth);
        SetModified(true);
    }
    return *columns_[column];
}

tCellFormat tWorksheet::CellFormat(int column, int row) const {
    if (const tCellEmpty* cell = GetCell(column, row)) return cell->GetFormat();
    if (const tSheetColumn* record = FindColumn(column)) {
        if (const auto format = record->RunFormat(row)) return *format;
    }
    // The nearest format wins: the cell's own, then a run in its column, then a run over whole
    // rows, and last the column's format or the default.
    return sentinel_.RunFormat(row).value_or(ColumnFormat(column));
}

tCellFormat tWorksheet::ColumnFormat(int column) const {
    const tSheetColumn* record = FindColumn(column);
    return record ? record->Format() : options_.defaultFormat;
}

void tWorksheet::SetRangeFormat(const tCellAddress& range, tCellFormat format) {
    if (range.IsNone()) return;
    const tRowSpan rows{std::max(range.firstRow, 0), std::min(range.lastRow, kLastRow)};

    // One run on the sentinel serves all columns without making records for them. Existing cells
    // must be given the format as well, because their own comes first in CellFormat. A range that
    // is whole both ways is handled column by column below.
    if (range.Has(ADDR_WHOLE_ROWS) && !range.Has(ADDR_WHOLE_COLUMNS)) {
        NoteChange(sentinel_.AddFormatRun(rows, format));
        for (const auto& record : columns_) NoteChange(record && record->FormatCells(rows, format));
        return;
    }
    for (int column = std::max(range.firstColumn, 0); column <= std::min(range.lastColumn, kLastColumn);
         ++column) {
        if (!range.Has(ADDR_WHOLE_COLUMNS)) {
            NoteChange(MakeColumn(column).AddFormatRun(rows, format));
        } else if (columns_[column] || format != options_.defaultFormat) {
            // A column without a record already shows the default format, so a record is made only
            // for a different one.
            NoteChange(MakeColumn(column).SetFormat(format));
        }
    }
}

int tWorksheet::ColumnWidth(int column) const {
    const tSheetColumn* record = FindColumn(column);
    return record ? record->Width() : options_.defaultWidth;
}

bool tWorksheet::SetColumnWidth(int column, int width) {
    // The place is tested first because MakeColumn indexes the array unchecked.
    return IsOnSheet(column, 0) && NoteChange(MakeColumn(column).SetWidth(ClampColumnWidth(width)));
}

bool tWorksheet::AutoFitColumn(int column) {
    const tSheetColumn* record = FindColumn(column);
    if (!record) return false;
    // Starting from the present width means the column never narrows. At width 8, texts of 5 and
    // 13 characters give 13, and one of 300 ends at 255.
    int width = record->Width();
    record->ForEachCell([&](int, const tCellEmpty& cell) {
        width = std::max(width, static_cast<int>(cell.DisplayText(0, HasOption(SO_SHOWFORMULAS)).size()));
    });
    return SetColumnWidth(column, width);
}

bool tWorksheet::InsertColumn(int column) {
    if (!IsOnSheet(column, 0) || ColumnHasCells(kLastColumn)) return false;
    // Runs from the back because the two ranges overlap. A last column with a width or format but
    // no cells is dropped.
    std::move_backward(columns_.begin() + column, columns_.end() - 1, columns_.end());
    columns_[column] = nullptr;
    lastUsed_.column = std::min(lastUsed_.column + 1, kLastColumn);
    PlaceFormulas(column, kLastColumn);
    return NoteChange(true);
}

bool tWorksheet::DeleteColumn(int column) {
    if (!IsOnSheet(column, 0)) return false;
    // The cells are taken off the row counts now, since the move below destroys their record.
    if (columns_[column])
        columns_[column]->ForEachCell([&](int row, const tCellEmpty&) { --cellsInRow_[row]; });
    std::move(columns_.begin() + column + 1, columns_.end(), columns_.begin() + column);
    // When the last column itself is deleted nothing moves, and this line is what removes it.
    columns_.back() = nullptr;
    PlaceFormulas(column, kLastColumn);
    if (column < lastUsed_.column) {
        --lastUsed_.column;
    } else {
        // The edge itself may have gone, so it is searched for again. With cells in columns 0, 2
        // and 5, deleting 5 brings it to 2, whereas deleting 1 just lowers it to 4.
        ShrinkExtent(column, lastUsed_.row);
    }
    return NoteChange(true);
}

bool tWorksheet::SwapColumns(int column) {
    // The right-hand column may at most be the last used one, which keeps column + 1 inside the
    // array.
    if (column < 0 || column >= lastUsed_.column || (!columns_[column] && !columns_[column + 1]))
        return false;
    std::swap(columns_[column], columns_[column + 1]);
    PlaceFormulas(column, column + 1);
    return NoteChange(true);
}

// Tells the formulas of columns that have moved where they stand now.
void tWorksheet::PlaceFormulas(int firstColumn, int lastColumn) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
        if (!columns_[column]) continue;
        columns_[column]->ForEachCell([this, column](int row, tCellEmpty& cell) {
            if (tCellFormula* formula = cell.AsFormula()) PlaceFormula(*formula, column, row);
        });
    }
}

tColumnPair tWorksheet::FindColumnPair(int firstStart, int secondStart) const {
    // Moves the column to the first record at or after it, if there is one.
    const auto seek = [this](int& column) -> const tSheetColumn* {
        for (int candidate = column; candidate <= kLastColumn; ++candidate) {
            if (columns_[candidate]) return columns_[column = candidate].get();
        }
        return nullptr;
    };

    tColumnPair pair{std::max(firstStart, 0), secondStart, {0, tSheetColumn::kBlockRows - 1}};
    if (const tSheetColumn* first = seek(pair.firstColumn)) pair.rows = first->ColumnRowSpan();
    // Can only be worked out once the first column is found: a first record in column 3 starts the
    // second search at 4.
    if (secondStart < 0) pair.secondColumn = pair.firstColumn + 1;
    if (const tSheetColumn* second = seek(pair.secondColumn)) {
        const tRowSpan rows = second->ColumnRowSpan();
        pair.rows = {std::max(pair.rows.first, rows.first), std::min(pair.rows.last, rows.last)};
        // Rows 0 to 9 and 5 to 20 share 5 to 9. Rows 0 to 4 and 8 to 20 share none, so the pair
        // takes 0 to 20; a single shared row is treated the same way.
        if (pair.rows.first >= pair.rows.last) pair.rows = {0, rows.last};
    }
    return pair;
}

}  // namespace zp
