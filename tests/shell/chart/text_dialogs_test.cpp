#include "shell/chart/dialogs/text_dialogs.h"

#include <QPlainTextEdit>
#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "shell/chart/dialogs/validators.h"
#include "tests/support/gui/modal_script.h"

namespace zp::test {
namespace {

using testing::ElementsAre;

TEST(Validators, AnIntegerIsWholeAndWithinItsRange) {
    const tIntRangeValidator bounded{.min = -5, .max = 999};
    EXPECT_EQ(bounded.Read("-5").value, -5);
    EXPECT_EQ(bounded.Read("-6").error, "Input must be in the range -5..999.");
    EXPECT_EQ(tIntRangeValidator().Read("-32766").value, -32766);
    for (const char* text : {"", "1.5", "1-", "32767"})
        EXPECT_EQ(tIntRangeValidator().Read(text).error, "Input is not a valid integer.") << text;
}

TEST(Validators, ARealIsShownAsATextThatFitsItsFieldAndReadsBack) {
    EXPECT_EQ(tRealValidator::Text(0), "0");
    EXPECT_EQ(tRealValidator::Text(1.3f), "1.3");
    for (const float value : {-2.5f, 9.87654e37f, -1.23456e-30f, 123456.0f}) {
        const std::string text = tRealValidator::Text(value);
        EXPECT_LE(std::ssize(text), tRealValidator::kMaxLength) << text;
        EXPECT_NEAR(tRealValidator().Read(text).value.value_or(0) / value, 1, 1e-3) << text;
    }
}

TEST(TextDialog, EditsLinesAlignmentAndSpacing) {
    tModalScript script([](tFormDriver form) {
        EXPECT_TRUE(form.IsChecked("Centre"));
        form.Press(Qt::Key_Return);
        form.Press(Qt::Key_X);
        form.Click("Right");
        for (const char* refused : {"-2", "1e"}) {
            form.Type("Line spacing", refused);
            form.Ok();
        }
        form.Type("Line spacing", "1ke3");
        form.Ok();
    });
    tTextOptions options{.text = "5\xA0\xB5m\r\nb", .lineSpacing = 1.3f, .alignment = TXA_CENTRE};
    EXPECT_TRUE(RunTextDialog(options));
    EXPECT_THAT(script.messages,
                ElementsAre("Real number input must be positive here.", "Input is not a valid real number."));
    EXPECT_EQ(options.text, "5\xA0\xB5m\r\nb\r\nx");
    EXPECT_EQ(options.alignment, TXA_RIGHT);
    EXPECT_EQ(options.lineSpacing, 1000);
}

TEST(TextDialog, WhatDoesNotFitIsCutFromTheInsertionAndNotFromTheText) {
    tModalScript script([](tFormDriver form) {
        auto* edit = form.Find<QPlainTextEdit>("Text");
        edit->moveCursor(QTextCursor::Start);
        edit->insertPlainText("ab\ncd\nef");
        form.Ok();
    });
    const std::string text(tTextOptions::kMaxLength - 7, 'x');
    tTextOptions options{.text = text};
    EXPECT_TRUE(RunTextDialog(options));
    EXPECT_EQ(options.text, "ab\r\ncd" + text);
}

TEST(CalloutDialog, EditsEveryFieldAndKeepsALongVectorNameWhole) {
    const std::string longName(200, 'n');
    tModalScript script([&](tFormDriver form) {
        EXPECT_EQ(form.Text("Vector name"), "Gone");
        EXPECT_THAT(form.Items("Vector name"), ElementsAre("Depth", longName));
        form.Choose("Vector name", longName);
        form.Type("Text", std::string(130, 't'));
        form.Type("Link to point #", "1200");
        form.Click("Arrow pointer");
        form.Ok();
    });
    tCalloutOptions options{.text = "Peak", .vectorName = "Gone", .vectorNames = {"Depth", longName}};
    EXPECT_TRUE(RunCalloutDialog(options));
    EXPECT_EQ(options.vectorName, longName);
    EXPECT_EQ(options.text, std::string(127, 't'));
    EXPECT_EQ(options.pointNumber, 1200);
    EXPECT_TRUE(options.arrow);
}

TEST(InputDialog, OkTakesTheTextUpToItsLimitAndCancelDoesNot) {
    for (const bool confirm : {true, false}) {
        tModalScript script([&](tFormDriver form) {
            form.Type("Enter:", "25 °C and more");
            form.Press(confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        std::string text = "0";
        EXPECT_EQ(RunInputDialog("Caption", "Enter:", text, 5), confirm);
        EXPECT_EQ(text, confirm ? "25 \260C" : "0");
    }
}

}  // namespace
}  // namespace zp::test
