// The worksheet procedure "external", which hands a block of cells to another program and reads its answer.
#pragma once

#include <chrono>
#include <map>
#include <string_view>

#include "engine/base/files.h"
#include "engine/formula/address.h"

namespace zp {

class tWorksheet;
struct tEvalContext;

struct tExternalPrograms {
    bool enabled = true;  // when off, the procedure touches no file and starts nothing; for fuzzing
    std::chrono::milliseconds timeLimit = std::chrono::seconds(200);
    // What the user has said to each program, by its full path, since the program started: a workbook from
    // elsewhere runs nothing that the user has not seen.
    std::map<tPath, bool> allowed;
};

inline tExternalPrograms ExternalPrograms;

// The text is the program's name and its arguments. The program is looked for along the data search path,
// then in the given directory. It runs only once the user has allowed it, and its answer may not cover the
// formula of the context; those refusals are errors of the formula.
void RunExternal(tEvalContext& context, tWorksheet& sheet, tCellAddress range, std::string_view programText,
                 const tPath& workbookDirectory);

// Whether a file that the program writes for another may go into the directory: it must be the user's own,
// and neither shared with others nor part of the system or of this program's installation.
bool IsUsersDirectory(const tPath& directory);

}  // namespace zp
