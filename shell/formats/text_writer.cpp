#include "shell/formats/text_writer.h"

#include <algorithm>

#include "engine/base/encoding.h"

namespace zp {

void WriteLine(tOutStream& out, std::string_view line) {
    out.WriteChars(ToUtf8(line));
    out.WriteChars("\r\n");
}

std::string WithoutSeparators(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

void WriteFields(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet, char separator,
                 const tFieldMaker& makeField) {
    for (int row = block.firstRow; row <= block.lastRow && out.Ok(); ++row) {
        std::string line;
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            if (column > block.firstColumn) line += separator;
            if (const tCellEmpty* cell = sheet.GetCell(column, row)) line += makeField(*cell, column);
        }
        WriteLine(out, line);
    }
}

}  // namespace zp
