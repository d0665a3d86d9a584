#include "tests/support/gui/modal_script.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace zp::test {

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
    QTimer::singleShot(1, &timerOwner_, [this] {
        Arm();
        Look();
    });
}

void tModalScript::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || std::ranges::count(beingDriven_, modal) != 0) return;

    beingDriven_.push_back(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Answer(*box);
    } else {
        Drive(*modal);
    }
    beingDriven_.pop_back();
}

void tModalScript::Answer(QMessageBox& box) {
    messages.push_back(box.text().toStdString());
    QAbstractButton* button = box.escapeButton();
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

void tModalScript::Drive(QWidget& dialog) {
    const tFormDriver form(&dialog);
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << form.Title() << '"';
    } else {
        const tStep step = std::move(steps_.front());
        steps_.pop_front();
        step(form);
    }
    if (form.IsOpen()) dialog.close();
}

}  // namespace zp::test
