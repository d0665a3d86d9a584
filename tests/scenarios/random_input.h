// The monkey's hands. The mouse goes through the window system's door, so Qt routes it as it would a user's.
#pragma once

#include <QWidget>

#include "tests/scenarios/dice.h"

namespace zp::test {

// A control or a pane that is in sight and enabled; the scope itself when there is none.
QWidget& RandomPart(tDice& dice, QWidget& scope);

// Each begins at a random point of the widget, which it may well destroy.
void ClickIn(tDice& dice, QWidget& widget);
void DragFrom(tDice& dice, QWidget& widget);
void TurnWheelIn(tDice& dice, QWidget& widget);

// A key that moves, selects or edits; it goes to whatever has the focus.
void PressAnyKey(tDice& dice);

// Chooses from the pop-up menus that are open, or dismisses them.
void AnswerPopups(tDice& dice);

}  // namespace zp::test
