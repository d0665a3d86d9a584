/*
 * Ties a data series to its worksheet and axes, and answers questions about its points. Bind does
 * the central work: it settles the axis numbers, looks up the sheet by name, reads the rows into
 * points_ and derives the extents, the count and VEC_HAS_DATA from them. WidenAxes, PointPosition
 * and DistanceTo work from those results, so they see changed cells only after another Bind. The
 * axes are looked up afresh by number for each operation.
 */
#include "chart/objects/chart_vector.h"

#include <algorithm>
#include <cmath>

#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

constexpr std::size_t kMaxTypeNameLength = 96;
constexpr float kFarAway = 1e6f;
constexpr int kMaxPointsToHit = 101;

// An absolute error goes before a percentage, and a percentage before a column. The percentage
// keeps the sign of the value: 5 percent of 200 gives 10, of -200 gives -10. A cell without a
// value counts as no error.
double ErrorOf(const tErrorBarSpec& spec, double value, const tWorksheet& sheet, int row) {
    if (!spec.IsOn()) return 0;
    if (spec.Has(tErrorBarSpec::kAbsolute)) return spec.absolute;
    if (spec.Has(tErrorBarSpec::kPercent)) return spec.percent * value / 100;
    return sheet.GetValue(spec.column, row).value_or(0);
}

}  // namespace

ChartVector::ChartVector(std::string_view name, std::string_view sheetName, std::uint32_t flags, int xAxis,
                         int yAxis)
    : tChartObject(0),
      vectorFlags_(flags),
      xAxis_(xAxis),
      yAxis_(yAxis),
      name_(name),
      sheetName_(sheetName) {}

// Members are initialised in the order of their declaration in the class, so that order must stay
// the order of the record.
ChartVector::ChartVector(tInStream& in)
    : tChartObject(in),
      vectorFlags_(in.ReadU32()),
      pointCount_(in.ReadI16()),
      xAxis_(in.ReadI16()),
      yAxis_(in.ReadI16()),
      data_(tVectorData::Read(in)),
      name_(in.ReadStreamString()),
      sheetName_(in.ReadStreamString()),
      brush_(GetOwnRecord<tBrushRecord>(in)),
      pen_(GetOwnRecord<tPenRecord>(in)),
      loadedWithData_(Has(VEC_HAS_DATA)) {
    // No points exist yet, so the flag is cleared; loadedWithData_ remembers it for Store until
    // the next Bind.
    SetFlag(VEC_HAS_DATA, false);
}

// The copy takes neither the points nor their count, and so has no data until its own Bind.
ChartVector::ChartVector(const ChartVector& source)
    : tChartObject(source),
      vectorFlags_(source.vectorFlags_ & ~VEC_HAS_DATA),
      xAxis_(source.xAxis_),
      yAxis_(source.yAxis_),
      data_(source.data_),
      name_(source.name_),
      sheetName_(source.sheetName_),
      brush_(source.brush_),
      pen_(source.pen_) {}

void ChartVector::Store(tOutStream& out) const {
    tChartObject::Store(out);
    out.WriteU32(loadedWithData_ ? vectorFlags_ | VEC_HAS_DATA : vectorFlags_);
    out.WriteI16(pointCount_);
    out.WriteI16(xAxis_);
    out.WriteI16(yAxis_);
    data_.Store(out);
    out.WriteStreamString(name_);
    out.WriteStreamString(sheetName_);
    PutOwnRecord(out, brush_);
    PutOwnRecord(out, pen_);
}

std::string ChartVector::GetTypeName() const {
    // The prefix takes 13 of the 96 characters, which leaves 83 for the name.
    return ("Chart Vector " + name_).substr(0, kMaxTypeNameLength);
}

void ChartVector::RenameSheet(std::string_view oldName, std::string_view newName) {
    if (!SameTextNoCase(sheetName_, oldName)) return;
    sheetName_ = newName;
    SetModified();
}

bool ChartVector::UsesCells(const tWorksheet& sheet, int firstColumn, int firstRow, int lastColumn,
                            int lastRow) const {
    if (!SameTextNoCase(sheet.GetName(), sheetName_)) return false;
    // Both ranges include their ends: data in rows 5 to 20 meets a block of rows 20 to 30, but not
    // one of 21 to 30.
    if (data_.lastRow < firstRow || lastRow < data_.firstRow) return false;
    const auto within = [=](int column) { return column >= firstColumn && column <= lastColumn; };
    const auto readsErrors = [&](const tErrorBarSpec& spec) {
        return spec.ReadsColumn() && within(spec.column);
    };
    return within(data_.xColumn) || within(data_.yColumn) || readsErrors(data_.xErrors) ||
           readsErrors(data_.yErrors);
}

tSheetOwner* ChartVector::Workbook() const {
    const tChartPage* page = FindRoot();
    return page ? page->Workbook() : nullptr;
}

std::optional<ChartVector::tAxes> ChartVector::FindAxes() const {
    const tChart* chart = OwnerChart();
    if (!chart || xAxis_ == 0 || yAxis_ == 0) return std::nullopt;
    tAxis* x = chart->FindAxis(xAxis_);
    tAxis* y = chart->FindAxis(yAxis_);
    if (!x || !y) return std::nullopt;
    return tAxes{*x, *y};
}

tPoint ChartVector::tAxes::ValueToPage(double xValue, double yValue) const {
    // A value far outside the scale can give a position beyond the range of a float, hence the
    // clamp.
    return {ClampToSingle(x.Settings().ToPage(xValue)), ClampToSingle(y.Settings().ToPage(yValue))};
}

void ChartVector::Bind() {
    // Cleared first, because the early returns below must leave neither points nor the flag
    // behind. On those returns pointCount_ and the extents keep their former values.
    SetFlag(VEC_HAS_DATA, false);
    loadedWithData_ = false;
    points_.clear();
    BindAxis(xAxis_, true);
    BindAxis(yAxis_, false);

    const tWorksheet* sheet = Workbook() ? Workbook()->FindSheet(sheetName_) : nullptr;
    if (!sheet) return;
    sheetName_ = sheet->GetName();
    if (sheet->IsEmpty() || !FindAxes()) return;

    ReadPoints(*sheet);
    FindExtents();
    pointCount_ = static_cast<int>(points_.size());
    SetFlag(VEC_HAS_DATA, !points_.empty());
}

// Changes xAxis_ or yAxis_ in place through the reference. A number that the chart still has is
// kept; otherwise the last axis listed for the direction is taken. Once the number is 0, later
// calls leave it so.
void ChartVector::BindAxis(int& number, bool horizontal) {
    const tChart* chart = OwnerChart();
    if (!chart || number == 0 || chart->FindAxis(number)) return;

    const std::string direction = horizontal ? "horizontal" : "vertical";
    const std::vector<tAxisListEntry> axes = chart->ListAxes(horizontal);
    if (axes.empty()) {
        number = 0;
        LogMessage("No " + direction + " axis to scale " + name_);
    } else {
        number = axes.back().number;
        LogMessage("Re-assigning " + name_ + " to " + direction + " axis #" + std::to_string(number));
    }
}

void ChartVector::ReadPoints(const tWorksheet& sheet) {
    for (int row = std::max(data_.firstRow, 0); row <= std::min(data_.lastRow, kLastRow); ++row) {
        const std::optional<double> x = sheet.GetValue(data_.xColumn, row);
        const std::optional<double> y = sheet.GetValue(data_.yColumn, row);
        // A row that lacks either value is left out, so an index into points_ is no row offset;
        // each point carries its own row.
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) continue;
        points_.push_back(
            {row, *x, *y, ErrorOf(data_.xErrors, *x, sheet, row), ErrorOf(data_.yErrors, *y, sheet, row)});
    }
}

void ChartVector::FindExtents() {
    if (points_.empty()) {
        // Placeholder extents from 0 to 1, as minmax below needs at least one point.
        data_.xMinimum = data_.yMinimum = 0;
        data_.xMaximum = data_.yMaximum = 1;
        return;
    }
    const auto [left, right] = std::ranges::minmax(points_, {}, &tDataPoint::x);
    const auto [bottom, top] = std::ranges::minmax(points_, {}, &tDataPoint::y);
    data_.xMinimum = left.x;
    data_.xMaximum = right.x;
    data_.yMinimum = bottom.y;
    data_.yMaximum = top.y;
}

void ChartVector::WidenAxes() {
    const std::optional<tAxes> axes = FindAxes();
    // Without points the extents may be placeholders or left from an earlier Bind, and must not
    // stretch the axes.
    if (points_.empty() || !axes) return;
    axes->x.WidenRange(data_.xMinimum, data_.xMaximum);
    axes->y.WidenRange(data_.yMinimum, data_.yMaximum);
}

std::optional<tPoint> ChartVector::PointPosition(int& rowOffset) const {
    const std::optional<tAxes> axes = FindAxes();
    if (points_.empty() || !axes) return std::nullopt;
    const tAxisSettings& xScale = axes->x.Settings();
    const tAxisSettings& yScale = axes->y.Settings();

    const tDataPoint* found = nullptr;
    for (const tDataPoint& point : points_) {
        if (!xScale.Encloses(point.x) || !yScale.Encloses(point.y)) continue;
        found = &point;
        // Points outside the scales never count. With firstRow 10 and points in rows 10, 12 and
        // 15, of which 12 lies outside, an offset of 1 finds row 15 and becomes 5. An offset of 9
        // runs to the end and also gives row 15.
        if (point.row - data_.firstRow >= rowOffset) break;
    }
    rowOffset = found ? found->row - data_.firstRow : 0;
    if (found) return axes->ValueToPage(found->x, found->y);
    // The lower value is chosen even where scaleMinimum is the greater of the two.
    return axes->ValueToPage(std::min(xScale.scaleMinimum, xScale.scaleMaximum),
                             std::min(yScale.scaleMinimum, yScale.scaleMaximum));
}

float ChartVector::DistanceTo(tPoint point) const {
    const std::optional<tAxes> axes = FindAxes();
    if (!axes) return kFarAway;
    float nearest = kFarAway;
    // Only the first 101 points are measured, which bounds the work for a long series. The
    // distance is to the points themselves, not to the lines between them, and stays kFarAway when
    // there are none.
    for (int i = 0; i < std::min<int>(points_.size(), kMaxPointsToHit); ++i) {
        const tPoint place = axes->ValueToPage(points_[i].x, points_[i].y);
        nearest = std::min(nearest, std::hypot(place.x - point.x, place.y - point.y));
    }
    return nearest;
}

}  // namespace zp
