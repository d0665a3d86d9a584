// Plays the user's part in the modal dialogs and message boxes that a test brings up.
//
//     tModalScript script([](tFormDriver form) {
//         form.Click("Pull columns left");
//         form.Ok();
//     });
//     EXPECT_TRUE(DODELETECELLSDLG(mode));
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>

#include "tests/support/gui/form_driver.h"

namespace zp::test {

// It watches for as long as it lives, and no test can hang on it: a dialog that its step leaves open is
// cancelled, one without a step fails the test and is cancelled, and a step that is never used fails it too.
class tModalScript {
public:
    using tStep = std::function<void(tFormDriver)>;

    tModalScript();
    explicit tModalScript(tStep first);
    ~tModalScript();

    // Steps go to the dialogs in the order in which these open, also on top of one another.
    tModalScript& Then(tStep step);

    std::vector<std::string> messages;                // the texts of the message boxes so far
    std::deque<QMessageBox::StandardButton> answers;  // to questions; Escape once they run out
    tStep improvise;  // when set, it gets every dialog and message box, in place of the script

private:
    void Arm();
    void Look();
    void Answer(QMessageBox& box);
    void AnswerQuestion(QWidget& box);
    void Drive(QWidget& dialog);

    std::deque<tStep> steps_;
    std::vector<const QWidget*> beingDriven_;
    QObject timerOwner_;
};

}  // namespace zp::test
