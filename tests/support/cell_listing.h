// All the cells of a worksheet as one text, to compare with an expected one.
#pragma once

#include <array>
#include <charconv>
#include <string>

#include "engine/sheet/worksheet.h"

namespace zp::test {

// A constant with every digit, or as "error" or "n/a"; any other cell as its entry in angle brackets.
inline std::string Content(const tCellEmpty& cell) {
    if (cell.Kind() != tCellKind::Constant) return '<' + cell.SourceText() + '>';
    if (cell.GetState() & CS_NO_VALUE) return cell.GetState() & CS_ERROR ? "error" : "n/a";
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), cell.AsConstant()->Value()).ptr};
}

// Row by row, as in "A1=1.5 B1=<text> A2=n/a".
inline std::string Listing(const tWorksheet& sheet) {
    std::string listing;
    for (int row = 0; row <= sheet.LastUsedRow(); ++row) {
        for (int column = -1; const tCellEmpty* cell = sheet.NextCellInRow(column, row);)
            listing += (listing.empty() ? "" : " ") + FormatCellAddress(column, row) + '=' + Content(*cell);
    }
    return listing;
}

}  // namespace zp::test
