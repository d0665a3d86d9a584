// What the face of a font record stands for: a typeface of the device, or one of the stroke fonts.
#pragma once

#include <array>
#include <string_view>

#include "chart/graphics/device.h"

namespace zp {

inline constexpr std::string_view kSansFace = "Arial";
inline constexpr std::string_view kSerifFace = "Times New Roman";
inline constexpr std::string_view kFixedFace = "Courier New";
inline constexpr std::string_view kSymbolFace = "Symbol";

// The stroke fonts are numbered from 1 in this order.
inline constexpr std::array<std::string_view, 14> StrokeFontFiles = {
    "SYMBOL.FNT", "SANS.FNT",    "SANSI.FNT",  "HELV.FNT",    "HELVI.FNT",  "ROMAN.FNT",    "ROMANI.FNT",
    "TMSRMN.FNT", "TMSRMNI.FNT", "SCRIPT.FNT", "CURSIVE.FNT", "CELTIC.FNT", "HERALDIC.FNT", "GERMANIC.FNT",
};
inline constexpr int kSymbolStrokeFont = 1;

// In any case; 0 for a name that is none of the files'.
int StrokeFontNumber(std::string_view name);

// The number of the stroke font that draws this face. Unless the face names a font file, the bold and italic
// bits of the style become those that its name implies.
int MapToStrokeFont(std::string_view face, int& style);

// The face itself when the device has it, else what a PostScript or stroke-font name resembles, else Arial.
// The bold and italic bits that the name implies are added to the style.
tTypeface MapToTypeface(std::string_view face, int& style, const tDevice& device);

}  // namespace zp
