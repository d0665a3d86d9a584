// How long large files take to open, save, import and export.

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include <benchmark/benchmark.h>

#include "shell/document/workbook.h"
#include "shell/document/workbook_file.h"
#include "shell/formats/export.h"
#include "shell/formats/import.h"

namespace zp {
namespace {

// Times kRowCount rows, this makes the million cells of the names below.
constexpr int kColumns = 100;

// A file that lasts as long as this object, with its backup.
class tTemporaryFile {
public:
    explicit tTemporaryFile(const std::string& extension)
        : path_(std::filesystem::temp_directory_path() /
                ("zephyrplot-bench-" + std::to_string(::getpid()) + extension)) {}
    ~tTemporaryFile() {
        EraseFile(path_);
        // The backup has the same name with .BAK in place of the extension, so it is removed
        // separately.
        EraseFile(ChangeFileExt(path_, ".BAK"));
    }

    const tPath& Path() const { return path_; }

private:
    tPath path_;
};

// Column A holds row/1000, and each of the next hundred columns a formula that reads its left neighbour.
bool SaveMillionFormulas(const tPath& name) {
    tWorkbook workbook(name);
    tWorksheet& sheet = workbook.ActiveSheet();
    // The first row, index 0, holds 0.001.
    for (int row = 0; row < kRowCount; ++row) sheet.SetNumber(0, row, (row + 1) / 1000.0);
    for (int column = 1; column <= kColumns; ++column) {
        // Column 1 gets =A1*0.999+SIN($A1) and column 2 =B1*0.999+SIN($A1), so a row can only be
        // calculated from left to right. Each formula is parsed once, and the other rows get
        // clones of the cell.
        sheet.ParseInput(column, 0, "=" + FormatCellAddress(column - 1, 0) + "*0.999+SIN($A1)", false);
        for (int row = 1; row < kRowCount; ++row)
            sheet.PutCell(column, row, sheet.GetCell(column, 0)->Clone());
    }
    return workbook.SaveNow();
}

void FillWithSixDigitNumbers(tWorksheet& sheet) {
    // The default seed gives the same numbers in every run, which keeps the times comparable.
    std::mt19937 random;
    for (int column = 0; column < kColumns; ++column) {
        // Whole numbers from 100000 to 999999 are divided by 1000, so the values lie between
        // 100.000 and 999.999.
        for (int row = 0; row < kRowCount; ++row)
            sheet.SetNumber(column, row, static_cast<double>(100000 + random() % 900000) / 1000);
    }
}

double PeakMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes. It is the peak of the whole process so far, so whatever
    // ran earlier counts too.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void OpenRecalculateSaveMillion(benchmark::State& state) {
    // The value of the last formula in the last row. It depends on the formula, the number of
    // columns and the number of rows, so a change to any of them needs a new value here.
    constexpr double kLastCell = -42.668153130676;
    const tTemporaryFile file(".ZP3");
    if (!SaveMillionFormulas(file.Path())) return state.SkipWithError("cannot save");
    for (auto _ : state) {
        const auto workbook = OpenWorkbookFile(file.Path());
        if (!workbook) return state.SkipWithError("cannot open");
        workbook->ActiveSheet().RecalcAll();
        // A cell without a value counts as 0, which is far enough from the expected number to fail
        // the check.
        const double last = workbook->ActiveSheet().GetValue(kColumns, kLastRow).value_or(0);
        // Saving is part of the measured time, and the next pass opens the file saved here.
        if (!workbook->SaveNow() || std::abs(last - kLastCell) > 1e-9)
            return state.SkipWithError("wrong result");
    }
    state.counters["peak MiB"] = PeakMebibytes();
}

// Both corners belong to the block, hence the last column is kColumns - 1.
constexpr tCellAddress kBlock = tCellAddress::Block(0, 0, kColumns - 1, kLastRow);

// The types are taken from the CSV functions, so those of the other formats must have the same
// signatures.
void ImportMillionNumbers(benchmark::State& state, decltype(&ExportCSV) write, decltype(&ImportCSV) read) {
    const tTemporaryFile file(".TXT");
    tWorksheet source(nullptr, "Source");
    FillWithSixDigitNumbers(source);
    write(file.Path(), kBlock, source);
    for (auto _ : state) {
        tWorksheet sheet(nullptr, "Target");
        read(file.Path(), {}, sheet);
        // Compared without a tolerance: three decimals written as text must be read back as the
        // very same number.
        if (sheet.GetValue(kColumns - 1, kLastRow) != source.GetValue(kColumns - 1, kLastRow))
            return state.SkipWithError("wrong result");
    }
}

void ExportMillionNumbers(benchmark::State& state, decltype(&ExportCSV) write) {
    const tTemporaryFile file(".TXT");
    tWorksheet sheet(nullptr, "Source");
    FillWithSixDigitNumbers(sheet);
    for (auto _ : state) {
        if (!write(file.Path(), kBlock, sheet)) return state.SkipWithError("cannot write");
    }
}

void InRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    // Goes by the clock on the wall, not by processor time, so that waiting for the disk counts.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(OpenRecalculateSaveMillion)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(ImportMillionNumbers, CSV, ExportCSV, ImportCSV)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(ImportMillionNumbers, Text, ExportText, ImportText)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(ImportMillionNumbers, DIF, ExportDIF, ImportDIF)->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(ExportMillionNumbers, CSV, ExportCSV)->Apply(InRealMilliseconds);

}  // namespace
}  // namespace zp

// Defines main, so no other source linked into the same program may do so.
BENCHMARK_MAIN();
