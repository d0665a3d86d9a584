// The rectangle of a chart in which the data are drawn, and the handle by which the chart is resized.
#pragma once

#include "chart/objects/chart_object.h"

namespace zp {

// It may have a fill of its own; fonts, pens and moves it passes to its chart.
class tPlotArea final : public tChartObject {
public:
    static constexpr tTypeId kTypeId = tTypeId::PlotArea;

    tPlotArea() : tChartObject(OBJ_MOVE | OBJ_SIZE | OBJ_SCALE_FONT) {}
    explicit tPlotArea(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tPlotArea>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Plot Area"; }

    void Draw(tGraphicsPort& port) override;
    void MoveBy(float dx, float dy, bool snap) override;
    void ResizeBy(float dw, float dh, bool snap) override;
    // Deleting the plot area deletes the chart's vectors, so this asks.
    bool CanDelete() const override;

    bool HasFonts() const override { return Owner() && Owner()->HasFonts(); }
    bool EditFont() override { return Owner() && Owner()->EditFont(); }
    bool RevertFonts() override { return Owner() && Owner()->RevertFonts(); }
    void ScaleFonts(float factor, bool materialise) override;

    bool HasPens() const override { return Owner() && Owner()->HasPens(); }
    bool EditPen() override { return Owner() && Owner()->EditPen(); }
    bool RevertPens() override { return Owner() && Owner()->RevertPens(); }

    bool HasBrushes() const override { return true; }
    bool EditBrush() override;
    tBrushRecord GetBrush() const override;
    void SetBrush(const std::optional<tBrushRecord>& brush) override { Replace(brush_, brush); }
    void AdaptColours(tRgb /*background*/) override { SetBrush(std::nullopt); }

private:
    std::optional<tBrushRecord> brush_;
};

}  // namespace zp
