/*
 * Supplies the plain geometry of rectangles, lines and polygons in device coordinates, where y
 * grows downwards. Clipping handles the four sides of a rectangle one after another, each working
 * on what the side before has left. Rectangles and ellipses become polygons, so they can be
 * clipped and filled like other shapes. The functions share no state, but Sections returns views
 * into its argument.
 */
#include "chart/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zp {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kSegmentsPerTurn = 120;

bool IsFinite(tDevicePoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// One side of a clip rectangle.
struct tEdge {
    // A pointer to x or y lets the same code serve all four sides. For a right side at 100,
    // inwards is -1, so x = 120 gives -20 and is cut off.
    double tDevicePoint::*axis;
    double position;
    double inwards;  // 1 or -1

    bool Keeps(tDevicePoint point) const { return (point.*axis - position) * inwards >= 0; }

    tDevicePoint Crossing(tDevicePoint a, tDevicePoint b) const {
        // Measured from the nearer end, the result keeps its digits however far away the other is.
        if (std::abs(a.*axis - position) > std::abs(b.*axis - position)) std::swap(a, b);
        tDevicePoint crossing = a + (b - a) * ((position - a.*axis) / (b.*axis - a.*axis));
        // Sets the coordinate exactly, since a rounding error could leave the point just outside
        // the side it was cut at. The ends must lie on different sides, or the division above
        // could be by zero.
        crossing.*axis = position;
        return crossing;
    }
};

std::array<tEdge, 4> EdgesOf(const tDeviceRect& rect) {
    return {{{&tDevicePoint::x, rect.left, 1},
             {&tDevicePoint::x, rect.right, -1},
             {&tDevicePoint::y, rect.top, 1},
             {&tDevicePoint::y, rect.bottom, -1}}};
}

}  // namespace

tDeviceRect RectBetween(tDevicePoint a, tDevicePoint b) {
    const bool rightwards = a.x <= b.x;
    const bool downwards = a.y <= b.y;
    return {rightwards ? a.x : b.x, downwards ? a.y : b.y, rightwards ? b.x : a.x, downwards ? b.y : a.y};
}

tDeviceRect Widened(const tDeviceRect& rect, double margin) {
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

tDeviceRect Intersection(const tDeviceRect& a, const tDeviceRect& b) {
    const double left = std::max(a.left, b.left);
    const double top = std::max(a.top, b.top);
    // Rectangles that do not meet give an empty one, never a negative size: 0 to 10 and 20 to 30
    // become 20 to 20.
    return {left, top, std::max(left, std::min(a.right, b.right)),
            std::max(top, std::min(a.bottom, b.bottom))};
}

bool Contains(const tDeviceRect& rect, tDevicePoint point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

bool Contains(const tDeviceRect& outer, const tDeviceRect& inner) {
    return Contains(outer, tDevicePoint{inner.left, inner.top}) &&
           Contains(outer, tDevicePoint{inner.right, inner.bottom});
}

bool ClipLine(tDevicePoint& from, tDevicePoint& to, const tDeviceRect& rect) {
    if (Contains(rect, from) && Contains(rect, to)) return true;
    for (const tEdge& edge : EdgesOf(rect)) {
        const bool keepsFrom = edge.Keeps(from);
        const bool keepsTo = edge.Keeps(to);
        // Both ends beyond one side means that the line misses the rectangle. The ends may already
        // have been changed by then, so they are of no use after false.
        if (!keepsFrom && !keepsTo) return false;
        if (keepsFrom != keepsTo) (keepsFrom ? to : from) = edge.Crossing(from, to);
        if (!IsFinite(from) || !IsFinite(to)) return false;
    }
    return true;
}

tPolyline ClipPolygon(tPolyline polygon, const tDeviceRect& rect) {
    if (std::ranges::all_of(polygon, [&](tDevicePoint point) { return Contains(rect, point); }))
        return polygon;
    for (const tEdge& edge : EdgesOf(rect)) {
        // Repeated for each side, because a crossing of very distant points can itself overflow.
        std::erase_if(polygon, [](tDevicePoint point) { return !IsFinite(point); });
        tPolyline kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            // The polygon is closed, so its first point follows its last.
            const tDevicePoint previous = i > 0 ? polygon[i - 1] : polygon.back();
            // The crossing goes in before the point itself, which keeps the corners in order. An
            // edge that leaves adds only the crossing, and one that enters adds both.
            if (edge.Keeps(previous) != edge.Keeps(polygon[i])) {
                kept.push_back(edge.Crossing(previous, polygon[i]));
            }
            if (edge.Keeps(polygon[i])) kept.push_back(polygon[i]);
        }
        polygon = std::move(kept);
    }
    return polygon;
}

void AppendLine(std::vector<tPolyline>& lines, tDevicePoint from, tDevicePoint to) {
    // Joins only when the points are exactly equal. No line in the list may be empty, which holds
    // for those started here.
    if (lines.empty() || lines.back().back() != from) {
        lines.push_back({from, to});
    } else {
        lines.back().push_back(to);
    }
}

std::vector<std::span<const tDevicePoint>> Sections(const tPolyline& line, std::size_t maxPoints) {
    std::vector<std::span<const tDevicePoint>> sections;
    // Neighbouring sections share a point, so the line has no gap: 10 points in sections of 4 give
    // 0 to 3, 3 to 6 and 6 to 9. maxPoints must be at least 2, or the step would be 0. The views
    // last only as long as the line.
    for (std::size_t first = 0; first + 1 < line.size(); first += maxPoints - 1) {
        sections.push_back(std::span(line).subspan(first, std::min(line.size() - first, maxPoints)));
    }
    return sections;
}

tPolyline RectPolygon(const tDeviceRect& rect) {
    return {
        {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}};
}

tPolyline EllipseArc(const tDeviceRect& bounds, double start, double sweep) {
    const tDevicePoint radius{bounds.Width() / 2, bounds.Height() / 2};
    // A quarter turn gives 1 + 30 segments and so 32 points. The extra one keeps even the smallest
    // sweep from having no segment.
    const int segments = 1 + static_cast<int>(std::abs(sweep) / kFullTurn * kSegmentsPerTurn);
    tPolyline arc;
    for (int i = 0; i <= segments; ++i) {
        const double angle = start + sweep * i / segments;
        // Subtracting the sine makes positive angles run counter-clockwise on a device whose y
        // points down. The angle 0 lies at the right end.
        arc.push_back(
            {bounds.left + radius.x * (1 + std::cos(angle)), bounds.top + radius.y * (1 - std::sin(angle))});
    }
    return arc;
}

tPolyline EllipsePolygon(const tDeviceRect& bounds) {
    return EllipseArc(bounds, 0, kFullTurn);
}

}  // namespace zp
