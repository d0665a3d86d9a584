// A numbered horizontal or vertical axis of a chart, whose scale maps the values of vectors to the page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/objects/axis_settings.h"
#include "chart/objects/axis_texts.h"
#include "chart/objects/chart_object.h"

namespace zp {

namespace dlg {
struct tAxisOptions;
}

class tAxis final : public tChartObject {
public:
    static constexpr tTypeId kTypeId = tTypeId::Axis;

    // An empty caption gives an axis without one.
    tAxis(const tAxisSettings& settings, bool withLabels, std::string_view caption);
    explicit tAxis(tInStream& in);
    tAxis(const tAxis& source);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tAxis>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return IsVertical() ? "Y-axis" : "X-axis"; }

    // Whoever changes the settings for the user also marks the page modified.
    tAxisSettings& Settings() { return settings_; }
    const tAxisSettings& Settings() const { return settings_; }
    bool IsVertical() const { return settings_.IsVertical(); }

    // From 1 within the chart, which gives it; 0 before that.
    int Number() const { return number_; }
    void SetNumber(int number) { number_ = number; }
    // The caption's text, or "Axis" and the number where there is none.
    std::string Name() const;

    // Null where the axis has none.
    tAxisCaption* Caption() const { return caption_.get(); }
    tAxisLabels* Labels() const { return labels_.get(); }
    // A caption or labels, which replace the present ones.
    tChartObject* Insert(std::unique_ptr<tChartObject> child) override;
    void Free(tChartObject* child) override;
    int CountType(tTypeId id) const override;
    void ForgetStoredLayout() override;

    // The passes of scaling, in the order in which a chart runs them over all its axes before it draws.
    void ResetRange();
    // Includes a vector's extent in the data range, and in that of the axis whose scale this one copies.
    void WidenRange(double minimum, double maximum);
    void AutoScale();
    // Takes the scale of the axis that this one copies, if there is one.
    void Scale();
    std::string FormatTickLabel(double value) const { return settings_.FormatTickLabel(value); }

    // Draws nothing outside a chart.
    void Draw(tGraphicsPort& port) override;
    void CollectHits(tHitList& hits, tPoint point, bool all) override;
    void SetState(int state, bool on) override;
    void ResetPosition() override;
    // Along the axis the scale is inverted; across it the labels change sides.
    void Flip(int mask) override;

    bool CanEdit() const override { return true; }
    bool Edit() override;
    bool CanDelete() const override;

    void AdaptColours(tRgb background) override;

    bool HasFonts() const override { return true; }
    bool EditFont() override;
    tFontRecord GetFont(tChartFontStyle style) const override;
    void SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool broadcast) override;
    void ScaleFonts(float factor, bool materialise) override;

    bool HasPens() const override { return true; }
    bool EditPen() override;
    bool RevertPens() override;
    tPenRecord GetPen(tChartPenStyle style) const override;
    void SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool broadcast) override;

private:
    // The first styles of each table are those of an axis.
    static constexpr std::size_t kFontCount = 2;
    static constexpr std::size_t kPenCount = 3;

    // The page distances of the last drawing.
    struct tSpacing {
        float gapX = 0;  // between ticks, labels and caption
        float gapY = 0;
        float major = 0;
        float minor = 0;
    };

    std::vector<tTextItem*> Texts() const;
    tTextItem* TextOfStyle(tChartFontStyle style) const;
    void AdoptTexts();

    tAxis* CopiedAxis() const;
    tAxis* CopiedAxisOrLog() const;
    std::vector<tAxis*> CopyChain();
    void MapToPage();

    void PlaceLine(const tChart& chart);
    void DrawLabels(tGraphicsPort& port);
    void DrawCaption(tGraphicsPort& port);

    bool ConfirmIndependence() const;
    dlg::tAxisOptions Options() const;
    void ApplyOptions(const dlg::tAxisOptions& shown, const dlg::tAxisOptions& chosen);
    void ApplyCaption(std::string_view text);

    tAxisSettings settings_;
    int number_ = 0;
    std::unique_ptr<tAxisCaption> caption_;
    std::unique_ptr<tAxisLabels> labels_;
    std::array<std::optional<tPenRecord>, kPenCount> pens_;
    tSpacing spacing_;
};

}  // namespace zp
