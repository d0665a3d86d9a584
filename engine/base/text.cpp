/*
 * Trims, compares, splits and converts texts byte by byte, without the locale. The trimming and
 * scanning routines return views into the caller's characters, so those must outlive the result.
 * The number routines build on each other: StrToReal checks the spelling itself before it
 * converts, DataNumber takes up what StrToReal refuses, and DataPercent tries a wider type before
 * it falls back on DataNumber. A refused text gives an empty optional.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zp {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// Takes a leading sign off the text; true for a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

std::size_t CountDigits(std::string_view text) {
    return std::ranges::find_if_not(text, IsDigit) - text.begin();
}

// The text must not be empty, since its first character is read unchecked. A bare "E" or "E+" is
// no exponent.
bool IsExponent(std::string_view text) {
    if (UpperCase(text.front()) != 'E') return false;
    text.remove_prefix(1);
    TakeSign(text);
    return !text.empty() && CountDigits(text) == text.size();
}

// For a number that no double holds: whether its magnitude lies below 1, so that it underflows. The exponent
// may have any number of digits.
bool IsBelowOne(std::string_view number) {
    constexpr std::int64_t kFarBeyond = std::int64_t{1} << 52;
    const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
    std::int64_t exponent = 0;
    if (mark < number.size()) {
        std::string_view written = number.substr(mark + 1);
        const bool negative = TakeSign(written);
        // The conversion fails here when the exponent is too long for 64 bits; its sign alone then
        // decides.
        if (std::from_chars(written.begin(), written.end(), exponent).ec != std::errc()) return negative;
        // The clamp keeps the sum at the end from overflowing.
        exponent = std::clamp(negative ? -exponent : exponent, -kFarBeyond, kFarBeyond);
    }
    const std::string_view mantissa = number.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == kNotFound) return true;
    // The power of ten of the first significant digit.
    const auto order = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first) - (first < point);
    // For "0.0012" point is 1 and first is 4, so order is -3. For "123.4" they are 3 and 0, and
    // the extra 1 taken off before the point gives 2. With "e-5" added, the second becomes -3 and
    // lies below 1.
    return order + exponent < 0;
}

// Whether the text gives the largest double, rounded to as many digits as it shows.
bool IsLargestRoundedUp(std::string_view number) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == kNotFound) return false;
    // Trailing zeros count as digits shown, so "1.7977e308" is compared at five digits and
    // "1.79770e308" at six, where it no longer matches.
    const auto digits = static_cast<int>(std::ranges::count_if(mantissa.substr(first), IsDigit));
    std::array<char, 64> rounded{};
    const auto written = std::to_chars(rounded.begin(), rounded.end(), kLargest,
                                       std::chars_format::scientific, std::min(digits, 40) - 1);
    // The rounded-up value lies beyond a double, so both sides are read as long double, which has
    // to be the wider type for this to succeed.
    long double largest = 0;
    long double value = 0;
    std::from_chars(rounded.data(), written.ptr, largest);
    return std::from_chars(number.begin(), number.end(), value).ec == std::errc() && value == largest;
}

}  // namespace

std::string UpperCaseStr(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperCase);
    return upper;
}

std::string_view TrimLeft(std::string_view text) {
    while (text.size() > 1 && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (text.ends_with(' ') || text.ends_with('\t')) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    // For blanks only, TrimLeft leaves one character and TrimRight then removes it, so the result
    // is empty.
    return TrimRight(TrimLeft(text));
}

std::string_view StripQuotes(std::string_view text) {
    // A text that is a single quote loses it here and is empty by the next test, so nothing is
    // removed twice.
    if (text.ends_with('"')) text.remove_suffix(1);
    if (text.starts_with('"')) text.remove_prefix(1);
    return text;
}

bool IsBlankStr(std::string_view text) {
    return text.find_first_not_of(' ') == kNotFound;
}

std::string CharStr(char c, int count) {
    return std::string(std::clamp<int>(count, 0, kMaxTextLength), c);
}

std::string IntToText(std::int32_t value, int width) {
    constexpr int kMaxWidth = 127;
    const std::string digits = std::to_string(value);
    // Clamping before abs also keeps the lowest int, which has no positive counterpart, out of it.
    const int length = std::abs(std::clamp(width, -kMaxWidth, kMaxWidth));
    // Digits wider than the column give a negative count, which CharStr turns into no padding:
    // 1234 in a width of 3 stays "1234".
    const std::string padding = CharStr(' ', length - static_cast<int>(digits.size()));
    return width > 0 ? padding + digits : digits + padding;
}

int CompareTextNoCase(std::string_view a, std::string_view b) {
    const auto at = [](std::string_view text, std::size_t i) -> int {
        // A missing character counts as 0, so "AB" sorts before "ABC". The unsigned cast puts
        // bytes above 127 after the ASCII ones.
        return i < text.size() ? static_cast<unsigned char>(UpperCase(text[i])) : 0;
    };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int difference = at(a, i) - at(b, i)) return difference;
    }
    return 0;
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareTextNoCase(a, b) == 0;
}

tWord SplitWord(std::string_view& line, std::string_view delimiters) {
    const std::size_t first = line.find_first_not_of(delimiters);
    if (first == kNotFound) return {};
    const std::size_t end = std::min(line.find_first_of(delimiters, first), line.size());
    // Only the first delimiter of a run is reported, though the whole run is removed: "a;;b" split
    // at ";" gives "a" with ';' and leaves "b". The delimiter must be read before the line is
    // shortened.
    const tWord word{line.substr(first, end - first), end < line.size() ? line[end] : '\0'};
    line.remove_prefix(std::min(line.find_first_not_of(delimiters, end), line.size()));
    return word;
}

std::string_view ScanToken(std::string_view line, std::size_t& position, std::string_view skip,
                           std::string_view start, std::string_view rest) {
    const std::size_t first = line.find_first_not_of(skip, position);
    // The test for the end must come first, as it protects the index. The position has not been
    // changed yet.
    if (first == kNotFound || start.find(line[first]) == kNotFound) return {};
    position = std::min(line.find_first_not_of(rest, first + 1), line.size());
    return line.substr(first, position - first);
}

std::optional<std::int32_t> StrToLong(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    const bool hexadecimal = text.starts_with('$');
    if (hexadecimal) text.remove_prefix(1);

    // Unsigned, so that the digits of -2147483648 fit before the sign is applied. It also makes
    // from_chars refuse a second minus.
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), magnitude, hexadecimal ? 16 : 10);
    if (error != std::errc() || end != text.end()) return std::nullopt;

    const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
    // Hexadecimal is a magnitude, not a bit pattern: "$FFFFFFFF" is 4294967295 and is refused, not
    // read as -1.
    if (value != static_cast<std::int32_t>(value)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<int> StrToInt(std::string_view text) {
    constexpr int kLimit = 32766;
    const auto value = StrToLong(text);
    return value && *value >= -kLimit && *value <= kLimit ? value : std::nullopt;
}

std::optional<double> StrToReal(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);

    std::size_t length = CountDigits(text);
    if (text.substr(length).starts_with('.')) length += 1 + CountDigits(text.substr(length + 1));
    // This has to pass before the conversion, which would accept "inf" and would read "1e" as 1,
    // leaving the rest. It is why the end pointer needs no check below.
    if (length == 0 || (length < text.size() && !IsExponent(text.substr(length)))) return std::nullopt;
    // A point without digits, even before an exponent, counts as zero; from_chars would find no
    // number there.
    if (text.substr(0, length) == ".") return 0.0;

    double value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> DataNumber(std::string_view text) {
    if (const auto typed = StrToReal(text)) return typed;
    text = Trim(text);
    const bool negative = TakeSign(text);
    // No words such as "inf" or "nan", which the conversion below would take.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Only a well-formed number outside the range of a double goes on; other spellings are
    // refused.
    if (end != text.end() || error != std::errc::result_out_of_range) return std::nullopt;
    // "-1e-400" becomes -0.0 here, while "1e400" passes both this test and the next and is
    // refused.
    if (IsBelowOne(text)) return negative ? -0.0 : 0.0;
    if (!IsLargestRoundedUp(text)) return std::nullopt;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

std::optional<double> DataPercent(std::string_view text) {
    if (const auto typed = StrToReal(text)) return *typed / 100;
    const std::string_view number = Trim(text);
    std::string_view magnitude = number;
    const bool negative = TakeSign(magnitude);
    if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) return std::nullopt;

    // The number itself may lie beyond the doubles while its hundredth does not.
    long double wide = 0;
    const auto [end, error] = std::from_chars(magnitude.begin(), magnitude.end(), wide);
    // For "5e309" the hundredth is 5e307, which a double holds although the number itself does not
    // fit.
    if (end == magnitude.end() && error == std::errc() && wide / 100 <= std::numeric_limits<double>::max()) {
        const auto hundredth = static_cast<double>(wide / 100);
        return negative ? -hundredth : hundredth;
    }
    // Still needed for a number too small even for the wider type: "1e-5000" becomes 0 through
    // DataNumber.
    const auto value = DataNumber(number);
    return value ? std::optional(*value / 100) : std::nullopt;
}

std::optional<float> StrToSingle(std::string_view text) {
    constexpr double kLimit = 1e38;
    const auto value = StrToReal(text);
    // The limit lies below the largest float, so the cast cannot overflow; a tiny value may still
    // become 0.
    if (!value || std::abs(*value) >= kLimit) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace zp
