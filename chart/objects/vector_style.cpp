// The symbol size, the pen and the brush of a chart vector.
#include <iterator>

#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_vector.h"

namespace zp {
namespace {

// Used when neither the vector nor its chart gives a size above 0.
constexpr float kFallbackSymbolSize = 3;

// What the vectors of a chart take in turn. The colour's index counts along from 1.
constexpr struct {
    int symbolType;
    bool filled;
} kStyleCycle[] = {
    {0, false}, {0, true}, {1, false}, {1, true},  {2, false}, {2, true},  {3, false}, {3, true},
    {4, false}, {4, true}, {5, false}, {6, false}, {7, false}, {8, false}, {9, false},
};

tBrushRecord FilledBrush(tColour colour) {
    tBrushRecord brush;
    brush.outline.colour = colour;
    brush.fill.colour = colour;
    brush.pattern = FILL_SOLID;
    return brush;
}

}  // namespace

// Counts n from 1 and starts over after 15 styles. With n = 17, turn is 16 % 15 = 1, which means
// symbol type 0, filled, and colour index 2. With n = 16 it is 0, as for the first vector. An n
// below 1 changes nothing.
void ChartVector::AssignDefaultStyle(int n, int incrementFlags) {
    if (n < 1) return;
    const int turn = (n - 1) % std::ssize(kStyleCycle);
    if (incrementFlags & INC_SYMBOL) data_.symbolType = kStyleCycle[turn].symbolType;
    // The first style of each round keeps its pen and brush; at most its symbol type is set.
    if (turn == 0) return;

    tPenRecord pen = LinePen();
    if (incrementFlags & INC_COLOUR) {
        pen.colour = {turn + 1, 0};
    } else if (pen.colour.rgb != kWhite) {  // a white line needs its RGB value to be drawn at all
        pen.colour.rgb = 0;
    }
    // Line styles run on n instead of turn, because their cycle has a length of its own.
    if (incrementFlags & INC_LINESTYLE) pen.style = (n - 1) % kLineStyleCount;
    // A pen that comes out unchanged is not stored, so an empty pen_ stays empty and GetPen goes
    // on taking the base class's pen.
    if (pen != LinePen()) Replace(pen_, {pen});
    if (kStyleCycle[turn].filled) SetBrush(FilledBrush(pen.colour));
}

float ChartVector::SymbolSize() const {
    if (data_.symbolSize > 0) return data_.symbolSize;
    const tChart* chart = OwnerChart();
    return chart && chart->Settings().symbolSize > 0 ? chart->Settings().symbolSize : kFallbackSymbolSize;
}

float ChartVector::SymbolRadius() const {
    const tChart* chart = OwnerChart();
    return chart ? chart->PercentToPage(SymbolSize()) : 0;
}

bool ChartVector::EditColour() {
    tPenRecord pen = LinePen();
    tColour colour = pen.colour;
    // LineColour can map a new choice to the present line colour, which also counts as no change.
    if (!ChooseColourDialog(colour) || colour == pen.colour || LineColour(colour) == pen.colour) return false;

    pen.colour = LineColour(colour);
    Replace(pen_, {pen});
    tBrushRecord brush = GetBrush();
    // The outline takes the colour from LineColour, the fill the one that was chosen.
    brush.outline.colour = pen.colour;
    brush.fill = {colour, 0};
    SetBrush(brush);
    return true;
}

// Changes only a pen and brush that the vector holds itself; inherited ones are left alone.
void ChartVector::AdaptColours(tRgb background) {
    if (pen_) pen_->Contrast(background);
    if (!brush_) return;
    brush_->outline.Contrast(background);
    brush_->fill.colour = ContrastColour(brush_->fill.colour, background);
}

bool ChartVector::EditPen() {
    return EditPenRecord(this, tChartPenStyle::Vector);
}

tPenRecord ChartVector::GetPen(tChartPenStyle /*style*/) const {
    return pen_ ? *pen_ : tChartObject::GetPen(tChartPenStyle::Vector);
}

void ChartVector::SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool /*broadcast*/) {
    if (style == tChartPenStyle::Vector) Replace(pen_, pen);
}

tBrushRecord ChartVector::GetBrush() const {
    if (brush_) return *brush_;
    tBrushRecord brush = tChartObject::GetBrush();
    // The outline follows the line's pen, but stays solid even where the line is dashed.
    brush.outline = LinePen();
    brush.outline.style = LS_SOLID;
    return brush;
}

}  // namespace zp
