/*
 * Resolves pairs of palette index and RGB value to the colour shown, and finds pairs for given
 * colours, against ChartPalette as it stands at the call.
 */
#include "chart/graphics/colours.h"

namespace zp {

namespace {

// Decides between palette entries that the user has made equal.
constexpr int kMatchOrder[] = {1, 2, 10, 3, 4, 11, 12, 5, 6, 7, 8, 9, 13, 14, 15, 0};

}  // namespace

tRgb PaletteColour(tColour colour) {
    const bool inPalette = colour.rgb == 0 && colour.index >= 0 && colour.index < std::ssize(ChartPalette);
    return (inPalette ? ChartPalette[colour.index] : colour.rgb) & kWhite;
}

tRgb GreyColour(tRgb colour) {
    const int level = (2 * RedOf(colour) + 2 * GreenOf(colour) + BlueOf(colour)) / 5;
    return MakeRgb(level, level, level);
}

tColour MatchPaletteColour(tRgb colour) {
    for (const int index : kMatchOrder) {
        if (ChartPalette[index] == colour) return {index, 0};
    }
    return {1, colour};
}

tColour ContrastColour(tColour colour, tRgb background) {
    const tRgb shown = PaletteColour(colour);
    // On a 0x808080 page that same grey becomes 0x7F7F7F. Black on white stays black, as its
    // inverse is the page's colour.
    const tRgb candidate = shown == kBlack || shown == kWhite || shown == background ? shown ^ kWhite : shown;
    return candidate == background ? colour : MatchPaletteColour(candidate);
}

tColour LineColour(tColour colour) {
    if (colour != kNoColour) return colour;
    const tRgb shown = PaletteColour(colour);
    // With palette entry 0 made black, {0, 0} would be kNoColour again, so the default pair is
    // used.
    return shown == kBlack ? tColour{} : tColour{0, shown};
}

}  // namespace zp
