// Starting another program and waiting for it, without a shell.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace zp {

// The arguments that the program gets from the text: its words, split at blanks and tabs, with no quoting.
std::vector<std::string> ArgumentWords(std::string_view argumentText);

// Runs the program in its own directory, with the words of the text as its arguments. The windows repaint
// meanwhile. True when it came to its own end, whatever its exit status. Any failure has been shown to the
// user; a program that passes the time limit, or that Ctrl+Break gives up on, is left running.
bool ExecAndWait(const tPath& program, std::string_view argumentText, std::chrono::milliseconds timeLimit);

}  // namespace zp
