/*
 * Loads stroke fonts on demand and turns text into pen strokes. FindStrokeFont fills each map
 * entry once, through LoadStrokeFont and the tStrokeFont constructor, which parses the whole file;
 * a failure stays in the map as null. TextWidth and Strokes add up the same advances, so their
 * results line up.
 */
#include "chart/graphics/stroke_font.h"

#include <map>
#include <memory>

#include "chart/graphics/font_names.h"
#include "engine/base/host.h"
#include "engine/base/in_stream.h"
#include "engine/base/search_path.h"

namespace zp {

namespace {

constexpr int kFirstCode = 32;

std::map<int, std::unique_ptr<tStrokeFont>>& LoadedFonts() {
    static std::map<int, std::unique_ptr<tStrokeFont>> fonts;
    return fonts;
}

std::unique_ptr<tStrokeFont> LoadStrokeFont(const tPath& name) {
    const tPath path = LocateDataFile(name);
    tInStream in(path);
    if (!in.Ok()) {
        ErrorBox("Font file \"" + (path.empty() ? name : path).string() + ": not found.");
        return nullptr;
    }
    auto font = std::make_unique<tStrokeFont>(in);
    // The constructor reports damage only through the stream, so the status is tested again;
    // glyphs read before the damage are dropped with the font.
    if (in.Ok()) return font;
    ReportReadError(path, in.Status());
    return nullptr;
}

}  // namespace

tStrokeFont::tStrokeFont(tInStream& in) {
    in.Skip(kHeaderSize);
    const double gridHeight = in.ReadU8();
    const int baseline = in.ReadU8();
    const int defaultLeft = in.ReadU8();
    const int defaultRight = in.ReadU8();
    if (!in.Check(gridHeight > 0)) return;
    // Characters without a glyph in the file keep this default: no strokes, but a width.
    glyphs_.fill({.advance = (defaultRight - defaultLeft) / gridHeight});

    while (in.Remaining() > 0) {
        const int code = in.ReadU8();
        const int pointCount = in.ReadU8();
        const int left = in.ReadU8();
        tGlyph glyph{.advance = (in.ReadU8() - left) / gridHeight};
        bool penDown = false;
        for (int i = 0; i < pointCount; ++i) {
            const int x = in.ReadU8();
            const int y = in.ReadU8();
            // An x of 0 lifts the pen and is no coordinate; the next point with another x begins a
            // new stroke. With left 10 and a grid height of 20, x 30 becomes 1.0.
            if (x != 0 && !penDown) glyph.strokes.emplace_back();
            penDown = x != 0;
            if (penDown)
                glyph.strokes.back().push_back({(x - left) / gridHeight, (y - baseline) / gridHeight});
        }
        // Codes below 32 are read through to reach the next glyph, but not stored.
        if (in.Ok() && code >= kFirstCode) glyphs_[code] = std::move(glyph);
    }
}

double tStrokeFont::TextWidth(std::string_view text) const {
    double width = 0;
    for (const char c : text) width += Glyph(c).advance;
    return width;
}

std::vector<tPolyline> tStrokeFont::Strokes(std::string_view text) const {
    std::vector<tPolyline> strokes;
    double start = 0;
    for (const char c : text) {
        // A copy, because shifting the stored glyph would move it again at each use.
        for (tPolyline stroke : Glyph(c).strokes) {
            for (tDevicePoint& point : stroke) point.x += start;
            strokes.push_back(std::move(stroke));
        }
        start += Glyph(c).advance;
    }
    return strokes;
}

const tStrokeFont* FindStrokeFont(int number) {
    // The entry is made first, because a repaint behind the error box asks again.
    const auto [entry, isNew] = LoadedFonts().try_emplace(number);
    if (isNew) entry->second = LoadStrokeFont(StrokeFontFiles.at(number - 1));
    return entry->second.get();
}

// Pointers that FindStrokeFont gave out dangle after this.
void FreeStrokeFonts() {
    LoadedFonts().clear();
}

}  // namespace zp
