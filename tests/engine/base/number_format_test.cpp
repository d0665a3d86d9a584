/*
 * Checks the exact text that FormatNumber and FormatCellNumber give for a value, a width and a
 * format byte. The first takes the width as a minimum, the second fits the text to a column and
 * also depends on the cell's state, on the use of the text and on GlobalOptions.
 */
#include "engine/base/number_format.h"

#include <gtest/gtest.h>

#include "engine/base/global_options.h"
#include "tests/support/scoped_value.h"

namespace zp {
namespace {

struct tCase {
    double value;
    int width;
    std::uint16_t format;
    const char* text;
};

// Fixed decimals round a half away from zero, so -2.5 gives -3, unlike RoundInt with its 2 for
// 2.5. Rounding may carry into the exponent: 9.9996e-100 becomes 1.000e-99.
TEST(NumberFormat, WritesEachStyle) {
    constexpr tCase kCases[] = {
        {0, 0, 0x06, "0"},
        {-0.0, 0, 0x06, "0"},
        {100, 0, 0x03, "100"},
        {0.0000123, 0, 0x06, "0.0000123"},
        {1.23e-8, 0, 0x06, "1.23e-8"},
        {1e6, 0, 0x06, "1.e+6"},
        {9.9999996, 0, 0x06, "10"},
        {3, 0, 0x00, "3.e+0"},
        {2.5, 0, 0x34, "2.500"},
        {-2.5, 0, 0x10, "-3"},
        {0.5, 0, 0x10, "1"},
        {0.005, 0, 0x12, "0.01"},
        {0.0004, 0, 0x12, "0.00"},
        {1.005, 0, 0x12, "1.00"},  // the double lies below the half
        {1e22, 0, 0x11, "10000000000000000000000.0"},
        {2e36, 0, 0x12, "2.00000000000000008E+0036"},
        {1234, 0, 0x20, "1.2e+3"},
        {9.9996e-100, 0, 0x23, "1.000e-99"},
        {-3, 5, 0x46, "   -3"},
        {123456, 3, 0x46, " 1.23456e+5"},
    };
    for (const tCase& c : kCases) EXPECT_EQ(FormatNumber(c.value, c.width, {c.format}), c.text);
}

// A number that does not fit is replaced by marks, not cut: 1234567 in 8 columns shows no digit at
// all. Even at width 2 the mark keeps three characters.
TEST(NumberFormat, FitsACellsColumn) {
    constexpr tCase kCases[] = {
        {1234.5, 10, 0x46, "    1234.5"}, {1234.5, 10, 0x06, " 1234.5   "}, {-12, 8, 0x86, "  -12   "},
        {12.5, 10, 0xC6, "  12.5    "},   {123456, 8, 0x46, "  123456"},    {1234567, 8, 0x46, "   #.###"},
        {1234567, 5, 0x46, " #.##"},      {1234567, 2, 0x46, "#.#"},        {5, 0, 0x46, " 5"},
    };
    for (const tCase& c : kCases) {
        EXPECT_EQ(FormatCellNumber(c.value, c.width, {c.format}, 0, tNumberUse::Display), c.text);
    }
}

TEST(NumberFormat, KeepsEveryDigitForReentry) {
    const auto reentry = [](double value) {
        return FormatCellNumber(value, 64, {15}, 0, tNumberUse::Reentry);
    };
    EXPECT_EQ(reentry(0.1), "0.1");
    EXPECT_EQ(reentry(1.5e-10), "0.00000000015");
    EXPECT_EQ(reentry(1.602176634e-10), "1.602176634e-10");
    EXPECT_EQ(reentry(-6.62607015e-16), "-6.62607015e-16");
}

TEST(NumberFormat, NamesTheStates) {
    const auto text = [](tCellState state, tNumberUse use) {
        return FormatCellNumber(1, 0, {6}, state, use);
    };
    EXPECT_EQ(text(CS_NO_VALUE, tNumberUse::Display), "ERROR");
    EXPECT_EQ(text(CS_NOT_AVAILABLE, tNumberUse::Display), "-");
    EXPECT_EQ(text(CS_NOT_AVAILABLE, tNumberUse::Reentry), "N/A");

    // Comes after the first checks because it changes the text of a missing value from "-" to
    // "NaN".
    const test::tScopedValue options(GlobalOptions, {OPT_NAN});
    EXPECT_EQ(text(CS_NOT_AVAILABLE, tNumberUse::Display), "NaN");
}

}  // namespace
}  // namespace zp
