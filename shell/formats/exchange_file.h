// The tab-separated file in which the procedure "external" sends cells to another program and gets them back.
#pragma once

#include <functional>

#include "engine/formula/address.h"
#include "shell/document/input_file.h"

namespace zp {

class tWorksheet;

// Both are false after the failure has been shown to the user.

// Numbers keep every bit, whatever their cells' formats.
bool WriteExchangeFile(const tPath& name, const tCellAddress& block, const tWorksheet& sheet);

// Every tab begins the next column, so an empty field keeps its place. A line without tabs is free text.
// The answer is written whole or not at all: not when the file fails, nor when the function refuses a place
// that it would fill (and has told the user why).
bool ReadExchangeFile(tInputFile file, tCellPosition start, tWorksheet& sheet,
                      const std::function<bool(tCellPosition)>& mayFill);

}  // namespace zp
