/*
 * Checks the worksheet as a whole: where cells may lie, how columns move with their formulas,
 * which changes mark the sheet as modified, how numbers survive editing, and how formats, widths
 * and texts are found. Most tests enter cells by address into a new test sheet and read the sheet
 * back. The last tests also watch the messages and change notices that reach a recording host.
 * Cell positions count from 0, while addresses count rows from 1.
 */
#include "engine/sheet/worksheet.h"

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

// An empty sheet and one that uses just A1 both give column 0 and row 0, so the extent alone
// doesn't tell whether there are cells.
tCellPosition Extent(const tWorksheet& sheet) {
    return {sheet.LastUsedColumn(), sheet.LastUsedRow()};
}

TEST(Worksheet, LeavesACellOutsideTheSheetWithTheCaller) {
    tTestSheet sheet;
    tCellPtr cell = std::make_unique<tCellConstant>(tCellFormat{}, 1);
    for (const tCellPosition at : {tCellPosition{600, 0}, {0, 9999}, {-1, 0}, {0, -1}}) {
        // Ownership passes to the sheet when the call succeeds. After a refusal the pointer still
        // holds the cell, which lets the loop offer the same one again.
        EXPECT_FALSE(sheet.PutCell(at.column, at.row, std::move(cell)));
        ASSERT_TRUE(cell);
    }
    EXPECT_TRUE(sheet.PutCell(5, 5, nullptr));
    EXPECT_TRUE(sheet.IsEmpty());
    EXPECT_FALSE(sheet.IsModified());
}

TEST(Worksheet, ExtentFollowsTheCells) {
    tTestSheet sheet;
    // WB9999 is entered twice but taken out once, so replacing a cell must not count it a second
    // time. After that the extent is E70, a corner without a cell: its column comes from E5 and
    // its row from C70.
    for (const char* address : {"B2", "C70", "E5", "WB9999", "WB9999"}) sheet.Enter(address, "1");
    EXPECT_EQ(Extent(sheet), At("WB9999"));
    sheet.TakeCell(kLastColumn, kLastRow);
    EXPECT_EQ(Extent(sheet), At("E70"));
    sheet.DeleteColumn(4);
    EXPECT_EQ(Extent(sheet), At("C70"));
    sheet.DeleteColumn(2);
    EXPECT_EQ(Extent(sheet), At("B2"));
    sheet.PutCell(1, 1, nullptr);
    EXPECT_EQ(Extent(sheet), At("A1"));
}

TEST(Worksheet, FormulasMoveWithTheirColumns) {
    tTestSheet sheet;
    sheet.Enter("C1", "=C2+$C$2");
    ASSERT_TRUE(sheet.InsertColumn(1));
    // The relative C2 follows the formula one column to the right, while $C$2 keeps its address.
    EXPECT_EQ(sheet.Source("D1"), "=D2+$C$2");
    EXPECT_FALSE(sheet.SwapColumns(3));
    EXPECT_FALSE(sheet.SwapColumns(0));
    // This trades column C with its right neighbour D, which brings the formula back to C. The
    // call for D, the last used column, and the one for A, where neither A nor B has a cell, were
    // refused.
    ASSERT_TRUE(sheet.SwapColumns(2));
    EXPECT_EQ(sheet.Source("C1"), "=C2+$C$2");
    ASSERT_TRUE(sheet.DeleteColumn(0));
    EXPECT_EQ(sheet.Source("B1"), "=B2+$C$2");
    EXPECT_FALSE(sheet.Cell("C1"));
}

TEST(Worksheet, InsertColumnPushesNoCellOffTheSheet) {
    tTestSheet sheet;
    sheet.Enter("WB7", "1");
    EXPECT_FALSE(sheet.InsertColumn(0));
    EXPECT_EQ(sheet.Value("WB7"), 1);
    // Once WB7 is gone, the last column has no cell left that an insertion could push out.
    sheet.TakeCell(kLastColumn, 6);
    EXPECT_TRUE(sheet.InsertColumn(0));
}

TEST(Worksheet, IsModifiedByEveryChangeAndNothingElse) {
    const struct {
        const char* action;
        bool modifies;
        // Lambdas without captures convert to this plain pointer, so each action gets the sheet it
        // works on as its argument.
        void (*run)(tTestSheet&);
    } kCases[] = {
        {"insert", true, [](tTestSheet& s) { s.InsertColumn(0); }},
        {"delete", true, [](tTestSheet& s) { s.DeleteColumn(0); }},
        {"row format", true, [](tTestSheet& s) { s.SetRangeFormat(Range("5..6"), {1}); }},
        {"width", true, [](tTestSheet& s) { s.SetColumnWidth(1, 20); }},
        {"state", true, [](tTestSheet& s) { s.SetNumber(1, 0, 0, CS_NOT_AVAILABLE); }},
        {"formula state", true, [](tTestSheet& s) { s.SetFormulaResult(1, 1, 0, CS_ERROR); }},
        {"negative zero", true, [](tTestSheet& s) { s.SetNumber(1, 0, -0.0); }},
        {"negative zero result", true,
         [](tTestSheet& s) { s.SetFormulaResult(1, 1, -0.0, s.GetCell(1, 1)->GetState()); }},
        {"qualifier", true, [](tTestSheet& s) { s.RenameSheetRefs("Other", "New"); }},
        {"clear", true, [](tTestSheet& s) { s.Clear(); }},
        {"same number", false, [](tTestSheet& s) { s.SetNumber(1, 0, 0); }},
        {"same results", false, [](tTestSheet& s) { s.RecalcAll(); }},
        {"same name", false, [](tTestSheet& s) { s.Rename("SHEET1"); }},
    };
    for (const auto& c : kCases) {
        tTestSheet sheet;
        sheet.Enter("B1", "0");
        sheet.Enter("B2", "=Other!B1");
        // Entering the two cells has marked the sheet, and the actions that change nothing need a
        // clear mark to start from. Zero and negative zero compare equal, so the sheet has to look
        // at the sign as well to notice those two cases.
        sheet.SetModified(false);
        c.run(sheet);
        EXPECT_EQ(sheet.IsModified(), c.modifies) << c.action;
    }
}

// Whatever finite double a cell holds, its edit text entered again is a number, typed plain or as a formula.
TEST(Worksheet, EditingANumberKeepsANumber) {
    tRecordingHost host;
    tTestSheet sheet;
    std::vector<double> values = {1.5e308, -1.7976931348623157e308, 2.3e-308, 1e-310, 5e-324, 17e307};
    std::mt19937_64 random(7);
    for (int i = 0; i < 300; ++i) {
        // Random bit patterns spread evenly over the exponents, so tiny and huge numbers turn up
        // as often as common ones. Patterns for infinities and NaNs are left out, as no cell holds
        // them.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const double value : values) {
        sheet.SetNumber(0, 0, value);
        const std::string text = sheet.CellEditText(0, 0);
        EXPECT_EQ(sheet.Enter("A1", text).kind, tEntryKind::Constant) << text;
        // The ratio makes the tolerance relative, as the values span more than 600 powers of ten.
        // At 5e-324 the neighbouring doubles are 0 and 1e-323, with ratios 0 and 2, so that value
        // must come back exactly.
        EXPECT_NEAR(sheet.Value("A1") / value, 1, 1e-14) << text;
        EXPECT_NE(sheet.Enter("A2", "=" + text).kind, tEntryKind::Refused) << text;
        EXPECT_EQ(sheet.Value("A2"), sheet.Value("A1")) << text;
    }
    // Inside a formula, a number too large for a double or one that would shrink to 0 is refused
    // with a message. Typed plain, 1e309 is simply kept as text.
    EXPECT_EQ(sheet.Enter("A3", "=1.8e308").kind, tEntryKind::Refused);
    EXPECT_EQ(sheet.Enter("A3", "=1e-400").kind, tEntryKind::Refused);
    EXPECT_THAT(host.errors,
                testing::Each("Invalid number constant (must be in Range 5.0e-324 to 1.7e308)."));
    // Two messages in total also show that none of the values in the loop above raised one.
    EXPECT_EQ(host.errors.size(), 2U);
    EXPECT_EQ(sheet.Enter("A3", "1e309").kind, tEntryKind::Text);

    // A negative zero keeps its sign, which atan2 and a division by an underflow still see.
    sheet.SetNumber(0, 0, -0.0);
    EXPECT_EQ(sheet.CellText(0, 0, false), " 0");
    EXPECT_EQ(sheet.Enter("A2", sheet.CellEditText(0, 0)).kind, tEntryKind::Constant);
    // Comparing with 0 would also pass for a positive zero, so the sign bit is checked.
    EXPECT_TRUE(std::signbit(sheet.Value("A2"))) << sheet.CellEditText(0, 0);
}

TEST(Worksheet, FormatComesFromTheCellThenTheRunsThenTheColumn) {
    tTestSheet sheet;
    const auto formatAt = [&](const char* address) {
        return sheet.CellFormat(At(address).column, At(address).row).word;
    };
    sheet.Enter("A3", "1");
    sheet.SetRangeFormat(Range("A"), {1});
    // Runs that overlap are resolved by age, so A4 takes 3 from the later run. A run of the column
    // also goes before a run of rows: A4 keeps 3 although rows 3 to 9 are set to 4 afterwards, and
    // A8, which no column run covers, gets 4.
    sheet.SetRangeFormat(Range("A1..A5"), {2});
    sheet.SetRangeFormat(Range("A4..A7"), {3});
    sheet.SetRangeFormat(Range("3..9"), {4});
    // A2 has no cell, and setting this one place leaves no format behind: the lookup still gives
    // 2.
    sheet.SetRangeFormat(Range("A2"), {5});
    for (const auto& [address, word] :
         {std::pair{"A2", 2}, {"A3", 4}, {"A4", 3}, {"A8", 4}, {"A10", 1}, {"B9", 4}, {"B10", 0x46}}) {
        EXPECT_EQ(formatAt(address), word) << address;
    }

    // The same range as the first run, set again, must now win over the younger run from A4 to A7.
    sheet.SetRangeFormat(Range("A1..A5"), {6});
    EXPECT_EQ(formatAt("A4"), 6);
    // A format for the whole column overrides its earlier runs and also reaches the cell in A3.
    sheet.SetRangeFormat(Range("A"), {7});
    EXPECT_EQ(formatAt("A1"), 7);
    EXPECT_EQ(formatAt("A3"), 7);
}

TEST(Worksheet, ConvertingKeepsTheValueAndTheState) {
    tTestSheet sheet;
    sheet.Enter("A1", "=2*3");
    sheet.Enter("A2", "=B1");
    EXPECT_TRUE(sheet.ConvertToConstant(0, 0) && sheet.ConvertToConstant(0, 1));
    // A1 is already a constant, so there is nothing left to convert.
    EXPECT_FALSE(sheet.ConvertToConstant(0, 0));
    EXPECT_EQ(sheet.Source("A1"), "6");
    EXPECT_EQ(sheet.State("A2"), CS_NOT_AVAILABLE);
}

TEST(Worksheet, ExportedTextRunsOnIntoEmptyCells) {
    tTestSheet sheet;
    sheet.SetColumnWidth(1, 3);
    sheet.Enter("A1", "0123456789abc");
    sheet.Enter("A2", "'*");
    sheet.Enter("A3", "123456");
    // Column A shows the first 8 of the 13 characters, B the next 3 and C the last 2, padded to
    // its width. The number in A3 doesn't run on, so B3 gives blanks.
    EXPECT_EQ(sheet.CellText(1, 0, true), "89a");
    EXPECT_EQ(sheet.CellText(2, 0, true), "bc      ");
    EXPECT_EQ(sheet.CellText(3, 0, true), "        ");
    EXPECT_EQ(sheet.CellText(1, 0, false), "");
    EXPECT_EQ(sheet.CellText(2, 1, true), "********");
    EXPECT_EQ(sheet.CellText(1, 2, true), "   ");
}

TEST(Worksheet, AutoFitOnlyWidens) {
    tTestSheet sheet;
    sheet.Enter("A1", "short");
    EXPECT_FALSE(sheet.AutoFitColumn(0));
    sheet.Enter("A200", "twelve chars");
    // The longest text counts even when it stands far down the column. The first call returned
    // false because 5 characters already fit.
    EXPECT_TRUE(sheet.AutoFitColumn(0));
    EXPECT_EQ(sheet.ColumnWidth(0), 12);
}

TEST(Worksheet, FindsTheRowsThatTwoColumnsShare) {
    tTestSheet sheet;
    EXPECT_EQ(sheet.FindColumnPair(0), (tColumnPair{0, 1, {0, 63}}));
    for (const char* address : {"B3", "B100", "E5", "E200", "F300", "F301"}) sheet.Enter(address, "1");
    // B uses rows 2 to 99 and E rows 4 to 199, counted from 0, so they share 4 to 99. Rows of B
    // and F don't overlap, and the range then runs from 0 to the last row of the two, 300.
    EXPECT_EQ(sheet.FindColumnPair(-1), (tColumnPair{1, 4, {4, 99}}));
    EXPECT_EQ(sheet.FindColumnPair(0, 5), (tColumnPair{1, 5, {0, 300}}));
}

TEST(Worksheet, RenamingReachesEverySheetAndReportsAFormulaThatCannotFollow) {
    tRecordingHost host;
    tTestBook book;
    // The formula has 21 references and 210 characters. With a name of 40 letters it would grow to
    // 924, so it keeps the old name and is reported, while the renaming itself still succeeds.
    std::string crowded = "=SHEET2.A1";
    for (int i = 0; i < 20; ++i) crowded += "+SHEET2.A1";
    book.Sheet().Enter("A1", "=Sheet2!A1");
    book.Sheet().Enter("A2", crowded);

    const std::string name(40, 'N');
    EXPECT_TRUE(book.Sheet(1).Rename(name));
    EXPECT_EQ(book.Sheet().Source("A1"), "=" + name + ".A1");
    EXPECT_EQ(book.Sheet().Source("A2"), crowded);
    EXPECT_THAT(host.log, testing::ElementsAre(testing::StartsWith("Sheet1.A2: ")));
}

TEST(ChangedCells, GrowIntoOneRectangleUntilTheyAreSent) {
    tRecordingHost host;
    // Changes gather in state that outlives a test, so whatever is still waiting is sent and then
    // thrown away.
    NotifyCellsChanged(0, 0, 0, 0, CHANGED_SEND);
    host.changes.clear();

    NotifyCellsChanged(2, 3, 2, 3, 0);
    NotifyCellsChanged(1, 5, 4, 5, CHANGED_SEND);
    NotifyCellsChanged(9, 9, 9, 9, CHANGED_SPILL);
    // CHANGED_RESTART drops the waiting cell at 9, 9, which would otherwise stretch the rectangle
    // to 9. The first two calls were joined into columns 1 to 4 and rows 3 to 5.
    NotifyCellsChanged(7, 7, 8, 8, CHANGED_RESTART | CHANGED_SEND);
    EXPECT_THAT(host.changes,
                testing::ElementsAre(tChangedRange{1, 3, 4, 5, 3}, tChangedRange{7, 7, 8, 8, 7}));
}

}  // namespace
}  // namespace zp::test
