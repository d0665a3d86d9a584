/*
 * Checks transposing, copying and sorting of blocks by comparing the whole sheet before and after.
 * Fill lays out a table of entries, an operation runs on it, and Contents reads the edit texts
 * back as a table of the same shape. The recording host collects the errors and change notices
 * that the operations send.
 */
#include "engine/sheet/range_operations.h"

#include <gmock/gmock.h>

#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

using test::Range;
using tRows = std::vector<std::vector<std::string>>;

class RangeOperations : public testing::Test {
protected:
    // From A1 on; an empty entry leaves its place without a cell.
    void Fill(const tRows& rows) {
        sheet.Clear();
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                if (!rows[row][column].empty()) sheet.ParseInput(column, row, rows[row][column]);
            }
        }
    }

    // Rows and columns run to the last used ones, so a missing cell inside that extent reads as an
    // empty string.
    tRows Contents() const {
        tRows rows(sheet.LastUsedRow() + 1);
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column <= sheet.LastUsedColumn(); ++column) {
                rows[row].emplace_back(Trim(sheet.CellEditText(column, row)));
            }
        }
        return rows;
    }

    test::tRecordingHost host;
    test::tTestSheet sheet;
};

TEST_F(RangeOperations, TransposingTradesPlacesWithTheMirroredArea) {
    // The blocks mirror each other across the diagonal from B1, so both calls trade the same
    // cells: r in D1 changes places with u in B3, and w in D3 stays.
    for (const char* block : {"B1..D2", "B1..C3"}) {
        Fill({{"no", "p", "q", "r"}, {"", "s", "", "t"}, {"", "u", "v", "w"}});
        EXPECT_TRUE(TransposeRange(Range(block), sheet));
        EXPECT_EQ(Contents(), tRows({{"no", "p", "s", "u"}, {"", "q", "", "v"}, {"", "r", "t", "w"}}))
            << block;
        EXPECT_THAT(host.changes.back(), testing::FieldsAre(1, 0, 3, 2, testing::_));
    }
}

TEST_F(RangeOperations, TransposingRefusesOnlyWhenACellWouldBeLost) {
    // There is one number more than there are columns. Row 601 would need a column past WB, so
    // nothing moves; the empty rows up to 700 don't matter.
    sheet.EnterColumn("A1", std::vector<double>(kColumnCount + 1, 7));
    EXPECT_FALSE(TransposeRange(Range("A1..A700"), sheet));
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(sheet.LastUsedColumn(), 0);

    sheet.TakeCell(0, kColumnCount);
    EXPECT_TRUE(TransposeRange(Range("A1..A700"), sheet));
    EXPECT_EQ(sheet.Value("WB1"), 7);
    EXPECT_EQ(sheet.LastUsedRow(), 0);
}

TEST_F(RangeOperations, CopyingClipsTheRangeAndClearsNothing) {
    test::tTestSheet source;
    source.Enter("A1", "5");
    source.Enter("B2", "=A1+$A$1");
    Fill({{"p", "q", "r"}});
    tCellAddress range = tCellAddress::All();
    CopyRange(nullptr, range, 0, 1, sheet);
    CopyRange(&source, range, 0, 1, sheet);
    // The missing B2 of the source leaves r in place, and the copied formula moves from B2 to C2,
    // which turns A1 into B1 but keeps $A$1.
    EXPECT_EQ(Contents(), tRows({{"p", "5", "r"}, {"", "", "=B1+$A$1"}}));
    EXPECT_THAT(range, testing::FieldsAre(testing::_, 0, 0, 1, 1, testing::_, testing::_));
}

TEST_F(RangeOperations, SortingOrdersTheKindsWithMissingCellsFirstBothWays) {
    Fill({{"Pear"}, {"=1/0"}, {"10"}, {""}, {"'-"}, {"apple"}, {"=1+1"}});
    EXPECT_TRUE(SortRange({Range("A1..A7"), {{0, true}}}, sheet));
    // Formulas sort by value, so =1+1 comes before 10, with errors after the numbers and texts
    // last. Apple before Pear shows that case is ignored.
    EXPECT_EQ(Contents(), tRows({{""}, {"=1+1"}, {"10"}, {"=1/0"}, {"'-"}, {"apple"}, {"Pear"}}));
    EXPECT_TRUE(SortRange({Range("A1..A7"), {{0, false}}}, sheet));
    EXPECT_EQ(Contents(), tRows({{""}, {"Pear"}, {"apple"}, {"'-"}, {"=1/0"}, {"10"}, {"=1+1"}}));

    sheet.SetModified(false);
    EXPECT_FALSE(SortRange({Range("A1..A7"), {{0, false}}}, sheet));
    EXPECT_FALSE(sheet.IsModified());
}

TEST_F(RangeOperations, LaterKeysBreakTiesAndAKeyOutsideTheBlockStaysPut) {
    Fill({{"y", "p", "1"}, {"X", "q", "1"}, {"x", "r", "2"}, {"x", "s", "1"}});
    EXPECT_TRUE(SortRange({Range("A1..B4"), {{0, true}, {2, false}}}, sheet));
    // Column C breaks the tie among the three x rows, largest first, so r with 2 leads. X q and x
    // s tie on both keys and keep their order. Column C itself lies outside the block and doesn't
    // move.
    EXPECT_EQ(Contents(), tRows({{"x", "r", "1"}, {"X", "q", "1"}, {"x", "s", "2"}, {"y", "p", "1"}}));
}

}  // namespace
}  // namespace zp
