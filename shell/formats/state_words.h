// How data files spell a cell that has no number.
#pragma once

#include <string_view>

#include "engine/base/cell_format.h"
#include "engine/base/text.h"

namespace zp {

struct tStateWords {
    std::string_view error;
    std::string_view notAvailable;

    // Empty for a cell that has a number.
    constexpr std::string_view WordFor(tCellState state) const {
        return state & CS_ERROR ? error : state & CS_NOT_AVAILABLE ? notAvailable : std::string_view();
    }

    // 0 for any other word.
    constexpr tCellState StateFor(std::string_view word) const {
        return word == error ? CS_ERROR : word == notAvailable ? CS_NOT_AVAILABLE : 0;
    }
};

inline constexpr tStateWords kDifStateWords = {"ERROR", "NA"};
inline constexpr tStateWords kCsvStateWords = {"#VALUE!", "#N/A"};
// "NaN" is a word that other programs read as a number.
inline constexpr tStateWords kExchangeStateWords = {"ERROR", "NaN"};

// The state of a field of tab-separated text: programs spell "NaN" in any case.
inline tCellState ExchangeStateOf(std::string_view field) {
    field = Trim(field);
    return SameTextNoCase(field, kExchangeStateWords.notAvailable) ? CS_NOT_AVAILABLE
                                                                   : kExchangeStateWords.StateFor(field);
}

}  // namespace zp
