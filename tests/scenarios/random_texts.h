// What the monkey types, in UTF-8: mostly sensible, sometimes extreme and sometimes wrong.
#pragma once

#include <string>

#include "tests/scenarios/dice.h"

namespace zp::test {

std::string RandomNumber(tDice& dice);
// A number, a text, or a formula with any operation of the language.
std::string RandomEntry(tDice& dice);
// For a dialog's field; usually of the same kind as what the field holds.
std::string RandomFieldText(tDice& dice, const std::string& present);

}  // namespace zp::test
