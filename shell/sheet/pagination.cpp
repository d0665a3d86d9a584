/*
 * Trims a block's empty margins if the flags ask for it, cuts it into bands of columns that fit
 * the paper, and cuts each band into pages of rows. The wording of headers and footers is separate
 * and needs just flags and facts.
 */
#include "shell/sheet/pagination.h"

#include <algorithm>

namespace zp {
namespace {

bool HasCells(const tWorksheet& sheet, int firstColumn, int firstRow, int lastColumn, int lastRow) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            if (sheet.GetCell(column, row)) return true;
        }
    }
    return false;
}

// Columns go first, because the search for empty rows looks only at the columns that are left.
void ClipEmptyMargins(const tWorksheet& sheet, tCellAddress& block, std::uint16_t printFlags) {
    if (printFlags & PF_CLIPCOLUMNS) {
        block.lastColumn = std::min(block.lastColumn, sheet.LastUsedColumn());
        while (block.firstColumn < block.lastColumn && sheet.ColumnAbsent(block.firstColumn))
            ++block.firstColumn;
    }
    if (printFlags & PF_CLIPROWS) {
        block.lastRow = std::min(block.lastRow, sheet.LastUsedRow());
        while (block.firstRow < block.lastRow &&
               !HasCells(sheet, block.firstColumn, block.firstRow, block.lastColumn, block.firstRow))
            ++block.firstRow;
    }
}

// With 80 characters and three columns of 30, the rest goes 50, 20, -10, so the band ends at the
// second. The first column is taken even if it is too wide.
int LastColumnOfBand(const tWorksheet& sheet, int first, int limit, int characters) {
    int last = first;
    characters -= sheet.ColumnWidth(first);
    while (last < limit && (characters -= sheet.ColumnWidth(last + 1)) >= 0) ++last;
    return last;
}

}  // namespace

std::vector<tCellAddress> PaginateBlock(const tWorksheet& sheet, tCellAddress block, std::uint16_t printFlags,
                                        tPageRoom room) {
    ClipEmptyMargins(sheet, block, printFlags);
    // At least 1, or the loop over the rows would never advance.
    const int rows = std::clamp(room.rows, 1, kRowCount);

    std::vector<tCellAddress> pages;
    for (int left = block.firstColumn; left <= block.lastColumn;) {
        const int right = LastColumnOfBand(sheet, left, block.lastColumn, room.characters);
        for (int top = block.firstRow; top <= block.lastRow; top += rows) {
            const int bottom = std::min(top + rows - 1, block.lastRow);
            if (HasCells(sheet, left, top, right, bottom))
                pages.push_back(tCellAddress::Block(left, top, right, bottom));
        }
        left = right + 1;
    }
    return pages;
}

std::string HeaderText(std::uint16_t flags, const tPageFacts& facts) {
    std::string text;
    if (flags & HF_FILENAME) text += facts.fileName;
    if (flags & HF_SHEETNAME) text += ' ' + facts.sheetName;
    if (flags & HF_DATE) text += ' ' + facts.date;
    if (flags & HF_PAGENUM)
        text += " Page " + std::to_string(facts.page) + " of " + std::to_string(facts.pageCount);
    // Drops the space that leads when the file name is left out. With no facts at all the text is
    // empty and stays so.
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace zp
