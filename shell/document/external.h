// The worksheet procedure "external", which hands a block of cells to another program and reads its answer.
#pragma once

#include <chrono>
#include <string_view>

#include "engine/base/files.h"
#include "engine/formula/address.h"

namespace zp {

class tWorksheet;

struct tExternalPrograms {
    bool enabled = true;  // when off, the procedure touches no file and starts nothing; for fuzzing
    std::chrono::milliseconds timeLimit = std::chrono::seconds(200);
};

inline tExternalPrograms ExternalPrograms;

// The text is the program's name and its arguments. The program is looked for along the data search path,
// then in the given directory.
void RunExternal(tWorksheet& sheet, tCellAddress range, std::string_view programText,
                 const tPath& workbookDirectory);

}  // namespace zp
