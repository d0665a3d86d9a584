// How long a page with one chart takes to draw into an image the size of a large window, and into a metafile.
// Every heavy draw shows the goal beside it: a full chart is drawn within a quarter of a second whatever the
// order of its points and the style of its lines. The solid hairlines of the same data are the rows to
// compare with.

#include <chrono>
#include <random>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/vector_curves.h"
#include "platform/metafile_device.h"
#include "platform/painter_device.h"
#include "tests/bench/waves.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

constexpr int kImageWidth = 1400;
constexpr int kImageHeight = 900;
constexpr double kGoalMilliseconds = 250;

enum class tOrder { Smooth, Noisy, Scattered };
// The styles that a new chart gives its vectors, solid hairlines all, or those styles 0.6 mm wide.
enum class tLines { Usual, Hairline, WideDashed };
enum class tTarget { Screen, MetaFile };

constexpr int kWideLine = 60;
constexpr int kPrinterDpi = 1200;

struct tBenchPage {
    tBenchPage(int vectors, int points, tOrder order, tLines lines) {
        if (order == tOrder::Scattered) {
            FillScattered(book.Sheet(), vectors, points);
        } else {
            FillSheet(book.Sheet(), vectors, points, order == tOrder::Noisy ? 0.1 : 0.0);
        }
        chart = &AddChart(page, vectors, points);
        box = chart->Box();
        if (lines == tLines::Usual) return;
        for (ChartVector* vector : chart->Vectors()) {
            tPenRecord pen = vector->GetPen(tChartPenStyle::Vector);
            pen.width = lines == tLines::Hairline ? 0 : kWideLine;
            if (lines == tLines::Hairline) pen.style = LS_SOLID;
            vector->SetPen(tChartPenStyle::Vector, pen, false);
        }
    }

    test::tTestBook book;
    tChartPage page{&book, "Page"};
    tChart* chart = nullptr;
    tBox box;
};

void DrawPage(benchmark::State& state, int vectors, int points, tOrder order, tLines lines, tTarget target) {
    tBenchPage bench(vectors, points, order, lines);
    tChartPage& page = bench.page;
    tPageSettings settings = page.Settings();
    const tMapping screen = ScreenMapping(settings, kImageWidth, kImageHeight);
    const tMetaFileFrame frame = MetaFileMapping(bench.box);

    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto pass : state) {
        if (target == tTarget::Screen) {
            QPainter painter(&image);
            tPainterDevice device(painter);
            tGraphicsPort port(settings, device, screen);
            port.DrawPaper();
            page.Draw(port);
        } else {
            tMetaFileDevice device(frame.width, frame.height);
            {
                tGraphicsPort port(settings, device, frame.mapping);
                page.Draw(port);
            }
            bytes = device.Finish().size();
        }
    }
    if (points > 1000) state.counters["goal_ms"] = kGoalMilliseconds;
    if (target == tTarget::MetaFile) state.counters["MB"] = bytes / 1e6;
}

// The scattered page with symbols and joins, as the window draws it at a zoom, centred on the chart. The same
// page without symbols is the reference. The share of the chart that the window shows is given beside, which
// the time should follow.
void DrawZoomed(benchmark::State& state, tOrder order, float zoom, bool symbols) {
    tBenchPage bench(6, kRowCount, order, tLines::Usual);
    for (ChartVector* vector : bench.chart->Vectors()) vector->SetFlag(VEC_SYMBOLS, symbols);
    tPageSettings settings = bench.page.Settings();
    settings.fitToWindow = false;
    settings.zoom = zoom;
    tMapping screen = ScreenMapping(settings, kImageWidth, kImageHeight);
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    const auto draw = [&] {
        image.fill(Qt::lightGray);  // as the window clears round the paper
        QPainter painter(&image);
        tPainterDevice device(painter);
        tGraphicsPort port(settings, device, screen);
        port.DrawPaper();
        bench.page.Draw(port);
    };
    draw();  // which lays the chart out
    const tBox box = bench.chart->Box();
    const tPoint centre = {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
    screen.origin = {static_cast<float>(centre.x - (kImageWidth / 2.0 - screen.offset.x) / screen.scale),
                     static_cast<float>((screen.offset.y - kImageHeight / 2.0) / screen.scale - centre.y)};
    for ([[maybe_unused]] auto pass : state) draw();
    const double shown = std::min<double>(kImageWidth / screen.scale, box.Width()) *
                         std::min<double>(kImageHeight / screen.scale, box.Height());
    state.counters["shown_part"] = shown / (box.Width() * box.Height());
    state.counters["goal_ms"] = kGoalMilliseconds;
}

// The page printed to PDF at the printer's resolution, as the print command does. The goal is a second; the
// screen's draw of the same page is the reference.
void PrintToPdf(benchmark::State& state, tOrder order, tLines lines) {
    tBenchPage bench(6, kRowCount, order, lines);
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto pass : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&file);
            pdf.setResolution(kPrinterDpi);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
            QPainter painter(&pdf);
            const tPageSettings& settings = bench.page.Settings();
            tPainterDevice device(painter);
            tGraphicsPort port(settings, device,
                               PrinterMapping(settings.flags, pdf.width(), pdf.height(), pdf.logicalDpiX()));
            bench.page.Draw(port);
        }
        bytes = file.data().size();
    }
    state.counters["goal_ms"] = 1000;
    state.counters["MB"] = bytes / 1e6;
}

// Symbols alone, filled with the bit patterns 9 to 14 or solid, at the usual size or at 20 %, exported. The
// solid ones are the reference; the goal is a second.
void ExportSymbols(benchmark::State& state, bool patterned, float symbolSize) {
    tBenchPage bench(6, kRowCount, tOrder::Scattered, tLines::Usual);
    int n = 0;
    for (ChartVector* vector : bench.chart->Vectors()) {
        vector->SetFlag(VEC_JOIN, false);
        vector->Data().symbolSize = symbolSize;
        tBrushRecord brush = vector->GetBrush();
        brush.pattern = patterned ? FILL_BITMAP1 + n : FILL_SOLID;
        brush.fill.colour = {++n, 0};
        vector->SetBrush(brush);
    }
    const tMetaFileFrame frame = MetaFileMapping(bench.box);
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto pass : state) {
        tMetaFileDevice device(frame.width, frame.height);
        {
            tGraphicsPort port(bench.page.Settings(), device, frame.mapping);
            bench.page.Draw(port);
        }
        bytes = device.Finish().size();
    }
    state.counters["goal_ms"] = 1000;
    state.counters["MB"] = bytes / 1e6;
}

// A page whose one vector of a full column has a LOWESS curve at the defaults, drawn again as a paint does:
// the first draw fits the curve, and its time is shown beside each later one. The same page without the
// curve is the reference.
void RedrawFittedCurve(benchmark::State& state, bool withCurve) {
    tBenchPage bench(1, kRowCount, tOrder::Noisy, tLines::Usual);
    bench.chart->Vectors().front()->SetFlag(VEC_LOWESS, withCurve);
    tPageSettings settings = bench.page.Settings();
    const tMapping screen = ScreenMapping(settings, kImageWidth, kImageHeight);
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    const auto draw = [&] {
        QPainter painter(&image);
        tPainterDevice device(painter);
        tGraphicsPort port(settings, device, screen);
        port.DrawPaper();
        bench.page.Draw(port);
    };
    const auto start = std::chrono::steady_clock::now();
    draw();
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    for ([[maybe_unused]] auto pass : state) draw();
    state.counters["first_draw_ms"] = first.count();
}

// A paste into the columns of six vectors with LOWESS curves: every draw fits all six again. The same page
// without curves is the reference.
void RefitPastedPage(benchmark::State& state, bool withCurves, int passes) {
    tBenchPage bench(6, kRowCount, tOrder::Noisy, tLines::Usual);
    for (ChartVector* vector : bench.chart->Vectors()) {
        vector->SetFlag(VEC_LOWESS, withCurves);
        vector->Data().lowessPasses = passes;
    }
    tPageSettings settings = bench.page.Settings();
    const tMapping screen = ScreenMapping(settings, kImageWidth, kImageHeight);
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    double shift = 0;
    for ([[maybe_unused]] auto pass : state) {
        shift = shift == 0 ? 0.01 : 0;
        for (int column = 1; column <= 6; ++column) bench.book.Sheet().SetNumber(column, 0, column + shift);
        QPainter painter(&image);
        tPainterDevice device(painter);
        tGraphicsPort port(settings, device, screen);
        port.DrawPaper();
        bench.page.Draw(port);
    }
    state.counters["goal_ms"] = kGoalMilliseconds;
}

// LOWESS of a full column at a fraction of 0.5, with the passes that a vector has at first and with the most
// that it can have. The goal is a second.
void FitLowess(benchmark::State& state, int passes) {
    tXYArray points(kRowCount);
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    for (int i = 0; i < kRowCount; ++i)
        points.Append(20.0 * i / kRowCount, std::sin(20.0 * i / kRowCount) + 0.1 * normal(random));
    const tVectorData options{.lowessPasses = passes, .lowessFraction = 0.5f};
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(FitCurves(points, VEC_LOWESS, options, 0, 20));
    state.counters["goal_ms"] = 1000;
}

// The first rows are the shapes of data that a chart usually shows; the last draw the same 60,000 points in
// no order, which is the hardest case for the dashes and the clipping.
struct tPageCase {
    const char* name;
    int vectors;
    int points;
    tOrder order;
    tLines lines;
    tTarget target;
};
constexpr tPageCase kPages[] = {
    {"DrawPage/usual", 3, 200, tOrder::Noisy, tLines::Usual, tTarget::Screen},
    {"DrawPage/full_smooth", 6, kRowCount, tOrder::Smooth, tLines::Usual, tTarget::Screen},
    {"DrawPage/full_noisy", 6, kRowCount, tOrder::Noisy, tLines::Usual, tTarget::Screen},
    {"DrawPage/full_noisy_wide_dashed", 6, kRowCount, tOrder::Noisy, tLines::WideDashed, tTarget::Screen},
    {"DrawPage/scattered_hairline", 6, kRowCount, tOrder::Scattered, tLines::Hairline, tTarget::Screen},
    {"DrawPage/scattered", 6, kRowCount, tOrder::Scattered, tLines::Usual, tTarget::Screen},
    {"DrawPage/scattered_wide_dashed", 6, kRowCount, tOrder::Scattered, tLines::WideDashed, tTarget::Screen},
    {"DrawPage/export_full_noisy", 6, kRowCount, tOrder::Noisy, tLines::Usual, tTarget::MetaFile},
    {"DrawPage/export_scattered_hairline", 6, kRowCount, tOrder::Scattered, tLines::Hairline,
     tTarget::MetaFile},
    {"DrawPage/export_scattered", 6, kRowCount, tOrder::Scattered, tLines::Usual, tTarget::MetaFile},
    {"DrawPage/export_scattered_wide_dashed", 6, kRowCount, tOrder::Scattered, tLines::WideDashed,
     tTarget::MetaFile},
};
[[maybe_unused]] const bool kPagesRegistered = [] {
    for (const tPageCase& page : kPages) {
        benchmark::RegisterBenchmark(page.name, [page](benchmark::State& state) {
            DrawPage(state, page.vectors, page.points, page.order, page.lines, page.target);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

BENCHMARK_CAPTURE(DrawZoomed, zoom_1_without_symbols, tOrder::Noisy, 1.0f, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawZoomed, zoom_1, tOrder::Noisy, 1.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawZoomed, zoom_2, tOrder::Noisy, 2.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawZoomed, zoom_5, tOrder::Noisy, 5.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawZoomed, zoom_10_without_symbols, tOrder::Noisy, 10.0f, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawZoomed, zoom_10, tOrder::Noisy, 10.0f, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawFittedCurve, without_curve, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawFittedCurve, lowess, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, scattered, tOrder::Scattered, tLines::Usual)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, scattered_wide_dashed, tOrder::Scattered, tLines::WideDashed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintToPdf, full_noisy, tOrder::Noisy, tLines::Usual)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefitPastedPage, without_curves, false, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RefitPastedPage, lowess, true, tVectorData{}.lowessPasses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RefitPastedPage, lowess_ten_passes, true, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FitLowess, default_passes, tVectorData{}.lowessPasses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FitLowess, ten_passes, 10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ExportSymbols, solid, false, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportSymbols, patterned, true, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportSymbols, solid_large, false, 20.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportSymbols, patterned_large, true, 20.0f)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp
