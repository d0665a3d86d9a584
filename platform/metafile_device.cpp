#include "platform/metafile_device.h"

#include <algorithm>
#include <cmath>

#include "chart/graphics/dib.h"
#include "chart/graphics/font_names.h"
#include "chart/graphics/geometry.h"
#include "chart/graphics/patterns.h"
#include "chart/graphics/shapes.h"
#include "chart/graphics/symbol_encoding.h"
#include "engine/base/encoding.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

namespace zp {

namespace {

using tFunction = tMetaFunction;

// A pen, a brush, a font, and the one that is about to replace one of them.
constexpr int kObjectCount = 4;
constexpr std::size_t kMaxPolylinePoints = 8000;
constexpr std::size_t kMaxPolygonPoints = 32767;

int Word(double value) {
    constexpr int kLimit = 32766;
    return std::clamp(RoundLong(value), -kLimit, kLimit);
}

double EmRatio(const tDeviceFont& font) {
    return FindTrueTypeFace(font.face).value_or(tTypeface{}).emRatio;
}

void WritePoints(tOutStream& out, std::span<const tDevicePoint> points) {
    for (const tDevicePoint point : points) {
        out.WriteI16(Word(point.x));
        out.WriteI16(Word(point.y));
    }
}

// The eight rows of a bit pattern as a bitmap of one bit to the pixel, the bottom row first, in which a set
// bit shows the background.
void WritePatternDib(tOutStream& out, const tDeviceBrush& brush) {
    constexpr int kSide = 8;
    constexpr int kRowBytes = 4;
    out.WriteU32(kDibHeaderSize);
    out.WriteI32(kSide);
    out.WriteI32(kSide);
    out.WriteU16(1);  // planes
    out.WriteU16(1);  // bits to the pixel
    out.WriteU32(0);  // no compression
    out.WriteU32(kSide * kRowBytes);
    out.WriteI32(0);  // pixels to the metre, across and down
    out.WriteI32(0);
    out.WriteU32(2);  // colours used and important
    out.WriteU32(0);
    for (const tRgb colour : {brush.colour, brush.background.value_or(kWhite)}) {
        out.WriteU8(BlueOf(colour));
        out.WriteU8(GreenOf(colour));
        out.WriteU8(RedOf(colour));
        out.WriteU8(0);
    }
    for (int row = kSide - 1; row >= 0; --row) {
        out.WriteU8(brush.bits[row]);
        out.WriteZeros(kRowBytes - 1);
    }
}

// Leaves out points, evenly, until the count fits a record.
tPolyline Fitted(const tPolyline& polygon) {
    const std::size_t step = (polygon.size() + kMaxPolygonPoints - 1) / kMaxPolygonPoints;
    tPolyline kept;
    for (std::size_t i = 0; i < polygon.size(); i += step) kept.push_back(polygon[i]);
    return kept;
}

}  // namespace

tMetaFileDevice::tMetaFileDevice(int width, int height) {
    builder_.AddWords(tFunction::SetMapMode, {meta::kAnisotropic});
    builder_.AddWords(tFunction::SetWindowOrigin, {0, 0});
    builder_.AddWords(tFunction::SetWindowExtent, {height, width});
    builder_.AddWords(tFunction::SetBackgroundMode, {meta::kTransparent});
    builder_.AddWords(tFunction::SetTextAlign, {meta::kAlignBaseline});
}

tBytes tMetaFileDevice::Finish() {
    SetClip(std::nullopt);
    return builder_.Finish(kObjectCount);
}

void tMetaFileDevice::Select(tSelection& selection, tMetaFunction create, tBytes parameters) {
    if (parameters == selection.parameters) return;
    int index = 0;
    while (index == pen_.index || index == brush_.index || index == font_.index) ++index;
    builder_.Add(create, parameters);
    builder_.AddWords(tFunction::SelectObject, {index});
    if (selection.index) builder_.AddWords(tFunction::DeleteObject, {*selection.index});
    selection = {std::move(parameters), index};
}

void tMetaFileDevice::SelectPen(const std::optional<tDevicePen>& pen) {
    tOutStream out;
    out.WriteU16(pen ? meta::kSolidPen : meta::kNullPen);
    out.WriteI16(pen ? Word(pen->width) : 0);
    out.WriteI16(0);
    out.WriteU32(pen ? pen->colour : kBlack);
    Select(pen_, tFunction::CreatePen, out.Bytes());
}

void tMetaFileDevice::SelectStyle(const tShapeStyle& style) {
    SelectPen(style.outline);
    tOutStream out;
    if (style.brush.pattern >= FILL_BITMAP1) {
        out.WriteU16(meta::kDibPatternBrush);
        out.WriteU16(meta::kRgbColours);
        WritePatternDib(out, style.brush);
        Select(brush_, tFunction::CreateDibBrush, out.Bytes());
    } else {
        out.WriteU16(style.brush.pattern == FILL_TRANSPARENT ? meta::kNullBrush : meta::kSolidBrush);
        out.WriteU32(style.brush.colour);
        out.WriteU16(0);
        Select(brush_, tFunction::CreateBrush, out.Bytes());
    }
    if (std::exchange(winding_, style.winding) != style.winding) {
        builder_.AddWords(tFunction::SetFillRule, {style.winding ? meta::kWinding : meta::kEvenOdd});
    }
}

void tMetaFileDevice::SelectFont(const tDeviceFont& font) {
    constexpr int kAnglesAsSeen = 16;  // clip precision: angles count counter-clockwise in any window
    constexpr int kProofQuality = 2;
    const int angle = Word(font.angle * 10);
    tOutStream out;
    // Readers agree on the em square, which a negative height gives, but not on a face's ascent and descent.
    out.WriteI16(-std::max(Word(font.height * EmRatio(font)), 1));
    out.WriteI16(0);
    out.WriteI16(angle);
    out.WriteI16(angle);
    out.WriteI16(font.bold ? meta::kBoldWeight : meta::kNormalWeight);
    out.WriteBool(font.italic);
    out.WriteZeros(2);
    out.WriteU8(font.face == kSymbolFace ? meta::kSymbolCharacterSet : font.characterSet);
    out.WriteU8(0);
    out.WriteU8(kAnglesAsSeen);
    out.WriteU8(kProofQuality);
    out.WriteU8(0);
    out.WriteTextField(font.face, meta::kFaceFieldSize);
    Select(font_, tFunction::CreateFont, out.Bytes());

    if (std::exchange(textColour_, font.colour) != font.colour) {
        builder_.AddWords(tFunction::SetTextColour,
                          {static_cast<int>(font.colour & 0xFFFF), BlueOf(font.colour)});
    }
}

void tMetaFileDevice::AddRect(tMetaFunction function, const tDeviceRect& rect) {
    builder_.AddWords(function, {Word(rect.bottom), Word(rect.right), Word(rect.top), Word(rect.left)});
}

void tMetaFileDevice::AddPoints(tMetaFunction function, std::span<const tDevicePoint> points) {
    builder_.AddWritten(function, 2 + 4 * points.size(), [&](tOutStream& out) {
        out.WriteU16(static_cast<int>(points.size()));
        WritePoints(out, points);
    });
}

// A clip can only be widened by restoring the state from before it, which undoes the selections too.
void tMetaFileDevice::SetClip(const std::optional<tDeviceClip>& clip) {
    if (std::exchange(isClipped_, clip.has_value())) {
        builder_.AddWords(tFunction::RestoreState, {-1});
        for (const tSelection* selection : {&pen_, &brush_, &font_}) {
            if (selection->index) builder_.AddWords(tFunction::SelectObject, {*selection->index});
        }
        textColour_.reset();
        winding_.reset();
    }
    if (!clip) return;
    builder_.AddWords(tFunction::SaveState);
    AddRect(tFunction::IntersectClip, clip->bounds);
    for (const tDeviceRect& hole : clip->holes) AddRect(tFunction::ExcludeClip, hole);
}

void tMetaFileDevice::DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) {
    SelectPen(pen);
    ForEachDash(lines, pen, [&](std::span<const tDevicePoint> dash) {
        for (std::size_t first = 0; first + 1 < dash.size(); first += kMaxPolylinePoints - 1) {
            AddPoints(tFunction::Polyline,
                      dash.subspan(first, std::min(dash.size() - first, kMaxPolylinePoints)));
        }
    });
}

// A hatch is drawn as lines, which every reader draws alike. A bit pattern is one brush, which readers that
// cannot repeat it fill with its mean colour.
void tMetaFileDevice::DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) {
    if (style.brush.IsHatch()) return DrawPatterned(*this, polygons, style);
    SelectStyle(style);
    if (polygons.size() == 1) return AddPoints(tFunction::Polygon, Fitted(polygons[0]));

    tOutStream out;
    out.WriteU16(static_cast<int>(polygons.size()));
    for (const tPolyline& polygon : polygons) out.WriteU16(static_cast<int>(Fitted(polygon).size()));
    for (const tPolyline& polygon : polygons) WritePoints(out, Fitted(polygon));
    builder_.Add(tFunction::PolyPolygon, out.Bytes());
}

void tMetaFileDevice::DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) {
    if (style.brush.IsHatch()) return DrawPatterned(*this, std::array{EllipsePolygon(bounds)}, style);
    SelectStyle(style);
    AddRect(tFunction::Ellipse, bounds);
}

// What other programs substitute for Symbol has wider signs, which would run into the text behind them. So
// the signs that the serif face has too are written in that face, as our screen shows them.
void tMetaFileDevice::DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) {
    if (font.face != kSymbolFace) return AddText(start, text, font);

    tDeviceFont serif = font;
    serif.face = kSerifFace;
    serif.height *= EmRatio(font) / EmRatio(serif);
    const tDevicePoint along{std::cos(Radians(font.angle)), -std::sin(Radians(font.angle))};
    for (const char& code : text) {
        const std::optional<char> common = IsLetter(code) ? std::nullopt : FromUnicode(SymbolToUnicode(code));
        AddText(start, std::string(1, common.value_or(code)), common ? serif : font);
        start = start + along * TextWidth({&code, 1}, font);
    }
}

void tMetaFileDevice::AddText(tDevicePoint start, std::string_view text, const tDeviceFont& font) {
    SelectFont(font);
    tOutStream out;
    out.WriteI16(Word(start.y));
    out.WriteI16(Word(start.x));
    out.WriteU16(static_cast<int>(text.size()));
    out.WriteU16(0);
    out.WriteChars(text);
    if (text.size() % 2 == 1) out.WriteU8(0);
    // Rounding the positions, not the advances, keeps the errors from adding up.
    double position = 0;
    for (const char& c : text) {
        const double next = position + TextWidth({&c, 1}, font);
        out.WriteI16(Word(next) - Word(position));
        position = next;
    }
    builder_.Add(tFunction::SpacedText, out.Bytes());
}

void tMetaFileDevice::DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) {
    tOutStream out;
    out.WriteU32(meta::kSourceCopy);
    for (const int word : {0, pixels.height, pixels.width, 0, 0, Word(bounds.Height()), Word(bounds.Width()),
                           Word(bounds.top), Word(bounds.left)}) {
        out.WriteI16(word);
    }
    out.Write(EncodeDib(pixels));
    builder_.Add(tFunction::StretchDib, out.Bytes());
}

}  // namespace zp
