// How long a page with one chart takes to draw into an image the size of a large window.
#include <cmath>
#include <random>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "platform/painter_device.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

constexpr int kImageWidth = 1400;
constexpr int kImageHeight = 900;

// Waves one above the other, with normal noise of that standard deviation on an amplitude of 1.
void FillSheet(tWorksheet& sheet, int vectors, int points, double noise) {
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    for (int row = 0; row < points; ++row) {
        const double x = 20.0 * row / points;
        sheet.SetNumber(0, row, x);
        for (int n = 1; n <= vectors; ++n)
            sheet.SetNumber(n, row, n + std::sin(x + n) + noise * normal(random));
    }
}

// The chart fills the page, and its vectors have the symbols and dashes that a new chart gives them.
void AddChart(tChartPage& page, int vectors, int points) {
    tChart& chart = *page.InsertNew<tChart>();
    chart.SetAnchor(3500, 3500);
    chart.SetSize(22000, 14000);
    const int x = chart.InsertNew<tAxis>(tAxisSettings{}, true, "Time")->Number();
    tAxisSettings vertical;
    vertical.Set(AX_VERTICAL, true);
    const int y = chart.InsertNew<tAxis>(vertical, true, "Signal")->Number();

    for (int n = 1; n <= vectors; ++n) {
        auto& vector = *chart.InsertNew<ChartVector>("Wave", "Sheet1", VEC_SYMBOLS | VEC_JOIN, x, y);
        vector.AssignDefaultStyle(n, chart.Settings().incrementFlags);
        tVectorData& data = vector.Data();
        data.xColumn = 0;
        data.yColumn = n;
        data.firstRow = 0;
        data.lastRow = points - 1;
    }
}

void DrawPage(benchmark::State& state, int vectors, int points, double noise) {
    test::tTestBook book;
    FillSheet(book.Sheet(), vectors, points, noise);
    tChartPage page(&book, "Page");
    AddChart(page, vectors, points);
    tPageSettings settings = page.Settings();
    const tMapping mapping = ScreenMapping(settings, kImageWidth, kImageHeight);

    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    for ([[maybe_unused]] auto pass : state) {
        QPainter painter(&image);
        tPainterDevice device(painter);
        tGraphicsPort port(settings, device, mapping);
        port.DrawPaper();
        page.Draw(port);
    }
}

BENCHMARK_CAPTURE(DrawPage, usual, 3, 200, 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPage, full_smooth, 6, kRowCount, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPage, full_noisy, 6, kRowCount, 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawPage, full_scattered, 6, kRowCount, 2.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
