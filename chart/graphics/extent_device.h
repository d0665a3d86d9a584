// The device that draws nothing and gathers where everything drawn on it lies, so that a picture of an object
// can be framed round all that it draws.
#pragma once

#include <optional>

#include "chart/graphics/device.h"

namespace zp {

// Fonts and their widths come from another device. What a clip hides does not count.
class tExtentDevice final : public tDevice {
public:
    // The metrics must outlive this device.
    explicit tExtentDevice(const tDevice& metrics) : metrics_(metrics) {}

    // Nothing while nothing has been drawn.
    const std::optional<tDeviceRect>& Extent() const { return extent_; }

    std::optional<tTypeface> FindFace(std::string_view name) const override {
        return metrics_.FindFace(name);
    }
    double TextWidth(std::string_view text, const tDeviceFont& font) const override {
        return metrics_.TextWidth(text, font);
    }

    void SetClip(const std::optional<tDeviceClip>& clip) override;
    void DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) override;
    void DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) override;
    void DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) override;
    void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) override;
    void DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) override;

private:
    void Add(std::span<const tDevicePoint> points, double reach);
    void Add(tDeviceRect rect);

    const tDevice& metrics_;
    std::optional<tDeviceRect> clip_;
    std::optional<tDeviceRect> extent_;
};

}  // namespace zp
