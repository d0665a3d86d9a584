// The checks of the integer and real fields of the chart's dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zp {

// The value of a field's text, or else the message that refuses it.
template <class T>
struct tValidated {
    std::optional<T> value;
    std::string error;
};

// Unless min is below max, every integer passes.
struct tIntRangeValidator {
    static constexpr std::string_view kValidCharacters = "0123456789+-";
    static constexpr int kMaxLength = 10;

    int min = 0;
    int max = 0;

    static std::string Text(int value);
    tValidated<int> Read(std::string_view text) const;
};

struct tRealValidator {
    static constexpr std::string_view kValidCharacters = "0123456789+-.Ee";
    static constexpr int kMaxLength = 20;

    bool allowNegative = true;

    // Always fits the field.
    static std::string Text(float value);
    tValidated<float> Read(std::string_view text) const;
};

}  // namespace zp
