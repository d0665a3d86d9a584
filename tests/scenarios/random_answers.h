// The monkey's part in dialogs.
#pragma once

#include "engine/base/files.h"
#include "tests/scenarios/dice.h"
#include "tests/support/gui/form_driver.h"

namespace zp::test {

// Works some of the window's own controls.
void Fiddle(tDice& dice, tFormDriver form);

// Ends any dialog or message box, mostly with OK. Every file that it names, and every printout, is in the
// directory.
void AnswerDialog(tDice& dice, tFormDriver form, const tPath& directory);

}  // namespace zp::test
