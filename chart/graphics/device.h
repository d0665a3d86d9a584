// What the graphics port draws on: a screen, a printer or a metafile, in its own units with y growing
// downwards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/graphics/attributes.h"
#include "chart/graphics/colours.h"

namespace zp {

struct tDevicePoint {
    double x = 0;
    double y = 0;

    friend tDevicePoint operator+(tDevicePoint a, tDevicePoint b) { return {a.x + b.x, a.y + b.y}; }
    friend tDevicePoint operator-(tDevicePoint a, tDevicePoint b) { return {a.x - b.x, a.y - b.y}; }
    friend tDevicePoint operator*(tDevicePoint a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const tDevicePoint&) const = default;
};

struct tDeviceRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }

    bool operator==(const tDeviceRect&) const = default;
};

using tPolyline = std::vector<tDevicePoint>;

struct tDeviceClip {
    tDeviceRect bounds;
    std::vector<tDeviceRect> holes;

    bool operator==(const tDeviceClip&) const = default;
};

// Lines have round ends and round corners.
struct tDevicePen {
    tRgb colour = kBlack;
    double width = 1;
    int style = LS_SOLID;
    double pixel = 1;  // the size of a screen's pixel on this device, which scales the dashes

    bool operator==(const tDevicePen&) const = default;
};

// Eight rows from the top, the most significant bit leftmost. Set bits show the background.
using tBitPattern = std::array<std::uint8_t, 8>;

struct tDeviceBrush {
    int pattern = FILL_TRANSPARENT;  // never FILL_BACKGROUND; FILL_BITMAP1 stands for the bits below
    tRgb colour = kWhite;
    std::optional<tRgb> background;  // between hatch lines and under set bits
    tBitPattern bits{};
    double pixel = 1;  // the size of one bit, and an eighth of the distance between hatch lines

    bool IsHatch() const { return pattern > FILL_SOLID && pattern < FILL_BITMAP1; }

    bool operator==(const tDeviceBrush&) const = default;
};

// How a closed shape is drawn. Its outline is solid, whatever the style of the pen.
struct tShapeStyle {
    std::optional<tDevicePen> outline;
    tDeviceBrush brush;
    bool winding = false;  // the non-zero rule in place of the even-odd rule

    bool operator==(const tShapeStyle&) const = default;
};

struct tSymbol {
    int type = 0;     // a tSymbolType; any other is a circle with a dot
    double size = 0;  // the circle's radius
    tShapeStyle style;

    bool operator==(const tSymbol&) const = default;
};

struct tTypeface {
    std::string name;
    double ascentRatio = 0.8;  // the part of a font's height that lies above the baseline
    double emRatio = 0.9;      // the em square as a part of that height
};

struct tDeviceFont {
    std::string face;   // as FindFace names it
    double height = 0;  // ascent plus descent
    double angle = 0;   // degrees, counter-clockwise
    bool bold = false;
    bool italic = false;
    tRgb colour = kBlack;
    int characterSet = 0;  // as metafiles number them; only their texts can have another than Windows-1252

    bool operator==(const tDeviceFont&) const = default;
};

// Rows from the top, each pixel 0xAARRGGBB, either opaque or wholly transparent.
struct tPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

constexpr tRgb RgbOfPixel(std::uint32_t argb) {
    return MakeRgb(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
}

// Every number that a device is given is finite. Texts are in the character set of their font, or the codes
// of the face "Symbol".
class tDevice {
public:
    virtual ~tDevice() = default;

    // In any case. "Arial", "Times New Roman", "Courier New" and "Symbol" are always found.
    virtual std::optional<tTypeface> FindFace(std::string_view name) const = 0;
    // Proportional to the font's height, so that a page is laid out alike at every resolution.
    virtual double TextWidth(std::string_view text, const tDeviceFont& font) const = 0;

    virtual void SetClip(const std::optional<tDeviceClip>& clip) = 0;
    // The part of the device that shows what is drawn, where it has edges: a window or an image does, a
    // metafile does not.
    virtual std::optional<tDeviceRect> VisibleArea() const { return std::nullopt; }

    virtual void DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) = 0;
    // One shape, of which the polygons are the contours.
    virtual void DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) = 0;
    virtual void DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) = 0;
    // Draws with the three operations above. A device may know a quicker way for a symbol that recurs.
    virtual void DrawSymbol(tDevicePoint centre, const tSymbol& symbol);
    // From the left end of the baseline.
    virtual void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) = 0;
    virtual void DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) = 0;
};

}  // namespace zp
