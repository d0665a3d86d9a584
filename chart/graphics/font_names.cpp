/*
 * Resolves the face name of a font record to a stroke-font number or to a typeface of the device.
 * Both lookups try the name as it stands first, and only then the table of PostScript and
 * stroke-font names, which ends in a sans-serif fallback. The caller's style is adjusted on the
 * way, but only when the table had to be asked.
 */
#include "chart/graphics/font_names.h"

#include "chart/graphics/attributes.h"
#include "engine/base/text.h"

namespace zp {

namespace {

struct tFontName {
    std::string_view name;
    std::string_view typeface;
    int style;
    std::string_view strokeFile;  // empty where the name is that of the file
};

constexpr int kBoldItalic = FS_BOLD | FS_ITALIC;

constexpr tFontName kFontNames[] = {
    {"Symbol", kSymbolFace, 0, "SYMBOL.FNT"},
    {"Courier-BoldOblique", kFixedFace, kBoldItalic, "SANSI.FNT"},
    {"Courier-Oblique", kFixedFace, FS_ITALIC, "SANSI.FNT"},
    {"Courier-Bold", kFixedFace, FS_BOLD, "SANS.FNT"},
    {"Courier", kFixedFace, 0, "SANS.FNT"},
    {"Times-BoldItalic", kSerifFace, kBoldItalic, "TMSRMNI.FNT"},
    {"Times-Italic", kSerifFace, FS_ITALIC, "TMSRMNI.FNT"},
    {"Times-Bold", kSerifFace, FS_BOLD, "TMSRMN.FNT"},
    {"Times-Roman", kSerifFace, 0, "TMSRMN.FNT"},
    {"Helvetica-BoldOblique", kSansFace, kBoldItalic, "HELVI.FNT"},
    {"Helvetica-Oblique", kSansFace, FS_ITALIC, "HELVI.FNT"},
    {"Helvetica-Bold", kSansFace, FS_BOLD, "HELV.FNT"},
    {"Helvetica", kSansFace, 0, "HELV.FNT"},
    {"SANSI.FNT", kSansFace, FS_ITALIC},
    {"HELVI.FNT", kSansFace, FS_ITALIC},
    {"ROMAN.FNT", kSerifFace, 0},
    {"TMSRMN.FNT", kSerifFace, 0},
    {"ROMANI.FNT", kSerifFace, FS_ITALIC},
    {"TMSRMNI.FNT", kSerifFace, FS_ITALIC},
};

constexpr tFontName kAnyOtherName = {"", kSansFace, 0, "SANS.FNT"};

const tFontName& FindFontName(std::string_view face) {
    for (const tFontName& known : kFontNames) {
        if (SameTextNoCase(face, known.name)) return known;
    }
    return kAnyOtherName;
}

}  // namespace

int StrokeFontNumber(std::string_view name) {
    for (int i = 0; i < std::ssize(StrokeFontFiles); ++i) {
        if (SameTextNoCase(name, StrokeFontFiles[i])) return i + 1;
    }
    return 0;
}

int MapToStrokeFont(std::string_view face, int& style) {
    if (const int number = StrokeFontNumber(face)) return number;
    const tFontName& known = FindFontName(face);
    // Both bits are replaced, not added: a bold style with the face "Times-Italic" comes out
    // italic only, and TMSRMNI.FNT gives 9. An unknown face clears both bits and gives 2, for
    // SANS.FNT.
    style = (style & ~kBoldItalic) | known.style;
    return StrokeFontNumber(known.strokeFile);
}

tTypeface MapToTypeface(std::string_view face, int& style, const tDevice& device) {
    if (const auto typeface = device.FindFace(face)) return *typeface;
    const tFontName& known = FindFontName(face);
    style |= known.style;
    // value() throws when the face is absent, so a device has to offer each typeface that the
    // table names.
    return device.FindFace(known.typeface).value();
}

}  // namespace zp
