/*
 * Checks the texts and states that single cells give out. A test sheet parses most entries into
 * cells, while a few cells are built directly so that a format or a number goes in as it is. The
 * tests share no state.
 */
#include "engine/sheet/cell.h"

#include <limits>

#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

// The leading quote makes "12 a text, where 1.23456789 becomes a number; a lone minus is a
// constant without a value. Text that isn't empty spills even when 8 characters would hold it.
TEST(Cell, EachKindShowsAndReentersItsContent) {
    const struct {
        const char* entry;
        const char* kindName;
        const char* shown;  // in 8 characters
        const char* painted;
        const char* source;
        const char* valueText;
        bool spills;
    } kCases[] = {
        {"\"12", "Text", "12      ", "12", "\"12", "\"12", true},
        {"\"", "Text", "        ", "", "\"", "\"", false},
        {"a long text", "Text", "a long t", "a long text", "a long text", "a long text", true},
        {"1.23456789", "Constant", " 1.23457", " 1.23457", "1.23456789", "1.23456789", false},
        {"-", "Constant", "       -", "-", "N/A", "N/A", false},
        {"=2*3", "Constant formula", "       6", " 6", "=2*3", "6", false},
        {"=#b1/0", "Formula", "   ERROR", "ERROR", "=#B1/0", "ERROR", false},
        {"=initrand(1)", "Procedure", "=INITRAN", "=INITRAND(1)", "=INITRAND(1)", "=INITRAND(1)", true},
        {"=put(a1,1)", "Procedure", "   ERROR", "ERROR", "=PUT(A1, 1)", "=PUT(A1, 1)", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.entry);
        tTestSheet sheet;
        sheet.Enter("A1", c.entry);
        // Checking a copy shows that Clone carries over kind, content and value.
        const tCellPtr cell = sheet.Cell("A1")->Clone();
        EXPECT_EQ(cell->KindName(), c.kindName);
        EXPECT_EQ(cell->DisplayText(8, false), c.shown);
        EXPECT_EQ(cell->PaintText(false).text, c.painted);
        EXPECT_EQ(cell->SourceText(), c.source);
        EXPECT_EQ(cell->ValueText(), c.valueText);
        EXPECT_EQ(cell->SpillsOver(false), c.spills);
    }
}

TEST(Cell, TextsAreAlignedButRepeatsAndSourceTextsAreNot) {
    const tCellFormat right = tCellFormat{}.With(tTextAlign::Right);
    EXPECT_EQ(tCellText(right, "abcd").DisplayText(7, false), "   abcd");
    // Four letters in a width of 7 leave 3 spaces: centring puts 1 in front and 2 behind.
    EXPECT_EQ(tCellText(right.With(tTextAlign::Centre), "abcd").DisplayText(7, false), " abcd  ");

    tTestSheet sheet;
    sheet.SetRangeFormat(Range("A"), right);
    sheet.Enter("A1", " '-");
    sheet.Enter("A2", "=2*3");
    EXPECT_EQ(sheet.Cell("A1")->DisplayText(3, false), "---");
    EXPECT_EQ(sheet.Source("A1"), "'-");
    // When sources are shown, the right alignment of column A is ignored and the padding goes
    // behind.
    EXPECT_EQ(sheet.Cell("A2")->DisplayText(6, true), "=2*3  ");
    for (const char* address : {"A1", "A2"}) {
        EXPECT_EQ(sheet.Cell(address)->PaintText(true).format.TextAlign(), tTextAlign::Left);
    }
}

TEST(Cell, HoldsNoInfinityOrNaN) {
    for (const double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        // The constructor stores 0 in place of the value and adds CS_ERROR to the state it was
        // given.
        const tCellConstant cell({}, value, CS_EVALUATED);
        EXPECT_EQ(cell.GetState(), CS_EVALUATED | CS_ERROR);
        EXPECT_EQ(cell.Value(), 0);
    }
}

}  // namespace
}  // namespace zp::test
