// How long the windows take to appear, to repaint over the workload "million", and to copy it.

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "engine/sheet/range_operations.h"
#include "shell/document/workbook.h"
#include "shell/frame/main_window.h"
#include "shell/panes/clipboard.h"
#include "shell/sheet/sheet_clipboard.h"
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

// Argument 0 copies the block of "million", 1 the whole sheet holding only A1 and WB9999.
tWorksheet CopiedSheet(int which) {
    tWorksheet sheet(nullptr, "");
    if (which == 0) {
        bench::BuildMillion(sheet);
        sheet.RecalcAll();
    } else {
        sheet.SetNumber(0, 0, 1);
        sheet.SetNumber(kColumnCount - 1, kRowCount - 1, 2);
    }
    return sheet;
}

tCellAddress UsedBlock(const tWorksheet& sheet) {
    return tCellAddress::Block(0, 0, sheet.LastUsedColumn(), sheet.LastUsedRow());
}

// What Ctrl+C costs until the window takes the next keystroke; the goal for "million" is under a second.
void CopyToTheClipboard(benchmark::State& state) {
    const tWorksheet sheet = CopiedSheet(static_cast<int>(state.range(0)));
    tClipboard clipboard;
    for (auto _ : state) CopyToClipboard(sheet, UsedBlock(sheet), clipboard);
}

// The reference: the copy of the cells that pasting inside the program needs in any case.
void CopyTheCellsAlone(benchmark::State& state) {
    const tWorksheet sheet = CopiedSheet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tWorksheet copy(nullptr, "");
        tCellAddress block = UsedBlock(sheet);
        CopyRange(&sheet, block, 0, 0, copy);
    }
}

// A field of /proc/self/status, in bytes.
double MemoryFigure(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

// What another program waits for when it asks for one of the formats, and how far the resident memory grows
// meanwhile, beside the size that is sent. The goal for "million" is under a second, and a growth under
// twice what is sent, which the data itself takes once.
void RenderForAnotherProgram(benchmark::State& state) {
    const tWorksheet sheet = CopiedSheet(static_cast<int>(state.range(0)));
    tClipboard clipboard;
    const char* formats[] = {"text/plain", kDifMimeType, "text/html"};
    const QString format = formats[state.range(1)];
    state.SetLabel(format.left(format.indexOf(';')).toStdString());
    double sent = 0;
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CopyToClipboard(sheet, UsedBlock(sheet), clipboard);
        malloc_trim(0);  // so that memory freed before is not counted as what the rendering reuses
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        const double before = MemoryFigure("VmRSS");
        state.ResumeTiming();
        sent = static_cast<double>(tClipboard::Data()->data(format).size());
        state.PauseTiming();
        growth = std::max(growth, MemoryFigure("VmHWM") - before);
        state.ResumeTiming();
    }
    constexpr double kMiB = 1 << 20;
    state.counters["sent_MiB"] = sent / kMiB;
    state.counters["growth_MiB"] = growth / kMiB;
}

BENCHMARK(CopyTheCellsAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyToTheClipboard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderForAnotherProgram)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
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
