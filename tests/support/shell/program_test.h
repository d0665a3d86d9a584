// A fixture that runs the real main window offscreen, and works it as a user would.
//
//     TEST_F(SomeTest, Saves) {
//         Press("Ctrl+N");
//         Type("=6*7\n");
//         modal.Then(ChoosesFile(directory / "answer.ZP3"));
//         Press("Ctrl+S");
//     }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "shell/document/workbook.h"
#include "shell/frame/main_window.h"
#include "tests/support/gui/modal_script.h"
#include "tests/support/test_files.h"

namespace zp::test {

// The program starts without a workbook, with the default settings and an empty clipboard. A scratch
// directory is its current directory and the first of its search path.
class tProgramTest : public testing::Test {
protected:
    tProgramTest();
    ~tProgramTest() override;

    // Ends the program without asking, and starts it again with these arguments.
    void Restart(const std::vector<std::string>& arguments = {});

    tMainWindow& Main() const { return *main_; }
    // A workbook must be open.
    tWorkbook& Book() const { return *main_->Workbook(); }
    tWorksheet& Sheet() const { return Book().ActiveSheet(); }

    // Each action ends by handling everything that it has caused.

    // As from the menu or a button. A command that is disabled fails the test.
    void Choose(tCommand command);
    // Keys go to whatever has the focus. Several are separated by ", ", as in "Shift+Down, Ctrl+D".
    void Press(const char* keys);
    // UTF-8, with "\n" for Enter.
    void Type(std::string_view text);
    // The item of the pop-up menu that is open, by its text without the "&".
    void ChooseFromPopup(std::string_view text);
    void Settle();

    bool IsEnabled(tCommand command) const;
    bool IsChecked(tCommand command) const;
    std::string StatusText() const;
    std::vector<std::string> LoggedLines() const;

    tScratchDirectory directory;
    tModalScript modal;

private:
    void Start(const std::vector<std::string>& arguments);

    tPath previousDirectory_;
    tBytes previousSettings_;
    std::unique_ptr<tMainWindow> main_;
};

// Steps of a modal script.
tModalScript::tStep ChoosesFile(const tPath& name);
// Confirms the print dialog, after sending the job to a PDF file.
tModalScript::tStep PrintsTo(const tPath& pdf);

}  // namespace zp::test
