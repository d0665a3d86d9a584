/*
 * Turns the parameters of a creating record into the pen, brush, font or clip that the player
 * keeps in its table. ReadMetaObject picks a reader by the record's function and hands it a
 * stream, from which the fields must be taken in their stored order, with the unused ones skipped.
 * Where a style or hatch has no counterpart, the readers of pens and brushes fall back on a solid
 * one. Only fonts consult the device, about the faces it has.
 */
#include "chart/graphics/metafile_objects.h"

#include <algorithm>
#include <cstdlib>

#include "chart/graphics/dib.h"
#include "chart/graphics/font_names.h"

namespace zp {

namespace {

// Ours, in the order of the format's numbers.
constexpr int kPenStyles[] = {LS_SOLID, LS_CLOSEDASHES, LS_CLOSEDOTS, LS_DASHDOT, LS_DASHDOTDOT};
constexpr int kHatches[] = {FILL_HORIZONTAL, FILL_VERTICAL, FILL_BSLASH,
                            FILL_FSLASH,     FILL_TCROSS,   FILL_CROSS};

constexpr int kBitmapBrush = 3;
constexpr int kSemiBoldWeight = 600;

tMetaPen ReadPen(tInStream& in) {
    const int style = in.ReadU16() & 0x0F;
    const int width = std::abs(in.ReadI16());
    in.Skip(2);
    // The null pen's number lies just past the table, so it gets LS_SOLID but is not visible.
    return {style != meta::kNullPen, style < std::ssize(kPenStyles) ? kPenStyles[style] : LS_SOLID, width,
            ReadMetaColour(in)};
}

tMetaBrush ReadBrush(tInStream& in) {
    const int style = in.ReadU16();
    const tRgb colour = ReadMetaColour(in);
    const int hatch = in.ReadU16();
    if (style == meta::kHatchedBrush && hatch < std::ssize(kHatches)) return {{kHatches[hatch], colour}};
    return {{style == meta::kNullBrush ? FILL_TRANSPARENT : FILL_SOLID, colour}};
}

// The tile's top left 8 x 8 pixels, reduced to its darkest and its lightest colour.
tMetaObject ReadDibBrush(tInStream& in) {
    const bool fromBitmap = in.ReadU16() == kBitmapBrush;
    in.Skip(2);
    const tBytes dib = in.ReadBytes(in.Remaining());
    const std::optional<tPixels> tile = DecodeDib(dib);
    if (!tile) return {};

    const auto level = [](std::uint32_t argb) { return RedOf(GreyColour(RgbOfPixel(argb))); };
    const auto [dark, light] = std::ranges::minmax(tile->argb, {}, level);
    tDeviceBrush brush{FILL_BITMAP1, RgbOfPixel(dark), RgbOfPixel(light)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The remainders repeat a tile smaller than 8 pixels: with a width of 3, x = 7 takes
            // column 1.
            const std::uint32_t pixel = tile->argb[y % tile->height * tile->width + x % tile->width];
            // A set bit marks a pixel nearer to the lightest colour: between levels 0 and 255, 128
            // sets it and 127 does not. A tile of a single level sets none.
            if (2 * level(pixel) > level(dark) + level(light)) brush.bits[y] |= 0x80 >> x;
        }
    }
    return tMetaBrush{brush, fromBitmap && brush.colour == kBlack && brush.background == kWhite};
}

std::string_view FaceOfFamily(int pitchAndFamily) {
    constexpr int kFixedPitch = 0x01;
    constexpr int kRomanFamily = 1;
    if (pitchAndFamily & kFixedPitch) return kFixedFace;
    return pitchAndFamily >> 4 == kRomanFamily ? kSerifFace : kSansFace;
}

tMetaFont ReadFont(tInStream& in, const tDevice& device) {
    tMetaFont font;
    const int height = in.ReadI16();
    in.Skip(2);
    font.angle = in.ReadI16() / 10.0;
    in.Skip(2);
    if (in.ReadI16() >= kSemiBoldWeight) font.style |= FS_BOLD;
    for (const int flag : {FS_ITALIC, FS_UNDERLINE, FS_STRIKEOUT}) {
        if (in.ReadBool()) font.style |= flag;
    }
    font.characterSet = in.ReadU8();
    in.Skip(3);
    const std::string_view substitute = FaceOfFamily(in.ReadU8());
    std::string face = in.ReadChars(std::min<std::int64_t>(in.Remaining(), meta::kFaceFieldSize));
    face.resize(std::min(face.find('\0'), face.size()));

    // An unknown face gives way to the substitute only if that is the serif or the fixed one;
    // otherwise its own name goes on to MapToTypeface.
    const bool isKnown = device.FindFace(face) || substitute == kSansFace;
    // Must precede the height, which needs emRatio: a height of -12 at a ratio of 0.8 becomes 15.
    font.typeface = MapToTypeface(isKnown ? face : substitute, font.style, device);
    // A negative height is that of the em square.
    font.height = height < 0 ? -height / font.typeface.emRatio : height;
    return font;
}

// A region is stored as bands from the top down, each with the stretches that it covers from left to right.
tDeviceClip ReadRegion(tInStream& in) {
    in.Skip(10);
    int bands = in.ReadU16();
    in.Skip(2);
    tDeviceClip region;
    auto& [left, top, right, bottom] = region.bounds;
    for (double* side : {&left, &top, &right, &bottom}) *side = in.ReadI16();

    const auto leaveOut = [&](const tDeviceRect& gap) {
        // Empty gaps, as between touching bands, would only use up the limited number of holes.
        if (in.Ok() && gap.Width() > 0 && gap.Height() > 0 && region.holes.size() < kMaxClipHoles)
            region.holes.push_back(gap);
    };
    // What the bands do not cover becomes holes. In bounds of 100 x 50, a single band from 10 to
    // 50 with the edges 20 and 60 leaves out the strip above it, then 0 to 20 and 60 to 100 beside
    // it.
    for (double reached = top; bands > 0 && in.Ok(); --bands) {
        int edges = in.ReadU16();
        const double bandTop = in.ReadI16();
        const double bandBottom = in.ReadI16();
        leaveOut({left, reached, right, bandTop});
        double covered = left;
        for (; edges > 1 && in.Ok(); edges -= 2) {
            leaveOut({covered, bandTop, static_cast<double>(in.ReadI16()), bandBottom});
            covered = in.ReadI16();
        }
        leaveOut({covered, bandTop, right, bandBottom});
        in.Skip(2);  // the count of edges once more
        reached = bandBottom;
    }
    return region;
}

}  // namespace

std::optional<tMetaObject> ReadMetaObject(const tMetaRecord& record, const tDevice& device) {
    tInStream in(record.parameters);
    switch (record.function) {
    case tMetaFunction::CreatePen: return ReadPen(in);
    case tMetaFunction::CreateBrush: return ReadBrush(in);
    case tMetaFunction::CreateDibBrush: return ReadDibBrush(in);
    case tMetaFunction::CreateFont: return ReadFont(in, device);
    case tMetaFunction::CreateRegion: return ReadRegion(in);
    case tMetaFunction::CreateBitmapBrush:
    // An empty object and not nullopt, or the player would give later objects other numbers than
    // the metafile selects them by.
    case tMetaFunction::CreatePalette: return tMetaObject{};
    default: return std::nullopt;
    }
}

tRgb ReadMetaColour(tInStream& in) {
    return in.ReadU32() & kWhite;
}

}  // namespace zp
