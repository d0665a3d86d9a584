// Reads the records of a metafile and carries them out on a canvas.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "chart/graphics/dib.h"
#include "chart/graphics/metafile.h"
#include "chart/graphics/metafile_canvas.h"
#include "chart/graphics/shapes.h"

namespace zp {

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr std::size_t kMaxSavedStates = 1024;
constexpr double kMaxWindowExtent = 1e9;
constexpr int kMixNothing = 11;

// The options of a spaced text that bring a rectangle with them.
constexpr int kFillBehindText = 0x02;
constexpr int kClipText = 0x04;

// Raster operations besides the plain copy.
constexpr std::uint32_t kSourceAnd = 0x008800C6;
constexpr std::uint32_t kSourceOr = 0x00EE0086;
constexpr std::uint32_t kSourceXor = 0x00660046;
constexpr std::uint32_t kBrushCopy = 0x00F00021;
constexpr std::uint32_t kAllBlack = 0x00000042;
constexpr std::uint32_t kAllWhite = 0x00FF0062;

// Single parameters are stored in reverse order, so y comes before x.
tDevicePoint ReadYX(tInStream& in) {
    const double y = in.ReadI16();
    return {static_cast<double>(in.ReadI16()), y};
}

tDeviceRect ReadRect(tInStream& in) {
    // The first corner is read in a statement of its own, since the order in which a call's
    // arguments are evaluated is not fixed.
    const tDevicePoint corner = ReadYX(in);
    return RectBetween(corner, ReadYX(in));
}

tPolyline ReadPoints(tInStream& in, int count) {
    // A point takes 4 bytes, here with x before y. Asking for all of them first keeps a damaged
    // count from allocating points that the record cannot hold.
    if (!in.Require(4 * count)) return {};
    tPolyline points(count);
    for (tDevicePoint& point : points) {
        point.x = in.ReadI16();
        point.y = in.ReadI16();
    }
    return points;
}

std::vector<tPolyline> ReadPolygons(tInStream& in) {
    std::vector<int> counts;
    for (int left = in.ReadU16(); left > 0 && in.Ok(); --left) counts.push_back(in.ReadU16());
    std::vector<tPolyline> polygons;
    for (const int count : counts) polygons.push_back(ReadPoints(in, count));
    return polygons;
}

std::string ReadPaddedText(tInStream& in, int length) {
    std::string text = in.ReadChars(length);
    // Text fills whole words: 5 characters are followed by a spare byte, which may be absent at
    // the end of the record.
    if (length % 2 == 1 && in.Remaining() > 0) in.Skip(1);
    return text;
}

tPolyline ReadRoundedRectangle(tInStream& in) {
    const tDevicePoint corner = ReadYX(in);
    const tDeviceRect rect = ReadRect(in);
    const tDevicePoint size{std::min(std::abs(corner.x), rect.Width()),
                            std::min(std::abs(corner.y), rect.Height())};
    // The top left of the bottom right corner's ellipse: a rectangle from 0,0 to 100,60 with
    // corners of 20 x 10 gives 80,50.
    const tDevicePoint last = tDevicePoint{rect.right, rect.bottom} - size;
    tPolyline outline;
    double angle = 0;
    // Quarter turns, counter-clockwise: the top right corner first, then top left, bottom left and
    // bottom right. The polygon joins the end of one arc to the start of the next, so the straight
    // sides need no points of their own.
    for (const tDevicePoint at :
         {tDevicePoint{last.x, rect.top}, {rect.left, rect.top}, {rect.left, last.y}, last}) {
        const tPolyline arc = EllipseArc(RectBetween(at, at + size), angle, kHalfTurn / 2);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += kHalfTurn / 2;
    }
    return outline;
}

// The part of a bitmap from a pixel on; empty when that is nothing.
std::optional<tPixels> Cropped(const tPixels& pixels, tDevicePoint first, tDevicePoint size) {
    const tDeviceRect whole{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    const tDeviceRect kept = Intersection(whole, RectBetween(first, first + size));
    tPixels part{static_cast<int>(kept.Width()), static_cast<int>(kept.Height())};
    if (part.width == 0 || part.height == 0) return std::nullopt;
    for (int y = 0; y < part.height; ++y) {
        // In a bitmap 10 pixels wide, a part that begins at 2,3 has its first row at index 3 * 10
        // + 2 = 32.
        const auto row =
            pixels.argb.begin() + static_cast<std::ptrdiff_t>((kept.top + y) * pixels.width + kept.left);
        part.argb.insert(part.argb.end(), row, row + part.width);
    }
    return part;
}

// Makes the colour transparent that the operation leaves without effect, which is how masked bitmaps are
// drawn.
void ApplyRasterOperation(std::uint32_t operation, tPixels& pixels) {
    if (operation != kSourceAnd && operation != kSourceOr && operation != kSourceXor) return;
    // White leaves the ground as it was under "and", black does so under "or" and "exclusive or".
    // Pixels of other colours stay as they are.
    const tRgb neutral = operation == kSourceAnd ? kWhite : kBlack;
    std::ranges::replace_if(
        pixels.argb, [neutral](std::uint32_t pixel) { return RgbOfPixel(pixel) == neutral; }, 0);
}

// Carries out records one after another. The drawing state lives in the canvas and is reached
// through state_, while the table of objects and the saved states are kept here. Selecting copies
// an object into the state, so a pen stays in use after its deletion.
class tPlayer {
public:
    tPlayer(tDevice& device, const tMapping& mapping, const tBox& box)
        : device_(device), canvas_(device, mapping, box) {}

    // The three kinds are tried in turn: creating, changing the state, drawing. A record that none
    // of them knows ends in Draw, which ignores it.
    void Play(const tMetaRecord& record) {
        if (auto object = ReadMetaObject(record, device_)) return Create(std::move(*object));
        tInStream in(record.parameters);
        if (!SetState(record.function, in)) Draw(record.function, in);
    }

private:
    bool SetState(tMetaFunction function, tInStream& in);
    void Draw(tMetaFunction function, tInStream& in);

    void Create(tMetaObject object);
    void Select(int index, bool asClip);
    void Delete(int index);
    void Restore(int which);
    void ResizeWindow(tDevicePoint extent);
    void RescaleWindow(tInStream& in);

    void DrawArc(tMetaFunction function, tInStream& in);
    void DrawText(tInStream& in);
    void DrawSpacedText(tInStream& in);
    void FillArea(std::uint32_t operation, tInStream& in);
    void DrawBlock(tMetaFunction function, tInStream& in);

    const tDevice& device_;
    tMetaCanvas canvas_;
    tMetaState& state_ = canvas_.state;
    std::vector<tMetaState> saved_;
    std::map<int, tMetaObject> objects_;
    // Together with the keys of objects_ these are the numbers from 0 up without a gap, and none
    // is in both. Create relies on it.
    std::set<int> freeIndexes_;
};

// False for a record that is not about the state.
bool tPlayer::SetState(tMetaFunction function, tInStream& in) {
    using enum tMetaFunction;
    switch (function) {
    case SaveState:
        if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
        break;
    case RestoreState: Restore(in.ReadI16()); break;
    case SetBackgroundColour: state_.background = ReadMetaColour(in); break;
    case SetBackgroundMode: state_.opaque = in.ReadU16() != meta::kTransparent; break;
    case SetMixMode: state_.mixesNothing = in.ReadU16() == kMixNothing; break;
    case SetFillRule: state_.winding = in.ReadU16() == meta::kWinding; break;
    case SetTextColour: state_.textColour = ReadMetaColour(in); break;
    case SetTextAlign: state_.textAlign = in.ReadU16(); break;
    case SetWindowOrigin: state_.windowOrigin = ReadYX(in); break;
    case SetWindowExtent: ResizeWindow(ReadYX(in)); break;
    case OffsetWindow: state_.windowOrigin = state_.windowOrigin + ReadYX(in); break;
    case ScaleWindow: RescaleWindow(in); break;
    case IntersectClip: canvas_.IntersectClip(ReadRect(in)); break;
    case ExcludeClip: canvas_.ExcludeClip(ReadRect(in)); break;
    case SelectClipRegion: Select(in.ReadU16(), true); break;
    case SelectObject: Select(in.ReadU16(), false); break;
    case DeleteObject: Delete(in.ReadU16()); break;
    case MoveTo: state_.position = ReadYX(in); break;
    // Nothing has been read yet, so Draw finds the stream at the first parameter.
    default: return false;
    }
    return true;
}

void tPlayer::Draw(tMetaFunction function, tInStream& in) {
    using enum tMetaFunction;
    switch (function) {
    case LineTo: {
        const tDevicePoint from = std::exchange(state_.position, ReadYX(in));
        return canvas_.DrawPolyline({from, state_.position});
    }
    case Polyline: return canvas_.DrawPolyline(ReadPoints(in, in.ReadU16()));
    case Polygon: return canvas_.DrawPolygons({ReadPoints(in, in.ReadU16())});
    case PolyPolygon: return canvas_.DrawPolygons(ReadPolygons(in));
    case Rectangle: return canvas_.DrawPolygons({RectPolygon(ReadRect(in))});
    case RoundedRectangle: return canvas_.DrawPolygons({ReadRoundedRectangle(in)});
    case Ellipse: return canvas_.DrawPolygons({EllipsePolygon(ReadRect(in))});
    case Arc:
    case Pie:
    case Chord: return DrawArc(function, in);
    case SetPixel: {
        const tRgb colour = ReadMetaColour(in);
        const tDevicePoint at = ReadYX(in);
        // The square is one unit of the metafile, not of the device, so it grows with the picture.
        return canvas_.FillRect(RectBetween(at, at + tDevicePoint{1, 1}), colour);
    }
    case Text: return DrawText(in);
    case SpacedText: return DrawSpacedText(in);
    case FillBlock: return FillArea(in.ReadU32(), in);
    case CopyDib:
    case StretchDibBlock:
    case StretchDib:
    case DibToDevice: return DrawBlock(function, in);
    default: return;
    }
}

// A new object takes the lowest index that is free.
void tPlayer::Create(tMetaObject object) {
    // With no index free, the count of objects is the next number. After creating 0, 1 and 2 and
    // deleting 1, the next object gets 1 and the one after it 3.
    const int index = freeIndexes_.empty() ? static_cast<int>(objects_.size()) : *freeIndexes_.begin();
    freeIndexes_.erase(index);
    objects_[index] = std::move(object);
}

void tPlayer::Delete(int index) {
    if (objects_.erase(index) > 0) freeIndexes_.insert(index);
}

void tPlayer::Select(int index, bool asClip) {
    const auto found = objects_.find(index);
    const tMetaObject* object = found == objects_.end() ? nullptr : &found->second;
    // get_if answers null for a null pointer, so an unknown index is treated like an empty object:
    // selected as a clip it lifts the present one, otherwise it changes nothing.
    const auto* region = std::get_if<tDeviceClip>(object);
    if (asClip || region) {
        canvas_.ResetClip();
        if (!region) return;
        // The region is in the metafile's units and state_.clip in the device's, so it goes
        // through the canvas instead of being assigned.
        canvas_.IntersectClip(region->bounds);
        for (const tDeviceRect& hole : region->holes) canvas_.ExcludeClip(hole);
    } else if (const auto* pen = std::get_if<tMetaPen>(object)) {
        state_.pen = *pen;
    } else if (const auto* brush = std::get_if<tMetaBrush>(object)) {
        state_.brush = *brush;
    } else if (const auto* font = std::get_if<tMetaFont>(object)) {
        state_.font = *font;
    }
}

// A negative number counts back from the state saved last, a positive one on from the first.
void tPlayer::Restore(int which) {
    // With 3 states saved, -1 gives index 2 and 1 gives index 0. A 0 gives -1 and is ignored.
    const std::ptrdiff_t index = which < 0 ? std::ssize(saved_) + which : which - 1;
    if (index < 0 || index >= std::ssize(saved_)) return;
    state_ = saved_[index];
    // Comes after the copy, because it drops the restored state along with those saved after it.
    saved_.resize(index);
}

void tPlayer::ResizeWindow(tDevicePoint extent) {
    // A negative length mirrors the picture and is allowed. If either length is too small or too
    // large, both stay as they were, so the extent cannot become 0 here.
    const auto isUsable = [](double length) {
        return std::abs(length) >= 1 && std::abs(length) <= kMaxWindowExtent;
    };
    if (isUsable(extent.x) && isUsable(extent.y)) state_.windowExtent = extent;
}

void tPlayer::RescaleWindow(tInStream& in) {
    // A copy, so that a divisor of 0 leaves both lengths alone. The divisor is stored before the
    // multiplier, and y before x: 4 and then 3 turn 200 into 150.
    tDevicePoint extent = state_.windowExtent;
    for (double* length : {&extent.y, &extent.x}) {
        const int divisor = in.ReadI16();
        if (divisor == 0) return;
        *length = *length * in.ReadI16() / divisor;
    }
    ResizeWindow(extent);
}

void tPlayer::DrawArc(tMetaFunction function, tInStream& in) {
    // The end is stored before the start. Both only give directions from the centre and need not
    // lie on the ellipse.
    tDevicePoint end = ReadYX(in);
    tDevicePoint start = ReadYX(in);
    const tDeviceRect bounds = ReadRect(in);
    // An arc runs counter-clockwise as it is seen, even in a mirrored window.
    if (state_.windowExtent.x * state_.windowExtent.y < 0) std::swap(start, end);

    const tDevicePoint centre{bounds.left + bounds.Width() / 2, bounds.top + bounds.Height() / 2};
    const auto angleOf = [&](tDevicePoint point) {
        // Multiplying by the other side turns the ellipse into a circle without dividing by a side
        // that may be 0: in bounds of 200 x 100 the top right corner is at 45 degrees. The
        // difference in y is reversed because y grows downwards.
        return std::atan2((centre.y - point.y) * bounds.Width(), (point.x - centre.x) * bounds.Height());
    };
    const double sweep = angleOf(end) - angleOf(start);
    // From 135 to -135 degrees the sweep is -270, which a full turn makes 90. Equal angles give
    // the whole ellipse.
    tPolyline arc = EllipseArc(bounds, angleOf(start), sweep > 0 ? sweep : sweep + 2 * kHalfTurn);
    if (function == tMetaFunction::Arc) return canvas_.DrawPolyline(arc);
    // The centre gives a pie its two straight sides; without it the polygon closes along the
    // chord.
    if (function == tMetaFunction::Pie) arc.push_back(centre);
    canvas_.DrawPolygons({std::move(arc)});
}

void tPlayer::DrawText(tInStream& in) {
    const std::string text = ReadPaddedText(in, in.ReadU16());
    const tDevicePoint start = ReadYX(in);
    if (in.Ok()) canvas_.DrawText(start, text, {});
}

void tPlayer::DrawSpacedText(tInStream& in) {
    const tDevicePoint start = ReadYX(in);
    const int length = in.ReadU16();
    const int options = in.ReadU16();
    // The rectangle is there only if an option asks for it. When it cannot be read, the check of
    // the stream below returns before corners is used.
    const tPolyline corners = ReadPoints(in, options & (kFillBehindText | kClipText) ? 2 : 0);
    const std::string text = ReadPaddedText(in, length);
    if (!in.Ok()) return;
    // Spacings count only if there is one for each character: 5 characters need 10 bytes.
    std::vector<int> spacings(in.Remaining() >= 2 * length ? length : 0);
    for (int& spacing : spacings) spacing = in.ReadI16();

    // The option clips this text alone, so the clip is put back below.
    const tDeviceClip clip = state_.clip;
    if (options & kFillBehindText) canvas_.FillRect(RectBetween(corners[0], corners[1]), state_.background);
    if (options & kClipText) canvas_.IntersectClip(RectBetween(corners[0], corners[1]));
    canvas_.DrawText(start, text, spacings);
    state_.clip = clip;
}

void tPlayer::FillArea(std::uint32_t operation, tInStream& in) {
    const tDevicePoint size = ReadYX(in);
    const tDevicePoint at = ReadYX(in);
    const tDeviceRect area = RectBetween(at, at + size);
    // Without a colour the selected brush fills the area. Operations other than these three draw
    // nothing.
    if (operation == kBrushCopy) canvas_.FillRect(area);
    if (operation == kAllBlack || operation == kAllWhite)
        canvas_.FillRect(area, operation == kAllBlack ? kBlack : kWhite);
}

void tPlayer::DrawBlock(tMetaFunction function, tInStream& in) {
    using enum tMetaFunction;
    constexpr int kBytesOfArea = 8;
    const std::uint32_t operation = function == DibToDevice ? meta::kSourceCopy : in.ReadU32();
    if (function == StretchDib) in.Skip(2);   // how colours are given
    if (function == DibToDevice) in.Skip(6);  // the same, and the range of rows
    const bool stretches = function == StretchDib || function == StretchDibBlock;
    tDevicePoint sourceSize = stretches ? ReadYX(in) : tDevicePoint{};
    tDevicePoint source = ReadYX(in);
    // Size and position take 8 bytes, and no bitmap fits into the other 2, so the length alone
    // tells the two forms apart.
    if (in.Remaining() == 2 + kBytesOfArea) {  // a spare word stands in for the bitmap
        in.Skip(2);
        return FillArea(operation, in);
    }
    const tDevicePoint size = ReadYX(in);
    const tDevicePoint at = ReadYX(in);
    if (!stretches) sourceSize = size;

    const tBytes dib = in.ReadBytes(in.Remaining());
    // Decoding comes before the flip below, which needs the height: of 100 rows, 30 that begin at
    // row 10 from the bottom start at 100 - 10 - 30 = 60 from the top.
    std::optional<tPixels> pixels = DecodeDib(dib);
    if (!pixels) return;
    // These two count the bitmap's rows from the bottom.
    if (function == StretchDib || function == DibToDevice)
        source.y = pixels->height - source.y - sourceSize.y;
    pixels = Cropped(*pixels, source, sourceSize);
    if (!pixels) return;
    ApplyRasterOperation(operation, *pixels);
    // The corners go on unsorted, so a negative size mirrors the bitmap.
    canvas_.DrawPixels(at, at + size, std::move(*pixels));
}

}  // namespace

void PlayMetaFile(std::span<const std::uint8_t> metafile, tDevice& device, const tMapping& mapping,
                  const tBox& box) {
    tPlayer player(device, mapping, box);
    // isSound is not asked, so a damaged metafile is drawn as far as its records could be split.
    for (const tMetaRecord& record : SplitMetaFile(metafile).records) player.Play(record);
}

}  // namespace zp
