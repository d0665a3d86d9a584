// Small worksheets written as a text: rows end at "/", cells at a blank, and "." is a place without a cell.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp::test {

// From A1 on, as if typed.
inline void EnterCells(tWorksheet& sheet, std::string_view text) {
    for (int row = 0; !text.empty(); ++row) {
        std::string_view line = SplitWord(text, "/").text;
        for (int column = 0; !line.empty(); ++column) {
            const std::string_view entry = SplitWord(line, " ").text;
            if (entry != ".") sheet.ParseInput(column, row, entry);
        }
    }
}

// The entries of the used range.
inline std::string CellsOf(const tWorksheet& sheet) {
    std::string text;
    for (int row = 0; row <= sheet.LastUsedRow(); ++row) {
        for (int column = 0; column <= sheet.LastUsedColumn(); ++column) {
            text += column > 0 ? " " : row > 0 ? "/" : "";
            text += sheet.GetCell(column, row) ? sheet.CellEditText(column, row) : ".";
        }
    }
    return text;
}

}  // namespace zp::test
