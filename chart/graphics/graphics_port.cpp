// The port's clipping, lines, shapes and pictures. Its texts are in port_text.cpp.

#include "chart/graphics/graphics_port.h"

#include <algorithm>
#include <cmath>

#include "chart/graphics/dib.h"
#include "chart/graphics/font_names.h"
#include "chart/graphics/metafile.h"
#include "chart/graphics/patterns.h"
#include "chart/graphics/shapes.h"
#include "chart/graphics/symbols.h"
#include "engine/base/maths.h"

namespace zp {

namespace {

constexpr float kFirstFontSize = 10;
constexpr int kMinTolerance = 10;
// A polygon with more corners is cut by the clip rectangle as lines are, and hatched at its brush's spacing.
constexpr std::size_t kMaxSmallPolygon = 65;
constexpr int kPaperEdgeWidth = 8;

// The largest that a picture's record can hold.
constexpr double kMaxMetaFileSide = 32767;
constexpr double kMaxBitmapSide = kMaxDibSide * kPageUnitsPerInch / 100;

constexpr tRgb kHighlightColour = MakeRgb(0, 160, 255);
constexpr double kHandlePixels = 7;

// Page boxes have y growing upwards, so `top` receives the lower edge y1. In page units `top` is
// therefore the smaller y, and the clipping works on that order.
tDeviceRect RectOf(const tBox& box) {
    return {box.x1, box.y1, box.x2, box.y2};
}

tPolyline CornersOf(const tPointList& list) {
    tPolyline corners;
    corners.reserve(list.points.size());
    for (const tPoint point : list.points) corners.push_back({point.x, point.y});
    return corners;
}

}  // namespace

// The reach extends the paper by its longer side in each direction: a sheet of 21000 by 29700 is
// reached from -29700 to 50700 across and from -29700 to 59400 upwards. The clip starts equal to
// `unclipped_`, which is how ApplyClip recognises that there is none.
tGraphicsPort::tGraphicsPort(const tPageSettings& settings, tDevice& device, const tMapping& mapping)
    : settings_(settings), device_(device), mapping_(mapping), typeface_(device.FindFace(kSansFace).value()) {
    const tPoint paper = GetPaperSize(settings.flags);
    page_ = {0, 0, paper.x, paper.y};
    reach_ = Widened(RectOf(page_), std::max(paper.x, paper.y));
    unclipped_ = clip_ = {static_cast<float>(reach_.left), static_cast<float>(reach_.top),
                          static_cast<float>(reach_.right), static_cast<float>(reach_.bottom)};
    font_.size = kFirstFontSize;
}

// SetClipRect returns early when no clip is set, so the collected lines need a Flush of their own.
// Taking the clip away matters because the device outlives the port.
tGraphicsPort::~tGraphicsPort() {
    Flush();
    SetClipRect(std::nullopt);
}

// Four device units expressed in page units, but at least 10. On a 96 dpi screen at natural size
// the scale is 96 / 2540, which gives 106; at a scale of 1 the lower limit applies.
int tGraphicsPort::DeviceTolerance() const {
    return std::max(RoundLong(4 / mapping_.scale), kMinTolerance);
}

bool tGraphicsPort::SetClipRect(const std::optional<tBox>& box) {
    const tBox& all = unclipped_;
    const tBox clip = !box ? all
                           : tBox{std::clamp(box->x1, all.x1, all.x2), std::clamp(box->y1, all.y1, all.y2),
                                  std::clamp(box->x2, all.x1, all.x2), std::clamp(box->y2, all.y1, all.y2)};
    if (clip == clip_) return false;
    // Collected lines have to reach the device under the old clip, so this comes before both
    // `clip_` and the device's clip change.
    Flush();
    // A box whose edges are swapped becomes an empty box at the page's origin.
    clip_ = clip.Width() >= 0 && clip.Height() >= 0 ? clip : tBox{};
    ApplyClip();
    return true;
}

// The mapping turns y over, so the device's top edge has the larger page y; taking minima and
// maxima puts the edges back in order.
tBox tGraphicsPort::VisibleBox() const {
    const std::optional<tDeviceRect> area = device_.VisibleArea();
    if (!area) return clip_;
    const tPoint a = mapping_.DeviceToPage({area->left, area->top});
    const tPoint b = mapping_.DeviceToPage({area->right, area->bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Without PGS_CLIPSYMBOLS the device gets no clip from here, and the rectangle acts only through
// LineTo and the polygon clipping done in page units.
void tGraphicsPort::ApplyClip() {
    if (!(settings_.flags & PGS_CLIPSYMBOLS)) return;
    device_.SetClip(clip_ == unclipped_ ? std::nullopt
                                        : std::optional(tDeviceClip{mapping_.PageToDevice(clip_)}));
}

void tGraphicsPort::BeginPath() {
    EndPath();
}

void tGraphicsPort::EndPath() {
    Flush();
    pathStart_.reset();
}

void tGraphicsPort::ClosePath() {
    if (pathStart_) LineTo(pathStart_->x, pathStart_->y);
}

// Only the first move of a path sets its start, so ClosePath returns there even after further
// moves. EndPath has to reset the start, or the next path would close to a point of this one.
void tGraphicsPort::MoveTo(double x, double y) {
    current_ = {x, y};
    if (!pathStart_) pathStart_ = current_;
}

// The clipping shortens copies; `current_` keeps the unclipped end. Otherwise the next line would
// start at the clip edge and run in a wrong direction.
void tGraphicsPort::LineTo(double x, double y) {
    tDevicePoint from = current_;
    tDevicePoint to = current_ = {x, y};
    if (!ClipLine(from, to, RectOf(clip_))) return;
    AppendLine(pending_, mapping_.PageToDevice(from.x, from.y), mapping_.PageToDevice(to.x, to.y));
}

void tGraphicsPort::Line(double x1, double y1, double x2, double y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

tPoint tGraphicsPort::GetCurrentPoint() const {
    return {ClampToSingle(current_.x), ClampToSingle(current_.y)};
}

// The pen is looked up here and not when a line is added, so whatever alters the pen or its colour
// must flush first. A pen without colour discards the lines.
void tGraphicsPort::Flush() {
    if (pending_.empty()) return;
    if (const auto pen = DevicePen()) device_.DrawLines(pending_, *pen);
    pending_.clear();
}

// Each polyline needs at least one point, since front() is read unchecked.
void tGraphicsPort::DrawPolylines(std::span<const tPolyline> lines) {
    BeginPath();
    for (const tPolyline& line : lines) {
        MoveTo(line.front().x, line.front().y);
        for (const tDevicePoint point : std::span(line).subspan(1)) LineTo(point.x, point.y);
    }
    EndPath();
}

void tGraphicsPort::SetPenRecord(const tPenRecord& pen) {
    // Setting the same pen again must not flush, or a dashed line would be broken off at that
    // point.
    if (pen == pen_) return;
    Flush();
    pen_ = pen;
}

tRgb tGraphicsPort::DeviceColour(tRgb colour) const {
    if (highlighting_) return kHighlightColour;
    return IsMonochrome() ? GreyColour(colour) : colour;
}

// The width is scaled and then raised to the hairline: a pen 8 units wide is about 0.3 pixels at
// natural size on a 96 dpi screen, and is drawn 1 pixel wide.
std::optional<tDevicePen> tGraphicsPort::DevicePen() const {
    if (pen_.colour == kNoColour) return std::nullopt;
    tColour colour = pen_.colour;
    // On a monochrome page each index above 0 is drawn as index 1, while index 0 is kept.
    if (IsMonochrome() && colour.index > 0) colour.index = 1;
    return tDevicePen{DeviceColour(PaletteColour(colour)),
                      std::max(mapping_.hairline, pen_.width * mapping_.scale), pen_.style, mapping_.pixel};
}

// Makes the brush's outline the current pen and returns the style for the device. The explicit
// Flush is needed because SetPenRecord skips its own when the pen stays the same, and earlier
// lines would then be drawn over the new shape.
tShapeStyle tGraphicsPort::SelectBrush(const tBrushRecord& brush) {
    Flush();
    SetPenRecord(brush.outline);
    tShapeStyle style{.outline = DevicePen()};
    if (highlighting_ || brush.pattern <= FILL_TRANSPARENT) return style;

    const tRgb background = DeviceColour(settings_.BackgroundColour());
    const tRgb colour = DeviceColour(PaletteColour(brush.fill.colour));
    // Solid fills use one colour, hatches get a background only while the port is opaque, and
    // bitmap patterns always get both colours. Every bitmap pattern goes out as FILL_BITMAP1 and
    // differs only in its bits.
    if (brush.pattern <= FILL_SOLID) {
        style.brush = {FILL_SOLID, brush.pattern == FILL_BACKGROUND ? background : colour};
    } else if (brush.pattern < FILL_BITMAP1) {
        style.brush = {
            brush.pattern, colour, opaque_ ? std::optional(background) : std::nullopt, {}, mapping_.pixel};
    } else {
        style.brush = {FILL_BITMAP1, colour, background, FillPatternBits(brush.pattern), mapping_.pixel};
    }
    return style;
}

// Corners and limits are in page units, so clipping has to come before mapping.
void tGraphicsPort::FillPolygon(tPolyline corners, const tDeviceRect& limits, const tShapeStyle& style) {
    corners = ClipPolygon(std::move(corners), limits);
    for (tDevicePoint& corner : corners) corner = mapping_.PageToDevice(corner.x, corner.y);
    if (corners.size() > 1) device_.DrawPolygons({&corners, 1}, style);
}

void tGraphicsPort::Rectangle(double x1, double y1, double x2, double y2, const tBrushRecord& brush) {
    FillPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, reach_, SelectBrush(brush));
}

void tGraphicsPort::FillPointList(const tPointList& list, const tBrushRecord& brush) {
    if (list.closed && list.points.size() <= kMaxSmallPolygon) {
        return FillPolygon(CornersOf(list), reach_, SelectBrush(brush));
    }
    // The filling comes first, so that the outline drawn afterwards lies on top of it. An open
    // list gets its outline only.
    if (list.closed) FillLargePolygon(list, brush);
    SetPenRecord(brush.outline);
    DrawPointList(list);
}

void tGraphicsPort::FillLargePolygon(const tPointList& list, const tBrushRecord& brush) {
    if (brush.pattern == FILL_SOLID) {
        // The outline is left out of the style, since the device would also draw it along the
        // edges that the clipping creates.
        FillPolygon(CornersOf(list), RectOf(clip_), {.brush = SelectBrush(brush).brush});
    } else if (brush.pattern > FILL_SOLID) {
        SetPenRecord({LineColour(brush.fill.colour), brush.fill.width, brush.fill.style});
        // Measured in pixels, the lines are as far apart on paper as on the screen.
        const double spacing = std::max<double>(brush.spacing, 4 * DeviceTolerance() * mapping_.pixel);
        for (const int angle : HatchAngles(brush.pattern)) HatchPolygon(list, angle, spacing);
    }
}

void tGraphicsPort::DrawPointList(const tPointList& list) {
    if (list.points.size() < 2) return;
    tPolyline line = CornersOf(list);
    if (list.closed) line.push_back(line.front());
    DrawPolylines({&line, 1});
}

void tGraphicsPort::HatchPolygon(const tPointList& list, int angle, double spacing) {
    if (list.points.size() < 3) return;
    // Clipping the polygon first avoids hatch lines that nobody would see. The lines still stay in
    // place when the clip moves, because they are laid out from the reference point.
    const tPolyline visible = ClipPolygon(CornersOf(list), RectOf(clip_));
    DrawPolylines(HatchLines({&visible, 1}, {list.reference.x, list.reference.y}, angle,
                             spacing >= 1 ? spacing : DeviceTolerance()));
}

void tGraphicsPort::Marker(double x, double y, double size, int type, const tBrushRecord& brush) {
    size = std::abs(size);
    const tDeviceRect bounds = Widened({x, y, x, y}, size);
    // The brush is selected even if the marker turns out to lie beyond the reach, since the caller
    // may count on its outline being the pen afterwards.
    tSymbol symbol{type, size * mapping_.scale, SelectBrush(brush)};
    if (!Contains(reach_, bounds)) return;
    // A highlighted outline alone would hardly show round a solid symbol.
    if (highlighting_ && brush.pattern == FILL_SOLID) symbol.style.brush = {FILL_SOLID, kHighlightColour};

    const tDevicePoint centre = mapping_.PageToDevice(x, y);
    const bool hasStrokes = type >= kCrossSymbol && type <= kCircledPlusSymbol;
    // The device draws a symbol in one piece if it has no strokes or lies wholly within the clip.
    // For the rest, the circle, if there is one, goes to the device and the strokes go through
    // LineTo.
    if (!hasStrokes || Contains(RectOf(clip_), bounds)) return device_.DrawSymbol(centre, symbol);

    // The strokes are lines, which the clip rectangle cuts.
    symbol.type = kCircleSymbol;
    if (type >= kCircledCrossSymbol) device_.DrawSymbol(centre, symbol);
    DrawPolylines(SymbolStrokes({x, y}, type, size));
}

void tGraphicsPort::PlayMetaFile(std::span<const std::uint8_t> metafile, const tBox& box) {
    if (!Contains(Widened(reach_, kMaxMetaFileSide), RectOf(box))) return;
    Flush();
    zp::PlayMetaFile(metafile, device_, mapping_, box);
    // Playing leaves the device without a clip, so the port's own has to be set again for what
    // follows.
    ApplyClip();
}

void tGraphicsPort::DrawDib(std::span<const std::uint8_t> dib, std::int64_t bitsOffset, const tBox& box) {
    if (!Contains(Widened(reach_, kMaxBitmapSide), RectOf(box))) return;
    Flush();
    if (const auto pixels = DecodeDib(dib, bitsOffset))
        device_.DrawPixels(mapping_.PageToDevice(box), *pixels);
}

void tGraphicsPort::DrawPaper() {
    tBrushRecord brush;
    brush.outline.width = kPaperEdgeWidth;
    Rectangle(page_.x1, page_.y1, page_.x2, page_.y2, brush);
}

void tGraphicsPort::XorRectangle(const tBox& box, bool withHandles) {
    if (!Contains(Widened(reach_, kMaxBitmapSide), RectOf(box))) return;
    Flush();
    const double pixel = mapping_.pixel;
    const tDeviceRect frame = Widened(mapping_.PageToDevice(box), pixel);
    tPolyline outline = RectPolygon(frame);
    outline.push_back(outline.front());
    // Black dots on a white line show on any background.
    device_.DrawLines({&outline, 1}, {kWhite, pixel});
    device_.DrawLines({&outline, 1}, {kBlack, pixel, LS_CLOSEDOTS, pixel});
    if (!withHandles) return;

    // With a pixel of 1 the reach is 3, and the centres lie 2 outside the frame, thus 3 outside
    // the box. Each handle spans 6 between its corners, and the pen of 1 brings it to 7 pixels.
    const double reach = (kHandlePixels - 1) / 2 * pixel;
    const tDeviceRect centres = Widened(frame, reach - pixel);
    for (const double across : {0.0, 0.5, 1.0}) {
        for (const double down : {0.0, 0.5, 1.0}) {
            // Of the nine positions the middle one is left out, which makes eight handles.
            if (across == 0.5 && down == 0.5) continue;
            const tDevicePoint centre{centres.left + across * centres.Width(),
                                      centres.top + down * centres.Height()};
            const tPolyline handle = RectPolygon(Widened(RectBetween(centre, centre), reach));
            device_.DrawPolygons({&handle, 1}, {tDevicePen{kWhite, pixel}, {FILL_SOLID, kBlack}});
        }
    }
}

void tGraphicsPort::SetHighlighting(bool on) {
    // The colour is chosen when lines are flushed, so those collected before the switch have to be
    // drawn first.
    Flush();
    highlighting_ = on;
}

}  // namespace zp
