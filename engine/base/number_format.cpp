/*
 * Turns doubles into text for display or for typing in again. A magnitude is first expanded into
 * 18 decimal digits by tDecimal, then rounded and laid out in fixed or scientific notation as the
 * cell format's style asks. Sign, error words and alignment are added around that text afterwards.
 * FormatNumber returns a text that is too long as it is, while FormatCellNumber puts "#" marks in
 * its place.
 */
#include "engine/base/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/base/global_options.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kExpansionDigits = 18;
constexpr int kMaxDecimals = 18;
constexpr double kFixedLimit = 1e36;

// A magnitude as the decimal digits d.ddd... times ten to the exponent. Rounding works on these digits,
// halves away from zero, and not on the binary value.
class tDecimal {
public:
    // Needs a finite value, as the text of an infinity has no exponent to split at; both public
    // functions sort those out first. 1234.5 gives the digits 12345 followed by zeros, and
    // exponent 3.
    explicit tDecimal(double magnitude) {
        std::array<char, 32> text{};
        const std::string_view written(
            text.data(), std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific,
                                       kExpansionDigits - 1)
                             .ptr);
        const std::size_t mark = written.find('e');
        std::ranges::copy_if(written.substr(0, mark), digits_.begin(), IsDigit);
        std::string_view power = written.substr(mark + 1);
        // from_chars accepts a minus sign but no plus.
        if (power.starts_with('+')) power.remove_prefix(1);
        std::from_chars(power.begin(), power.end(), exponent_);
    }

    int Exponent() const { return exponent_; }

    // The digit that counts ten to the given power.
    char DigitAt(int power) const {
        // Powers outside the stored digits read as '0', which pads a number on either side: with
        // exponent 3, power 4 gives index -1.
        const int index = exponent_ - power;
        return index >= 0 && index < kExpansionDigits ? digits_[index] : '0';
    }

    // The count may be zero or negative when the rounding place lies left of the first digit. 0.6
    // to no decimals keeps 0 digits, and its '6' carries into a new leading 1; 0.06 keeps -1
    // digits and becomes zero.
    tDecimal RoundedTo(int significant) const {
        if (significant >= kExpansionDigits) return *this;
        tDecimal rounded = *this;
        std::fill(rounded.digits_.begin() + std::max(significant, 0), rounded.digits_.end(), '0');
        if (significant >= 0 && digits_[significant] >= '5') rounded.CarryInto(significant - 1);
        return rounded;
    }

private:
    // When all the kept digits are nines, the number grows by a power of ten: 9.99 to two digits
    // becomes 1.0 with exponent 1.
    void CarryInto(int index) {
        for (; index >= 0 && digits_[index] == '9'; --index) digits_[index] = '0';
        if (index >= 0) {
            ++digits_[index];
        } else {
            digits_[0] = '1';
            ++exponent_;
        }
    }

    std::array<char, kExpansionDigits> digits_{};
    int exponent_ = 0;
};

// unitsPower names the digit that the point follows: 0 in fixed notation, the number's own
// exponent in scientific. With no decimals the loop ends before it would write a point.
std::string DigitsWithPoint(const tDecimal& number, int highestPower, int unitsPower, int decimals) {
    std::string text;
    for (int power = highestPower; power >= unitsPower - decimals; --power) {
        if (power == unitsPower - 1) text += '.';
        text += number.DigitAt(power);
    }
    return text;
}

std::string Fixed(const tDecimal& number, int decimals) {
    const tDecimal rounded = number.RoundedTo(number.Exponent() + 1 + decimals);
    // The exponent is read again after rounding: 9.96 to one decimal has become 10.0 and needs a
    // further place. The lower bound of 0 writes the zero before the point in "0.05".
    return DigitsWithPoint(rounded, std::max(rounded.Exponent(), 0), 0, decimals);
}

void DropTrailingZeros(std::string& text) {
    // Without a point the zeros are part of the value, as in "100". The point itself stays, so
    // "3.00" becomes "3.".
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
}

enum class tZeros { Keep, Drop };

std::string Scientific(const tDecimal& number, int significant, tZeros zeros) {
    // At least one digit follows the point.
    significant = std::max(significant, 2);
    const tDecimal rounded = number.RoundedTo(significant);
    const int exponent = rounded.Exponent();
    std::string text = DigitsWithPoint(rounded, exponent, exponent, significant - 1);
    if (zeros == tZeros::Drop) DropTrailingZeros(text);
    return text + (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

// The general and significant styles: fixed notation where it suits the digits and the width.
std::string FixedOrScientific(const tDecimal& number, int width, tCellFormat format, tNumberUse use) {
    constexpr int kDigitsDecidingExponent = 16;
    const int digits = format.Digits();
    // Rounded first, so that binary noise does not pick the notation: 1e-6 is stored as
    // 9.99999999999999955e-7, and 16 digits bring its exponent from -7 back to -6.
    const int exponent = number.RoundedTo(kDigitsDecidingExponent).Exponent();
    const int decimals = digits - exponent - 1;

    // With 6 digits, fixed notation serves exponents from -7 to 5. 1234.5 has exponent 3 and so
    // gets 2 decimals. Within this range the number of decimals is never negative.
    if (std::abs(exponent + 1) <= digits) {
        // With one digit before the point, index 19 is the 18th decimal, so a nonzero digit past
        // it would be lost by the cap. That matters only for text to be typed in again, which then
        // goes to scientific notation.
        const bool losesDigits =
            decimals > kMaxDecimals && Fixed(number, decimals).find_last_not_of('0') > kMaxDecimals + 1;
        std::string text = Fixed(number, std::min(decimals, kMaxDecimals));
        if (format.Style() == tNumberStyle::General) {
            DropTrailingZeros(text);
            if (text.ends_with('.')) text.pop_back();
        }
        // Strictly less than the width, because the callers still put a sign or a blank in front.
        const bool fits = width <= 0 || std::ssize(text) < width;
        if (fits && !(losesDigits && use == tNumberUse::Reentry)) return text;
    }
    return Scientific(number, digits, tZeros::Drop);
}

std::string MagnitudeText(double value, int width, tCellFormat format, tNumberUse use) {
    const tDecimal number(std::abs(value));
    switch (format.Style()) {
    case tNumberStyle::Fixed:
        if (std::abs(value) >= kFixedLimit) return Scientific(number, kExpansionDigits, tZeros::Keep);
        return Fixed(number, format.Digits());
    // The format counts the digits after the point: 3 of them turn 12345 into "1.235e+4".
    case tNumberStyle::Scientific: return Scientific(number, format.Digits() + 1, tZeros::Keep);
    default: return FixedOrScientific(number, width, format, use);
    }
}

// Turns "e+36" into "E+0036".
void WidenExponent(std::string& text) {
    constexpr std::size_t kExponentDigits = 4;
    const std::size_t mark = text.find('e');
    text[mark] = 'E';
    // Inserts after the sign as many zeros as are missing from four digits. The text must contain
    // an 'e'.
    text.insert(mark + 2, kExponentDigits - (text.size() - mark - 2), '0');
}

std::string Aligned(std::string text, int width, tNumberAlign align) {
    const int length = static_cast<int>(text.size());
    if (length >= width) return text;

    int indent = 0;
    switch (align) {
    case tNumberAlign::Left: break;
    case tNumberAlign::Right: indent = width - length; break;
    case tNumberAlign::Centre: indent = (width - length) / 2; break;
    case tNumberAlign::DecimalPoint: {
        const std::size_t point = text.find('.');
        // The point lands in column width / 2: in a width of 12, "3.25" is indented by 4, which
        // puts its point in column 6. A text without a point ends in that column instead.
        indent = width / 2 - (point == std::string::npos ? length : static_cast<int>(point) + 1);
        break;
    }
    }
    text.insert(0, CharStr(' ', indent));
    return text + CharStr(' ', width - static_cast<int>(text.size()));
}

std::string CellText(double value, int width, tCellFormat format, tCellState state, tNumberUse use) {
    if (state & CS_ERROR) return "ERROR";
    if (state & CS_NOT_AVAILABLE)
        return TestOption(OPT_NAN) ? "NaN" : use == tNumberUse::Display ? "-" : "N/A";
    // Must precede MagnitudeText, whose expansion needs a finite value.
    if (!std::isfinite(value)) return "ERROR";
    // Typed in again, a negative zero must come back with its sign; shown, it is a zero like any other.
    const bool negative = use == tNumberUse::Reentry ? std::signbit(value) : value < 0;
    const char* sign = negative ? "-" : " ";
    std::string text = sign + MagnitudeText(value, width, format, use);
    // Rounded to the digits of the format, the largest doubles lie beyond all doubles; typed in again they
    // must still be numbers, so they keep the digits that give them back.
    if (use == tNumberUse::Reentry && !StrToReal(text)) {
        std::array<char, 32> exact{};
        text =
            sign + std::string(exact.data(), std::to_chars(exact.begin(), exact.end(), std::abs(value)).ptr);
    }
    return text;
}

}  // namespace

std::string FormatNumber(double value, int width, tCellFormat format) {
    if (!std::isfinite(value)) return Aligned("NaN", width, format.NumberAlign());

    std::string text = MagnitudeText(value, width, format, tNumberUse::Display);
    if (format.Style() == tNumberStyle::Fixed && std::abs(value) >= kFixedLimit) WidenExponent(text);
    // A blank holds the sign's place only where there is a width to fill, so without one a
    // positive number starts with its first digit.
    const char* sign = value < 0 ? "-" : width > 0 ? " " : "";
    return Aligned(sign + text, width, format.NumberAlign());
}

std::string FormatCellNumber(double value, int width, tCellFormat format, tCellState state, tNumberUse use) {
    std::string text = CellText(value, width, format, state, use);
    // Without a width there is neither marking nor alignment, and the blank that CellText puts
    // before a number that is not negative stays.
    if (width <= 0) return text;
    // The marks replace the whole text rather than cut it, since a shortened number would read as
    // another value. A width of 5 gives "#.##", and from 6 on it is "#.###".
    if (std::ssize(text) > width) text = "#.#" + CharStr('#', std::min(width - 4, 2));
    if (use == tNumberUse::Reentry) return std::string(TrimLeft(text));
    return Aligned(std::move(text), width, format.NumberAlign());
}

}  // namespace zp
