// The worksheet procedure "external", which hands a block of cells to another program and reads its answer.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/formula/address.h"
#include "engine/sheet/sheet_owner.h"

namespace zp {

class tWorksheet;

struct tExternalPrograms {
    bool enabled = true;  // when off, the procedure touches no file and starts nothing; for fuzzing
    std::chrono::milliseconds timeLimit = std::chrono::seconds(200);
    // What the user has said to each program, by its real path, and to each list of its arguments, since the
    // program started: a workbook from elsewhere runs nothing that the user has not seen whole.
    std::map<std::pair<tPath, std::vector<std::string>>, bool> allowed;
};

inline tExternalPrograms ExternalPrograms;

// The text is the program's name and its arguments. The program is looked for along the data search path,
// then in the given directory; a link to it stands for the file that it leads to. It runs only once the user
// has allowed it, from a directory that is the user's own, and its answer may not fill a cell that the test
// calls the formula's own.
tExternalOutcome RunExternal(tWorksheet& sheet, tCellAddress range, std::string_view programText,
                             const tPath& workbookDirectory,
                             const std::function<bool(tCellPosition)>& isFormulaCell);

// What a question shows of a text that goes to a program: control characters and the backslash as escapes
// ("\n", "\t", "\x1b", "\\"), so that no two texts look alike and no line of it is out of sight.
std::string WithVisibleControls(std::string_view text);

}  // namespace zp
