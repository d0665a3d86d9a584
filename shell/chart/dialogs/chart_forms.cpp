/*
 * Carries out the chart objects' requests for dialogs by handing each to the dialogs library or to
 * the program's own Run functions. Most calls are passed straight on; the item list and the legend
 * first convert their argument to the form the library takes, and copy the result back only on
 * confirmation.
 */
#include "shell/chart/dialogs/chart_forms.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/text.h"
#include "shell/chart/dialogs/attribute_dialogs.h"
#include "shell/chart/dialogs/text_dialogs.h"

namespace zp {

bool tChartForms::SelectItem(const std::string& caption, const std::string& items, int& index) {
    // The library takes a 16-bit index by reference, so a local one stands in and index changes
    // only on success.
    auto chosen = static_cast<std::int16_t>(index);
    if (!DOSELECTTYPEDLG(dlg::tString(caption), items.c_str(), chosen)) return false;
    index = chosen;
    return true;
}

bool tChartForms::EditAxisOptions(dlg::tAxisOptions& options) {
    return DOAXISOPTIONSDLG(options, ChartPalette);
}

bool tChartForms::EditVectorOptions(dlg::tVectorOptions& options) {
    return DOVECTOROPTIONSDLG(options, ChartPalette);
}

bool tChartForms::EditObjectSize(dlg::tObjectSize& size) {
    return DOOBJECTSIZEDLG(size);
}

bool tChartForms::EditLegend(std::string& items) {
    std::string buffer = items;
    // EDITLEGEND writes into a plain character buffer, which needs room for kLegendListSize
    // characters even when the legend is short. The larger size is taken so that a longer list is
    // not cut beforehand.
    buffer.resize(std::max(items.size(), dlg::kLegendListSize));
    if (!EDITLEGEND(buffer.data())) return false;
    // Assigning from c_str() stops at the first null character and so drops the padding: a result
    // of "ab" has length 2, not that of the buffer.
    items = buffer.c_str();
    return true;
}

bool tChartForms::EditPen(tPenRecord& pen) {
    return RunPenDialog(pen);
}

bool tChartForms::EditBrush(tBrushRecord& brush) {
    return RunBrushDialog(brush);
}

bool tChartForms::EditFont(tFontRecord& font) {
    return RunFontDialog(font);
}

bool tChartForms::ChooseColour(tRgb& colour) {
    return RunColourDialog(colour);
}

bool tChartForms::InputText(const std::string& caption, const std::string& prompt, std::string& text) {
    return RunInputDialog(caption, prompt, text, kMaxTextLength);
}

bool tChartForms::EditText(tTextOptions& options) {
    return RunTextDialog(options);
}

bool tChartForms::EditCallout(tCalloutOptions& options) {
    return RunCalloutDialog(options);
}

}  // namespace zp
