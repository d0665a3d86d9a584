// The device that knows this computer's fonts and draws nothing: enough to lay a page out.
#pragma once

#include "chart/graphics/device.h"
#include "platform/font_table.h"

namespace zp {

class tMeasuringDevice : public tDevice {
public:
    std::optional<tTypeface> FindFace(std::string_view name) const final { return FindTrueTypeFace(name); }
    double TextWidth(std::string_view text, const tDeviceFont& font) const final {
        return tScalableFont::Of(font).Width(text, font.height);
    }

    void SetClip(const std::optional<tDeviceClip>&) override {}
    void DrawLines(std::span<const tPolyline>, const tDevicePen&) override {}
    void DrawPolygons(std::span<const tPolyline>, const tShapeStyle&) override {}
    void DrawEllipse(const tDeviceRect&, const tShapeStyle&) override {}
    void DrawText(tDevicePoint, std::string_view, const tDeviceFont&) override {}
    void DrawPixels(const tDeviceRect&, const tPixels&) override {}
};

}  // namespace zp
