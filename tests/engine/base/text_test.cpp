#include "engine/base/text.h"

#include <gtest/gtest.h>

#include "engine/base/encoding.h"

namespace zp {
namespace {

constexpr auto kRefused = std::nullopt;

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

TEST(Text, ConvertsReals) {
    const std::pair<const char*, std::optional<double>> kCases[] = {
        {".5", 0.5},
        {" 5. ", 5},
        {".", 0},
        {"+1.5E+2", 150},
        {"-1e307", -1e307},
        {"1.e-6", 1e-6},
        {"1e308", kRefused},
        {"2.5E-308", kRefused},
        {"999e307", kRefused},
        {"0.0001e309", kRefused},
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
    EXPECT_EQ(StrToSingle("2e38"), kRefused);
}

TEST(Text, TrimsPadsAndCompares) {
    EXPECT_EQ(TrimLeft("   "), " ");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(StripQuotes("\""), "");
    EXPECT_EQ(StripQuotes("\"\"a\""), "\"a");
    EXPECT_FALSE(IsBlankStr(" \t"));
    EXPECT_EQ(CharStr('x', 300).size(), 255U);
    EXPECT_EQ(IntToText(42, 5) + IntToText(-7, -4) + IntToText(123, 2), "   42-7  123");
    EXPECT_EQ(CompareTextNoCase("abc", "AB"), 'C');
    EXPECT_GT(CompareTextNoCase("\xE9", "z"), 0);
}

TEST(Text, SplitsWordsAndTokens) {
    std::string_view line = "  alpha, beta";
    const tWord word = SplitWord(line, " ,");
    EXPECT_EQ(word.text, "alpha");
    EXPECT_EQ(word.delimiter, ',');
    EXPECT_EQ(line, "beta");

    line = " ,";
    EXPECT_EQ(SplitWord(line, " ,").text, "");
    EXPECT_EQ(line, " ,");

    std::size_t position = 0;
    EXPECT_EQ(ScanToken(" a12 1", position, " ", "a", "12"), "a12");
    EXPECT_EQ(ScanToken(" a12 1", position, " ", "a", "12"), "");
    EXPECT_EQ(position, 4U);
}

TEST(Encoding, EveryByteSurvivesUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_TRUE(IsValidUtf8(ToUtf8(all)));
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x80 \x89 \x9F \xB0"), "€ ‰ Ÿ °");
    EXPECT_EQ(FromUtf8("μ Ω 😀"), "\xB5 ? ?");
}

TEST(Encoding, TellsUtf8FromOtherBytes) {
    for (const char* bytes : {"\xB0", "\xC3", "\xC0\x80", "\xE9t\xE9", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
    }
    EXPECT_EQ(MessageToUtf8("25 \xB0 in /Ω.zp3"), "25 ° in /Ω.zp3");
}

}  // namespace
}  // namespace zp
