// A chart's tables of fonts and pens, from which everything in it inherits.
#include <algorithm>

#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {

// The mean of the plot area's two sides over the reference side, so a plot area whose mean side
// equals kReferenceChartSide gives 1 and the reference sizes apply as they stand. It is worked out
// at each call, so inherited sizes follow the plot area when it is resized.
double tChart::StyleScale() const {
    const auto [width, height] = plotArea_.Size();
    return (double{width} + height) / 2 / kReferenceChartSide;
}

float tChart::DefaultFontHeight(tChartFontStyle style) const {
    return ClampToSingle(kFontStyles[StyleIndex(style)].referenceSize * StyleScale());
}

// A width that would come out negative becomes 0.
int tChart::DefaultPenWidth(tChartPenStyle style) const {
    return std::max(RoundToStoredInt(kPenStyles[StyleIndex(style)].referenceSize * StyleScale()), 0);
}

// Each style is read through GetFont or GetPen and written back, so even an inherited one becomes
// a record of the chart's own. From then on its size no longer follows the plot area, until
// RevertFonts or RevertPens clears it. Without the broadcast, the children keep their own records.
void tChart::AdaptColours(tRgb background) {
    BroadcastBackground(background);
    for (const auto& info : kFontStyles) {
        tFontRecord font = GetFont(info.style);
        font.colour = ContrastColour(font.colour, background);
        SetFont(info.style, font, false);
    }
    for (const auto& info : kPenStyles) {
        tPenRecord pen = GetPen(info.style);
        pen.Contrast(background);
        SetPen(info.style, pen, false);
    }
    plotArea_.AdaptColours(background);
}

bool tChart::EditFont() {
    // One value for all charts, so the list opens at the style that was last chosen in any of
    // them.
    static int lastChoice = 0;
    return EditChosenFont(*this, kFontStyles, lastChoice);
}

// Clears the chart's records and, by the broadcast, those of its children, so that GetFont falls
// back to the sized global default.
bool tChart::RevertFonts() {
    for (const auto& info : kFontStyles) SetFont(info.style, std::nullopt, true);
    return true;
}

tFontRecord tChart::GetFont(tChartFontStyle style) const {
    if (StyleIndex(style) >= fonts_.size()) {
        ErrorBox("tChart.GetFont style error.");
        return DefaultFont();
    }
    if (const auto& own = fonts_[StyleIndex(style)]) return *own;

    tFontRecord font = DefaultFont();
    font.size = DefaultFontHeight(style);
    return font;
}

// A broadcast hands the children an empty record, not the new font. They drop what they had of
// their own and find the new font by asking their parent. A style out of range is ignored here,
// whereas GetFont reports it.
void tChart::SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool broadcast) {
    if (StyleIndex(style) >= fonts_.size()) return;
    Replace(fonts_[StyleIndex(style)], font);
    if (!broadcast) return;
    for (const auto& child : Children()) child->SetFont(style, std::nullopt, true);
}

void tChart::ScaleFonts(float factor, bool /*materialise*/) {
    if (factor <= 0 || factor == 1) return;
    // Must not broadcast: that would clear the children's own fonts before the next loop can scale
    // them.
    for (const auto& info : kFontStyles) SetFont(info.style, ScaledFont(GetFont(info.style), factor), false);
    for (const auto& child : Children()) child->ScaleFonts(factor, false);
}

bool tChart::EditPen() {
    static int lastChoice = 0;
    return EditChosenPen(*this, kPenStyles, lastChoice);
}

bool tChart::RevertPens() {
    for (const auto& info : kPenStyles) SetPen(info.style, std::nullopt, true);
    return true;
}

tPenRecord tChart::GetPen(tChartPenStyle style) const {
    if (StyleIndex(style) >= pens_.size()) {
        ErrorBox("tChart.GetPen style error.");
        return DefaultPen();
    }
    // The chart's own record wins as it stands; only the fallback below takes its width from the
    // plot area.
    if (const auto& own = pens_[StyleIndex(style)]) return *own;

    tPenRecord pen = DefaultPen();
    pen.width = DefaultPenWidth(style);
    return pen;
}

void tChart::SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool broadcast) {
    if (StyleIndex(style) >= pens_.size()) return;
    Replace(pens_[StyleIndex(style)], pen);
    if (!broadcast) return;
    for (const auto& child : Children()) child->SetPen(style, std::nullopt, true);
}

}  // namespace zp
