// The device for the screen and the printer.
#pragma once

#include <optional>

#include <QImage>
#include <QPainter>

#include "platform/measuring_device.h"

namespace zp {

// On paper it draws vectors. On pixels it antialiases, but keeps level and upright lines sharp.
class tPainterDevice : public tMeasuringDevice {
public:
    // The painter must be active and outlive the device, which leaves it as it was found.
    explicit tPainterDevice(QPainter& painter);
    tPainterDevice(const tPainterDevice&) = delete;
    tPainterDevice& operator=(const tPainterDevice&) = delete;
    ~tPainterDevice() override;

    void SetClip(const std::optional<tDeviceClip>& clip) override;
    std::optional<tDeviceRect> VisibleArea() const override;
    void DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) override;
    void DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) override;
    void DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) override;
    void DrawSymbol(tDevicePoint centre, const tSymbol& symbol) override;
    void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) override;
    void DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) override;

private:
    void Begin();
    double WholePixels(double width) const;
    tDevicePoint Snapped(tDevicePoint point, double lineWidth) const;
    void SetPen(tRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap);
    void SetStyle(const tShapeStyle& style);
    void DrawRasterLine(tPolyline line, const tDevicePen& pen);
    void DrawLongLines(std::vector<tPolyline>& lines, const tDevicePen& pen);
    void DrawPaperLines(std::span<const tPolyline> lines, const tDevicePen& pen);
    void DrawSteps(const QPolygonF& points);
    void DrawPaperSymbol(tDevicePoint centre, const tSymbol& symbol);
    void MakeStamp(const tSymbol& symbol, double lineWidth);

    QPainter& painter_;
    bool isRaster_;
    double density_;  // true pixels to the painter's unit

    // The last symbol, drawn once and then copied to every further point.
    std::optional<tSymbol> stampSymbol_;
    QImage stamp_;  // cut to the pixels that the symbol covers, which lie this far from the square's corner
    QPoint stampOffset_;
    tDevicePoint stampCentre_;
};

}  // namespace zp
