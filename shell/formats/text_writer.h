// What the writers of data files share: lines in UTF-8, and rows of separated fields.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/out_stream.h"
#include "engine/sheet/worksheet.h"

namespace zp {

// Ends the line with CR LF.
void WriteLine(tOutStream& out, std::string_view line);

// With blanks for the tabs and line ends that would pass for the file's own.
std::string WithoutSeparators(std::string text);

using tFieldMaker = std::function<std::string(const tCellEmpty& cell, int column)>;

// A line for each row of the block; a place without a cell gives an empty field.
void WriteFields(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet, char separator,
                 const tFieldMaker& makeField);

}  // namespace zp
