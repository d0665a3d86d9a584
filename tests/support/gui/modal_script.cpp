/*
 * Watches for modal windows with a short timer and answers each one while the code under test is
 * blocked in its event loop. Look() picks the handler: improvise if it is set, else a message box
 * or question takes from answers, and any other dialog takes the next step. Steps may open further
 * dialogs, so all of this can run nested, with beingDriven_ holding the dialogs now being worked.
 */
#include "tests/support/gui/modal_script.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace zp::test {
namespace {

void Play(const tModalScript::tStep& step, QWidget& dialog) {
    const tFormDriver form(&dialog);
    step(form);
    // The form holds a guarded pointer, so a dialog that the step has closed and deleted is not
    // touched again.
    if (form.IsOpen()) dialog.close();
}

void Unexpected(tFormDriver form) {
    ADD_FAILURE() << "unexpected dialog \"" << form.Title() << '"';
}

}  // namespace

tModalScript::tModalScript() {
    Arm();
}

tModalScript::tModalScript(tStep first) : tModalScript() {
    Then(std::move(first));
}

tModalScript::~tModalScript() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected dialog(s) never opened";
}

tModalScript& tModalScript::Then(tStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

// A repeating timer would not fire inside its own slot, where a step may open the next dialog.
void tModalScript::Arm() {
    // Arming before looking keeps the watch going while a step is blocked in a nested dialog. With
    // timerOwner_ as the context, a pending shot is dropped when the script is destroyed.
    QTimer::singleShot(1, &timerOwner_, [this] {
        Arm();
        Look();
    });
}

void tModalScript::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    // A step handles events, so the timer fires while its dialog is still the active one; without
    // this check the same dialog would be given a second step.
    if (!modal || std::ranges::count(beingDriven_, modal) != 0) return;
    // A box of progress, such as the printer's, waits for no answer.
    if (qobject_cast<QProgressDialog*>(modal)) return;

    beingDriven_.push_back(modal);
    if (improvise) {
        Play(improvise, *modal);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Answer(*box);
    } else if (modal->property("messageText").isValid()) {
        AnswerQuestion(*modal);
    } else {
        Drive(*modal);
    }
    beingDriven_.pop_back();
}

void tModalScript::Answer(QMessageBox& box) {
    messages.push_back(box.text().toStdString());
    QAbstractButton* button = box.escapeButton();
    // A box with a single button uses up no answer: with Yes queued, a plain OK message is
    // dismissed and Yes waits for the next real choice.
    if (!answers.empty() && box.buttons().size() > 1) {
        button = box.button(answers.front());
        EXPECT_NE(button, nullptr) << "that answer is not offered for: " << messages.back();
        answers.pop_front();
    }
    if (button) {
        button->click();
    } else {
        box.reject();
    }
}

// A question of our own that is no message box, with a button box of the same buttons.
void tModalScript::AnswerQuestion(QWidget& box) {
    messages.push_back(box.property("messageText").toString().toStdString());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    QAbstractButton* button = nullptr;
    if (buttons && !answers.empty()) {
        // The two enums give the same values to the same standard buttons, which makes this cast
        // valid.
        button = buttons->button(static_cast<QDialogButtonBox::StandardButton>(answers.front()));
        EXPECT_NE(button, nullptr) << "that answer is not offered for: " << messages.back();
        answers.pop_front();
    }
    if (button) {
        button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(&box)) {
        dialog->reject();
    }
}

void tModalScript::Drive(QWidget& dialog) {
    if (steps_.empty()) return Play(Unexpected, dialog);
    // The step is moved out and removed before it runs, because a dialog that it opens takes its
    // own step from the front of the queue.
    const tStep step = std::move(steps_.front());
    steps_.pop_front();
    Play(step, dialog);
}

}  // namespace zp::test
