/*
 * Turns the numbers of dialog fields into text and back, where reading gives either a value or the
 * message that refuses the text.
 */
#include "shell/chart/dialogs/validators.h"

#include "engine/base/number_format.h"
#include "engine/base/text.h"

namespace zp {

std::string tIntRangeValidator::Text(int value) {
    return IntToText(value);
}

tValidated<int> tIntRangeValidator::Read(std::string_view text) const {
    const std::optional<int> value = StrToInt(text);
    if (!value) return {.error = "Input is not a valid integer."};
    // Both ends belong to the range: with 1..10, 10 passes and 11 is refused.
    if (min < max && (*value < min || *value > max))
        return {.error = "Input must be in the range " + Text(min) + ".." + Text(max) + "."};
    return {.value = value};
}

std::string tRealValidator::Text(float value) {
    constexpr tCellFormat kUsual = tCellFormat{}.WithDigits(6);
    constexpr tCellFormat kCompact = tCellFormat{}.WithDigits(4).With(tNumberStyle::Scientific);
    if (value == 0) return "0";
    const std::string text = FormatNumber(value, 0, kUsual);
    // Text of up to 20 characters is kept as it is. Anything longer is formatted again in
    // scientific form, with fewer digits and at the field's width, then trimmed so that no padding
    // gets into the field.
    if (std::ssize(text) <= kMaxLength) return text;
    return std::string(Trim(FormatNumber(value, kMaxLength, kCompact)));
}

tValidated<float> tRealValidator::Read(std::string_view text) const {
    const std::optional<float> value = StrToSingle(text);
    if (!value) return {.error = "Input is not a valid real number."};
    if (*value < 0 && !allowNegative) return {.error = "Real number input must be positive here."};
    return {.value = value};
}

}  // namespace zp
