// The procedures that sum up a range in a table, and "put".
#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/calc/procedures.h"
#include "engine/calc/range_values.h"
#include "engine/calc/results.h"
#include "engine/numerics/poly_fit.h"

namespace zp {
namespace {

// A histogram whose bin width would make more bins than the first number gets the second instead.
constexpr int kMaxBins = 1024;
constexpr int kAutomaticBins = 100;

void WriteFit(tEvalContext& context, const tFitResult& fit, int order, const tEvalArg& y, tEvalArg x) {
    tResults results = tResults::BelowFormula(context);
    results.Protect(y);
    x.sheet->ClipToUsed(x.address);
    results.Protect(x);
    results.AddLabel(0, 0, "r2");
    results.Add(1, 0, fit[FitRSquaredIndex(order)]);
    for (int power = 0; power <= order; ++power) {
        results.AddLabel(0, power + 1, order == 0 ? "slope" : "a" + IntToText(power));
        results.Add(1, power + 1, fit[power]);
        if (order > 0) results.Add(2, power + 1, fit[kFitErrorsIndex + power]);
    }
    results.Write();
}

struct tBins {
    double start = 0;
    double width = 0;
    int last = 0;  // the extra bin, which starts where the others have reached the largest value

    int IndexOf(double value) const {
        return width > 0 ? std::min(RoundLong(std::floor((value - start) / width)), last) : 0;
    }
    double Centre(int index) const { return start + width * (index + 0.5); }
};

tBins ChooseBins(double lowest, double highest, double width) {
    const double span = highest - lowest;
    if (span / kMaxBins > width) return {lowest, span / kAutomaticBins, kAutomaticBins};

    // The quotient comes first because a width that is tiny beside the values would never add up to the span.
    tBins bins{lowest, width, kMaxBins};
    bins.last = bins.IndexOf(highest);
    double reached = lowest;
    for (int i = 0; i < bins.last; ++i) reached += width;
    if (reached < highest) ++bins.last;
    return bins;
}

}  // namespace

void RunRegression(tEvalContext& context, tEvalArg y, tEvalArg x, int order) {
    if (!CheckRangeArg(context, y, true) || !CheckRangeArg(context, x, false)) return;
    if (y.address.ColumnCount() < 1) return;
    const auto [ys, xs] = ReadPairs(y, x);
    tXYArray points(static_cast<int>(xs.size()));
    for (std::size_t i = 0; i < xs.size(); ++i) points.Append(xs[i], ys[i]);

    order = std::clamp(order, 0, kMaxPolyOrder);
    tFitResult fit{};
    const tFitCode code = PolyFit(points, order, fit);
    if (Succeeded(code)) return WriteFit(context, fit, order, y, x);
    ReportRangeError(
        context, code == tFitCode::TooFewPoints ? tEvalError::NotEnoughData : tEvalError::SingularMatrix, y);
}

void RunHistogram(tEvalContext& context, tEvalArg range, double binWidth) {
    if (!CheckRangeArg(context, range, true)) return;
    const std::vector<double> values = ReadValues(range);
    if (values.empty()) return ReportEvalError(context, tEvalError::NotAvailable);

    const auto [lowest, highest] = std::ranges::minmax(values);
    const tBins bins = ChooseBins(lowest, highest, std::abs(binWidth));
    std::vector<int> counts(bins.last + 1);
    for (const double value : values) ++counts[bins.IndexOf(value)];

    tResults results = tResults::BelowFormula(context);
    results.Protect(range);
    for (int bin = 0; bin <= bins.last; ++bin) {
        results.Add(0, bin, bins.Centre(bin));
        results.Add(1, bin, counts[bin]);
    }
    results.Write();
}

void RunPut(tEvalContext& context, tEvalArg target, double value) {
    if (!CheckRangeArg(context, target, true)) return;
    const tCellPosition place{target.address.firstColumn, target.address.firstRow};
    if (context.IsOwnCell(*target.sheet, place.column, place.row)) {
        return ReportEvalError(context, tEvalError::PutOwnCell);
    }
    tResults results(context, *target.sheet, place);
    results.Add(0, 0, value);
    results.Write();
}

}  // namespace zp
