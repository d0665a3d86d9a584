// The compiler, which decides what kind of entry a text is and turns numbers and formulas into byte code.
#pragma once

#include <string_view>

#include "engine/formula/compiled_formula.h"

namespace zp {

struct tCompilation {
    tCompiledFormula formula;  // without code for a text, a repeated character or a faulty formula
    int errorPosition = 0;     // counts characters from 1; 0 without an error
};

// Compiles an entry for the given cell. The first error in an entry that begins with "=" is shown in an error
// box; any other entry that does not compile is a text.
tCompilation PARSE(std::string_view text, tCellPosition cell);

}  // namespace zp
