/*
 * Runs the chart options dialog and stores what it gives. The Show functions turn settings into
 * dialog fields, the user edits a copy of those, and the Chosen functions and ApplyAttributes turn
 * the copy back. The dialog shows some values more coarsely than they are stored, so a field that
 * was not edited leaves the stored value alone. Chart and page settings go to the given chart and
 * page, or else to the defaults, and the frame is told of new defaults by a message.
 */
#include "shell/chart/chart_options.h"

#include <algorithm>

#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/font_spec.h"
#include "dialogs/zpwdlgs.h"
#include "engine/base/maths.h"
#include "shell/panes/frame.h"

namespace zp {
namespace {

using dlg::tChartOptions;

// Page sizes stand in one list, with the US series after the other. Entry 5 is size 1 with
// PGS_USPAPER: 5 % 4 gives the size, and 5 >= 4 the flag.
constexpr int kSizesInSeries = 4;
constexpr int kShownFontSize = 12;
constexpr float kTenthsPerPercent = 10;

// Ties a check box to its flag bit. ShowFlags and ChosenFlags read the same tables in opposite
// directions, so one new row serves both.
struct tSwitch {
    dlg::tBoolean tChartOptions::*field;
    int flag;
};

constexpr tSwitch kPageSwitches[] = {
    {&tChartOptions::portrait, PGS_PORTRAIT},       {&tChartOptions::clipSymbols, PGS_CLIPSYMBOLS},
    {&tChartOptions::strokeFonts, PGS_STROKEFONTS}, {&tChartOptions::greyPrint, PGS_GREYSCALE},
    {&tChartOptions::snapToRulers, PGS_SNAPRULERS},
};

constexpr tSwitch kIncrementSwitches[] = {
    {&tChartOptions::incrementSymbol, INC_SYMBOL},
    {&tChartOptions::incrementLineStyle, INC_LINESTYLE},
    {&tChartOptions::incrementColor, INC_COLOUR},
};

constexpr struct {
    dlg::tInteger tChartOptions::*field;
    float tChartSettings::*length;
} kLengths[] = {
    {&tChartOptions::symbolSize, &tChartSettings::symbolSize},
    {&tChartOptions::majorTickLength, &tChartSettings::majorTickLength},
    {&tChartOptions::minorTickLength, &tChartSettings::minorTickLength},
    {&tChartOptions::arrowLength, &tChartSettings::arrowLength},
};

void ShowFlags(int flags, std::span<const tSwitch> switches, tChartOptions& options) {
    for (const tSwitch& item : switches) options.*item.field = (flags & item.flag) != 0;
}

int ChosenFlags(const tChartOptions& options, std::span<const tSwitch> switches) {
    // Built up from zero: a bit without a row in the table is not carried over, and the caller has
    // to add it.
    int flags = 0;
    for (const tSwitch& item : switches) flags |= options.*item.field ? item.flag : 0;
    return flags;
}

void ShowPageSettings(const tPageSettings& settings, tChartOptions& options) {
    options.backgroundColor = settings.BackgroundColour();
    options.pageSize = PaperSizeIndex(settings.flags) + (settings.flags & PGS_USPAPER ? kSizesInSeries : 0);
    options.rulerMillimetres = (settings.flags & PGS_RULERINCHES) == 0;
    ShowFlags(settings.flags, kPageSwitches, options);
}

tPageSettings ChosenPageSettings(tPageSettings settings, const tChartOptions& options) {
    // The stored background is replaced just when the colour differs from the one shown. White is
    // stored as kNoColour, and another colour as its match in the palette.
    if (options.backgroundColor != settings.BackgroundColour()) {
        settings.background =
            options.backgroundColor == kWhite ? kNoColour : MatchPaletteColour(options.backgroundColor);
    }
    // The old flags are replaced as a whole, so a page flag has to be in the table or in this
    // expression to outlast the dialog.
    settings.flags = ChosenFlags(options, kPageSwitches) | PaperSizeFlag(options.pageSize % kSizesInSeries) |
                     (options.pageSize >= kSizesInSeries ? PGS_USPAPER : 0) |
                     (options.rulerMillimetres ? 0 : PGS_RULERINCHES);
    return settings;
}

// The dialog's fields are whole numbers, so 2.5 percent is shown as 25.
int Tenths(float percent) {
    return RoundInt(percent * kTenthsPerPercent);
}

void ShowChartSettings(const tChartSettings& settings, tChartOptions& options) {
    for (const auto& item : kLengths) options.*item.field = Tenths(settings.*item.length);
    ShowFlags(settings.incrementFlags, kIncrementSwitches, options);
}

tChartSettings ChosenChartSettings(tChartSettings settings, const tChartOptions& options) {
    for (const auto& item : kLengths) {
        float& length = settings.*item.length;
        // Compared in tenths, to keep digits that the dialog cannot show. A length of 1.234 is
        // shown as 12 and stays 1.234 if 12 comes back, while 15 makes it 1.5.
        if (options.*item.field != Tenths(length)) length = options.*item.field / kTenthsPerPercent;
    }
    settings.incrementFlags = ChosenFlags(options, kIncrementSwitches);
    return settings;
}

tBrushRecord PlotAreaBrush(tChart* chart) {
    return chart ? chart->PlotArea().GetBrush() : DefaultBrush();
}

void ShowAttributes(tChart* chart, tChartOptions& options) {
    const tBrushRecord brush = PlotAreaBrush(chart);
    options.lineColor = PaletteColour(DefaultPen().colour);
    options.plotAreaColor = PaletteColour(brush.fill.colour);
    // Patterns beyond FILL_SOLID are folded into it here. ApplyAttributes compares with this
    // folded value, so a patterned brush keeps its pattern until the user picks another mode.
    options.plotAreaMode = std::clamp(brush.pattern, FILL_TRANSPARENT, FILL_SOLID);
    options.defaultFont = ToFontSpec(DefaultFont());
    // A fixed size, not that of the default font. EditedFont later gets both the shown and the
    // chosen font, and so can tell an edited size from this one.
    options.defaultFont.size = kShownFontSize;
}

// Only what was changed: the dialog shows every pattern as a solid fill, and a colour without its pair.
void ApplyAttributes(tChart* chart, const tChartOptions& shown, const tChartOptions& chosen) {
    // The pen and the font are defaults even when there is a chart; the brush alone is the chart's
    // own.
    tPenRecord pen = DefaultPen();
    if (chosen.lineColor != shown.lineColor) pen.SetColour(chosen.lineColor);
    SetDefaultPen(pen);
    SetDefaultFont(EditedFont(DefaultFont(), shown.defaultFont, chosen.defaultFont));

    tBrushRecord brush = PlotAreaBrush(chart);
    if (chosen.plotAreaColor != shown.plotAreaColor)
        brush.fill.colour = MatchPaletteColour(chosen.plotAreaColor);
    if (chosen.plotAreaMode != shown.plotAreaMode) brush.pattern = chosen.plotAreaMode;
    // An unchanged brush is not set again, which spares the chart a needless change.
    if (brush == PlotAreaBrush(chart)) return;
    chart ? chart->PlotArea().SetBrush(brush) : SetDefaultBrush(brush);
}

}  // namespace

bool EditChartOptions(tFrame& frame, tChart* chart, tChartPage* page) {
    tPageSettings pageSettings = page ? page->Settings() : DefaultPageSettings;
    tChartSettings chartSettings = chart ? chart->Settings() : DefaultChartSettings;

    tChartOptions shown;
    ShowPageSettings(pageSettings, shown);
    ShowChartSettings(chartSettings, shown);
    ShowAttributes(chart, shown);
    shown.applyToPage = page ? dlg::kApplyToThis : dlg::kApplyUnavailable;
    shown.applyToChart = chart ? dlg::kApplyToThis : dlg::kApplyUnavailable;

    // The shown values are kept beside the chosen ones, because ApplyAttributes finds the edits by
    // comparing the two. Nothing has been stored yet, so cancelling leaves everything as it was.
    tChartOptions chosen = shown;
    if (!DOCHARTOPTIONSDLG(chosen, ChartPalette)) return false;
    ApplyAttributes(chart, shown, chosen);

    chartSettings = ChosenChartSettings(chartSettings, chosen);
    if (chart && chosen.applyToChart == dlg::kApplyToThis) {
        chart->SetSettings(chartSettings);
    } else {
        // The whole record becomes the default, including chart settings that the dialog does not
        // show, since it began as a copy of the chart's when there is one. The chart itself then
        // keeps its old settings.
        DefaultChartSettings = chartSettings;
        frame.Post(tFrameMessage::ChartDefaultsChanged);
    }

    pageSettings = ChosenPageSettings(pageSettings, chosen);
    if (page && chosen.applyToPage == dlg::kApplyToThis) {
        page->SetSettings(pageSettings);
        page->SetModified();
    } else {
        // Just the two fields that the dialog edits are copied. The record may have begun as this
        // page's own, and its other settings are not to become defaults.
        DefaultPageSettings.flags = pageSettings.flags;
        DefaultPageSettings.background = pageSettings.background;
        frame.Post(tFrameMessage::PageDefaultsChanged);
    }
    return true;
}

}  // namespace zp
