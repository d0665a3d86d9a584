/*
 * Checks the validators, the text, callout and input dialogs, and the conversion between typed
 * Unicode and the single-byte chart text, in which Greek letters are kept as runs of the Symbol
 * face between \S escapes. A dialog runs modally, so its tModalScript is set up first, fills in
 * the form while the dialog is open and collects its messages. The conversion goes through
 * StoredText() for keeping and ShownText() for display. Drawn() and Meant() read a stored and a
 * typed text into the same list of characters and rises, so the random tests can compare what is
 * drawn instead of the bytes, which may differ.
 */
#include "shell/chart/dialogs/text_dialogs.h"

#include <random>

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/symbol_encoding.h"
#include "chart/graphics/text_runs.h"
#include "dialogs/text_fields.h"
#include "engine/base/encoding.h"
#include "platform/qt_text.h"
#include "shell/chart/dialogs/validators.h"
#include "tests/support/gui/modal_script.h"

namespace zp::test {
namespace {

using testing::ElementsAre;

TEST(Validators, AnIntegerIsWholeAndWithinItsRange) {
    const tIntRangeValidator bounded{.min = -5, .max = 999};
    EXPECT_EQ(bounded.Read("-5").value, -5);
    EXPECT_EQ(bounded.Read("-6").error, "Input must be in the range -5..999.");
    // Without limits of its own the validator still has a range: -32766 is accepted and 32767 is
    // refused, with the message for a malformed number and not the one that names a range.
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
        // A text that is refused counts as 0, which gives a ratio of 0 and fails. The ratio keeps
        // the tolerance relative, so it suits 1e37 and 1e-30 alike.
        EXPECT_NEAR(tRealValidator().Read(text).value.value_or(0) / value, 1, 1e-3) << text;
    }
}

TEST(TextDialog, EditsLinesAlignmentAndSpacing) {
    tModalScript script([](tFormDriver form) {
        EXPECT_TRUE(form.IsChecked("Centre"));
        // The keys go to the text field with the cursor behind the last character, so the result
        // ends in a new line with an x.
        form.Press(Qt::Key_Return);
        form.Press(Qt::Key_X);
        form.Click("Right");
        // A refused entry leaves the dialog open with its message recorded, so the script can go
        // on typing in the same form.
        for (const char* refused : {"-2", "1e"}) {
            form.Type("Line spacing", refused);
            form.Ok();
        }
        // The k does not count, and the rest reads as 1e3.
        form.Type("Line spacing", "1ke3");
        form.Ok();
    });
    // Stored lines end in \r\n, while a Qt text edit uses \n. The no-break space \xA0 is there
    // because QPlainTextEdit::toPlainText() would hand it back as a plain space.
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
    // There is room for 7 more characters. A line break takes two in the stored text, so
    // "ab\r\ncd" uses 6 and the next break no longer fits; half a break must not be kept.
    const std::string text(tTextOptions::kMaxLength - 7, 'x');
    tTextOptions options{.text = text};
    EXPECT_TRUE(RunTextDialog(options));
    EXPECT_EQ(options.text, "ab\r\ncd" + text);
}

TEST(CalloutDialog, EditsEveryFieldAndKeepsALongVectorNameWhole) {
    const std::string longName(200, 'n');
    tModalScript script([&](tFormDriver form) {
        // The current name is shown although the list does not hold it, and it is not added to the
        // list.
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
    // The text is cut from 130 to 127 characters, while the vector name keeps all of its 200.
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
        // The limit of 5 counts stored characters: 2, 5, space, degree sign and C. The octal \260
        // is the byte 0xB0; written in hex, the C after it would be read as one more digit.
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
    // In a plain field the same characters are no escapes and are shown as they are.
    EXPECT_EQ(dlg::ShownText("\\SW\\S", dlg::tTextKind::Plain), QString("\\SW\\S"));
}

// What a chart text draws: each character with its rise, as the port lays the runs out.
std::vector<std::pair<char16_t, int>> Drawn(std::string_view stored) {
    std::vector<std::pair<char16_t, int>> drawn;
    bool symbol = false;
    int rise = 0;
    while (!stored.empty()) {
        const tTextRun run = NextTextRun(stored);
        if (run.command == 'S') symbol = !symbol;
        // B after P replaces the rise instead of adding to it. In "10\p3\p" only the 3 is raised.
        if (run.command == 'B' || run.command == 'P') rise = rise == run.command ? 0 : run.command;
        for (const char c : run.text) drawn.emplace_back(symbol ? SymbolToUnicode(c) : ToUnicode(c), rise);
    }
    return drawn;
}

// What a typed text means, read here on its own: the escapes as in a stored text, and a Greek letter drawn as
// itself in any face.
std::vector<std::pair<char16_t, int>> Meant(const QString& typed) {
    std::vector<std::pair<char16_t, int>> drawn;
    bool symbol = false;
    int rise = 0;
    for (qsizetype at = 0; at < typed.size(); ++at) {
        const char16_t c = typed[at].unicode();
        // A backslash at the very end has no partner; next is 0 and the backslash is drawn as
        // itself.
        const char16_t next = at + 1 < typed.size() ? typed[at + 1].unicode() : 0;
        if (c == '\\' && next != 0 && QString("\\BbPpSs").contains(QChar(next))) {
            ++at;
            if (next == '\\') drawn.emplace_back(symbol ? SymbolToUnicode('\\') : u'\\', rise);
            if (next == 'S' || next == 's') symbol = !symbol;
            if (next == 'B' || next == 'b' || next == 'P' || next == 'p') {
                // Clearing bit 0x20 turns a small ASCII letter into its capital, so \b and \B
                // switch the same rise.
                const int command = next & ~0x20;
                rise = rise == command ? 0 : command;
            }
            continue;
        }
        // A character without a single-byte code is taken for Greek. That holds as long as the
        // texts given here contain no other foreign characters.
        const bool greek = FromUnicode(c) == std::nullopt;
        drawn.emplace_back(symbol && !greek ? SymbolToUnicode(*FromUnicode(c)) : c, rise);
    }
    return drawn;
}

// Returns 0 to 11 characters. The standard fixes the numbers that std::mt19937 gives for a seed,
// so a failing round comes up again on the next run.
QString RandomText(std::mt19937& random, std::u16string_view alphabet) {
    QString text;
    for (int length = static_cast<int>(random() % 12); length > 0; --length)
        text += QChar(alphabet[random() % alphabet.size()]);
    return text;
}

// A backslash typed before a Greek letter must not pair with the escape that the letter becomes, nor may the
// letters switch the face off inside a run that the user switched on.
TEST(ChartText, IsDrawnAsTyped) {
    const QString typed = QString::fromUtf16(u"a\\\u03A9 b\\\\\u03BB c\\Sd");
    const std::optional<std::string> stored = dlg::StoredText(typed, dlg::tTextKind::Chart);
    ASSERT_TRUE(stored);
    // The lone backslash before the omega is doubled; otherwise it would pair with the backslash
    // of \S and leave SW as plain letters. The pair before the lambda is already complete and
    // stays, and the typed \Sd stays the user's own run, which draws a delta.
    EXPECT_EQ(*stored, R"(a\\\SW\S b\\\Sl\S c\Sd)");
    EXPECT_EQ(Drawn(*stored), Meant(QString::fromUtf16(u"a\\\u03A9 b\\\u03BB c\u03B4")));

    std::mt19937 random(25);
    for (int i = 0; i < 3000; ++i) {
        const QString text = RandomText(random, u"aSsBpx\\ \u00E9\u03A9\u03BB\u03A3\u03B2");
        const std::optional<std::string> kept = dlg::StoredText(text, dlg::tTextKind::Chart);
        ASSERT_TRUE(kept) << text.toStdString();
        EXPECT_EQ(Drawn(*kept), Meant(text)) << text.toStdString() << " kept as " << *kept;
        const std::optional<std::string> again =
            dlg::StoredText(dlg::ShownText(*kept, dlg::tTextKind::Chart), dlg::tTextKind::Chart);
        ASSERT_TRUE(again) << text.toStdString();
        // The drawings are compared, not the texts, because showing and keeping may rewrite the
        // escapes.
        EXPECT_EQ(Drawn(*again), Drawn(*kept)) << text.toStdString() << " kept again as " << *again;
    }
}

// A free text draws each line on its own, so the face "Symbol" that one line switches on and leaves on does
// not reach into the next. A Greek letter typed there is drawn as itself, and shown as itself again.
TEST(ChartText, EachLineOfAFreeTextIsDrawnAsTyped) {
    // \r\n stands first in the pattern so that it counts as one break and does not leave an empty
    // line between its halves.
    const auto lines = [](const QString& text) { return text.split(QRegularExpression("\r\n|\n|\r")); };
    const auto drawnLines = [&lines](const std::string& stored) {
        std::vector<std::vector<std::pair<char16_t, int>>> drawn;
        // Latin-1 maps each byte to the character of the same number and back, so the stored bytes
        // pass through QString unchanged.
        for (const QString& line : lines(QString::fromLatin1(stored)))
            drawn.push_back(Drawn(line.toLatin1().toStdString()));
        return drawn;
    };
    const auto expectDrawnAsTyped = [&](const QString& typed) {
        const std::optional<std::string> stored = dlg::StoredText(typed, dlg::tTextKind::Chart);
        ASSERT_TRUE(stored) << typed.toStdString();
        std::vector<std::vector<std::pair<char16_t, int>>> meant;
        // Meant() is called for each line, so the face and the rise start afresh there, just as
        // they do when the lines are drawn.
        for (const QString& line : lines(typed)) meant.push_back(Meant(line));
        EXPECT_EQ(drawnLines(*stored), meant) << typed.toStdString() << " kept as " << *stored;
        const std::optional<std::string> again =
            dlg::StoredText(dlg::ShownText(*stored, dlg::tTextKind::Chart), dlg::tTextKind::Chart);
        ASSERT_TRUE(again) << typed.toStdString();
        EXPECT_EQ(drawnLines(*again), meant) << typed.toStdString() << " kept again as " << *again;
    };
    for (const char16_t* typed : {u"\\Sa\r\n\u03A9", u"\\Sa\n\u03A9b\\S\u03A3", u"x\\S\r\u03BB\r\n\\S\u03BB"})
        expectDrawnAsTyped(QString::fromUtf16(typed));
    // The second line needs its own \S although the first never closed its run. A bare W would be
    // drawn as a W there.
    EXPECT_EQ(dlg::ShownText("\\Sa\r\n\\SW\\S", dlg::tTextKind::Chart),
              QString::fromUtf16(u"\\Sa\r\n\u03A9"));

    std::mt19937 random(26);
    for (int i = 0; i < 3000; ++i) expectDrawnAsTyped(RandomText(random, u"aSsBx\\\n\r \u03A9\u03BB"));
}

// Whatever was stored, by us or by an older version, a field shows it so that it draws the same once kept
// again.
TEST(ChartText, AFieldShowsEveryStoredTextAsItDraws) {
    std::mt19937 random(22);
    for (int i = 0; i < 3000; ++i) {
        // The text is taken as if already stored, so it can hold runs that are never closed, stray
        // backslashes and small escapes that StoredText() itself would not write.
        const std::string stored = FromQString(RandomText(random, u"aSsPbWl1\\ \u00B1"));
        const QString shown = dlg::ShownText(stored, dlg::tTextKind::Chart);
        EXPECT_EQ(Meant(shown), Drawn(stored)) << stored << " shown as " << shown.toStdString();
        const std::optional<std::string> back = dlg::StoredText(shown, dlg::tTextKind::Chart);
        ASSERT_TRUE(back) << stored;
        EXPECT_EQ(Drawn(*back), Drawn(stored)) << stored << " kept again as " << *back;
    }
}

// A vector is found by its name, so the one chosen from the list comes back byte for byte.
TEST(ChartText, TheCalloutListsVectorsAsTheirNamesWereTypedAndKeepsTheChosenName) {
    // The name opens with a small \s, which StoredText() would write as \S. Converting the shown
    // name back would therefore give other bytes, and the vector would not be found.
    const std::string fit = "\\ss\\S\xB2 fit \\Sx\\S";
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Text("Vector name"), "\u03C3\u00B2 fit \u03BE");
        EXPECT_EQ(form.Items("Vector name"), (std::vector<std::string>{"Depth", "\u03C3\u00B2 fit \u03BE"}));
        // Going to another entry first makes the second choice a real change of the field.
        form.Choose("Vector name", "Depth");
        form.Choose("Vector name", "\u03C3\u00B2 fit \u03BE");
        form.Ok();
    });
    tCalloutOptions callout{.vectorName = fit, .vectorNames = {"Depth", fit}};
    EXPECT_TRUE(RunCalloutDialog(callout));
    EXPECT_EQ(callout.vectorName, fit);
}

TEST(ChartText, EveryGreekLetterShowsAsItselfInTheSymbolFace) {
    int letters = 0;
    // The range also holds code points without a place in the Symbol face, for which
    // GreekInSymbol() gives 0. The count at the end catches a letter that is skipped by mistake.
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
        // The tool tip is read straight after the typing that raises it, before Ok closes the
        // form.
        EXPECT_EQ(QToolTip::text().toStdString(),
                  "\"\u2192\" cannot be kept: a chart text holds Western European characters and Greek "
                  "letters only.");
        form.Ok();
    });
    tTextOptions text;
    EXPECT_TRUE(RunTextDialog(text));
    // Only the arrow is dropped; the space typed before it stays.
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
    // One letter with its escapes, \Sa\S, fills the 5 characters exactly. Both letters would need
    // 6 as \Sab\S, so the beta is left out.
    EXPECT_EQ(title, "\\Sa\\S");
}

}  // namespace
}  // namespace zp::test
