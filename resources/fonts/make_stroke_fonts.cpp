// Writes the fourteen ".FNT" stroke fonts: make_stroke_fonts <folder of Hershey fonts> <target folder>

#include <iostream>

#include "chart/graphics/font_names.h"
#include "chart/graphics/stroke_font.h"
#include "chart/graphics/symbol_encoding.h"
#include "engine/base/encoding.h"
#include "engine/base/maths.h"
#include "engine/base/out_stream.h"
#include "resources/fonts/repertoire.h"

namespace zp {

namespace {

struct tSource {
    std::string_view font;
    // The sideways shift for each unit of height.
    double slant = 0;
};

// A lean of about 12 degrees from the upright.
constexpr double kOblique = 0.22;

// In the order of StrokeFontFiles.
constexpr std::array<tSource, StrokeFontFiles.size()> kSources = {{
    {"rowmans"},
    {"rowmans"},
    {"rowmans", kOblique},
    {"rowmand"},
    {"rowmand", kOblique},
    {"timesr"},
    {"timesi"},
    {"rowmant"},
    {"timesib"},
    {"scriptc"},
    {"scripts"},
    {"gothicita"},
    {"gothiceng"},
    {"gothicger"},
}};

// Our grid is finer than Hershey's, so that slanted and small glyphs stay smooth.
constexpr int kGridScale = 3;
// Room for points left of the origin. It also keeps them off x = 0, which means a pen lift: x must
// stay above about -10.6 Hershey units.
constexpr int kLeft = 32;
// Stored y grows upwards from 64, so strokes may reach 21 units below the baseline before a byte
// would turn negative.
constexpr int kBaseline = 64;

int GridX(double x) {
    return kLeft + RoundLong(kGridScale * x);
}

// Writes a record of code, number of pairs, left side and right side, then the pairs. Pen lifts
// count as pairs: strokes of 2 and 3 points give 2 + 1 + 3 = 6.
void WriteGlyph(tOutStream& out, int code, const tGlyphShape& glyph, double slant) {
    std::vector<int> coordinates;
    for (const tPolyline& stroke : glyph.strokes) {
        if (!coordinates.empty()) coordinates.resize(coordinates.size() + 2);  // x = 0 lifts the pen
        for (const tDevicePoint point : stroke) {
            // The shear leaves points at a third of the capital height in place. Higher ones move
            // right and lower ones left, which spreads the lean over both sides of the glyph.
            coordinates.push_back(GridX(point.x + slant * (point.y - kCapitalHeight / 3)));
            coordinates.push_back(kBaseline + RoundLong(kGridScale * point.y));
        }
    }
    coordinates.insert(coordinates.begin(),
                       {code, static_cast<int>(coordinates.size() / 2), kLeft, GridX(glyph.advance)});
    for (const int value : coordinates) {
        // Catches a count above 255 as well as a coordinate off the grid.
        if (value < 0 || value > UINT8_MAX) out.Fail(tStreamStatus::Damaged);
        out.WriteU8(value);
    }
}

// The repertoire must hold a blank, whose advance goes into the metrics.
bool WriteFont(const tPath& path, const tRepertoire& glyphs, double slant, bool isSymbol) {
    tOutStream out(path);
    out.WriteTextField("Zephyrplot stroke font after Dr. A. V. Hershey; see FONTS.TXT",
                       tStrokeFont::kHeaderSize);
    for (const int metric :
         {RoundLong(kGridScale * kCapitalHeight), kBaseline, kLeft, GridX(glyphs.at(' ').advance)}) {
        out.WriteU8(metric);
    }
    for (int code = ' '; code <= UINT8_MAX; ++code) {
        const char byte = static_cast<char>(code);
        const auto glyph = glyphs.find(isSymbol ? SymbolToUnicode(byte) : ToUnicode(byte));
        // A code without a glyph gets no record, which is why each record names its own code.
        if (glyph != glyphs.end()) WriteGlyph(out, code, glyph->second, slant);
    }
    return out.Close() == tStreamStatus::Ok;
}

bool MakeFonts(const tPath& sourceFolder, const tPath& targetFolder) {
    for (std::size_t i = 0; i < kSources.size(); ++i) {
        const std::optional<tRepertoire> glyphs = MakeRepertoire(sourceFolder, kSources[i].font);
        const tPath target = targetFolder / StrokeFontFiles[i];
        // kSymbolStrokeFont counts from 1, the index from 0. The first failure ends the run, and
        // the fonts written before it stay in the folder.
        if (!glyphs || !WriteFont(target, *glyphs, kSources[i].slant, i + 1 == kSymbolStrokeFont)) {
            std::cerr << "Cannot make " << target << " from the fonts in " << sourceFolder << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

}  // namespace zp

int main(int argc, char** argv) {
    // The exit code is 0 when all fonts are made, 1 when one fails and 2 for a wrong number of
    // arguments.
    if (argc == 3) return zp::MakeFonts(argv[1], argv[2]) ? 0 : 1;
    std::cerr << "Usage: make_stroke_fonts <folder of Hershey fonts> <target folder>\n";
    return 2;
}
