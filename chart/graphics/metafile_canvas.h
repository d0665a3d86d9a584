// The drawing state of a metafile that is being played, and its drawing operations on one of our devices.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "chart/graphics/mapping.h"
#include "chart/graphics/metafile_objects.h"

namespace zp {

// What a metafile can save and restore.
struct tMetaState {
    tDevicePoint windowOrigin;
    tDevicePoint windowExtent;  // never 0
    tDeviceClip clip;           // in the device's units
    tMetaPen pen;
    tMetaBrush brush;
    tMetaFont font;
    tRgb textColour = kBlack;
    tRgb background = kWhite;
    bool opaque = true;
    bool winding = false;
    bool mixesNothing = false;  // pens and brushes leave no mark
    int textAlign = 0;
    tDevicePoint position;
};

// Coordinates are the metafile's. Its window fills the box, beyond which nothing is drawn.
class tMetaCanvas {
public:
    tMetaCanvas(tDevice& device, const tMapping& mapping, const tBox& box);
    tMetaCanvas(const tMetaCanvas&) = delete;
    tMetaCanvas& operator=(const tMetaCanvas&) = delete;
    ~tMetaCanvas();

    tMetaState state;

    void ResetClip();
    void IntersectClip(const tDeviceRect& rect);
    void ExcludeClip(const tDeviceRect& rect);

    void DrawPolyline(const tPolyline& points);
    void DrawPolygons(std::vector<tPolyline> polygons);
    // Without an outline, and with the selected brush unless a colour is given.
    void FillRect(const tDeviceRect& rect, std::optional<tRgb> colour = std::nullopt);
    // Spacings, where given, are the advances of the characters.
    void DrawText(tDevicePoint start, std::string_view text, std::span<const int> spacings);
    // The first pixel lies at `from` and the last at `to`.
    void DrawPixels(tDevicePoint from, tDevicePoint to, tPixels pixels);

private:
    tDevicePoint Scale() const;
    tDevicePoint Map(tDevicePoint point) const;
    tDeviceRect Map(const tDeviceRect& rect) const;
    std::optional<tDevicePen> Pen() const;
    tDeviceBrush Brush() const;
    tDeviceFont Font() const;

    // These take the device's units.
    void Stroke(const tPolyline& points, const tDevicePen& pen);
    void Fill(std::vector<tPolyline> polygons, const tShapeStyle& style);
    tDevice& ClippedDevice();

    tDevice& device_;
    tMapping mapping_;
    tDeviceRect bounds_;
    tDeviceRect reach_;  // nothing beyond it reaches the device
    std::optional<tDeviceClip> deviceClip_;
};

}  // namespace zp
