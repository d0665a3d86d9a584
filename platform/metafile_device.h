// The device that records a metafile.
#pragma once

#include <optional>

#include "chart/graphics/metafile_format.h"
#include "platform/measuring_device.h"

namespace zp {

// It writes dashes and patterns as plain lines and shapes, and gives every character its advance, so that
// other programs draw what our screen shows.
class tMetaFileDevice : public tMeasuringDevice {
public:
    // The window reaches from the origin to these extents.
    tMetaFileDevice(int width, int height);

    // The metafile; PlaceableMetaFile makes a file of it. Call it once, when the port is gone.
    tBytes Finish();

    void SetClip(const std::optional<tDeviceClip>& clip) override;
    void DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) override;
    void DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) override;
    void DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) override;
    void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) override;
    void DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) override;

private:
    // The pen, the brush or the font that is selected.
    struct tSelection {
        tBytes parameters;
        std::optional<int> index;  // in the metafile's table of objects
    };

    void Select(tSelection& selection, tMetaFunction create, tBytes parameters);
    void SelectPen(const std::optional<tDevicePen>& pen);
    void SelectStyle(const tShapeStyle& style);
    void SelectFont(const tDeviceFont& font);
    void AddText(tDevicePoint start, std::string_view text, const tDeviceFont& font);
    void AddRect(tMetaFunction function, const tDeviceRect& rect);
    void AddPoints(tMetaFunction function, std::span<const tDevicePoint> points);

    tMetaFileBuilder builder_;
    tSelection pen_;
    tSelection brush_;
    tSelection font_;
    std::optional<tRgb> textColour_;
    std::optional<bool> winding_;
    bool isClipped_ = false;
};

}  // namespace zp
