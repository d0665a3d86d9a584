// Fonts whose glyphs are pen strokes, read from ".FNT" files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "chart/graphics/device.h"

namespace zp {

class tInStream;

// Lengths are in text heights, from the start of the baseline, with y growing upwards.
class tStrokeFont {
public:
    static constexpr int kHeaderSize = 64;

    // A damaged file fails the stream and leaves the glyphs that came before the damage.
    explicit tStrokeFont(tInStream& in);

    double TextWidth(std::string_view text) const;
    std::vector<tPolyline> Strokes(std::string_view text) const;

private:
    struct tGlyph {
        double advance = 0;
        std::vector<tPolyline> strokes;
    };

    const tGlyph& Glyph(char c) const { return glyphs_[static_cast<std::uint8_t>(c)]; }

    std::array<tGlyph, 256> glyphs_;
};

// The font of a number from 1 to 14, read along the data search path when it is first asked for. A file that
// is missing or damaged is reported then, and gives null from then on.
const tStrokeFont* FindStrokeFont(int number);

// Forgets the fonts and the failures. No port may exist.
void FreeStrokeFonts();

}  // namespace zp
