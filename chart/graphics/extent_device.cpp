#include "chart/graphics/extent_device.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/graphics/geometry.h"
#include "chart/graphics/shapes.h"

namespace zp {
namespace {

// Half of the outline, which lies across the edge of a shape.
double OutlineReach(const tShapeStyle& style) {
    return style.outline ? style.outline->width / 2 : 0;
}

}  // namespace

void tExtentDevice::SetClip(const std::optional<tDeviceClip>& clip) {
    clip_.reset();
    if (clip) clip_ = clip->bounds;
}

void tExtentDevice::DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) {
    for (const tPolyline& line : lines) Add(line, pen.width / 2);
}

void tExtentDevice::DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) {
    for (const tPolyline& polygon : polygons) Add(polygon, OutlineReach(style));
}

void tExtentDevice::DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) {
    Add(Widened(RectBetween({bounds.left, bounds.top}, {bounds.right, bounds.bottom}), OutlineReach(style)));
}

// The cell of the text: from the left end of its baseline along its angle, the ascent above the baseline and
// the descent below it.
void tExtentDevice::DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) {
    const std::optional<tTypeface> face = metrics_.FindFace(font.face);
    const double ascent = font.height * (face ? face->ascentRatio : 1);
    const double descent = font.height - ascent;
    const tDevicePoint along = tDevicePoint{std::cos(Radians(font.angle)), -std::sin(Radians(font.angle))} *
                               metrics_.TextWidth(text, font);
    const tDevicePoint up{-std::sin(Radians(font.angle)), -std::cos(Radians(font.angle))};
    const std::array corners = {start + up * ascent, start + up * -descent, start + along + up * ascent,
                                start + along + up * -descent};
    Add(corners, 0);
}

void tExtentDevice::DrawPixels(const tDeviceRect& bounds, const tPixels& /*pixels*/) {
    Add(RectBetween({bounds.left, bounds.top}, {bounds.right, bounds.bottom}));
}

// A line may cross the clip between two points that lie outside it, so the clip cuts the bounds of them all.
void tExtentDevice::Add(std::span<const tDevicePoint> points, double reach) {
    if (points.empty()) return;
    tDeviceRect bounds = {points.front().x, points.front().y, points.front().x, points.front().y};
    for (const tDevicePoint point : points) {
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y),
                  std::max(bounds.right, point.x), std::max(bounds.bottom, point.y)};
    }
    Add(Widened(bounds, reach));
}

void tExtentDevice::Add(tDeviceRect rect) {
    if (clip_) {
        const bool apart = rect.right < clip_->left || rect.left > clip_->right || rect.bottom < clip_->top ||
                           rect.top > clip_->bottom;
        if (apart) return;
        rect = Intersection(rect, *clip_);
    }
    if (!extent_) {
        extent_ = rect;
        return;
    }
    extent_ = tDeviceRect{std::min(extent_->left, rect.left), std::min(extent_->top, rect.top),
                          std::max(extent_->right, rect.right), std::max(extent_->bottom, rect.bottom)};
}

}  // namespace zp
