/*
 * Draws a plot symbol in two layers, a ground shape in the symbol's style and line work over it.
 * SymbolPolygon gives the ground for squares, diamonds and triangles; its empty result sends the
 * other types, except the bare cross and plus, to an ellipse. SymbolStrokes then supplies the X or
 * +, while a type outside the enum gets a dot in the middle.
 */
#include "chart/graphics/symbols.h"

#include <algorithm>
#include <numbers>

#include "chart/graphics/shapes.h"

namespace zp {

namespace {

// Makes a square look as heavy as the circle of its size.
constexpr double kPolygonFactor = 0.84;
constexpr double kMinDotPixels = 1.5;

tDeviceRect SquareAround(tDevicePoint centre, double reach) {
    return Widened(RectBetween(centre, centre), reach);
}

// Empty for the types that are no polygon.
tPolyline SymbolPolygon(tDevicePoint centre, int type, double size) {
    const auto [x, y] = centre;
    const double half = kPolygonFactor * size;
    switch (type) {
    case kSquareSymbol: return RectPolygon(SquareAround(centre, half));
    case kDiamondSymbol: {
        // The square turned by 45 degrees: its corners lie 0.84 * 1.414, about 1.19 sizes, from
        // the centre, just within kSymbolReach.
        const double reach = std::numbers::sqrt2 * half;
        return {{x - reach, y}, {x, y + reach}, {x + reach, y}, {x, y - reach}};
    }
    case kTriangleUpSymbol:
    case kTriangleDownSymbol: {
        // Base and tip lie one and two thirds of the height from the centre, which makes the
        // triangle equilateral about its centroid. For size 3, half is 2.52, and an upward
        // triangle has its base at y + 1.68 and its tip at y - 3.36.
        const double toBase = (type == kTriangleUpSymbol ? 2 : -2) * half / 3;
        const double toCorner = 2 * half / std::numbers::sqrt3;
        return {{x - toCorner, y + toBase}, {x + toCorner, y + toBase}, {x, y - 2 * toBase}};
    }
    default: return {};
    }
}

}  // namespace

std::vector<tPolyline> SymbolStrokes(tDevicePoint centre, int type, double size) {
    const auto through = [centre](tDevicePoint arm) { return tPolyline{centre - arm, centre + arm}; };
    if (type == kPlusSymbol || type == kCircledPlusSymbol) return {through({0, size}), through({size, 0})};
    if (type != kCrossSymbol && type != kCircledCrossSymbol) return {};
    // Makes the diagonal arms as long as the upright ones, so that they end on the circle of
    // radius size.
    const double reach = size / std::numbers::sqrt2;
    return {through({reach, reach}), through({-reach, reach})};
}

void tDevice::DrawSymbol(tDevicePoint centre, const tSymbol& symbol) {
    // A pattern costs by its area, and a vector has thousands of symbols.
    constexpr double kMostPatternCells = 64;
    tShapeStyle style = symbol.style;
    style.brush.pixel = std::max(style.brush.pixel, symbol.size / kMostPatternCells);

    if (const tPolyline polygon = SymbolPolygon(centre, symbol.type, symbol.size); !polygon.empty()) {
        DrawPolygons({&polygon, 1}, style);
    } else if (symbol.type != kCrossSymbol && symbol.type != kPlusSymbol) {
        DrawEllipse(SquareAround(centre, symbol.size), style);
    }

    const std::optional<tDevicePen>& pen = symbol.style.outline;
    // Without an outline the bare cross and plus draw nothing at all.
    if (!pen) return;
    if (symbol.type < kCircleSymbol || symbol.type > kCircledPlusSymbol) {
        tDevicePen dot = *pen;
        dot.width = std::max(dot.width, kMinDotPixels * dot.pixel);
        DrawEllipse(SquareAround(centre, dot.width / 4), {.outline = dot});
    } else if (const auto strokes = SymbolStrokes(centre, symbol.type, symbol.size); !strokes.empty()) {
        DrawLines(strokes, *pen);
    }
}

}  // namespace zp
