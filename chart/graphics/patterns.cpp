/*
 * Breaks styled lines and patterned fills down into plain polylines and solid rectangles that a
 * device can draw directly. For lines, the pen's style becomes a list of lengths, and a walk along
 * each line cuts it at those distances. For fills, HatchLines finds the spans where parallel lines
 * run inside the polygons. DrawPatterned draws these spans as hatch lines, or ColouredRuns uses
 * them as scan lines through the cells of a bit pattern. Nothing is kept between calls.
 */
#include "chart/graphics/patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "chart/graphics/dashes.h"
#include "chart/graphics/geometry.h"
#include "chart/graphics/shapes.h"
#include "engine/base/maths.h"

namespace zp {

namespace {

constexpr tBitPattern kFillPatternTable[] = {
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}, {0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22},
    {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}, {0x44, 0x04, 0x44, 0x40, 0x22, 0x02, 0x22, 0x20},
    {0x21, 0x43, 0x34, 0x12, 0x21, 0x43, 0x34, 0x12}, {0x40, 0x30, 0x20, 0x10, 0x20, 0x30, 0x40, 0x50},
    {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66}, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},
    {0x42, 0xF7, 0x25, 0x1A, 0xA1, 0xB2, 0x39, 0x28},
};

constexpr int kPatternSize = 8;
constexpr double kHatchLinePixels = 0.75;

// Hands over each dash as soon as it is complete, in one buffer, since a long line has millions of them.
void WalkDashes(const tPolyline& line, std::span<const double> lengths, const tDashReceiver& take) {
    // The phase tells dash from gap by its parity, so lengths must hold an even, non-zero number
    // of entries.
    if (line.empty()) return;
    std::size_t phase = 0;  // even within a dash, odd within a gap
    // The distance from the segment's start to the next change between dash and gap. With lengths
    // 6 and 2 and a segment of 10, the changes come at 6 and 8, then left is 14, and 4 of the new
    // dash remain for the next segment.
    double left = lengths[0];
    tPolyline dash{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const tDevicePoint step = line[i] - line[i - 1];
        const double length = std::hypot(step.x, step.y);
        // A repeated point has length 0 and never enters the loop, so the division below is not by
        // zero.
        while (left < length) {
            const tDevicePoint turn = line[i - 1] + step * (left / length);
            if (phase % 2 == 1) {
                dash.assign(1, turn);
            } else {
                dash.push_back(turn);
                take(dash);
                dash.clear();
            }
            phase = (phase + 1) % lengths.size();
            left += lengths[phase];
        }
        left -= length;
        if (phase % 2 == 0) dash.push_back(line[i]);
    }
    // The line may end within a dash, which no turn has handed over yet.
    if (phase % 2 == 0) take(dash);
}

tDevicePoint Direction(int angle) {
    // Right angles get exact values, because the cosine of 90 degrees does not come out as exactly
    // 0. Opposite directions may share one, since a hatch line has no sense of direction.
    if (angle % 180 == 0) return {1, 0};
    if (angle % 90 == 0) return {0, 1};
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

bool ShowsColour(const tBitPattern& bits, int column, int row) {
    constexpr int kLast = kPatternSize - 1;
    // A clear bit shows the colour, and column 0 is the highest bit. Masking with 7 repeats the
    // pattern for negative cells too: column -1 becomes 7.
    return (bits[row & kLast] >> (kLast - (column & kLast)) & 1) == 0;
}

// The rectangles grow in number with the area, so a shape larger than a usual page gets a coarser pattern.
double PatternCellSize(std::span<const tPolyline> polygons, double pixel) {
    constexpr double kMostCellsAcross = 1200;
    double size = pixel;
    for (const tPolyline& polygon : polygons) {
        if (polygon.empty()) continue;
        const auto [left, right] = std::ranges::minmax(polygon, {}, &tDevicePoint::x);
        const auto [top, bottom] = std::ranges::minmax(polygon, {}, &tDevicePoint::y);
        // A polygon 2400 pixels wide gets cells of 2 pixels, which keeps it at 1200 cells across.
        size = std::max(size, std::max(right.x - left.x, bottom.y - top.y) / kMostCellsAcross);
    }
    return size;
}

// The rectangles that the clear bits of the pattern make within a shape.
std::vector<tPolyline> ColouredRuns(std::span<const tPolyline> polygons, const tDeviceBrush& brush) {
    const double size = PatternCellSize(polygons, brush.pixel);
    const tDevicePoint firstCentre{size / 2, size / 2};
    // The number of the cell that holds a position: with size 2, position 7 gives 3.5 - 0.5 = 3,
    // the cell from 6 to 8.
    const auto cell = [size](double position) { return RoundLong(position / size - 0.5); };
    std::vector<tPolyline> runs;

    // Stripes take far fewer rectangles when they are cut by columns.
    if (std::ranges::adjacent_find(brush.bits, std::not_equal_to{}) == brush.bits.end()) {
        for (const tPolyline& span : HatchLines(polygons, firstCentre, 90, size)) {
            if (!ShowsColour(brush.bits, cell(span[0].x), 0)) continue;
            runs.push_back(RectPolygon({span[0].x - size / 2, span[0].y, span[0].x + size / 2, span[1].y}));
        }
        return runs;
    }
    for (const tPolyline& span : HatchLines(polygons, firstCentre, 0, size)) {
        const int row = cell(span[0].y);
        const int last = cell(span[1].x);
        // The inner loop stops at a column without colour or past the end, so the increment here
        // skips nothing that should be drawn.
        for (int column = cell(span[0].x); column <= last; ++column) {
            const int first = column;
            while (column <= last && ShowsColour(brush.bits, column, row)) ++column;
            if (column == first) continue;
            // The first and last cells are cut to the span, so the rectangle does not stick out of
            // the shape along the scan line.
            runs.push_back(RectPolygon({std::max(first * size, span[0].x), row * size,
                                        std::min(column * size, span[1].x), (row + 1) * size}));
        }
    }
    return runs;
}

}  // namespace

std::vector<double> DashLengths(const tDevicePen& pen) {
    // A unit holds dots a pixel apart, so the last dot of a dash lies a pixel short of its end.
    const double unit = std::max(pen.width, pen.pixel) + pen.pixel;
    std::vector<double> lengths;
    for (const int units : GetDashPattern(pen.style)) {
        // With width 3 and pixel 1 the unit is 4, so a dash of 3 units is 11 long and a gap of 1
        // unit is 5. What a dash loses its gap gains, so the pattern still repeats after 16.
        lengths.push_back(units * unit + (lengths.size() % 2 == 0 ? -pen.pixel : pen.pixel));
    }
    return lengths;
}

void ForEachDash(std::span<const tPolyline> lines, const tDevicePen& pen, const tDashReceiver& take) {
    if (pen.style == LS_SOLID) {
        for (const tPolyline& line : lines) take(line);
        return;
    }
    // Leaving here also keeps WalkDashes from reading the first entry of an empty list.
    if (pen.style < LS_SOLID || pen.style >= kLineStyleCount) return;
    const std::vector<double> lengths = DashLengths(pen);
    for (const tPolyline& line : lines) WalkDashes(line, lengths, take);
}

std::vector<tPolyline> Dashes(std::span<const tPolyline> lines, const tDevicePen& pen) {
    std::vector<tPolyline> dashes;
    ForEachDash(lines, pen,
                [&](std::span<const tDevicePoint> dash) { dashes.emplace_back(dash.begin(), dash.end()); });
    return dashes;
}

std::vector<tPolyline> HatchLines(std::span<const tPolyline> polygons, tDevicePoint reference, int angle,
                                  double spacing) {
    const tDevicePoint along = Direction(angle);
    const tDevicePoint across{-along.y, along.x};
    // x is the distance along the lines, and y counts them.
    const auto measure = [&](tDevicePoint point) {
        const tDevicePoint d = point - reference;
        return tDevicePoint{d.x * along.x + d.y * along.y, (d.x * across.x + d.y * across.y) / spacing};
    };

    // The number of a line and the distance along it, for the edges of all polygons together, so
    // that a polygon inside another cuts a hole.
    std::vector<std::pair<int, double>> crossings;
    for (const tPolyline& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            tDevicePoint a = measure(polygon[i]);
            tDevicePoint b = measure(polygon[(i + 1) % polygon.size()]);
            if (a.y > b.y) std::swap(a, b);
            // An edge has only one of its ends, so that a line through a corner crosses once.
            const int end = RoundLong(std::ceil(b.y));
            for (int line = RoundLong(std::ceil(a.y)); line < end; ++line) {
                crossings.emplace_back(line, a.x + (b.x - a.x) * (line - a.y) / (b.y - a.y));
            }
        }
    }
    // Sorting by line and then by distance puts entry and exit side by side. A closed polygon
    // crosses a line an even number of times, so a pair never joins two different lines.
    std::ranges::sort(crossings);

    std::vector<tPolyline> lines;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const tDevicePoint base = reference + across * (crossings[i].first * spacing);
        lines.push_back({base + along * crossings[i].second, base + along * crossings[i + 1].second});
    }
    return lines;
}

std::vector<int> HatchAngles(int pattern) {
    switch (pattern) {
    case FILL_VERTICAL: return {90};
    case FILL_HORIZONTAL: return {0};
    case FILL_FSLASH: return {45};
    case FILL_BSLASH: return {135};
    case FILL_CROSS: return {45, 135};
    default: return {0, 90};
    }
}

const tBitPattern& FillPatternBits(int pattern) {
    // A number outside the range gets the nearest pattern instead of an entry beyond the table.
    return kFillPatternTable[std::clamp(pattern, FILL_BITMAP1, kFillPatternCount - 1) - FILL_BITMAP1];
}

void DrawPatterned(tDevice& device, std::span<const tPolyline> polygons, const tShapeStyle& style) {
    const tDeviceBrush& brush = style.brush;
    // The order matters: the background would cover the pattern, and the outline has to lie on top
    // of both.
    if (brush.background) {
        device.DrawPolygons(polygons, {.brush = {FILL_SOLID, *brush.background}, .winding = style.winding});
    }
    if (brush.pattern >= FILL_BITMAP1) {
        for (const tPolyline& run : ColouredRuns(polygons, brush)) {
            device.DrawPolygons({&run, 1}, {.brush = {FILL_SOLID, brush.colour}});
        }
    } else {
        for (const int angle : HatchAngles(brush.pattern)) {
            // The lines repeat every eight pixels along x and y, so slanted ones lie closer.
            const double spacing = kPatternSize * brush.pixel / (angle % 90 == 0 ? 1 : std::numbers::sqrt2);
            // HatchAngles counts counter-clockwise, but HatchLines turns from x towards y, which
            // points down on a device; hence the minus sign. The fixed reference point lets the
            // hatches of neighbouring shapes meet.
            device.DrawLines(HatchLines(polygons, {}, -angle, spacing),
                             {brush.colour, kHatchLinePixels * brush.pixel});
        }
    }
    if (style.outline) device.DrawPolygons(polygons, {.outline = style.outline});
}

}  // namespace zp
