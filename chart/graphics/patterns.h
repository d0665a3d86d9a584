// Dashes, hatches and bit patterns, and how they are drawn as plain lines and shapes.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "chart/graphics/attributes.h"
#include "chart/graphics/device.h"

namespace zp {

// The lengths of dash, gap, dash and so on that the pen's style repeats; none for a solid line or an unknown
// style.
std::vector<double> DashLengths(const tDevicePen& pen);

// The dashes into which the pen's style cuts the lines. Each line begins with a dash; an unknown style has
// none.
std::vector<tPolyline> Dashes(std::span<const tPolyline> lines, const tDevicePen& pen);
// The same, each dash handed over as it is found. The points last only for the call.
using tDashReceiver = std::function<void(std::span<const tDevicePoint>)>;
void ForEachDash(std::span<const tPolyline> lines, const tDevicePen& pen, const tDashReceiver& take);

// The parallel lines that fill a shape by the even-odd rule, one of them through the reference point. The
// angle is in degrees, from the x axis towards the y axis.
std::vector<tPolyline> HatchLines(std::span<const tPolyline> polygons, tDevicePoint reference, int angle,
                                  double spacing);

// The directions of a pattern's lines, in degrees counter-clockwise. Whatever is no hatch has those of
// FILL_TCROSS.
std::vector<int> HatchAngles(int pattern);

// The bits of FILL_BITMAP1 and the eight patterns after it.
const tBitPattern& FillPatternBits(int pattern);

// Draws a shape with a hatch or a bit pattern by means of solid fills and lines only, which look the same on
// every device and in every program that reads our metafiles.
void DrawPatterned(tDevice& device, std::span<const tPolyline> polygons, const tShapeStyle& style);

}  // namespace zp
