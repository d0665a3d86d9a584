// The procedures that turn one column of equally spaced values into another: smoothing and the FFT.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/text.h"
#include "engine/calc/interruption.h"
#include "engine/calc/procedures.h"
#include "engine/calc/results.h"
#include "engine/numerics/fft.h"
#include "engine/numerics/smoothing.h"

namespace zp {
namespace {

constexpr int kMinSmoothValues = 4;
constexpr int kMinFFTValues = 6;

// Ample for a full column and a window several times as long; it keeps an absurd argument from taking all
// the memory.
constexpr int kMaxFFTLength = 1 << 16;

// Without a number of points, FFT smoothing takes this part of the series.
constexpr double kSeriesPerDefaultWindow = 15;

// The readable cells in the first column of a range.
struct tSeries {
    int firstRow = 0;  // of the range
    std::vector<int> rows;
    std::vector<double> values;

    int Count() const { return static_cast<int>(rows.size()); }
};

std::optional<tSeries> ReadSeries(tEvalContext& context, tEvalArg& range, int minValues) {
    if (!CheckRangeArg(context, range, true)) return std::nullopt;
    const int column = range.address.firstColumn;
    if (range.sheet == &context.sheet && column == context.column) {
        ReportEvalError(context, tEvalError::OverwritesInput, "column " + FormatColumn(column));
        return std::nullopt;
    }

    tSeries series{range.address.firstRow};
    for (int row = range.address.firstRow; row <= range.address.lastRow; ++row) {
        const auto value = range.ValueAt(column, row);
        if (!value) continue;
        series.rows.push_back(row);
        series.values.push_back(*value);
    }
    if (series.Count() >= minValues) return series;
    ReportEvalError(context, tEvalError::NotEnoughPoints, IntToText(minValues) + " or more needed");
    return std::nullopt;
}

// Each value goes on the row that it came from, and any beyond those on the rows that follow. The other rows
// from the top of the range, down to lastRow at least, become not available.
void WriteSeries(tEvalContext& context, const tSeries& series, std::span<const double> values, int lastRow) {
    tResults results(context, context.sheet, {context.column, 0});
    int row = series.firstRow;
    for (int i = 0; i < std::ssize(values); ++i) {
        while (i < series.Count() && row < series.rows[i]) results.Add(0, row++, std::nullopt);
        results.Add(0, row++, values[i]);
    }
    while (row <= lastRow) results.Add(0, row++, std::nullopt);
    results.Write();
}

}  // namespace

void RunSmooth(tEvalContext& context, tEvalArg range, int passes) {
    std::optional<tSeries> series = ReadSeries(context, range, kMinSmoothValues);
    if (!series) return;
    MovingAverageSmooth(series->values, passes);
    CountCellsRead(series->Count() * std::max(passes, 0));
    WriteSeries(context, *series, series->values, range.address.lastRow);
}

void RunFFT(tEvalContext& context, tFFTKind kind, tEvalArg range, double argument) {
    const std::optional<tSeries> series = ReadSeries(context, range, kMinFFTValues);
    if (!series) return;
    const int n = series->Count();
    const bool smoothing = kind == tFFTKind::Smooth;
    const bool inverse = !smoothing && RealToInt(argument) == 0;
    if (MathError != MATH_OK) return ReportMathError(context, TakeMathError());
    if (smoothing && argument <= 0) argument = n / kSeriesPerDefaultWindow;

    // More padding would keep the inverse transform from undoing the forward one.
    const int length = inverse ? NextPowerOfTwo(n) : FFTPaddedLength(n, argument);
    if (length > kMaxFFTLength) return ReportEvalError(context, tEvalError::FftAllocation);
    tSampleArray data(length);
    for (const double value : series->values) data.Append(value);

    const bool done = smoothing ? FFTSmooth(n, length, argument, data) : RealFFT(length / 2, inverse, data);
    if (!done) return ReportEvalError(context, tEvalError::FftAllocation);
    WriteSeries(context, *series, data.Values().first(smoothing ? n : length), series->rows.back());
}

}  // namespace zp
