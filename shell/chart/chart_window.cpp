#include "shell/chart/chart_window.h"

#include "shell/document/workbook.h"

namespace zp {

tChartWindow::tChartWindow(tFrame& frame, tWorkbook& workbook)
    : tBookWindow(frame, workbook, workbook.ChartPages()) {
    setWindowTitle("Chart Book");
}

tChart* tChartWindow::CurrentChart() const {
    return nullptr;
}

void tChartWindow::CellsChanged(const tChangedRange& /*range*/) {
    Body()->update();
}

void tChartWindow::ShowPage() {
    Body()->update();
}

}  // namespace zp
