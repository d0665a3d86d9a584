// A chart: axes, vectors and texts around a plot area, with the fonts and pens that they inherit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/objects/drawing.h"
#include "chart/objects/plot_area.h"

namespace zp {

class ChartVector;
class tAxis;
class tWorksheet;

struct tAxisListEntry {
    int number = 0;
    std::string text;
};

struct tVectorColumns {
    int x = 0;   // that of the last vector
    int y = -1;  // the largest in use
};

class tChart final : public tDrawing {
public:
    static constexpr tTypeId kTypeId = tTypeId::Chart;

    tChart();
    explicit tChart(tInStream& in);
    tChart(const tChart& source);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tChart>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Chart"; }

    const tChartSettings& Settings() const { return settings_; }
    void SetSettings(const tChartSettings& settings);
    // It is no child, and lives as long as the chart.
    tPlotArea& PlotArea() { return plotArea_; }
    // The page length of a percentage of the mean of the chart's width and height.
    float PercentToPage(float percent) const;

    // A new axis gets its number and a place of its own, a new vector a name of its own.
    tChartObject* Insert(std::unique_ptr<tChartObject> child) override;
    // Given the plot area, it frees every vector.
    void Free(tChartObject* child) override;

    // Axes, in child order
    std::vector<tAxis*> Axes() const;
    tAxis* FindAxis(int number) const;
    int NextAxisNumber() const;
    // The first ten of one direction, each under its caption or its number.
    std::vector<tAxisListEntry> ListAxes(bool horizontal) const;

    // Vectors, in child order. Names are compared ignoring case.
    std::vector<ChartVector*> Vectors() const;
    int VectorCount() const { return CountType(tTypeId::ChartVector); }
    ChartVector* FindVector(std::string_view name) const;
    // Appends the first number from n on that gives a free name, and returns that number.
    int MakeUniqueVectorName(std::string& name, int n) const;
    tVectorColumns GetVectorColumns() const;
    bool UsesCells(const tWorksheet& sheet, int firstColumn, int firstRow, int lastColumn, int lastRow) const;
    // The point number becomes that of the point that was found.
    std::optional<tPoint> VectorPointPosition(std::string_view name, int& pointNumber) const;
    // All vectors as a legend's list, marked as shown or not; it is as long as the names need.
    std::string GetLegendText(bool marked) const;

    // Binds the vectors and scales the axes, then draws.
    void Draw(tGraphicsPort& port) override;
    // How far the titles, as the last drawing placed them, have to come down to lie on the paper; 0 or
    // negative. Bringing them there moves them together, as the user would, so that one never hides the
    // other. Drawing never does it: it is for commands that lay the titles out.
    float TitleDrop(tGraphicsPort& port) const;
    void BringTitlesOntoPaper(tGraphicsPort& port);
    // The same at the next drawing, for a command that lays the titles out again.
    void BringTitlesOntoPaperWhenDrawn() { titlesToPaper_ = true; }
    void CollectHits(tHitList& hits, tPoint point, bool all) override;
    void ForgetStoredLayout() override;

    void SetAnchor(float x, float y) override;
    void SetOffset(float x, float y) override;
    void SetSize(float width, float height) override;
    void MoveBy(float dx, float dy, bool snap) override;
    void EditPosition() override { plotArea_.EditPosition(); }
    void ResetPosition() override;
    void Flip(int mask) override;

    // A style without a record of the chart's own is the global default, sized to suit the plot area.
    float DefaultFontHeight(tChartFontStyle style) const;
    int DefaultPenWidth(tChartPenStyle style) const;
    void AdaptColours(tRgb background) override;

    bool HasFonts() const override { return true; }
    bool EditFont() override;
    bool RevertFonts() override;
    tFontRecord GetFont(tChartFontStyle style) const override;
    void SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool broadcast) override;
    void ScaleFonts(float factor, bool materialise) override;

    bool HasPens() const override { return true; }
    bool EditPen() override;
    bool RevertPens() override;
    tPenRecord GetPen(tChartPenStyle style) const override;
    void SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool broadcast) override;

private:
    void PlaceNewAxis(tAxis& axis) const;
    void ScaleAxesToData();
    // Fits the stale curves of the vectors side by side, each on a thread of its own.
    void RefitCurves();
    void FollowOffset(tPoint previous);
    double StyleScale() const;

    tChartSettings settings_ = DefaultChartSettings;
    bool titlesToPaper_ = false;
    tPlotArea plotArea_;
    std::array<std::optional<tFontRecord>, kFontStyles.size()> fonts_;
    std::array<std::optional<tPenRecord>, kPenStyles.size()> pens_;
};

}  // namespace zp
