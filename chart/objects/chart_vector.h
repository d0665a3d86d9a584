// A data series of a chart: two columns of a worksheet, plotted against a horizontal and a vertical axis.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/objects/chart_object.h"
#include "chart/objects/vector_curves.h"
#include "chart/objects/vector_data.h"

namespace zp {

class tAxis;
class tSheetOwner;
class tWorksheet;

namespace dlg {
struct tVectorOptions;
}

// A vector knows its worksheet by name and its axes by number, and keeps a pointer to neither. It draws, and
// is hit, from the points that the last Bind read.
class ChartVector final : public tChartObject {
public:
    static constexpr tTypeId kTypeId = tTypeId::ChartVector;

    // An axis number of 0 stands for none. For one that the chart does not have, Bind chooses another.
    ChartVector(std::string_view name, std::string_view sheetName, std::uint32_t flags, int xAxis, int yAxis);
    explicit ChartVector(tInStream& in);
    ChartVector(const ChartVector& source);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<ChartVector>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override;

    // Whoever changes the name, the flags or the data for the user also marks the page modified.
    const std::string& GetName() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    // These take the VEC_ flags.
    bool Has(std::uint32_t mask) const { return (vectorFlags_ & mask) != 0; }
    void SetFlag(std::uint32_t mask, bool on) {
        vectorFlags_ = on ? vectorFlags_ | mask : vectorFlags_ & ~mask;
    }
    tVectorData& Data() { return data_; }
    const tVectorData& Data() const { return data_; }

    const std::string& SheetName() const { return sheetName_; }
    void RenameSheet(std::string_view oldName, std::string_view newName) override;
    bool UsesCells(const tWorksheet& sheet, int firstColumn, int firstRow, int lastColumn, int lastRow) const;
    int XAxisNumber() const { return xAxis_; }
    int YAxisNumber() const { return yAxis_; }

    // The symbol, pen and brush of a chart's n-th vector, counted from 1; the flags are the chart's INC_
    // flags.
    void AssignDefaultStyle(int n, int incrementFlags);
    // The vector's own size, else the chart's, as a percentage of the chart's mean side.
    float SymbolSize() const;
    // The same in page units; 0 outside a chart.
    float SymbolRadius() const;

    // Finds the axes, reads the points from the worksheet and finds their extents.
    void Bind();
    void WidenAxes();
    int PointCount() const { return pointCount_; }
    // The first point within the scales from that row offset on, else the last one before it, else the corner
    // of the scales. The offset becomes that of the point.
    std::optional<tPoint> PointPosition(int& rowOffset) const;

    void Draw(tGraphicsPort& port) override;
    // How often the curves have been fitted since the vector was made, for tests.
    int CurveFitCount() const { return curves_.FitCount(); }
    // True when the next draw would fit curves again. Bind first.
    bool CurvesAreStale() const;
    // Fits the curves that are stale, with up to that many threads. It may run on a thread beside the one
    // that draws, while nothing else reads or changes this vector.
    void RefitCurves(int threads);
    float DistanceTo(tPoint point) const override;

    bool CanEdit() const override { return true; }
    bool Edit() override;

    bool HasColour() const override { return true; }
    bool EditColour() override;
    void AdaptColours(tRgb background) override;

    // The pen draws the lines and the curves.
    bool HasPens() const override { return true; }
    bool EditPen() override;
    bool RevertPens() override { return Replace(pen_, {}); }
    tPenRecord GetPen(tChartPenStyle style) const override;
    void SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool broadcast) override;

    // The brush draws the symbols and the polygon, and its outline the error bars.
    tBrushRecord GetBrush() const override;
    void SetBrush(const std::optional<tBrushRecord>& brush) override { Replace(brush_, brush); }

private:
    // A row with both values. An error is 0 where there is none.
    struct tDataPoint {
        int row = 0;
        double x = 0;
        double y = 0;
        double xError = 0;
        double yError = 0;
    };

    // The two axes, for the length of one operation.
    struct tAxes {
        tAxis& x;
        tAxis& y;

        tPoint ValueToPage(double xValue, double yValue) const;
    };

    tSheetOwner* Workbook() const;
    std::optional<tAxes> FindAxes() const;
    void BindAxis(int& number, bool horizontal);
    void ReadPoints(const tWorksheet& sheet);
    void FindExtents();
    tPenRecord LinePen() const { return GetPen(tChartPenStyle::Vector); }

    tXYArray CurvePoints() const;
    // The curves as fitted for these axes, fitted again where what they come from has changed.
    const std::vector<tCurve>& Curves(const tAxes& axes, int threads = 0);
    void DrawCurves(tGraphicsPort& port, const tAxes& axes);
    void DrawJoiningLines(tGraphicsPort& port, const tAxes& axes) const;
    void DrawPointMarks(tGraphicsPort& port, const tAxes& axes) const;
    void DrawPolygon(tGraphicsPort& port, const tAxes& axes) const;

    dlg::tVectorOptions Options() const;
    void ApplyOptions(const dlg::tVectorOptions& shown, const dlg::tVectorOptions& chosen);

    std::uint32_t vectorFlags_ = 0;
    int pointCount_ = 0;  // stored, so it can outlive the points
    int xAxis_ = 0;
    int yAxis_ = 0;
    tVectorData data_;
    std::string name_;
    std::string sheetName_;
    std::optional<tBrushRecord> brush_;
    std::optional<tPenRecord> pen_;
    bool loadedWithData_ = false;  // until the next Bind, so that the record is written back as it was read
    std::vector<tDataPoint> points_;
    tCurveCache curves_;  // not copied: a copy fits its own
};

}  // namespace zp
