// How long a page with one chart takes to draw into an image the size of a large window.

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "chart/graphics/graphics_port.h"
#include "platform/painter_device.h"
#include "tests/bench/waves.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

constexpr int kImageWidth = 1400;
constexpr int kImageHeight = 900;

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
