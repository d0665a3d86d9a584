/*
 * Checks how a block of cells is divided into printed pages and how the header line is put
 * together. Page ranges are joined into one string, each followed by a blank, so their order is
 * tested too.
 */
#include "shell/sheet/pagination.h"

#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

// At 8 characters a column, a room of 80 by 50 holds ten columns and fifty rows. Pages run down
// before they run across, and a room too small for one cell still takes one.
TEST(Pagination, DividesTheBlockAndSkipsEmptyPages) {
    constexpr std::uint16_t kClip = PF_CLIPROWS | PF_CLIPCOLUMNS;
    const struct {
        std::vector<const char*> cells;
        std::uint16_t flags;
        tPageRoom room;
        const char* pages;
    } kCases[] = {
        {{"A1", "Z200"}, kClip, {80, 50}, "A1..J50 U151..Z200 "},
        {{"C3", "D4"}, kClip, {80, 50}, "C3..D4 "},
        {{"C3", "D4"}, 0, {80, 50}, "A1..D4 "},
        {{"A1", "A3", "C1"}, 0, {16, 2}, "A1..B2 A3..B3 C1..C2 "},
        {{"A1", "B2"}, 0, {3, 0}, "A1 B2 "},
        {{}, kClip, {80, 50}, ""},
    };
    for (const auto& c : kCases) {
        tTestSheet sheet;
        for (const char* cell : c.cells) sheet.Enter(cell, "1");
        const auto used = tCellAddress::Block(0, 0, sheet.LastUsedColumn(), sheet.LastUsedRow());
        std::string pages;
        for (const tCellAddress& page : PaginateBlock(sheet, used, c.flags, c.room))
            pages += FormatAddress(page) + ' ';
        EXPECT_EQ(pages, c.pages);
    }
}

// The parts keep a fixed order with blanks between them; the flags for the position add no text.
TEST(Pagination, HeadersHoldWhatTheirFlagsAskFor) {
    const tPageFacts facts{"/data/Run.ZP3", "Tides", "2001-02-03", 2, 3};
    EXPECT_EQ(HeaderText(HF_CENTRE, facts), "");
    EXPECT_EQ(HeaderText(HF_PAGENUM | HF_RIGHT, facts), "Page 2 of 3");
    EXPECT_EQ(HeaderText(HF_FILENAME | HF_SHEETNAME | HF_DATE | HF_PAGENUM, facts),
              "/data/Run.ZP3 Tides 2001-02-03 Page 2 of 3");
}

}  // namespace
}  // namespace zp::test
