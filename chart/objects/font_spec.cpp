/*
 * Turns a font record into what a dialog shows, and carries the user's changes back into the
 * record.
 */
#include "chart/objects/font_spec.h"

#include <algorithm>

#include "chart/objects/stored_fields.h"

namespace zp {
namespace {

constexpr struct {
    int inFont;
    std::uint16_t inSpec;
} kStyleBits[] = {
    {FS_BOLD, dlg::tFontSpec::kBold},
    {FS_ITALIC, dlg::tFontSpec::kItalic},
    {FS_UNDERLINE, dlg::tFontSpec::kUnderline},
};

}  // namespace

dlg::tFontSpec ToFontSpec(const tFontRecord& font) {
    dlg::tFontSpec spec;
    spec.name = font.face;
    spec.size = std::max(RoundToStoredInt(font.size), 0);
    spec.color = PaletteColour(font.colour);
    for (const auto& bit : kStyleBits) {
        if (font.style & bit.inFont) spec.style = spec.style | bit.inSpec;
    }
    return spec;
}

tFontRecord EditedFont(tFontRecord font, const dlg::tFontSpec& shown, const dlg::tFontSpec& chosen) {
    if (chosen.name.View() != shown.name.View()) font.face = chosen.name.View();
    // Compared with what was shown, not with the record: a size of 10.4 shown as 10 stays 10.4
    // until another number is chosen.
    if (chosen.size != shown.size) font.size = chosen.size;
    if (chosen.color != shown.color) font.colour = MatchPaletteColour(chosen.color);
    for (const auto& bit : kStyleBits) {
        // Taken over without comparing, since these bits are shown exactly. Style bits outside the
        // table are kept.
        font.style = chosen.style & bit.inSpec ? font.style | bit.inFont : font.style & ~bit.inFont;
    }
    return font;
}

}  // namespace zp
