/*
 * Draws the shapes, texts and pictures of a metafile on a device. Each call takes window
 * coordinates, maps them to the bounds of the picture's box by the window set in `state`, and cuts
 * or rejects what lies beyond a wider reach. Pens, brushes, fonts and the clip are read from
 * `state` at the moment of drawing, so changes to it affect later calls only. The device receives
 * a changed clip just before something is drawn, and loses it when the canvas is destroyed.
 */
#include "chart/graphics/metafile_canvas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "chart/graphics/character_sets.h"
#include "chart/graphics/font_names.h"
#include "chart/graphics/shapes.h"

namespace zp {

namespace {

constexpr double kDefaultFontPoints = 12;
// A text whose own width is this close to that of its spacings is drawn in one piece.
constexpr double kSpacingTolerance = 0.01;

// In font heights.
constexpr double kUnderlineDrop = 0.12;
constexpr double kStrikeOutDrop = -0.25;
constexpr double kRuleWidth = 0.05;

}  // namespace

// `reach_` is computed from `bounds_`, so the class must declare `bounds_` first. The window
// starts with the size of the box, which makes its units page units; sides below 1 count as 1, so
// that Scale() does not divide by zero.
tMetaCanvas::tMetaCanvas(tDevice& device, const tMapping& mapping, const tBox& box)
    : device_(device),
      mapping_(mapping),
      bounds_(mapping.PageToDevice(box)),
      reach_(Widened(bounds_, std::max(bounds_.Width(), bounds_.Height()) / 2)) {
    state.windowExtent = {std::max(box.Width(), 1.0f), std::max(box.Height(), 1.0f)};
    state.font.typeface = device.FindFace(kSansFace).value();
    ResetClip();
}

tMetaCanvas::~tMetaCanvas() {
    device_.SetClip(std::nullopt);
}

// A negative window extent gives a negative scale, which mirrors that axis. Lengths such as pen
// widths and font heights therefore use its absolute value.
tDevicePoint tMetaCanvas::Scale() const {
    return {bounds_.Width() / state.windowExtent.x, bounds_.Height() / state.windowExtent.y};
}

// With the left bound at 100, a window origin of 50 and a scale of 0.5, x = 250 is mapped to 100 +
// 200 * 0.5 = 200.
tDevicePoint tMetaCanvas::Map(tDevicePoint point) const {
    const tDevicePoint inWindow = point - state.windowOrigin;
    return {bounds_.left + inWindow.x * Scale().x, bounds_.top + inWindow.y * Scale().y};
}

tDeviceRect tMetaCanvas::Map(const tDeviceRect& rect) const {
    return RectBetween(Map(tDevicePoint{rect.left, rect.top}), Map(tDevicePoint{rect.right, rect.bottom}));
}

// Assigning the whole clip also drops the holes made by ExcludeClip.
void tMetaCanvas::ResetClip() {
    // Lines that run along the picture's edge are kept.
    state.clip = {Widened(bounds_, mapping_.pixel)};
}

void tMetaCanvas::IntersectClip(const tDeviceRect& rect) {
    state.clip.bounds = Intersection(state.clip.bounds, Intersection(Map(rect), reach_));
}

// The hole is cut to the present bounds. One without area, or beyond the limit of kMaxClipHoles,
// is ignored.
void tMetaCanvas::ExcludeClip(const tDeviceRect& rect) {
    const tDeviceRect hole = Intersection(Map(rect), state.clip.bounds);
    if (hole.Width() * hole.Height() > 0 && state.clip.holes.size() < kMaxClipHoles)
        state.clip.holes.push_back(hole);
}

// The clip last sent is remembered, so clip changes with no drawing between them cost the device
// nothing. Drawing that went past this function would use an outdated clip.
tDevice& tMetaCanvas::ClippedDevice() {
    if (deviceClip_ != state.clip) device_.SetClip(deviceClip_ = state.clip);
    return device_;
}

std::optional<tDevicePen> tMetaCanvas::Pen() const {
    if (!state.pen.visible || state.mixesNothing) return std::nullopt;
    const double width = std::min(state.pen.width * std::abs(Scale().x), reach_.Width());
    return tDevicePen{state.pen.colour, std::max(width, mapping_.hairline), state.pen.style, mapping_.pixel};
}

tDeviceBrush tMetaCanvas::Brush() const {
    if (state.mixesNothing) return {};
    tDeviceBrush brush = state.brush.brush;
    brush.pixel = mapping_.pixel;
    // A brush that takes the text colours gets the background even when the state is not opaque;
    // an ordinary hatch gets it only when opaque.
    if (state.brush.takesTextColours) brush.colour = state.textColour;
    if (state.brush.takesTextColours || (brush.IsHatch() && state.opaque))
        brush.background = state.background;
    return brush;
}

tDeviceFont tMetaCanvas::Font() const {
    const tMetaFont& font = state.font;
    const tDevicePoint scale = Scale();
    // Without a positive height the font takes 12 points, about 423 page units, scaled by the page
    // mapping and not by the window.
    return {.face = font.typeface.name,
            .height = font.height > 0 ? std::min(font.height * std::abs(scale.y), reach_.Height())
                                      : kDefaultFontPoints * kPageUnitsPerPoint * mapping_.scale,
            .angle = scale.x * scale.y < 0 ? -font.angle : font.angle,
            .bold = (font.style & FS_BOLD) != 0,
            .italic = (font.style & FS_ITALIC) != 0,
            .colour = state.textColour,
            .characterSet = font.characterSet};
}

void tMetaCanvas::Stroke(const tPolyline& points, const tDevicePen& pen) {
    std::vector<tPolyline> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        tDevicePoint from = points[i - 1];
        tDevicePoint to = points[i];
        if (ClipLine(from, to, reach_)) AppendLine(lines, from, to);
    }
    if (!lines.empty()) ClippedDevice().DrawLines(lines, pen);
}

void tMetaCanvas::Fill(std::vector<tPolyline> polygons, const tShapeStyle& style) {
    for (tPolyline& polygon : polygons) polygon = ClipPolygon(std::move(polygon), reach_);
    // Clipping may leave nothing of a polygon, and the device is spared these remains.
    std::erase_if(polygons, [](const tPolyline& polygon) { return polygon.size() < 2; });
    if (!polygons.empty()) ClippedDevice().DrawPolygons(polygons, style);
}

void tMetaCanvas::DrawPolyline(const tPolyline& points) {
    tPolyline mapped;
    for (const tDevicePoint point : points) mapped.push_back(Map(point));
    if (const auto pen = Pen()) Stroke(mapped, *pen);
}

void tMetaCanvas::DrawPolygons(std::vector<tPolyline> polygons) {
    for (tPolyline& polygon : polygons) {
        for (tDevicePoint& point : polygon) point = Map(point);
    }
    const std::optional<tDevicePen> pen = Pen();
    if (!pen || pen->style == LS_SOLID) return Fill(std::move(polygons), {pen, Brush(), state.winding});

    // An outline that is not solid is stroked as separate lines after the filling, so that it lies
    // on top. Fill receives a copy here, because the loop below still needs the polygons.
    Fill(polygons, {std::nullopt, Brush(), state.winding});
    for (tPolyline& polygon : polygons) {
        if (!polygon.empty()) polygon.push_back(polygon.front());
        Stroke(polygon, *pen);
    }
}

void tMetaCanvas::FillRect(const tDeviceRect& rect, std::optional<tRgb> colour) {
    Fill({RectPolygon(Map(rect))}, {.brush = colour ? tDeviceBrush{FILL_SOLID, *colour} : Brush()});
}

void tMetaCanvas::DrawText(tDevicePoint start, std::string_view text, std::span<const int> spacings) {
    const tDeviceFont font = Font();
    const double unit = std::abs(Scale().x);
    const double ownWidth = device_.TextWidth(text, font);
    const double width =
        spacings.empty() ? ownWidth : unit * std::accumulate(spacings.begin(), spacings.end(), 0.0);

    const int align = state.textAlign;
    if (align & meta::kAlignCurrentPoint) {
        start = state.position;
        // The position is kept in window coordinates, so the device width is divided by the signed
        // scale; the test of `unit` avoids a division by zero.
        if (!(align & meta::kAlignCentre) && unit > 0) state.position.x += width / Scale().x;
    }
    const double ascent = font.height * state.font.typeface.ascentRatio;
    // The shift leads from the start point to the left end of the baseline. With a height of 20
    // and an ascent of 16 it is 16 down for a start at the top, 0 on the baseline and -4 for the
    // bottom.
    tDevicePoint shift{0, ascent};
    if (align & meta::kAlignRight)
        shift.x = (align & meta::kAlignCentre) == meta::kAlignCentre ? -width / 2 : -width;
    if (align & meta::kAlignBottom) {
        shift.y = (align & meta::kAlignBaseline) == meta::kAlignBaseline ? 0 : ascent - font.height;
    }
    // Device y grows downwards, hence the negative sine for an anticlockwise angle. The second
    // vector in `at` is perpendicular to this one and points down at angle 0, so a positive drop
    // lies below the baseline.
    const tDevicePoint along{std::cos(Radians(font.angle)), -std::sin(Radians(font.angle))};
    const auto at = [&](double x, double drop) {
        return Map(start) + along * (shift.x + x) + tDevicePoint{-along.y, along.x} * (shift.y + drop);
    };
    const auto draw = [&](double x, std::string_view piece) {
        if (Contains(reach_, at(x, 0))) ClippedDevice().DrawText(at(x, 0), piece, font);
    };

    if (state.opaque) {
        const double descent = font.height - ascent;
        Fill({{at(0, -ascent), at(width, -ascent), at(width, descent), at(0, descent)}},
             {.brush = {FILL_SOLID, state.background}});
    }
    // Text of a character set that is shaped stays in one piece, as its letters depend on their
    // neighbours.
    if (std::abs(width - ownWidth) <= kSpacingTolerance * ownWidth || ShapesItsText(font.characterSet)) {
        draw(0, text);
    } else {
        // A character of two bytes, or a letter with its marks, has a spacing for each byte, and is drawn
        // whole.
        double x = 0;
        // The length of at least 1 keeps the loop moving. A two-byte character with spacings of 8
        // and 8 is drawn once, and the next one starts 16 units further along.
        for (std::size_t i = 0; i < spacings.size();) {
            const std::size_t length =
                std::max<std::size_t>(CharacterLength(text.substr(i), font.characterSet), 1);
            draw(x, text.substr(i, length));
            for (const std::size_t end = std::min(i + length, spacings.size()); i < end; ++i)
                x += unit * spacings[i];
        }
    }
    // At a font height of 20 the underline runs 2.4 below the baseline and the strike-out 5 above
    // it, each 1 wide.
    for (const auto& [flag, drop] :
         {std::pair{FS_UNDERLINE, kUnderlineDrop}, {FS_STRIKEOUT, kStrikeOutDrop}}) {
        if (!(state.font.style & flag)) continue;
        Stroke({at(0, drop * font.height), at(width, drop * font.height)},
               {font.colour, kRuleWidth * font.height});
    }
}

void tMetaCanvas::DrawPixels(tDevicePoint from, tDevicePoint to, tPixels pixels) {
    from = Map(from);
    to = Map(to);
    const tDeviceRect rect = RectBetween(from, to);
    // Pixels are not cut here, so a picture is drawn whole or not at all; the wider limit admits
    // those that extend well past the reach.
    if (!Contains(Widened(reach_, reach_.Width() + reach_.Height()), rect)) return;

    // Reversing all pixels mirrors both ways; reversing each row mirrors left and right.
    const bool upsideDown = to.y < from.y;
    if (upsideDown) std::ranges::reverse(pixels.argb);
    // Rows "ab", "cd" turned upside down become "dc", "ba" by the full reversal, and "cd", "ab"
    // once each row is reversed. Mirrored both ways, the full reversal alone is right.
    if (upsideDown != (to.x < from.x)) {
        for (auto row = pixels.argb.begin(); row != pixels.argb.end(); row += pixels.width) {
            std::reverse(row, row + pixels.width);
        }
    }
    ClippedDevice().DrawPixels(rect, pixels);
}

}  // namespace zp
