/*
 * Drives a tSheetView over a small sheet and compares the cursor, the scroll origin, the selection
 * and the hit cells with expected addresses. The cursor and the origin are kept in the sheet's own
 * view state: Place() writes them there, and the view reaches the same sheet through the function
 * it was given. That is how one fixture can run many cases in a row.
 */
#include "shell/sheet/sheet_view.h"

#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

using enum tNavigation;

// Shows four and a half columns and ten and a half rows of a sheet that is used up to F20.
class SheetViewTest : public testing::Test {
protected:
    SheetViewTest() {
        view.SetGridSize(360, 210);
        sheet.Enter("F20", "1");
    }

    void Place(const char* cursor, const char* origin) {
        // Fields of the view state that are not named here take their defaults, so nothing that an
        // earlier case left in them carries over.
        sheet.View() = {.current = At(cursor), .scrollOrigin = At(origin)};
    }

    // Must stay declared before the view, whose function refers to it: members are built in this
    // order and destroyed in the reverse one.
    tTestSheet sheet;
    // With 10 by 20 pixels for a character, 360 / 80 gives 4.5 columns of eight characters, and
    // 210 / 20 gives 10.5 rows.
    tSheetView view{[this]() -> tWorksheet& { return sheet; }, {10, 20}, [] {}};
};

// A half-shown last column counts as in sight: stepping to E1 leaves the origin at A1, and only F1
// shifts it to B1. The far flag makes Right move by four columns and PageUp by 100 rows, and the
// origin moves along.
TEST_F(SheetViewTest, KeysMoveTheCursorAndKeepItInSight) {
    constexpr struct {
        const char *cursor, *origin;
        tNavigation key;
        bool far;
        const char *newCursor, *newOrigin;
    } kCases[] = {
        {"A1", "A1", Left, false, "A1", "A1"},        {"D1", "A1", Right, false, "E1", "A1"},
        {"E1", "A1", Right, false, "F1", "B1"},       {"C1", "A1", Right, true, "G1", "E1"},
        {"A10", "A1", Down, false, "A11", "A1"},      {"A11", "A1", Down, false, "A12", "A2"},
        {"A5", "A1", PageDown, false, "A15", "A11"},  {"A9950", "A9950", PageDown, true, "A9999", "A9993"},
        {"A150", "A148", PageUp, true, "A50", "A48"}, {"E5", "K1", Left, false, "D5", "C1"},
        {"C5", "A1", Home, false, "A5", "A1"},        {"A5", "A1", Home, false, "A1", "A1"},
        {"C5", "A1", End, false, "F5", "D1"},         {"F5", "D1", End, false, "F20", "D16"},
        {"WB1", "VY1", Right, false, "WB1", "VY1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.cursor) + " to " + c.newCursor);
        Place(c.cursor, c.origin);
        view.Navigate(c.key, false, c.far);
        EXPECT_EQ(FormatCellAddress(view.Current().column, view.Current().row), c.newCursor);
        EXPECT_EQ(FormatCellAddress(view.Origin().column, view.Origin().row), c.newOrigin);
    }
}

TEST_F(SheetViewTest, ASelectionGrowsFromItsAnchorUntilAPlainKeyEndsIt) {
    Place("C3", "A1");
    for (const tNavigation key : {Right, Right, Up}) view.Navigate(key, true, false);
    EXPECT_EQ(FormatAddress(view.Selection()), "C2..E3");
    // The anchor is still C3 while the moving corner goes from E2 to A2, so the range flips to the
    // other side of column C.
    view.Navigate(Home, true, false);
    EXPECT_EQ(FormatAddress(view.Selection()), "A2..C3");

    view.SelectUsedRange();
    EXPECT_EQ(FormatAddress(view.Selection()), "A1..F20");

    view.Navigate(Down, false, false);
    EXPECT_FALSE(view.HasSelection());
    // SelectUsedRange() put the cursor on A1; had it stayed on A2, where Home left it, Down would
    // give A3.
    EXPECT_EQ(view.Current(), At("A2"));
}

TEST_F(SheetViewTest, EnterRunsThroughASelectionColumnByColumn) {
    Place("B2", "A1");
    view.ExtendSelection(1, 1);
    // From B2 the run goes down column B, on to the top of column C, and from the last cell, C3,
    // back to the first.
    for (const char* cell : {"B3", "C2", "C3", "B2"}) {
        view.NextCell();
        EXPECT_EQ(view.Current(), At(cell)) << cell;
    }
}

TEST_F(SheetViewTest, HitsStopOneCellBeyondTheEdges) {
    Place("C5", "C5");
    // Column C is now 30 pixels wide, so x = 29 is its last pixel and x = 30 the first of column
    // D.
    sheet.SetColumnWidth(2, 3);
    EXPECT_EQ(view.HitTest(29, 19), At("C5"));
    EXPECT_EQ(view.HitTest(30, 20), At("D6"));
    EXPECT_EQ(view.HitTest(-500, -500), At("B4"));
    // After C, the remaining 330 pixels hold D to G and a strip of H, so one cell beyond is I; row
    // 15 is half shown, so one beyond is 16.
    EXPECT_EQ(view.HitTest(5000, 5000), At("I16"));
}

}  // namespace
}  // namespace zp::test
