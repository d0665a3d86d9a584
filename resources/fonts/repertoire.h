// The glyphs of one Hershey font, with those that it lacks borrowed from others or put together from parts.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/graphics/device.h"
#include "engine/base/files.h"

namespace zp {

// In Hershey's units, from the left end of the baseline, with y growing upwards.
struct tGlyphShape {
    double advance = 0;
    std::vector<tPolyline> strokes;
};

inline constexpr double kCapitalHeight = 21;

using tRepertoire = std::map<char32_t, tGlyphShape>;

// The font is the name of a ".jhf" file in the folder. Empty when a file cannot be read.
std::optional<tRepertoire> MakeRepertoire(const tPath& folder, std::string_view font);

}  // namespace zp
