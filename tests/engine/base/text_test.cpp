/*
 * Feeds edge-case texts to the converters, trimmers, word splitters and UTF-8 functions and
 * compares the results. Converters answer with an empty optional for text they refuse. StrToReal
 * and DataNumber read the same notation but part ways at the ends of the double range, which is
 * why they have separate tables.
 */
#include "engine/base/text.h"

#include <cmath>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/encoding.h"

namespace zp {
namespace {

constexpr auto kRefused = std::nullopt;

// The two columns differ only in range: StrToInt stops at 32766 on the positive side and refuses
// -32767, while StrToLong takes the full 32 bits. A "$" starts hexadecimal digits, so "+$7f" is
// 127.
TEST(Text, ConvertsIntegers) {
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::int32_t> asLong;
    } kCases[] = {
        {" 32766\t", 32766, 32766},  {"32767", kRefused, 32767},           {"-32767", kRefused, -32767},
        {"+$7f", 127, 127},          {"-2147483648", kRefused, INT32_MIN}, {"2147483648", kRefused, kRefused},
        {"--1", kRefused, kRefused}, {"1 2", kRefused, kRefused},          {"$", kRefused, kRefused},
        {"", kRefused, kRefused},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(StrToInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(StrToLong(c.text), c.asLong) << c.text;
    }
}

// The smallest double is about 4.94e-324. "4e-324" rounds up to it and is taken, whereas "2e-324"
// lies below half of it, rounds to 0 and is refused.
TEST(Text, ConvertsReals) {
    const std::pair<const char*, std::optional<double>> kCases[] = {
        {".5", 0.5},
        {" 5. ", 5},
        {".", 0},
        {"+1.5E+2", 150},
        {"-1e307", -1e307},
        {"1.e-6", 1e-6},
        {"999e307", kRefused},
        // Every text that rounds to a finite double, whatever its exponent; an underflow to 0 is refused.
        {"1e308", 1e308},
        {"2.5E-308", 2.5e-308},
        {"0.0001e309", 1e305},
        {"17e307", 1.7e308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.7976931348623159e308", kRefused},
        {"-1e-310", -1e-310},
        {"4e-324", 5e-324},
        {"2e-324", kRefused},
        {"1e-400", kRefused},
        {"1e99999999999999999999", kRefused},
        {"0e99999999999999999999", 0},
        {"e", kRefused},
        {"1e", kRefused},
        {"-", kRefused},
        {"1,5", kRefused},
        {"inf", kRefused},
        {"nan", kRefused},
        {"0x10", kRefused},
        {"1e+-2", kRefused},
    };
    for (const auto& [text, value] : kCases) EXPECT_EQ(StrToReal(text), value) << text;
    EXPECT_EQ(StrToSingle("0.25"), 0.25F);
    // Refused although a float reaches about 3.4e38: the limit is narrower than the type.
    EXPECT_EQ(StrToSingle("2e38"), kRefused);
}

// The values are those of a correctly rounded conversion, as Python's float() gives them.
TEST(Text, ConvertsNumbersOfDataFiles) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // With "e-50" this is 1e350, still too large, so the mantissa and the exponent have to be
    // weighed together. In the same way tenths with "e50" is 1e-351, which is 0.
    const std::string ones = "1" + std::string(400, '0');
    const std::string tenths = "0." + std::string(400, '0') + "1";
    // What counts as the largest double depends on the digits given. At one digit it rounds to
    // 2e308, so that is taken; at two digits it rounds to 1.8e308, so 1.9e308 is refused although
    // it is smaller.
    const std::pair<std::string, std::optional<double>> kCases[] = {
        {" 12\t", 12},
        {"1e-320", 1e-320},
        // Too small for a double: 0, even with an exponent of any length, or a mantissa that outweighs it.
        {"1e-400", 0},
        {"1e-99999999999999999999", 0},
        {"2e-324", 0},
        {tenths + "e50", 0},
        // The largest double, rounded up to the digits shown.
        {"1.8e308", kLargest},
        {"-1.79769313486232E+0308", -kLargest},
        {"2e308", kLargest},
        // Beyond the doubles it is no number, however far.
        {"1.9e308", kRefused},
        {"1e309", kRefused},
        {"1e5000", kRefused},
        {"-1e5000", kRefused},
        {"1e99999999999999999999", kRefused},
        {"-1e99999999999999999999", kRefused},
        {"0.000001e5000", kRefused},
        {ones + "e-50", kRefused},
        {"inf", kRefused},
        {"-nan", kRefused},
        {"1e", kRefused},
        {"", kRefused},
    };
    for (const auto& [text, value] : kCases) EXPECT_EQ(DataNumber(text), value) << text;
    // The table cannot show the sign of a zero, because -0.0 compares equal to 0.
    EXPECT_TRUE(std::signbit(*DataNumber("-1e-400")));
    EXPECT_FALSE(std::signbit(*DataNumber("1e-400")));
}

TEST(Text, TrimsPadsAndCompares) {
    // TrimLeft leaves one blank of an all-blank text, Trim leaves none.
    EXPECT_EQ(TrimLeft("   "), " ");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(StripQuotes("\""), "");
    EXPECT_EQ(StripQuotes("\"\"a\""), "\"a");
    EXPECT_FALSE(IsBlankStr(" \t"));
    EXPECT_EQ(CharStr('x', 300).size(), 255U);
    EXPECT_EQ(IntToText(42, 5) + IntToText(-7, -4) + IntToText(123, 2), "   42-7  123");
    // The result is the difference at the first unequal character in upper case; past the end of
    // "AB" it is 'C' itself.
    EXPECT_EQ(CompareTextNoCase("abc", "AB"), 'C');
    EXPECT_GT(CompareTextNoCase("\xE9", "z"), 0);
}

TEST(Text, SplitsWordsAndTokens) {
    std::string_view line = "  alpha, beta";
    const tWord word = SplitWord(line, " ,");
    EXPECT_EQ(word.text, "alpha");
    EXPECT_EQ(word.delimiter, ',');
    EXPECT_EQ(line, "beta");

    // Without a word before the end the line stays as it was, so a caller that loops must test for
    // the empty text.
    line = " ,";
    EXPECT_EQ(SplitWord(line, " ,").text, "");
    EXPECT_EQ(line, " ,");

    std::size_t position = 0;
    EXPECT_EQ(ScanToken(" a12 1", position, " ", "a", "12"), "a12");
    EXPECT_EQ(ScanToken(" a12 1", position, " ", "a", "12"), "");
    // The failed second scan leaves the position at 4, before the blank it had looked past.
    EXPECT_EQ(position, 4U);
}

TEST(Encoding, EveryByteSurvivesUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_TRUE(IsValidUtf8(ToUtf8(all)));
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x80 \x89 \x9F \xB0"), "€ ‰ Ÿ °");
    // A character without a byte of its own becomes one question mark, even one of four UTF-8
    // bytes.
    EXPECT_EQ(FromUtf8("μ Ω 😀"), "\xB5 ? ?");
}

TEST(Encoding, TellsUtf8FromOtherBytes) {
    // In turn: a stray byte, a sequence cut short, an overlong zero, a lead byte followed by a
    // letter, a surrogate, and a value above U+10FFFF.
    for (const char* bytes : {"\xB0", "\xC3", "\xC0\x80", "\xE9t\xE9", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
    }
    // Bytes that already form valid UTF-8 are kept, and just the stray one is converted.
    EXPECT_EQ(MessageToUtf8("25 \xB0 in /Ω.zp3"), "25 ° in /Ω.zp3");
}

}  // namespace
}  // namespace zp
