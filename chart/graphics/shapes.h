// Plane geometry for the port, the devices and the metafile player: clipping, and shapes as polygons.
#pragma once

#include <span>
#include <vector>

#include "chart/graphics/device.h"

namespace zp {

// The rectangle between two opposite corners.
tDeviceRect RectBetween(tDevicePoint a, tDevicePoint b);
tDeviceRect Widened(const tDeviceRect& rect, double margin);
// Without width or height when the two do not meet.
tDeviceRect Intersection(const tDeviceRect& a, const tDeviceRect& b);
// Both are false for what is not a number.
bool Contains(const tDeviceRect& rect, tDevicePoint point);
bool Contains(const tDeviceRect& outer, const tDeviceRect& inner);

// Moves the ends of a line into the rectangle. False when nothing of it lies there or it is not finite.
bool ClipLine(tDevicePoint& from, tDevicePoint& to, const tDeviceRect& rect);

// The part of a polygon within the rectangle. Corners that are not finite are left out.
tPolyline ClipPolygon(tPolyline polygon, const tDeviceRect& rect);

// Continues the last of the lines if it ends where this one starts.
void AppendLine(std::vector<tPolyline>& lines, tDevicePoint from, tDevicePoint to);

// The line in pieces of at most so many points, each beginning where the last one ends.
std::vector<std::span<const tDevicePoint>> Sections(const tPolyline& line, std::size_t maxPoints);

tPolyline RectPolygon(const tDeviceRect& rect);

// Along the ellipse within the bounds. The angles are in radians, from the right end towards the top.
tPolyline EllipseArc(const tDeviceRect& bounds, double start, double sweep);
tPolyline EllipsePolygon(const tDeviceRect& bounds);

}  // namespace zp
