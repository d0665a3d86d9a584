// Chart colours: the palette, and the pairs of palette index and RGB value in which colours are stored.
#pragma once

#include <array>
#include <cstdint>

namespace zp {

using tRgb = std::uint32_t;  // 0x00BBGGRR

constexpr tRgb MakeRgb(int red, int green, int blue) {
    return static_cast<tRgb>(red | green << 8 | blue << 16);
}
constexpr int RedOf(tRgb colour) {
    return colour & 0xFF;
}
constexpr int GreenOf(tRgb colour) {
    return colour >> 8 & 0xFF;
}
constexpr int BlueOf(tRgb colour) {
    return colour >> 16 & 0xFF;
}

inline constexpr tRgb kBlack = MakeRgb(0, 0, 0);
inline constexpr tRgb kWhite = MakeRgb(255, 255, 255);
inline constexpr tRgb kBlue = MakeRgb(0, 0, 255);

using tPalette = std::array<tRgb, 16>;

inline constexpr tPalette kDefaultPalette = {
    MakeRgb(255, 255, 255), MakeRgb(0, 0, 0),       MakeRgb(128, 0, 0),   MakeRgb(0, 128, 0),
    MakeRgb(128, 128, 0),   MakeRgb(0, 0, 128),     MakeRgb(128, 0, 128), MakeRgb(0, 128, 128),
    MakeRgb(128, 128, 128), MakeRgb(192, 192, 192), MakeRgb(255, 0, 0),   MakeRgb(0, 255, 0),
    MakeRgb(255, 255, 0),   MakeRgb(0, 0, 255),     MakeRgb(255, 0, 255), MakeRgb(0, 255, 255),
};

// The fixed colours from which the worksheet window is painted.
inline constexpr tPalette kSheetColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Also the custom colours of the colour dialogs, so the user may change it.
inline tPalette ChartPalette = kDefaultPalette;

// While `rgb` is 0 the colour follows the palette entry of the index; any other `rgb` is the colour itself.
struct tColour {
    int index = 1;
    tRgb rgb = 0;

    bool operator==(const tColour&) const = default;
};

// White for a fill, a text or a background, but no line at all for a pen.
inline constexpr tColour kNoColour = {0, 0};

tRgb PaletteColour(tColour colour);
tRgb GreyColour(tRgb colour);

// The pair for a fill, a text or a background. For a pen see tPenRecord::SetColour.
tColour MatchPaletteColour(tRgb colour);

// What a colour becomes on a new page background: black, white and the background's own colour are inverted,
// unless that would hide them. For a pen see tPenRecord::Contrast.
tColour ContrastColour(tColour colour, tRgb background);

// The same colour as a pair that a pen draws: never kNoColour.
tColour LineColour(tColour colour);

}  // namespace zp
