// The chart and graphics options dialog.

#include "dialogs/chart_samples.h"
#include "dialogs/choosers.h"
#include "dialogs/form.h"

namespace zp::dlg {
namespace {

// The controls of all four pages are bound to one record, so the samples can draw on choices made
// on any page.
class TChartOptionsDlg : public tRecordForm<tChartOptions> {
public:
    explicit TChartOptionsDlg(const tChartOptions& options)
        : tRecordForm(
              "Chart & Graphics Options",
              "Page Layout and Appearance belong to a chart page, Chart Options to one chart, and Graphics "
              "Options to all charts. Object sizes grow and shrink with a chart's plot area.",
              options) {
        // The position of the Chart Options page in the list below, counted from 0; it must follow
        // any change in their order.
        constexpr int kChartOptionsPage = 2;
        SetContent(
            {Notebook({LayoutPage(), AppearancePage(), ChartPage(), GraphicsPage()}, kChartOptionsPage)});
    }

private:
    tPage LayoutPage() {
        // The position in this list is the number kept in pageSize: 0 for A4, 4 for A, 7 for D. A
        // new size belongs at the end, or the numbers already in use would change their meaning.
        const QStringList sizes = {"A&4   297x210 mm", "A&3   420x297 mm", "A&2   594x420 mm",
                                   "A&1   841x594 mm", "&A    8.5x11 in",  "&B    11x17 in",
                                   "&C    17x22 in",   "&D    22x34 in"};
        // TrueOrFalse ties the first button to true, so "Portrait" has to stay in front of
        // "Landscape".
        return {
            "Page Layout",
            {RadioGroup("Page Size", sizes, record_.pageSize, 2),
             EvenRow({RadioGroup("Orientation", {"&Portrait", "&Landscape"}, TrueOrFalse(record_.portrait)),
                      ApplyToGroup("Apply to...", {"This chart page only", "Default for all pages"},
                                   record_.applyToPage)}),
             tStretch{}}};
    }

    tPage AppearancePage() {
        // Paints from record_ itself and not from a copy, so each repaint shows the present
        // colours, font and plot area mode.
        const auto paint = [this](QPainter& painter, QSize size) {
            PaintAppearanceSample(painter, size, record_);
        };
        // The colour of the plot area can be chosen only while its mode is at least kFillSolid.
        // The condition is a function because the radio group above can change the mode at any
        // time.
        QLayout* controls = Column({
            ColorButton("Default &Line Color...", record_.lineColor),
            ColorButton("&Background Color...", record_.backgroundColor),
            Button("Default &Font...", [this] { EditDefaultFont(); }),
            RadioGroup("Chart plot area", {"&Transparent", "Use Back&ground color", "&Solid fill"},
                       record_.plotAreaMode),
            EnabledWhen([this] { return record_.plotAreaMode >= kFillSolid; },
                        ColorButton("Plot Area Color...", record_.plotAreaColor)),
            tStretch{},
        });
        return {"Appearance", {Row({Preview({240, 180}, paint), controls})}};
    }

    void EditDefaultFont() {
        // The font is edited at the size used in the sample, which is not the size to be kept. The
        // true size is therefore put back before the font is stored, and a size picked in the font
        // dialog has no effect. Storing first would lose the true size, as the record is its only
        // source.
        tFontSpec font = AtSampleSize(record_.defaultFont);
        EditFont(this, font);
        font.size = record_.defaultFont.size;
        record_.defaultFont = font;
    }

    tPage ChartPage() {
        // The minimum of 2 keeps a symbol, arrow or tick from shrinking to nothing, and matches
        // the step, so the arrows of the spin box run through even numbers from there.
        const auto sizeSpin = [this](tInteger& field) {
            return Spin(field, {.min = 2, .max = 300, .step = 2});
        };
        // The width of 0 is a mere start, as the next statement fixes it; the height of 90 stands.
        tPreview* sample = Preview(
            {0, 90}, [this](QPainter& painter, QSize size) { PaintSizeSample(painter, size, record_); });
        sample->setFixedWidth(270);  // any wider, and the longest arrow would leave the picture

        QLayout* sizes = Fields({{"Data symbols", sizeSpin(record_.symbolSize)},
                                 {"Axis arrows", sizeSpin(record_.arrowLength)},
                                 {"Major ticks", sizeSpin(record_.majorTickLength)},
                                 {"Minor ticks", sizeSpin(record_.minorTickLength)}});
        QGroupBox* increments =
            Group("When inserting vectors...", {CheckBox("Increment &Symbol type", record_.incrementSymbol),
                                                CheckBox("Increment &Linestyle", record_.incrementLineStyle),
                                                CheckBox("Increment &Color", record_.incrementColor)});
        // Kept in a field apart from applyToPage, so the page layout can become a default while
        // these options go to one chart, or the other way round.
        QGroupBox* applyTo =
            ApplyToGroup("Apply to", {"&This chart only", "&Default for all charts"}, record_.applyToChart);
        return {"Chart Options",
                {Group("Object sizes (relative to chart plot area)", {Row({sizes, sample})}),
                 EvenRow({increments, applyTo}), tStretch{}}};
    }

    tPage GraphicsPage() {
        // These options hold for all charts, so this page has no "Apply to" group as the layout
        // and chart pages do.
        return {
            "Graphics Options",
            {Group("Options for all charts",
                   {CheckBox("Clip chart symbols inside plot area", record_.clipSymbols),
                    CheckBox("Use external stroke fonts", record_.strokeFonts),
                    CheckBox("Print colors as gray scale", record_.greyPrint),
                    CheckBox("Snap to Rulers", record_.snapToRulers)}),
             RadioGroup("Ruler units", {"&Millimeters", "&Inches"}, TrueOrFalse(record_.rulerMillimetres)),
             tStretch{}}};
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOCHARTOPTIONSDLG(zp::dlg::tChartOptions& options, zp::dlg::tCustomColors& colors) {
    // Puts the caller's custom colours in force for as long as the dialog runs, colour choosers
    // opened from it included.
    const zp::dlg::tCustomColorScope customColors(colors);
    return zp::dlg::TChartOptionsDlg(options).Edit(options);
}
