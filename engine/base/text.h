// Small routines on the program's texts, which are Windows-1252 bytes in a std::string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

// The longest text that a cell, a chart object or a stored short string can hold.
inline constexpr std::size_t kMaxTextLength = 255;

// Blank and tab, as a set for the routines below.
inline constexpr std::string_view kBlanks = " \t";

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only "a" to "z" have a case here, whatever the locale.
constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsLetter(char c) {
    return UpperCase(c) >= 'A' && UpperCase(c) <= 'Z';
}

std::string UpperCaseStr(std::string_view text);

// Drops leading blanks and tabs, but never the last character.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// Drops one double quote from each end that has one.
std::string_view StripQuotes(std::string_view text);

// True for an empty text and for blanks only; a tab is not a blank here.
bool IsBlankStr(std::string_view text);

// The character repeated, with the count limited to 0..kMaxTextLength.
std::string CharStr(char c, int count);

// Padded with blanks: in front for a positive width, behind for a negative one.
std::string IntToText(std::int32_t value, int width = 0);

// Negative, zero or positive, as the first text sorts before, with or after the second.
int CompareTextNoCase(std::string_view a, std::string_view b);
bool SameTextNoCase(std::string_view a, std::string_view b);

struct tWord {
    std::string_view text;
    char delimiter = '\0';  // what ended the word; zero at the end of the line
};

// Takes the next word and the delimiters around it off the line. A line without a word stays as it is.
tWord SplitWord(std::string_view& line, std::string_view delimiters);

// After any characters of `skip`, one of `start` and all that follow of `rest`. The position moves past a
// token and stays where it was when there is none.
std::string_view ScanToken(std::string_view line, std::size_t& position, std::string_view skip,
                           std::string_view start, std::string_view rest);

// The conversions ignore blanks and tabs at both ends, and the locale.

// Decimal digits, or "$" and hexadecimal digits, after an optional sign.
std::optional<std::int32_t> StrToLong(std::string_view text);
// As StrToLong, within -32766..32766.
std::optional<int> StrToInt(std::string_view text);
// Any value that rounds to a double other than an infinity; one that underflows to 0 is refused.
std::optional<double> StrToReal(std::string_view text);
// A number as a data file spells it, which may be beyond what a user may type: a value too small for a
// double (which is 0), and the largest double rounded up to the digits shown. What is larger is no number.
std::optional<double> DataNumber(std::string_view text);
// The value of a percentage as a data file writes it, from the text before the percent sign.
std::optional<double> DataPercent(std::string_view text);
// As StrToReal, below 1e38 in magnitude.
std::optional<float> StrToSingle(std::string_view text);

}  // namespace zp
