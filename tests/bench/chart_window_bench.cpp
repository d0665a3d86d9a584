// How long one frame takes while something is dragged across the heaviest chart, in a large window.

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "shell/chart/chart_view.h"
#include "shell/document/workbook.h"
#include "tests/bench/waves.h"

namespace zp {
namespace {

constexpr int kVectors = 6;
constexpr int kSweep = 100;  // pixels

struct tHeavyView {
    tHeavyView() {
        FillSheet(workbook.ActiveSheet(), kVectors, kRowCount, 2.0);
        AddChart(workbook.ActiveChartPage(), kVectors, kRowCount);
        view.resize(1400, 900);
        view.show();
        // Lets the window show and paint itself here, before any timing starts.
        QApplication::processEvents();
    }

    tChart& Chart() const { return *selection.CurrentChart(); }

    // Delivers the event at once and then runs the paints that it caused, so that one call covers
    // a whole frame.
    void Send(QEvent::Type type, QPointF point) {
        QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
        // Qt counts timestamps in milliseconds, so each event comes a second after the last.
        event.setTimestamp(time += 1000);
        QApplication::sendEvent(&view, &event);
        QApplication::processEvents();
    }

    // The order of these members matters: the selection is built on the workbook's pages and the
    // view on the selection, and they are destroyed in reverse.
    tWorkbook workbook;
    tChartSelection selection{workbook.ChartPages()};
    tChartView view{selection, {}};
    quint64 time = 0;
};

void DragHandle(benchmark::State& state) {
    tHeavyView heavy;
    tPlotArea& area = heavy.Chart().PlotArea();
    heavy.selection.SelectObject(&area);
    const tBox before = area.Box();
    const tDevicePoint corner = heavy.view.Mapping().PageToDevice(before.x2, before.y2);
    const QPointF handle(corner.x + 3, corner.y - 3);

    heavy.Send(QEvent::MouseButtonPress, handle);
    int frame = 0;
    // The pointer lies 10 to 109 pixels left of the handle and then starts over, so successive
    // frames differ and the box cannot end where it began.
    for ([[maybe_unused]] auto pass : state)
        heavy.Send(QEvent::MouseMove, handle - QPointF(10 + frame++ % kSweep, 0));
    if (area.Box() == before) state.SkipWithError("nothing was dragged");
}

void DragGuideOverSelectedVector(benchmark::State& state) {
    tHeavyView heavy;
    heavy.selection.SelectObject(heavy.Chart().Vectors().front());
    // Paints the selected vector once before the timing, so that the loop measures the guide
    // alone.
    heavy.view.repaint();
    int frame = 0;
    for ([[maybe_unused]] auto pass : state) {
        // Runs from 5000 to 6980 in steps of 20, then starts over.
        heavy.view.SetGuide(Qt::Horizontal, 5000 + 20 * (frame++ % kSweep));
        QApplication::processEvents();
    }
}

void RedrawPage(benchmark::State& state) {
    tHeavyView heavy;
    for ([[maybe_unused]] auto pass : state) {
        // Without this there would be nothing for the events to repaint.
        heavy.view.MarkStale();
        QApplication::processEvents();
    }
}

BENCHMARK(DragHandle)->Unit(benchmark::kMillisecond);
BENCHMARK(DragGuideOverSelectedVector)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp
