// The exchange between a chart vector and its options dialog. The record is coarser than the vector, so a
// value that comes back as it was shown leaves the vector's own alone.
#include <algorithm>

#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "engine/sheet/sheet_owner.h"

namespace zp {
namespace {

using dlg::tErrorBarOptions;
using dlg::tVectorOptions;

// The dialog counts symbol sizes in sixteenths.
constexpr float kSymbolSizeUnits = 16;

// Options and ApplyOptions both walk this table, so one row carries a flag to the dialog and back.
// A flag without a row is neither shown nor changed.
constexpr struct {
    std::uint32_t flag;
    dlg::tBoolean tVectorOptions::*inOptions;
} kFlagFields[] = {
    {VEC_SYMBOLS, &tVectorOptions::useSymbols},      {VEC_JOIN, &tVectorOptions::joinPoints},
    {VEC_LINK_GAPS, &tVectorOptions::linkGaps},      {VEC_POLYGON, &tVectorOptions::polygon},
    {VEC_SPLINE, &tVectorOptions::splines},          {VEC_LOWESS, &tVectorOptions::lowess},
    {VEC_REGRESSION, &tVectorOptions::regression},   {VEC_MOVING_AVERAGE, &tVectorOptions::movingAverage},
    {VEC_FFT_SMOOTH, &tVectorOptions::fftSmoothing},
};

// These numbers are exchanged as they are, without scaling, so ApplyOptions can copy them back
// without comparing them with what was shown.
constexpr struct {
    int tVectorData::*inData;
    dlg::tInteger tVectorOptions::*inOptions;
} kNumberFields[] = {
    {&tVectorData::xColumn, &tVectorOptions::xColumn},
    {&tVectorData::yColumn, &tVectorOptions::yColumn},
    {&tVectorData::firstRow, &tVectorOptions::firstRow},
    {&tVectorData::lastRow, &tVectorOptions::lastRow},
    {&tVectorData::symbolType, &tVectorOptions::symbolType},
    {&tVectorData::regressionOrder, &tVectorOptions::regressionOrder},
    {&tVectorData::movingAverageLoops, &tVectorOptions::movingAverageLoops},
    {&tVectorData::fftWindow, &tVectorOptions::fftWindow},
    {&tVectorData::lowessPasses, &tVectorOptions::lowessSteps},
};

// One of the dialog's drop-down lists, and what each of its items stands for.
template <class Value>
class tChoices {
public:
    void Add(std::string_view text, Value value, bool isCurrent) {
        // Taken before the value is appended, the size is the index the new item will have. If
        // several items claim to be current, the first one wins.
        if (isCurrent && !current_) current_ = static_cast<int>(values_.size());
        items_ += ListItem(text);
        values_.push_back(std::move(value));
    }

    // The pointer from c_str() lasts until the next Add or the end of this object, so Edit
    // completes its lists first and keeps them alive while the dialog runs.
    dlg::tItemList Items() const { return items_.c_str(); }
    int ShownIndex() const { return current_.value_or(0); }
    bool ListsCurrent() const { return current_.has_value(); }

    // The index is compared with the current item, not with the one shown. When no item was
    // current the dialog shows item 0, and accepting it takes that value; when item 2 was current,
    // getting 2 back changes nothing. An index outside the list is ignored.
    void Apply(int index, Value& value) const {
        if (index >= 0 && index < std::ssize(values_) && index != current_) value = values_[index];
    }

private:
    std::string items_;
    std::vector<Value> values_;
    std::optional<int> current_;
};

tChoices<std::string> SheetChoices(const tSheetOwner* workbook, std::string_view current) {
    tChoices<std::string> choices;
    if (!workbook) return choices;
    std::string name;
    // The first empty name ends the list.
    for (int index = 0; !(name = workbook->GetSheetName(index)).empty(); ++index) {
        choices.Add(name, name, SameTextNoCase(name, current));
    }
    // A vector whose worksheet is gone must not pass to the first one unasked.
    if (!choices.ListsCurrent() && !current.empty()) choices.Add(current, std::string(current), true);
    return choices;
}

tChoices<int> AxisChoices(const tChart* chart, bool horizontal, int current) {
    tChoices<int> choices;
    if (!chart) return choices;
    for (const tAxisListEntry& entry : chart->ListAxes(horizontal)) {
        choices.Add(entry.text, entry.number, entry.number == current);
    }
    // The chart lists only so many axes, but the one in use must be on offer.
    const tAxis* inUse = chart->FindAxis(current);
    // An axis number that the chart cannot find adds no item, so the list then has no current one
    // and opens at its first.
    if (inUse && !choices.ListsCurrent()) choices.Add(inUse->Name(), current, true);
    return choices;
}

// When both kinds are flagged, absolute goes before percent. The column and both amounts are
// passed on even when the bars are off, so the dialog can still show them.
tErrorBarOptions ToOptions(const tErrorBarSpec& spec) {
    const std::int16_t kind = !spec.IsOn()                         ? tErrorBarOptions::kNone
                              : spec.Has(tErrorBarSpec::kAbsolute) ? tErrorBarOptions::kAbsolute
                              : spec.Has(tErrorBarSpec::kPercent)  ? tErrorBarOptions::kPercent
                                                                   : tErrorBarOptions::kInColumn;
    return {kind, spec.Has(tErrorBarSpec::kEndBars), static_cast<std::int16_t>(spec.column), spec.absolute,
            spec.percent};
}

void ApplyErrorBars(tErrorBarSpec& spec, const tErrorBarOptions& chosen) {
    // The flags are built anew, so nothing of the former kind lingers. Errors from a column set
    // kOn alone, which is the state that ReadsColumn looks for.
    spec.flags = chosen.bars ? tErrorBarSpec::kEndBars : 0;
    if (chosen.kind != tErrorBarOptions::kNone) spec.flags |= tErrorBarSpec::kOn;
    if (chosen.kind == tErrorBarOptions::kAbsolute) spec.flags |= tErrorBarSpec::kAbsolute;
    if (chosen.kind == tErrorBarOptions::kPercent) spec.flags |= tErrorBarSpec::kPercent;
    spec.column = chosen.column;
    spec.absolute = chosen.absolute;
    spec.percent = chosen.percent;
}

tPenRecord EditedPen(tPenRecord pen, const tVectorOptions& shown, const tVectorOptions& chosen) {
    // The dialog gets a palette colour looked up from the pen's own, so the pen's colour is
    // replaced only if the user picked another. Width and style are shown as they are and can be
    // copied.
    if (chosen.lineColor != shown.lineColor) pen.SetColour(chosen.lineColor);
    pen.width = chosen.lineWidth;
    pen.style = chosen.lineStyle;
    return pen;
}

tBrushRecord EditedBrush(tBrushRecord brush, const tVectorOptions& shown, const tVectorOptions& chosen) {
    if (chosen.borderColor != shown.borderColor) brush.outline.SetColour(chosen.borderColor);
    brush.outline.width = chosen.borderWidth;
    if (chosen.fillColor != shown.fillColor) brush.fill.colour = MatchPaletteColour(chosen.fillColor);
    // Options shows any pattern above FILL_SOLID as FILL_SOLID, so copying the style back unasked
    // would lose such a pattern.
    if (chosen.fillStyle != shown.fillStyle) brush.pattern = chosen.fillStyle;
    return brush;
}

}  // namespace

// Two records are kept: shown stays as the dialog was opened, and chosen is what it returns, so
// that ApplyOptions can tell which fields the user changed. Without an owner, or when the dialog
// is cancelled, the vector stays as it was and the result is false.
bool ChartVector::Edit() {
    if (!Owner()) return false;
    const tChoices<std::string> sheets = SheetChoices(Workbook(), sheetName_);
    const tChoices<int> xAxes = AxisChoices(OwnerChart(), true, xAxis_);
    const tChoices<int> yAxes = AxisChoices(OwnerChart(), false, yAxis_);

    tVectorOptions shown = Options();
    shown.sheetList = sheets.Items();
    shown.sheetIndex = sheets.ShownIndex();
    shown.xAxisList = xAxes.Items();
    shown.xAxisIndex = xAxes.ShownIndex();
    shown.yAxisList = yAxes.Items();
    shown.yAxisIndex = yAxes.ShownIndex();

    tVectorOptions chosen = shown;
    if (!ChartDialogs().EditVectorOptions(chosen)) return false;
    ApplyOptions(shown, chosen);
    sheets.Apply(chosen.sheetIndex, sheetName_);
    xAxes.Apply(chosen.xAxisIndex, xAxis_);
    yAxes.Apply(chosen.yAxisIndex, yAxis_);
    SetModified();
    return true;
}

tVectorOptions ChartVector::Options() const {
    tVectorOptions options;
    for (const auto& field : kFlagFields) options.*field.inOptions = Has(field.flag);
    for (const auto& field : kNumberFields) options.*field.inOptions = data_.*field.inData;
    options.legendLabel = name_;
    // Rounding makes this coarser than the stored size: 2.53 gives 40.48, shown as 40, which would
    // come back as 2.5.
    options.symbolSize = RoundToStoredInt(kSymbolSizeUnits * SymbolSize());
    options.xErrors = ToOptions(data_.xErrors);
    options.yErrors = ToOptions(data_.yErrors);

    const tPenRecord pen = LinePen();
    options.lineColor = PaletteColour(pen.colour);
    options.lineWidth = pen.width;
    options.lineStyle = pen.style;

    const tBrushRecord brush = GetBrush();
    options.borderColor = PaletteColour(brush.outline.colour);
    options.borderWidth = brush.outline.width;
    options.fillColor = PaletteColour(brush.fill.colour);
    options.fillStyle = std::min(brush.pattern, FILL_SOLID);
    return options;
}

void ChartVector::ApplyOptions(const tVectorOptions& shown, const tVectorOptions& chosen) {
    for (const auto& field : kFlagFields) SetFlag(field.flag, chosen.*field.inOptions != 0);
    for (const auto& field : kNumberFields) data_.*field.inData = chosen.*field.inOptions;
    if (chosen.legendLabel.View() != shown.legendLabel.View()) name_ = chosen.legendLabel.View();
    // Storing only a changed size also keeps a 0, which stands for the chart's own size, from
    // turning into a fixed number.
    if (chosen.symbolSize != shown.symbolSize) data_.symbolSize = chosen.symbolSize / kSymbolSizeUnits;
    ApplyErrorBars(data_.xErrors, chosen.xErrors);
    ApplyErrorBars(data_.yErrors, chosen.yErrors);

    // An inherited brush follows the pen, so it is read before the pen changes and compared afterwards.
    const tBrushRecord brush = EditedBrush(GetBrush(), shown, chosen);
    const tPenRecord pen = EditedPen(LinePen(), shown, chosen);
    // Only a pen that differs from the one in effect is stored, so accepting the dialog unchanged
    // does not give the vector a pen of its own.
    if (pen != LinePen()) pen_ = pen;
    // GetBrush now reflects the new pen. If the user changed only the line and the inherited brush
    // moved with it, the brush read earlier differs and is stored, so the symbols keep the look
    // that the dialog showed.
    if (brush != GetBrush()) brush_ = brush;
}

}  // namespace zp
