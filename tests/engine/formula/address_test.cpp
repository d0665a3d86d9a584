/*
 * Checks how text is read into addresses, how these are written back, and how relative ones follow
 * a move. A parser gets the text and a position: success moves the position past what was read,
 * while failure returns 0 and leaves it alone.
 */
#include "engine/formula/address.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(Address, ReadsAndWritesRanges) {
    constexpr struct {
        std::string_view typed;
        std::string_view written;  // empty when it is not an address
        std::string_view rest = "";
    } kCases[] = {
        {" wb9999+1", "WB9999", "+1"},
        {"az1:BA2", "AZ1..BA2"},
        {"B5..A1", "A1..B5"},
        {"A1..A1", "A1"},
        {"A1..5", "A1..A5"},
        {"A..5", "A"},
        {"7..3", "3..7"},
        {"C:A", "A..C"},
        {"allow", "ALL", "ow"},
        {"@b2", "$B$2"},
        {"b@2", "B$2"},
        {"$5", "$5"},
        {"_1", "AE1"},
        {"#A1..#A5", "#A1..A5"},
        {"#A1..A5", "#A1..A5"},
        {"none", "NONE"},
        {"A0", "NONE"},
        {"A10000", "NONE"},
        {"WC1", "", "WC1"},
        {" ABC1", "", " ABC1"},
        {"A1..", "", "A1.."},
        {"A1..B", "", "A1..B"},
        {"A1..#B2", "", "A1..#B2"},
        {"A1..10000", "A1..A9999"},
        {"A1..A10000", "", "A1..A10000"},
        {"A[ROW 0]", "A", "[ROW 0]"},
    };
    // Being read and being a real cell are different things: A0 is consumed but becomes NONE,
    // while WC1 is refused with its text untouched. An underscore comes 31 places after @ in
    // ASCII, so _1 lands in column 26 + 5, which is AE.
    for (const auto& c : kCases) {
        tCellAddress address;
        std::size_t position = 0;
        const bool parsed = ParseRange(c.typed, position, address) != 0;
        EXPECT_EQ(parsed ? FormatAddress(address) : "", c.written) << c.typed;
        EXPECT_EQ(c.typed.substr(position), c.rest) << c.typed;
    }
}

TEST(Address, ACellNeedsItsColumnAndItsRow) {
    for (const char* text : {"A", "5", "A99999"}) {
        tCellAddress address;
        std::size_t position = 0;
        EXPECT_EQ(ParseCellAddress(text, position, address), 0) << text;
        EXPECT_EQ(position, 0U) << text;
    }
}

TEST(Address, OnlyRelativePartsMoveWithTheBase) {
    const auto moved = [](std::string_view text, int column, int row) {
        tCellAddress address{.baseColumn = 2, .baseRow = 2};
        std::size_t position = 0;
        ParseRange(text, position, address);
        // This has to run before the new base is set, because it ties the relative parts to the
        // old one. Going from 2, 2 to 3, 4 then shifts them by one column and two rows.
        MakeAddressRelative(address);
        address.baseColumn = column;
        address.baseRow = row;
        return FormatAddress(address);
    };
    EXPECT_EQ(moved("B2..C4", 3, 4), "C4..D6");
    EXPECT_EQ(moved("$B2", 3, 4), "$B4");
    EXPECT_EQ(moved("B$2", 3, 4), "C$2");
    EXPECT_EQ(moved("B", 3, 0), "C");
    // Row 1 lies one above the base row 2, so a base row of 1 gives row 0. That is off the sheet
    // and needs the bracket form.
    EXPECT_EQ(moved("A1..C3", 2, 1), "A[ROW 0]..C2");
}

}  // namespace
}  // namespace zp
