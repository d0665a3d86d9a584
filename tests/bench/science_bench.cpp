// The speed of sorting, order statistics, the FFT and LOWESS, each over a span of sizes to show its growth.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/numerics/random.h"
#include "engine/numerics/smoothing.h"
#include "engine/sheet/range_operations.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

int Rows(benchmark::State& state) {
    state.SetComplexityN(state.range());
    return static_cast<int>(state.range());
}

void FillRandomly(tWorksheet& sheet, int columns, int rows) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) sheet.SetNumber(column, row, NextRandom());
    }
}

void TimeFormula(benchmark::State& state, int columns, std::string_view formula) {
    tWorksheet sheet(nullptr, "Sheet1");
    FillRandomly(sheet, columns, Rows(state));
    sheet.ParseInput(columns, 0, formula);
    for (auto _ : state) {
        if (sheet.RecalcCell(columns, 0, true) != 0) state.SkipWithError("the formula has no value");
    }
}

void SortTwentyColumns(benchmark::State& state) {
    constexpr int kColumns = 20;
    tWorksheet sheet(nullptr, "Sheet1");
    const int rows = Rows(state);
    FillRandomly(sheet, kColumns, rows);
    // Each key finds the rows in an order that has nothing to do with its own.
    int key = 0;
    for (auto _ : state)
        SortRange({tCellAddress::Block(0, 0, kColumns - 1, rows - 1), {{key++ % kColumns}}}, sheet);
}

void MedianOfHundredColumns(benchmark::State& state) {
    TimeFormula(state, 100, "=median(A..CV)");
}

// The first row is the formula's.
void FFTOfAColumn(benchmark::State& state) {
    TimeFormula(state, 1, "=FFT(A2..A9999)");
}

void LowessAtHalf(benchmark::State& state) {
    constexpr int kPasses = 10;  // the most that a chart vector can ask for
    const int count = Rows(state);
    tXYArray points(count);
    for (int i = 0; i < count; ++i) points.Append(i, std::sin(i / 500.0) + NextRandom());
    tSampleArray result(count);
    for (auto _ : state) benchmark::DoNotOptimize(LowessSmooth(points, result, kPasses, 0.5));
}

void UpToAFullColumn(benchmark::internal::Benchmark* run) {
    for (const int part : {16, 4, 1}) run->Arg(kRowCount / part);
    run->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(SortTwentyColumns)->Apply(UpToAFullColumn);
BENCHMARK(MedianOfHundredColumns)->Apply(UpToAFullColumn);
BENCHMARK(FFTOfAColumn)->Apply(UpToAFullColumn);
BENCHMARK(LowessAtHalf)->Apply(UpToAFullColumn);

}  // namespace
}  // namespace zp

BENCHMARK_MAIN();
