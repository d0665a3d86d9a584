// The real dialogs of the chart objects: the dialogs library's and the program's own.
#pragma once

#include "chart/objects/chart_dialogs.h"

namespace zp {

// These are the chart objects' dialogs for as long as this object lives.
class tChartForms final : public tChartDialogs {
public:
    bool SelectItem(const std::string& caption, const std::string& items, int& index) override;
    bool EditAxisOptions(dlg::tAxisOptions& options) override;
    bool EditVectorOptions(dlg::tVectorOptions& options) override;
    bool EditObjectSize(dlg::tObjectSize& size) override;
    bool EditLegend(std::string& items) override;

    bool EditPen(tPenRecord& pen) override;
    bool EditBrush(tBrushRecord& brush) override;
    bool EditFont(tFontRecord& font) override;
    bool ChooseColour(tRgb& colour) override;

    bool InputText(const std::string& caption, const std::string& prompt, std::string& text) override;
    bool EditText(tTextOptions& options) override;
    bool EditCallout(tCalloutOptions& options) override;

private:
    tChartDialogsScope scope_{*this};
};

}  // namespace zp
