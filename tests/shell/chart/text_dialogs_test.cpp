#include "shell/chart/dialogs/text_dialogs.h"

#include <QPlainTextEdit>
#include <QToolTip>
#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/greek_letters.h"
#include "chart/graphics/symbol_encoding.h"
#include "dialogs/text_fields.h"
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

TEST(ChartText, KeepsGreekLettersInTheSymbolFaceAndRefusesOtherForeignCharacters) {
    const struct {
        const char* typed;
        dlg::tTextKind kind;
        std::optional<std::string> stored;
    } kCases[] = {
        {"\u03A9\u03A3x", dlg::tTextKind::Chart, "\\SWS\\Sx"},
        {"a\u03B1b\u03C6\u03D5", dlg::tTextKind::Chart, "a\\Sa\\Sb\\Sjf\\S"},
        {"\u03BCm, 25 \u00B0C", dlg::tTextKind::Chart,
         "\xB5m, 25 \xB0"
         "C"},  // the Greek mu as the micro sign
        {"\u20AC \u2026", dlg::tTextKind::Chart, "\x80 \x85"},
        {"x \u2192 y", dlg::tTextKind::Chart, std::nullopt},
        {"\u6C34", dlg::tTextKind::Chart, std::nullopt},
        {"\U0001D6FC", dlg::tTextKind::Chart, std::nullopt},  // a mathematical alpha, outside the basic plane
        {"\u03A9", dlg::tTextKind::Plain, std::nullopt},
        {"\u00C4rger", dlg::tTextKind::Plain, "\xC4rger"},
    };
    for (const auto& [typed, kind, stored] : kCases) EXPECT_EQ(dlg::StoredText(typed, kind), stored) << typed;
}

TEST(ChartText, AFieldShowsRunsOfSymbolLettersAsGreekAndGivesThemBack) {
    const struct {
        const char* stored;
        const char* shown;
        const char* back = nullptr;  // where it is not the stored text
    } kCases[] = {
        {"\\SWS\\Sx", "\u03A9\u03A3x"},
        {"\\sa\\s \\Sjf\\S", "\u03B1 \u03C6\u03D5", "\\Sa\\S \\Sjf\\S"},
        {"\\S\xB1\\S a", "\\S\u00B1\\S a"},       // a sign of the face, which has no letter of its own
        {"\\Sa1\\S \\Sb\\S", "\\Sa1\\S \u03B2"},  // a run that is shown as it stands ends first
        {"\\Sa1\\Sb\\S", "\\Sa1\\Sb\\S"},         // and the b after it is no Greek letter
        {"\\\\Sa\\S", "\\\\Sa\\S"},               // a backslash, then an unfinished run
        {"10\\p3\\p \\Sm\\Sm", "10\\p3\\p \u03BCm", "10\\p3\\p \xB5m"},  // mu stays the micro sign
    };
    for (const auto& [stored, shown, back] : kCases) {
        EXPECT_EQ(dlg::ShownText(stored, dlg::tTextKind::Chart), QString(shown)) << stored;
        EXPECT_EQ(dlg::StoredText(QString(shown), dlg::tTextKind::Chart), back ? back : stored) << stored;
    }
    EXPECT_EQ(dlg::ShownText("\\SW\\S", dlg::tTextKind::Plain), QString("\\SW\\S"));
}

TEST(ChartText, EveryGreekLetterShowsAsItselfInTheSymbolFace) {
    int letters = 0;
    for (char16_t letter = 0x0391; letter <= 0x03D6; ++letter) {
        const char code = GreekInSymbol(letter);
        if (code == 0) continue;
        ++letters;
        EXPECT_EQ(SymbolToUnicode(code), letter) << static_cast<int>(letter);
    }
    EXPECT_EQ(letters, 24 + 24 + 4);  // both alphabets, the final sigma and three variant forms
}

TEST(ChartText, EachTextFieldKeepsGreekAndRefusesWhatItCannotKeep) {
    tModalScript script([](tFormDriver form) {
        form.Type("Text", "\u03A9\u03A3x \u2192");
        EXPECT_EQ(QToolTip::text().toStdString(),
                  "\"\u2192\" cannot be kept: a chart text holds Western European characters and Greek "
                  "letters only.");
        form.Ok();
    });
    tTextOptions text;
    EXPECT_TRUE(RunTextDialog(text));
    EXPECT_EQ(text.text, "\\SWS\\Sx ");

    script.Then([](tFormDriver form) {
        form.Type("Text", "\u0394T \u6C34");
        EXPECT_THAT(QToolTip::text().toStdString(), testing::StartsWith("\"\u6C34\" cannot be kept"));
        form.Ok();
    });
    tCalloutOptions callout{.vectorNames = {"Depth"}};
    EXPECT_TRUE(RunCalloutDialog(callout));
    EXPECT_EQ(callout.text, "\\SD\\ST ");

    // Each Greek letter takes two escapes more, which must still fit.
    script.Then([](tFormDriver form) {
        form.Type("Enter:", "\u03B1\u03B2");
        form.Ok();
    });
    std::string title;
    EXPECT_TRUE(RunInputDialog("Caption", "Enter:", title, 5));
    EXPECT_EQ(title, "\\Sa\\S");
}

}  // namespace
}  // namespace zp::test
