// The window that shows the chart pages of the open workbook.
#pragma once

#include "shell/panes/book_window.h"

namespace zp {

class tChart;

class tChartWindow final : public tBookWindow {
public:
    tChartWindow(tFrame& frame, tWorkbook& workbook);

    // The chart that is selected or holds the selection, else the page's only chart; otherwise null.
    tChart* CurrentChart() const;

    void CellsChanged(const tChangedRange& range) override;

private:
    void ShowPage() override;
};

}  // namespace zp
