/*
 * Drives the worksheet commands as a user does, by choosing a command or pressing keys, and
 * compares what the sheet then holds. A whole sheet is written as one string, with blanks between
 * columns, slashes between rows and a dot for a cell that has nothing to show. Cells() reads back
 * the contents with formulas as typed, ValuesOf() the numbers they come to. Where a command opens
 * a dialog, the answer is queued with modal.Then before the command is chosen, and refusals
 * collect in modal.messages. The fill test works without the window, on a bare worksheet and a
 * recording host.
 */
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

#include "shell/sheet/cell_edits.h"
#include "shell/sheet/sheet_clipboard.h"
#include "tests/support/recording_host.h"
#include "tests/support/shell/worksheet_test.h"

namespace zp::test {
namespace {

using enum tCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using SheetCommandsTest = tWorksheetTest;

// Deleting A1..B2 with the rows pulled up moves only columns A and B, so 7 8 rises beside the 3
// that stays: 7 8 3/. . 6/. . 9. Two cases must change nothing: filling down a block of one row,
// and swapping rows from the last used one.
TEST_F(SheetCommandsTest, RearrangeTheCells) {
    constexpr const char* kNine = "1 2 3/4 5 6/7 8 9";
    constexpr struct {
        const char *before, *from, *to;
        tCommand command;
        const char* choice;
        const char* after;
    } kCases[] = {
        {kNine, "B1", "C2", ClearContents, nullptr, "1 . ./4 . ./7 8 9"},
        {"1 ./2 3", "A1", "B3", FillDown, nullptr, "1/1/1"},
        {kNine, "A1", "A3", FillUp, nullptr, "7 2 3/7 5 6/7 8 9"},
        {"1 =A1+1", "B1", "D1", FillRight, nullptr, "1 =A1+1 =B1+1 =C1+1"},
        {kNine, "A2", "C2", FillLeft, nullptr, "1 2 3/6 6 6/7 8 9"},
        {kNine, "A1", "C1", FillDown, nullptr, kNine},
        {kNine, "A1", "B2", Delete, "Pull rows up", "7 8 3/. . 6/. . 9"},
        {kNine, "A2", "B2", Delete, "Pull columns left", "1 2 3/6 . ./7 8 9"},
        {kNine, "B3", "B3", Delete, "Delete complete rows", "1 2 3/4 5 6"},
        {kNine, "B1", "B1", Delete, "Delete complete columns", "1 3/4 6/7 9"},
        {"1 2/3 4", "B1", "B2", InsertCells, "Push rows down", "1 ./3 ./. 2/. 4"},
        {"1 2/3 4", "A2", "B2", InsertCells, "Push columns right", "1 2 . ./. . 3 4"},
        {"1 2/3 4", "B2", "B2", InsertRow, nullptr, "1 2/. ./3 4"},
        {"1 2/3 4", "B2", "B2", InsertColumn, nullptr, "1 . 2/3 . 4"},
        {"1 2/3 .", "A1", "A1", SwapRows, nullptr, "3 ./1 2"},
        {"1 2/3 4", "A2", "A2", SwapRows, nullptr, "1 2/3 4"},
        {"1 2/3 4", "A1", "A1", SwapColumns, nullptr, "2 1/4 3"},
        {"1 2 3", "A1", "E4", Transpose, nullptr, "1/2/3"},
        {"2 =A1*3", "A1", "B1", Convert, nullptr, "2 6"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.after);
        Sheet().Clear();
        EnterCells(Sheet(), c.before);
        Select(c.from, c.to);
        // Queued first, because the dialog has to be answered while Choose is still running.
        if (c.choice) modal.Then(Confirms({c.choice}));
        Choose(c.command);
        EXPECT_EQ(Cells(), c.after);
    }
    // Checked once for the whole table: no case may bring up a message, not even those that leave
    // the sheet as it was.
    EXPECT_THAT(modal.messages, ElementsAre());
}

// The values of the used range, to six digits.
std::string ValuesOf(const tWorksheet& sheet) {
    std::string text;
    for (int row = 0; row <= sheet.LastUsedRow(); ++row) {
        for (int column = 0; column <= sheet.LastUsedColumn(); ++column) {
            // The very first cell gets no separator, a later cell in a row gets a blank, and the
            // first cell of a later row a slash.
            text += column > 0 ? " " : row > 0 ? "/" : "";
            // A cell without a value becomes a dot, so that gaps keep their place in the string.
            const auto value = sheet.GetValue(column, row);
            text += value ? QString::number(*value, 'g', 6).toStdString() : ".";
        }
    }
    return text;
}

// Each command gives a formula that it moves or copies the value of its new place, not of the old one.
TEST_F(SheetCommandsTest, MovedFormulasShowTheValuesOfTheirNewPlaces) {
    // sin(1)*2+1 = 2.68294, sin(2)*2+1 = 2.81859, sin(3)*2+1 = 1.28224, sin(1)*2+2 = 3.68294
    constexpr struct {
        const char *before, *from, *to;
        tCommand command;
        // Has three states: nullptr queues no answer, an empty string confirms the dialog without
        // picking anything, as the Sort case does, and other text names the option to pick.
        const char* choice;
        // A relative reference moves with its formula: =A2*10, pulled up from B2 to B1, reads A1
        // and shows 1*10 = 10.
        const char* values;
    } kCases[] = {
        {"=sin(row)*2+col", "A1", "A3", FillDown, nullptr, "2.68294/2.81859/1.28224"},
        {"=row*10", "A1", "A5", FillDown, nullptr, "10/20/30/40/50"},
        {"=sin(row)*2+col", "A1", "C1", FillRight, nullptr, "2.68294 3.68294 4.68294"},
        {"././=row", "A1", "A3", FillUp, nullptr, "1/2/3"},
        {". . =col", "A1", "C1", FillLeft, nullptr, "1 2 3"},
        {"=row", "A1", "A1", InsertRow, nullptr, "./2"},
        {"=row", "A1", "A1", InsertCells, "Push rows down", "./2"},
        {"=col", "A1", "A1", InsertColumn, nullptr, ". 2"},
        {"1/=row", "A1", "A1", Delete, "Pull rows up", "1"},
        {"1 ./2 =A2*10/3 .", "B1", "B1", Delete, "Pull rows up", "1 10/2 ./3 ."},
        {"1 =col", "A1", "A1", Delete, "Delete complete columns", "1"},
        {"=row/=row*10", "A1", "A1", SwapRows, nullptr, "10/2"},
        {"=col =col*10", "A1", "A1", SwapColumns, nullptr, "10 2"},
        {"=row =col", "A1", "B1", Transpose, nullptr, "1/1"},
        {"2 =row/1 =row", "A1", "B2", Sort, "", "1 1/2 2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.before + std::string(" ") + c.from);
        Sheet().Clear();
        EnterCells(Sheet(), c.before);
        Select(c.from, c.to);
        if (c.choice)
            modal.Then(Confirms(*c.choice ? std::vector<std::string>{c.choice} : std::vector<std::string>{}));
        Choose(c.command);
        EXPECT_EQ(ValuesOf(Sheet()), c.values);
    }

    // Copying goes through the clipboard instead of a selected block: =row*10 shows 10 in A1 and
    // 30 in A3, with the untouched A2 between them as a dot.
    Sheet().Clear();
    EnterCells(Sheet(), "=row*10");
    Click("A1");
    Choose(Copy);
    Click("A3");
    Choose(Paste);
    EXPECT_EQ(ValuesOf(Sheet()), "10/./30");
    EXPECT_THAT(modal.messages, ElementsAre());
}

// Moved formulas that read one another further on show, after the command, what a recalculation of all that
// is repeated until nothing changes gives them.
TEST_F(SheetCommandsTest, MovedFormulasThatReadOneAnotherAgree) {
    // In the Sort case the row that starts with 2 goes from row 1 to row 3, where its =B2+row
    // becomes =B4+row, 1000+3 = 1003. The row that starts with 1 stays in row 2, and its =B3+row
    // must see that new value: 1003+2 = 1005. Evaluating B2 before B3 and stopping there would
    // show a stale sum.
    constexpr struct {
        const char *before, *from, *to;
        tCommand command;
        const char* choice;
        const char* values;  // counted by hand, or empty
    } kCases[] = {
        {"=B1*10 =col*row", "A1", "A1", InsertColumn, nullptr, ". 30 3"},
        {"=A2/=row", "A1", "A1", InsertRow, nullptr, "./3/3"},
        {"=sum(B1)*10 =col*row", "A1", "A1", InsertColumn, nullptr, ". 30 3"},
        {"=row/=A1*10/=A2+1", "A1", "A1", InsertRow, nullptr, "./2/20/21"},
        {"=A2+1/=A3+1/=row", "A1", "A1", InsertRow, nullptr, "./6/5/4"},
        {"=A2+1/=A3+1/=row", "A1", "A1", InsertCells, "Push rows down", "./6/5/4"},
        {"=B1 =C1 =col", "A1", "A1", InsertCells, "Push columns right", ". 4 4 4"},
        {"1/=A3/=row*10", "A1", "A1", Delete, "Pull rows up", "20/20"},
        {"1 =C1+col =col*10", "A1", "A1", Delete, "Delete complete columns", "21 20"},
        {". =$C$1*10 =row*7/. . ./=col*10+row . 1", "A1", "C3", Transpose, nullptr, ". . 31/310 . ./21 . 1"},
        {"2 =B2+row/1 =B3+row/0 =row*100/9 1000", "A1", "B3", Sort, "", "0 100/1 1005/2 1003/9 1000"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.before + std::string(" ") + c.from);
        Sheet().Clear();
        EnterCells(Sheet(), c.before);
        // Some formulas read cells that are entered after them, so the sheet is recalculated
        // before the command and does not start from values left over from the entry.
        Sheet().RecalcAll();
        Select(c.from, c.to);
        if (c.choice)
            modal.Then(Confirms(*c.choice ? std::vector<std::string>{c.choice} : std::vector<std::string>{}));
        Choose(c.command);
        // Taken before the recalculations below, since it is the command's own result that has to
        // be right.
        const std::string shown = ValuesOf(Sheet());
        if (*c.values) {
            EXPECT_EQ(shown, c.values);
        }
        // Four passes are enough to settle these cases, as no chain in them is longer than three
        // formulas.
        for (int i = 0; i < 4; ++i) Sheet().RecalcAll();
        EXPECT_EQ(shown, ValuesOf(Sheet()));
    }
}

// Formulas that read one another in a loop never agree; the evaluation of them ends all the same, after one
// pass more than there are formulas that read further on, however many others have moved with them.
TEST_F(SheetCommandsTest, MovedFormulasInALoopAreEvaluatedAFewTimes) {
    for (const int others : {0, 40}) {
        Sheet().Clear();
        // A1 is evaluated while A2 is still empty and gives 1, then A2 gives 2. No recalculation
        // follows here, because it would shift these starting values and with them the 5 and 6
        // expected below.
        EnterCells(Sheet(), "=#A2+1 =col/=#A1+1");
        // A chain down column C that reads upwards: row k holds k (k + 1) - 2 after the move.
        for (int row = 0; row < others; ++row)
            Sheet().ParseInput(2, row, row == 0 ? "=row*2" : "=row*2+#C" + std::to_string(row));
        Click("A1");
        Choose(InsertRow);
        // Only A2 reads further on, so two passes: 1 2, then 3 4, 5 6.
        EXPECT_EQ(Sheet().GetValue(0, 1), 5) << others;
        EXPECT_EQ(Sheet().GetValue(0, 2), 6) << others;
        EXPECT_EQ(Sheet().GetValue(1, 1), 2) << others;
        // The last formula of the chain is now in row k = 41, at index 40, and holds 41*42-2 =
        // 1720. It gets there only if the rows are evaluated from the top down, since each reads
        // the one above.
        if (others > 0) {
            EXPECT_EQ(Sheet().GetValue(2, others), (others + 1) * (others + 2) - 2) << "settled in one pass";
        }
    }
}

// With recalculation after each entry on, an edit that moves cells brings up to date the formulas that read
// the places it changed, and the moved formulas agree with one another.
TEST_F(SheetCommandsTest, WithAutomaticRecalculationMovingCellsUpdatesTheirReaders) {
    // A formula that stays where it is keeps the address it reads. With =A3 in A1, inserting a row
    // at A2 brings the 1 into A3, so A1 shows 1; deleting A2 leaves A3 empty, so A1 shows no
    // value.
    constexpr struct {
        const char *before, *from, *to;
        tCommand command;
        const char* choice;
        const char* values;  // counted by hand
    } kCases[] = {
        {"3 =A1*10/1/2", "A1", "A3", Sort, "", "1 10/2 ./3 ."},
        {"1/2/=A1+A2*10", "A1", "A1", SwapRows, nullptr, "2/1/12"},
        {"=A3/1/2", "A2", "A2", InsertRow, nullptr, "1/./1/2"},
        {"=A3/1/2", "A2", "A2", Delete, "Pull rows up", "./2"},
        {"=B1*10 =col*row", "A1", "A1", InsertColumn, nullptr, ". 30 3"},
    };
    tSheetOptions options = Sheet().Options();
    options.flags |= SO_AUTORECALC;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.before + std::string(" ") + c.from);
        Sheet().Clear();
        // Set after Clear in each round, so the flag is on for the entries and the command
        // whatever clearing does to the options.
        Sheet().SetOptions(options);
        EnterCells(Sheet(), c.before);
        Sheet().RecalcAll();
        Select(c.from, c.to);
        if (c.choice)
            modal.Then(Confirms(*c.choice ? std::vector<std::string>{c.choice} : std::vector<std::string>{}));
        Choose(c.command);
        EXPECT_EQ(ValuesOf(Sheet()), c.values);
    }
}

// An edit that moves a procedure does not run it again: its table stays as it was made.
TEST_F(SheetCommandsTest, MovingAProcedureDoesNotRunIt) {
    for (const tCommand command : {InsertRow, InsertColumn}) {
        Sheet().Clear();
        EnterCells(Sheet(), "5 =put(C2,A1) =row/. . 0");
        // Here the procedure does run and puts the 5 of A1 into C2, as the next line confirms.
        Sheet().RecalcAll();
        EXPECT_EQ(Sheet().GetValue(2, 1), 5);
        // Makes a second run visible: put would now write 7 where the 5 stands.
        Sheet().SetNumber(0, 0, 7);
        Click("A1");
        Choose(command);
        const bool down = command == InsertRow;
        // The table cell C2 has moved to C3 with the new row, or to D2 with the new column, and
        // must still hold 5. The =row of C1 is now in C2 or D1 and shows 2 or 1.
        EXPECT_EQ(Sheet().GetValue(down ? 2 : 3, down ? 2 : 1), 5);
        EXPECT_EQ(Sheet().GetValue(down ? 2 : 3, down ? 1 : 0), down ? 2 : 1)
            << "the formula beside it moved";
    }
}

TEST(LongCommands, FillingShowsItsProgressAndStopsAtCtrlBreak) {
    tRecordingHost host;
    tWorksheet sheet(nullptr, "Sheet1");
    // Gives the fill a source in each row, so that it has the whole sheet to cover and is still at
    // work when the break comes.
    for (int row = 0; row < kRowCount; ++row) sheet.ParseInput(0, row, "=row", false);
    bool busyMeanwhile = false;
    bool pressed = true;  // once
    // The poll is the test's only look into the running fill, so the busy state is noted here. The
    // exchange reports the key as pressed on the first poll and as released from then on, which is
    // why just one question is expected.
    host.onPollBreak = [&] {
        busyMeanwhile = host.busy;
        return std::exchange(pressed, false);
    };
    host.answers = {tAnswer::Yes};

    FillCells(sheet, tCellAddress::All(), tOrientation::Horizontal, tFillSource::First);
    EXPECT_THAT(host.questions,
                ElementsAre("Stop filling? The cells filled so far keep their new contents."));
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.statusTexts.front(), "Filling cells...");
    // Row 1 was filled to its last column with =row, hence 1, while column B of the last row is
    // still empty: the fill stopped part of the way and kept what it had done.
    EXPECT_EQ(sheet.GetValue(kLastColumn, 0), 1);
    EXPECT_FALSE(sheet.GetCell(1, kLastRow));
}

TEST_F(SheetCommandsTest, InsertingNeverPushesCellsOffTheSheet) {
    EnterCells(Sheet(), "1 2");
    // The two numbers block both directions: B in the last row stops a push downwards, the last
    // column in row 1 a push to the right. The selection A1..B1 touches both lines.
    Sheet().SetNumber(1, kLastRow, 3);
    Sheet().SetNumber(kLastColumn, 0, 4);
    Select("A1", "B1");
    // Entering the cells has changed the book, so the flag is cleared to show that refused inserts
    // leave it alone.
    Book().SetModified(false);

    Choose(InsertRow);
    Choose(InsertColumn);
    for (const char* choice : {"Push rows down", "Push columns right"}) {
        modal.Then(Confirms({choice}));
        Choose(InsertCells);
    }
    // One message each for InsertRow and InsertColumn, and two for InsertCells, which refuses only
    // after its dialog has been confirmed.
    EXPECT_EQ(modal.messages,
              std::vector<std::string>(4, "Unable to insert: cells would be pushed off the worksheet."));
    EXPECT_FALSE(Book().IsModified());

    // With only A1 selected, column A alone moves down. Its last row is empty, so the same choice
    // now succeeds.
    Click("A1");
    modal.Then(Confirms({"Push rows down"}));
    Choose(InsertCells);
    EXPECT_EQ(Value("A2"), 1);
}

TEST_F(SheetCommandsTest, RefuseWhatMakesNoSense) {
    // Has to come before the entry below, as it needs an empty worksheet.
    Choose(Print);
    EnterCells(Sheet(), "1 2");
    // Nothing is selected, so the commands take the current cell as their range, hence 1 row and 1
    // cell in the messages.
    Choose(Sort);
    Choose(Transpose);
    EXPECT_THAT(modal.messages, ElementsAre("Worksheet is empty: nothing to print!",
                                            "Unable to sort: selected range has only 1 row.",
                                            "Unable to invert: selected range has only 1 cell."));
}

TEST_F(SheetCommandsTest, FormatsStartFromTheCursorsAndReachTheWholeBlock) {
    EnterCells(Sheet(), "1/2");
    const tCellFormat plain = Sheet().CellFormat(0, 0);
    Choose(MoreDecimals);
    // Only A1 has the extra decimal so far. A2 ends up with the same format word, because the
    // block takes over the format of the cursor's cell along with the new alignment.
    Select("A1", "A2");
    Choose(AlignTextCentre);
    EXPECT_EQ(Sheet().CellFormat(0, 1).word, 0x297);
    // The last hex digit goes from 7 to 0 and stops there; taking 9 off the word would have given
    // 0x28E and spoilt the digits above it.
    for (int i = 0; i < 9; ++i) Choose(FewerDecimals);
    EXPECT_EQ(Sheet().CellFormat(0, 1).word, 0x290);
    Choose(ClearFormats);
    EXPECT_EQ(Sheet().CellFormat(0, 1), plain);

    Click("C1");
    modal.Then([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "Display Format of columns C");
        Confirms({"Scientific notation"})(form);
    });
    Choose(FormatColumns);
    // Row index 500 has no contents, which shows that the format belongs to the column and not
    // just to its filled cells.
    EXPECT_EQ(Sheet().CellFormat(2, 500).Style(), tNumberStyle::Scientific);
}

TEST_F(SheetCommandsTest, GoToFollowsOnlyAnAddress) {
    // The order matters: the first address, in small letters, moves the cursor to AB500, and the
    // second must leave it there.
    for (const char* typed : {"ab500", "nowhere"}) {
        modal.Then([typed](tFormDriver form) {
            form.Type("Enter cell address:", typed);
            form.Ok();
        });
        Press("F5");
        EXPECT_EQ(View().Current(), At("AB500"));
    }
}

TEST_F(SheetCommandsTest, ExportAndImportGoByTheFilesName) {
    EnterCells(Sheet(), "1 x/2 y");
    Choose(SelectAll);
    modal.Then(ChoosesFile(directory / "out.csv"));
    Choose(ExportData);
    EXPECT_THAT(ReadFile(directory / "out.csv"), HasSubstr("1,x"));

    // The ending is in mixed case on purpose: it must still be read as comma separated. The cells
    // go in from the current cell, B3, onwards.
    WriteFile(directory / "in.Csv", "5,6\n");
    Click("B3");
    modal.Then(ChoosesFile(directory / "in.Csv"));
    Choose(ImportData);
    EXPECT_EQ(Cells(), "1 x ./2 y ./. 5 6");
}

TEST_F(SheetCommandsTest, TheClipboardServesOtherProgramsAndPrefersTheirDif) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    EnterCells(Sheet(), "1.5 \xB5g");
    Select("A1", "B1");
    Press("Ctrl+X");
    EXPECT_EQ(Cells(), ".");
    EXPECT_EQ(clipboard.text(), "1.5\tµg\n");

    auto* foreign = new QMimeData;
    // The DIF bytes are in another code page than the sheet's: µ is E6 there and B5 in a cell, °
    // is F8 there and B0 in a cell. They have to be fetched before setMimeData replaces the
    // program's own data.
    foreign->setData(kDifMimeType,
                     clipboard.mimeData()->data(kDifMimeType).replace("\xE6g", "\xF8S"));  // from µg to °S
    foreign->setText("text");
    clipboard.setMimeData(foreign);
    Press("Ctrl+V");
    // Now the clipboard holds nothing but text, so the paste falls back to it, with tabs between
    // columns.
    clipboard.setText("7\t8\n");
    Press("Down, Ctrl+V");
    EXPECT_EQ(Cells(), "1.5 \xB0S/7 8");
}

// Other programs get what was copied, whenever they ask, and the program keeps its own cells.
TEST_F(SheetCommandsTest, TheClipboardOffersTheCellsAsTheyWereCopied) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    EnterCells(Sheet(), "2 =A1*3/x .");
    // The selection takes in the empty column C, yet the text below has only two columns: it ends
    // with the used range.
    Select("A1", "C2");
    Press("Ctrl+C");
    // Overwrites A1 after the copy. The clipboard must go on offering 2 and 2*3 = 6, not 5 and 15.
    EnterCells(Sheet(), "5");
    EXPECT_THAT(clipboard.mimeData()->formats(), testing::IsSupersetOf({"text/plain", kDifMimeType}));
    EXPECT_EQ(clipboard.mimeData()->data("text/plain"), "2\t6\nx\t\n");
    EXPECT_THAT(clipboard.mimeData()->data(kDifMimeType).toStdString(), HasSubstr("0,6\r\nV\r\n"));

    Click("A3");
    Press("Ctrl+V");
    EXPECT_EQ(Cells(), "5 =A1*3/x ./2 =A3*3/x .");
}

// Another running copy of the program pastes the cells themselves, formulas and all.
TEST_F(SheetCommandsTest, CellsPassWholeToAnotherCopyOfTheProgram) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    EnterCells(Sheet(), "2 =A1*3");
    Select("A1", "B1");
    Press("Ctrl+C");
    // Both formats are copied out first, because the clipboard's contents are replaced in the
    // loop.
    const QByteArray cells = clipboard.mimeData()->data(kCellsMimeType);
    const QByteArray dif = clipboard.mimeData()->data(kDifMimeType);

    // Only the complete cells are accepted. One byte too few, one too many or none at all makes
    // the paste fall back to the DIF, which carries the value 6 in place of the formula.
    for (const QByteArray& offered : {cells, cells.left(cells.size() - 1), cells + 'x', QByteArray()}) {
        auto* other = new QMimeData;  // as that copy offers them, or with damaged cells
        other->setData(kCellsMimeType, offered);
        other->setData(kDifMimeType, dif);
        clipboard.setMimeData(other);
        Sheet().Clear();
        Click("A2");
        Press("Ctrl+V");
        EXPECT_EQ(Cells(), offered == cells ? ". ./2 =A2*3" : ". ./2 6");
    }
}

TEST_F(SheetCommandsTest, OptionsApplyToOneWorksheetOrToAll) {
    // Kept as a copy, since the last part of the test changes DefaultSheetOptions itself.
    const tSheetOptions defaults = DefaultSheetOptions;
    Choose(InsertPage);
    modal.Then(Confirms({"Display formulae in cells"}));
    Choose(WorksheetOptions);
    tSheetOptions expected = defaults;
    expected.flags |= SO_SHOWFORMULAS;
    EXPECT_EQ(Sheet().Options(), expected);
    EXPECT_EQ(Book().Sheets().At(0)->Options(), defaults);

    // Confirming with this choice carries the current sheet's options over to the defaults and to
    // the first worksheet, which had kept its own until now.
    modal.Then(Confirms({"Default for all worksheets"}));
    Choose(WorksheetOptions);
    EXPECT_EQ(DefaultSheetOptions, expected);
    EXPECT_EQ(Book().Sheets().At(0)->Options(), expected);
}

}  // namespace
}  // namespace zp::test
