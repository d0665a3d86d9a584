// The printer, which turns byte code back into the text of a formula.
#pragma once

#include <string>

#include "engine/formula/compiled_formula.h"

namespace zp {

// Begins with "=" and compiles to the same meaning in the formula's cell. It is never cut, so it can be
// longer than what was typed, and longer than kMaxTextLength.
// Only the address "NONE" does not compile, and no entry makes code that holds it.
std::string FORMULA_OF(const tCompiledFormula& formula);

}  // namespace zp
