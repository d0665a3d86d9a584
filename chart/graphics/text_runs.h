// The escapes of chart texts: \B switches a subscript on or off, \P a superscript and \S the Symbol face.
#pragma once

#include <string>
#include <string_view>

namespace zp {

struct tTextRun {
    char command = '\0';  // 'B', 'P', 'S' or none; it applies before the text
    std::string text;
};

// Takes the next run off a text that is not empty. Two backslashes stand for one, and a backslash that begins
// no escape for itself.
tTextRun NextTextRun(std::string_view& text);

}  // namespace zp
