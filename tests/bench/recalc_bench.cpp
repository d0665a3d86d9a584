// The workload "million" against a plain loop, what it costs in memory, and filling, clearing and streaming.
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/out_stream.h"
#include "tests/bench/million.h"

namespace zp::bench {
namespace {

// Adds the bytes in use in malloc's arenas (uordblks) to those in blocks mapped on their own
// (hblkhd). Large blocks may go either way, so one figure alone could miss part of a sheet.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Uses the steady clock, so that a change of the system time during the work can't distort the
// result.
template <class Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same arithmetic in the same order, on an array of columns.
void PlainLoop(std::vector<double>& cells) {
    // Column c takes the elements from c * kRowCount on, so i starts at the second column and i +
    // row - kRowCount is the same row one column to the left. Column 0 is read but never written,
    // so each pass gives the same values.
    for (std::size_t i = kRowCount; i < cells.size(); i += kRowCount) {
        for (int row = 0; row < kRowCount; ++row) {
            cells[i + row] = cells[i + row - kRowCount] * 0.999 + std::sin(cells[row]);
        }
    }
    // Marks the results as used; otherwise the compiler could drop the loop.
    benchmark::DoNotOptimize(cells.data());
}

void RecalculateMillion(benchmark::State& state) {
    const double heapBefore = HeapInUse();
    tWorksheet sheet(nullptr, "Sheet1");
    BuildMillion(sheet);
    // The heap is read before the vector below is allocated, so that its size isn't counted. The
    // quotient also includes the numbers of column A and the sheet itself.
    state.counters["bytes_per_formula"] = (HeapInUse() - heapBefore) / kMillionFormulas;

    std::vector<double> cells((kMillionColumns + 1) * kRowCount);
    for (int row = 0; row < kRowCount; ++row) cells[row] = *sheet.GetValue(0, row);

    double sheetSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const double seconds = Seconds([&] { sheet.RecalcAll(); });
        // With UseManualTime, this is the time that the benchmark reports; the plain loop runs in
        // the same iteration but stays out of it.
        state.SetIterationTime(seconds);
        sheetSeconds += seconds;
        loopSeconds += Seconds([&] { PlainLoop(cells); });
    }
    // kAvgIterations divides the summed milliseconds by the number of iterations. The ratio below
    // needs no such division, as both its sums cover the same iterations.
    state.counters["plain_loop_ms"] = {1000 * loopSeconds, benchmark::Counter::kAvgIterations};
    state.counters["times_plain_loop"] = sheetSeconds / loopSeconds;

    // The sheet must match the loop to the last bit, and an empty cell fails too. Only the
    // comparison with the stored constant has a tolerance.
    if (sheet.GetValue(kMillionColumns, kLastRow) != cells.back() ||
        std::abs(cells.back() - kMillionLastValue) > 1e-11) {
        state.SkipWithError("wrong value in the last cell");
    }
}
BENCHMARK(RecalculateMillion)->UseManualTime()->Unit(benchmark::kMillisecond);

// Moving every formula of "million" one column on and back, with the evaluation of the moved formulas until
// none changes, beside a recalculation of all.
void MoveMillion(benchmark::State& state) {
    tWorksheet sheet(nullptr, "Sheet1");
    BuildMillion(sheet);
    sheet.RecalcAll();
    double moveSeconds = 0;
    double recalcSeconds = 0;
    for (auto _ : state) {
        const double seconds = Seconds([&] {
            // The insertion moves the formulas from columns 1 to 100 to columns 2 to 101, and the
            // deletion brings them back, so each iteration starts from the same layout.
            sheet.InsertColumn(1);
            sheet.RecalcMovedFormulas();
            sheet.DeleteColumn(1);
            sheet.RecalcMovedFormulas();
        });
        state.SetIterationTime(seconds);
        moveSeconds += seconds;
        recalcSeconds += Seconds([&] { sheet.RecalcAll(); });
    }
    state.counters["recalc_all_ms"] = {1000 * recalcSeconds, benchmark::Counter::kAvgIterations};
    state.counters["times_recalc_all"] = moveSeconds / recalcSeconds;
    if (std::abs(*sheet.GetValue(kMillionColumns, kLastRow) - kMillionLastValue) > 1e-11)
        state.SkipWithError("wrong value in the last cell");
}
BENCHMARK(MoveMillion)->UseManualTime()->Unit(benchmark::kMillisecond);

// The sheet is destroyed inside the loop, so its release is part of the time.
void TypeMillion(benchmark::State& state) {
    for (auto _ : state) {
        tWorksheet sheet(nullptr, "Sheet1");
        BuildMillion(sheet);
    }
}
BENCHMARK(TypeMillion)->Unit(benchmark::kMillisecond);

void LoadMillion(benchmark::State& state) {
    tWorksheet sheet(nullptr, "Sheet1");
    BuildMillion(sheet);
    tOutStream out;
    out.Put(&sheet);
    const tBytes bytes = out.Bytes();
    for (auto _ : state) {
        tInStream in(bytes);
        if (!in.Get<tWorksheet>()) state.SkipWithError("not loaded");
    }
}
BENCHMARK(LoadMillion)->Unit(benchmark::kMillisecond);

// The rate must not fall as the sheet grows. Clearing from the far corner shrinks the extent at every step.
void FillAndClear(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tWorksheet sheet(nullptr, "Sheet1");
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < kRowCount; ++row) sheet.SetNumber(column, row, row);
        }
        for (int column = columns - 1; column >= 0; --column) {
            for (int row = kLastRow; row >= 0; --row) sheet.PutCell(column, row, nullptr);
        }
    }
    // A cell counts once though it is filled and then cleared.
    state.SetItemsProcessed(state.iterations() * columns * kRowCount);
}
BENCHMARK(FillAndClear)->Arg(6)->Arg(100)->Arg(kColumnCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zp::bench

BENCHMARK_MAIN();
