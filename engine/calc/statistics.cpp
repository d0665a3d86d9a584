/*
 * Reduces ranges of cells to single numbers: statistics of one range, the correlation or
 * covariance of two, and a polynomial whose coefficients are cells. Each entry point checks its
 * ranges before it reads them and returns 0 where it has no result. For one range, a first pass
 * gathers count, sum and extremes; these decide whether the statistic exists, and the cells are
 * read again only where the values themselves are needed.
 */
#include "engine/calc/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/text.h"
#include "engine/calc/range_values.h"
#include "engine/numerics/moments.h"
#include "engine/numerics/poly_fit.h"
#include "engine/numerics/sample_array.h"

namespace zp {
namespace {

constexpr int kMinValuesForQuartileRange = 4;

// What one pass yields without keeping the values.
struct tTotals {
    int count = 0;
    tWide sum = 0;
    // The extremes start reversed so that the first value replaces both. An empty range leaves
    // them so, hence HasValues must pass before they are used.
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();

    explicit tTotals(const tEvalArg& range) {
        ForEachValue(range, [this](double value) {
            ++count;
            sum += value;
            min = std::min(min, value);
            max = std::max(max, value);
        });
    }
};

// The statistics of one range. Each reports when the values do not allow it.
class tRangeStatistics {
public:
    tRangeStatistics(tEvalContext& context, const tEvalArg& range)
        : context_(context), range_(range), totals_(range) {}

    // The checks come first because the helpers below divide by the count, or by the count less
    // one, without testing it. A value outside the enumeration gives 0 without a report.
    tWide Get(tStatistic statistic) const {
        switch (statistic) {
        case tStatistic::Count: return totals_.count;
        case tStatistic::Sum: return HasValues() ? totals_.sum : 0;
        case tStatistic::Min: return HasValues() ? totals_.min : 0;
        case tStatistic::Max: return HasValues() ? totals_.max : 0;
        case tStatistic::Mean: return HasValues() ? Mean() : 0;
        case tStatistic::GeoMean: return HasValues() ? GeometricMean() : 0;
        case tStatistic::AveDev: return HasValues() ? MeanDeviation() : 0;
        case tStatistic::Var: return HasSpread() ? Variance() : 0;
        case tStatistic::StdDev: return HasSpread() ? std::sqrt(Variance()) : 0;
        case tStatistic::StdErr: return HasSpread() ? std::sqrt(Variance() / totals_.count) : 0;
        case tStatistic::Rsd: return HasSpread() ? RelativeDeviation() : 0;
        case tStatistic::Median: return HasValues() ? Samples().Median() : 0;
        case tStatistic::UpperQuartile: return HasValues() ? Samples().UpperQuartile() : 0;
        case tStatistic::LowerQuartile: return HasValues() ? Samples().LowerQuartile() : 0;
        case tStatistic::QuartileRange: return HasQuartileRange() ? Samples().QuartileRange() : 0;
        }
        return 0;
    }

private:
    bool Require(bool condition, tEvalError otherwise) const {
        if (!condition) ReportRangeError(context_, otherwise, range_);
        return condition;
    }

    bool HasValues() const { return Require(totals_.count > 0, tEvalError::NotAvailable); }
    bool HasSpread() const {
        return Require(totals_.count >= kMinValuesForSpread, tEvalError::NotEnoughData);
    }
    // A single value passes, two or three do not. An empty range stops at HasValues, so only one
    // error is reported.
    bool HasQuartileRange() const {
        return HasValues() && Require(totals_.count == 1 || totals_.count >= kMinValuesForQuartileRange,
                                      tEvalError::NotEnoughData);
    }

    tSampleArray Samples() const { return tSampleArray(ReadValues(range_)); }

    // Equal values are returned as they are: their sum divided by their count may round to a
    // neighbour.
    tWide Mean() const { return totals_.min == totals_.max ? totals_.min : totals_.sum / totals_.count; }
    tWide Variance() const { return SumOfSquares(ReadValues(range_)) / (totals_.count - 1); }

    // A fraction, not a percentage, with the sign of the mean: 1 and 3 give 1.414 / 2 = 0.707, -1
    // and -3 give -0.707.
    tWide RelativeDeviation() const {
        return Require(totals_.sum != 0, tEvalError::DivideByZero) ? std::sqrt(Variance()) / Mean() : 0;
    }

    template <class Function>
    tWide MeanOf(Function function) const {
        tWide sum = 0;
        ForEachValue(range_, [&](tWide value) { sum += function(value); });
        return sum / totals_.count;
    }

    tWide MeanDeviation() const {
        return MeanOf([mean = Mean()](tWide value) { return std::abs(value - mean); });
    }

    // Averaging logarithms avoids a product that could overflow: 2 and 8 give exp((ln 2 + ln 8) /
    // 2) = 4. If the smallest value is positive, every logarithm exists.
    tWide GeometricMean() const {
        if (!Require(totals_.min > 0, tEvalError::GeomeanDomain)) return 0;
        return std::exp(MeanOf([](tWide value) { return std::log(value); }));
    }

    tEvalContext& context_;
    const tEvalArg& range_;
    tTotals totals_;
};

}  // namespace

double EvalRangeStatistic(tEvalContext& context, tStatistic statistic, tEvalArg range) {
    if (!CheckRangeArg(context, range, true)) return 0;
    return static_cast<double>(tRangeStatistics(context, range).Get(statistic));
}

double EvalCorrelCovar(tEvalContext& context, tPairStatistic statistic, tEvalArg x, tEvalArg y) {
    if (!CheckRangeArg(context, x, true) || !CheckRangeArg(context, y, false)) return 0;
    // The mark on either range goes to both before ReadPairs runs, so that the two are read alike.
    // Only the local copies change.
    if (x.address.Has(ADDR_ZERO_DEFAULT) || y.address.Has(ADDR_ZERO_DEFAULT)) {
        x.address.flags |= ADDR_ZERO_DEFAULT;
        y.address.flags |= ADDR_ZERO_DEFAULT;
    }
    const auto [xs, ys] = ReadPairs(x, y);
    if (std::ssize(xs) < kMinValuesForSpread) {
        ReportRangeError(context, tEvalError::NotEnoughData, x);
        return 0;
    }
    // For x = 1, 3 and y = 2, 6 the co-moment is 4: the covariance is 4 / 2 = 2, the correlation 4
    // / sqrt(2 x 8) = 1. With two pairs or more, only the correlation can meet a divisor of 0.
    const tWide divisor =
        statistic == tPairStatistic::Covariance ? xs.size() : std::sqrt(SumOfSquares(xs) * SumOfSquares(ys));
    if (divisor == 0) {
        ReportEvalError(context, tEvalError::NotAvailable);  // a constant correlates with nothing
        return 0;
    }
    return static_cast<double>(CoMoment(xs, ys) / divisor);
}

double EvalPolynomial(tEvalContext& context, tEvalArg coefficients, double x) {
    if (!CheckRangeArg(context, coefficients, true)) return 0;
    const tCellAddress& range = coefficients.address;
    // Three rows give a quadratic. Rows past the highest order are not read, and a one-row range
    // still has order 1, which takes in the row beneath it.
    const int order = std::clamp(range.RowCount() - 1, 1, kMaxPolyOrder);

    std::array<double, kMaxPolyOrder + 1> values{};
    for (int power = 0; power <= order; ++power) {
        const int row = range.firstRow + power;
        const auto value = coefficients.ValueAt(range.firstColumn, row);
        if (!value) {
            ReportEvalError(context, tEvalError::CoefficientMissing,
                            "Row " + IntToText(row + 1) + " of " + FormatAddress(range));
            return 0;
        }
        values[power] = *value;
    }
    return PolyValue(values, order, x);
}

}  // namespace zp
