// The colours of the worksheet window: the pairs of kSheetColours that the configuration keeps.
#pragma once

#include <array>
#include <cstdint>

#include "chart/graphics/colours.h"

namespace zp {

// Two indexes into kSheetColours.
struct tColourPair {
    int text = 0;
    int background = 15;

    std::uint32_t TextRgb() const { return kSheetColours[text]; }
    std::uint32_t BackgroundRgb() const { return kSheetColours[background]; }

    bool operator==(const tColourPair&) const = default;
};

inline constexpr int kCursorPair = 0;
inline constexpr int kSelectionPair = 1;
inline constexpr int kGridLinePair = 2;
inline constexpr int kAddressBoxPair = 3;
inline constexpr int kHeaderPair = 4;     // the tab bars too
inline constexpr int kHighlightPair = 5;  // marked header items and the active tab
inline constexpr int kFirstCellPair = 6;  // 6 to 12 colour the cells by kind
inline constexpr int kDefaultPair = 16;

using tColourPairs = std::array<tColourPair, kDefaultPair + 1>;

// As the program comes. The address box's pair stands for the colours of the edit line beside it.
inline constexpr tColourPairs kUsualColourPairs = {{
    {15, 1},
    {15, 4},
    {7, 15},
    {8, 15},
    {0, 8},
    {0, 6},
    {1, 15},
    {9, 15},
    {6, 15},
    {0, 15},
    {5, 15},
    {2, 15},
}};

inline tColourPairs SheetColourPairs = kUsualColourPairs;

// An index out of range gives the default pair.
inline tColourPair SheetColourPair(int index) {
    return SheetColourPairs[index >= 0 && index < kDefaultPair ? index : kDefaultPair];
}

}  // namespace zp
