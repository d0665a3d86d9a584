// The characters for which the codes of the face "Symbol" stand.
#pragma once

namespace zp {

// A blank for the codes that have no character.
char16_t SymbolToUnicode(char code);

}  // namespace zp
