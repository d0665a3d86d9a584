// How long the windows take to appear, and to repaint over the workload "million".

#include <QApplication>
#include <benchmark/benchmark.h>

#include "shell/document/workbook.h"
#include "shell/frame/main_window.h"
#include "shell/sheet/sheet_window.h"
#include "tests/bench/million.h"

namespace zp {
namespace {

constexpr QSize kScreen(1920, 1080);

void ShowNewWorkbook(tMainWindow& window) {
    window.resize(kScreen);
    window.show();
    window.NewWorkbook();
    window.SheetWindow()->parentWidget()->showMaximized();
    QCoreApplication::processEvents();
}

void OpenWindows(benchmark::State& state) {
    for (auto _ : state) {
        tMainWindow window;
        ShowNewWorkbook(window);
    }
}

// The arguments are the column and the row at the top left of the grid.
void RepaintMillion(benchmark::State& state) {
    tMainWindow window;
    ShowNewWorkbook(window);
    tWorksheet& sheet = window.Workbook()->ActiveSheet();
    bench::BuildMillion(sheet);
    sheet.RecalcAll();
    window.SheetWindow()->View().ScrollTo(
        {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    QCoreApplication::processEvents();

    // Repainting a window passes over its opaque children, so each is asked.
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (auto _ : state) {
        for (QWidget* widget : widgets) widget->update();
        window.repaint();
    }
}

BENCHMARK(OpenWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintMillion)
    ->Args({0, 0})
    ->Args({40, 5000})
    ->Args({75, 9940})
    ->Args({570, 5000})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp
