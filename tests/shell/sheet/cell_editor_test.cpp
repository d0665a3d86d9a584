/*
 * Types into the worksheet as a user would and checks when an entry is committed, refused or
 * dropped, and what is recalculated afterwards. Typing replaces the cell, while Ctrl+Return opens
 * its contents for amending; Return commits and Esc abandons. A refused entry raises a message and
 * stays open. The compact strings list cells with a space between columns, a slash between rows
 * and a dot for an empty cell.
 */
#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/frame/message_window.h"
#include "shell/panes/tab_strip.h"
#include "tests/support/shell/worksheet_test.h"

namespace zp::test {
namespace {

using CellEditorTest = tWorksheetTest;

TEST_F(CellEditorTest, TypingReplacesAndMovesOnWhileEditingAmendsAndStays) {
    Type("=6*7\nµ");
    EXPECT_EQ(StatusText(), "Editing");
    Type("g\n");
    EXPECT_EQ(StatusText(), "Ready");
    EXPECT_EQ(Cells(), "=6*7/\xB5g");

    Press("Ctrl+Home, Ctrl+Return");
    Type("+1\n");
    EXPECT_EQ(Value("A1"), 43);
    EXPECT_EQ(View().Current(), At("A1"));

    Type("mistake");
    // Down and Tab must not commit the entry, or A1 would hold the typed word; Esc brings the old
    // formula back.
    Press("Down, Tab, Home, Del, Esc");
    EXPECT_EQ(Editor().text(), "=6*7+1");
    EXPECT_EQ(Cells(), "=6*7+1/\xB5g");
}

TEST_F(CellEditorTest, AnUnchangedLineKeepsEveryDigit) {
    const double exact = 0.1 + 0.2;
    Sheet().SetNumber(0, 0, exact);
    Book().SetModified(false);
    // The sum is 0.30000000000000004, whose last digits would be lost if a shorter display were
    // read back. Return on an untouched line therefore keeps the stored number and leaves the book
    // unmodified.
    Press("Ctrl+Return, Return");
    EXPECT_EQ(Value("A1"), exact);
    EXPECT_FALSE(Book().IsModified());
}

TEST_F(CellEditorTest, AFormulaThatIsShownLongerThanTheLimitIsEditedWhole) {
    // 23 terms of 11 characters and the "=0" make exactly 255, and the line shows the formula
    // longer than that. Each term adds A2, which is 1, and the empty A3, so the amended formula
    // gives 23 + 100 = 123.
    const QString terms = QString("+sum(a2:a3)").repeated(23);
    Sheet().ParseInput(0, 0, "=0" + terms.toStdString());
    Sheet().SetNumber(0, 1, 1);
    Press("Ctrl+Return");
    ASSERT_GT(Editor().text().size(), 255);
    Type("+100\n");
    EXPECT_EQ(Value("A1"), 123);

    Press("Ctrl+Return, Home, Del, Return, Esc");  // as a text it is too long
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(Value("A1"), 123);

    Press("Down");
    EXPECT_EQ(StatusText(), "Ready");
    Type("1");
    Editor().insert(terms + terms);
    EXPECT_EQ(Editor().text().size(), 255);
    EXPECT_EQ(StatusText(), "The edit line is full: the rest was left out.");
}

TEST_F(CellEditorTest, ACharacterThatCannotBeStoredKeepsTheEntryOpen) {
    Type("x");
    Editor().insert("?€δO");
    Press("Return");
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(Cells(), ".");
    // The refusal leaves the cursor at the character that cannot be stored, so Del removes just
    // the delta. The euro sign stays, as a single byte.
    Press("Del, Return");
    EXPECT_EQ(Cells(), "x?\x80O");
}

TEST_F(CellEditorTest, ACopiedCellCanBePastedIntoAFormula) {
    Type("21\n");
    Press("Up, Ctrl+C, Down");
    Type("=2*");
    Press("Ctrl+V, Return");
    EXPECT_EQ(Value("A2"), 42);
}

TEST_F(CellEditorTest, AnEntryRecalculatesTheSheetOnlyWithThatOption) {
    Type("1\n=a1*2\n");
    Click("A1");
    Type("2\n");
    // Without the option A2 keeps the value from its own entry, 1 * 2.
    EXPECT_EQ(Value("A2"), 2);

    modal.Then(Confirms({"Auto-recalculate after cell entry"}));
    Choose(tCommand::WorksheetOptions);
    Click("A1");
    Type("3\n");
    EXPECT_EQ(Value("A2"), 6);
}

// With the option, whatever changes a cell's value brings its readers up to date: an entry of any kind, the
// Delete key, a clearing, a paste and a fill.
TEST_F(CellEditorTest, EveryChangeOfACellStartsTheAutomaticRecalculation) {
    EnterCells(Sheet(), "1 . 2/2/3/4/5/6");
    for (int row = 0; row < 6; ++row) Sheet().ParseInput(1, row, "=A" + std::to_string(row + 1) + "*$C$1");
    tSheetOptions options = Sheet().Options();
    options.flags |= SO_AUTORECALC;
    Sheet().SetOptions(options);
    const auto expectB = [this](std::optional<double> factor, const char* step) {
        for (int row = 0; row < 6; ++row) {
            // Column A holds 1 to 6, so B must be the factor in C1 times the row number; no factor
            // means that B has no value at all.
            const std::optional<double> expected = factor ? std::optional(*factor * (row + 1)) : std::nullopt;
            EXPECT_EQ(Sheet().GetValue(1, row), expected) << step << " B" << row + 1;
        }
    };
    expectB(2, "as entered");

    Click("C1");
    Type("3\n");
    expectB(3, "a number");
    Click("C1");
    Type("x\n");
    expectB(std::nullopt, "a text");
    Click("C1");
    Type("=row*4\n");
    expectB(4, "a formula");
    Click("C1");
    Press("Del");
    expectB(std::nullopt, "Delete");

    Sheet().ParseInput(4, 0, "5", false);
    Click("E1");
    Choose(tCommand::Copy);
    Click("C1");
    Choose(tCommand::Paste);
    expectB(5, "a paste");
    Choose(tCommand::ClearContents);
    expectB(std::nullopt, "a clearing");

    Sheet().ParseInput(2, 1, "7", false);
    Select("C1", "C2");
    // Filling up copies C2 over C1, so 7 becomes the factor.
    Choose(tCommand::FillUp);
    expectB(7, "a fill");
}

// With the option, the recalculation of all runs an entered procedure, once: a "put" that adds one to its
// target counts its runs. Another formula reaches the readers in the columns before its own.
TEST_F(CellEditorTest, WithTheOptionAnEntryRunsAProcedureOnce) {
    EnterCells(Sheet(), ". . 0/=B2");
    tSheetOptions options = Sheet().Options();
    options.flags |= SO_AUTORECALC;
    Sheet().SetOptions(options);
    Click("A1");
    Type("=put(C1,C1+1)\n");
    EXPECT_EQ(Value("C1"), 1);
    Click("A1");
    // Even an unchanged line starts the recalculation, so the put runs a second time.
    Press("Ctrl+Return, Return");
    EXPECT_EQ(Value("C1"), 2);

    Click("B2");
    Type("=row*7\n");
    EXPECT_EQ(Value("A2"), 14);
    EXPECT_EQ(Value("C1"), 3);
}

TEST_F(CellEditorTest, LeavingAnEntryCommitsItToItsOwnCellOrIsRefused) {
    Choose(tCommand::InsertPage);
    tTabStrip& tabs = Main().SheetWindow()->Tabs();
    const std::function<void()> ways[] = {
        [&] { Click("C3"); },
        [&] { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.TabRect(0).center()); },
        [&] { Choose(tCommand::SelectAll); },
        [&] { Press("F3"); },
        [&] { Main().close(); },  // the question whether to save is cancelled
    };
    // Held by reference because some ways of leaving change the active page, after which Sheet()
    // would give another sheet.
    const tWorksheet& sheet = Sheet();
    for (const auto& leave : ways) {
        SCOPED_TRACE(&leave - ways);
        Choose(tCommand::FocusSheet);
        Main().SheetWindow()->SelectPage(1);
        Sheet().Clear();
        modal.messages.clear();

        Type("=1+");
        // The unfinished formula cannot be stored, so each way of leaving must be stopped with one
        // message and the keyboard back in the line.
        leave();
        Settle();
        EXPECT_EQ(modal.messages.size(), 1u);
        EXPECT_TRUE(Editor().hasFocus());
        EXPECT_EQ(CellsOf(sheet), ".");

        Press("End");
        Type("2");
        leave();
        EXPECT_EQ(CellsOf(sheet), "=1+2");
        // The entry belongs to page 1 even when it was left by a click on the tab of page 0.
        EXPECT_TRUE(Book().Sheets().At(0)->IsEmpty());
    }
}

// When the box closes, the main window becomes active again only later, and what is typed meanwhile waits for
// it: the worksheet must then have the keyboard.
TEST_F(CellEditorTest, KeysTypedRightAfterABoxThatAnEntryRaisedGoOnInTheWorksheet) {
    Type("=external(B1, missing)");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(modal.messages.size(), 1u);
    for (const char key : {'=', '2'}) QTest::keyClick(Main().windowHandle(), key);
    QTest::keyClick(Main().windowHandle(), Qt::Key_Return);
    Settle();
    // The entry was accepted despite its message and the cursor moved on, so the waiting keys
    // enter =2 in A2.
    EXPECT_EQ(Value("A2"), 2);
}

TEST_F(CellEditorTest, AnEntryOutlastsAVisitToAnotherWindow) {
    Type("12");
    // As a click on the messages window does.
    auto* frame = static_cast<QMdiSubWindow*>(Main().Messages().parentWidget());
    Main().findChild<QMdiArea*>()->setActiveSubWindow(frame);
    frame->showNormal();
    Main().Messages().setFocus();
    // Reports a change of A1, the very cell being entered; the refresh must not overwrite the open
    // entry.
    NotifyCellsChanged(0, 0, 0, 0, CHANGED_SEND);
    Settle();
    EXPECT_FALSE(Editor().hasFocus());
    Main().SheetWindow()->setFocus();
    // The digit joins the 12 left open; a new entry would give 3 instead.
    Type("3\n");
    EXPECT_EQ(Cells(), "123");
}

}  // namespace
}  // namespace zp::test
