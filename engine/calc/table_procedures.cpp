// The procedures that sum up a range in a table, and "put".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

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

// The cells of x that are read, beside those of y as it is written, whatever the size of x itself.
tEvalArg PairedCells(const tEvalArg& y, tEvalArg x) {
    const int columnOffset =
        x.address.Has(ADDR_WHOLE_ROWS) ? 0 : x.address.firstColumn - y.address.firstColumn;
    const int rowOffset = x.address.Has(ADDR_WHOLE_COLUMNS) ? 0 : x.address.firstRow - y.address.firstRow;
    x.address = y.written.IsNone() ? y.address : y.written;
    x.address.firstColumn += columnOffset;
    x.address.lastColumn += columnOffset;
    x.address.firstRow += rowOffset;
    x.address.lastRow += rowOffset;
    x.written = {};
    return x;
}

void WriteFit(tEvalContext& context, const tFitResult& fit, int order, const tEvalArg& y, const tEvalArg& x) {
    tResults results = tResults::BelowFormula(context);
    results.Protect(y);
    results.Protect(PairedCells(y, x));
    results.AddLabel(0, 0, "r2");
    results.Add(1, 0, fit[FitRSquaredIndex(order)]);
    for (int power = 0; power <= order; ++power) {
        results.AddLabel(0, power + 1, order == 0 ? "slope" : "a" + IntToText(power));
        results.Add(1, power + 1, fit[power]);
        if (order > 0) results.Add(2, power + 1, fit[kFitErrorsIndex + power]);
    }
    results.Write();
}

// A bin edge is read to this many significant digits of the larger of its two terms; a number typed with no
// more comes through the conversion to binary and back unchanged.
constexpr int kShownDigits = 15;

// Where the edge so read lies further than this part of a bin from the computed one, the width is too small
// beside the values for those digits, and the computed edge is used.
constexpr double kEdgeShift = 1e-6;

// The power of ten of a number's first digit, taken from its shortest decimal form: the logarithm of a number
// just below a power of ten rounds up to it.
int DecimalExponent(double x) {
    char text[32];
    const auto written = std::to_chars(text, std::end(text), x, std::chars_format::scientific);
    const char* mark = std::find(text, written.ptr, 'e');
    int exponent = 0;
    if (mark != written.ptr) std::from_chars(mark + (mark[1] == '+' ? 2 : 1), written.ptr, exponent);
    return exponent;
}

struct tBins {
    double start = 0;
    double width = 0;
    int last = 0;  // the extra bin, which starts where the others have reached the largest value

    int Quotient(double value) const { return RoundLong(std::floor((value - start) / width)); }

    // A value on an edge belongs to the bin above it. It is compared with the edge as it reads, so that 0.3
    // is on the edge 0.1 + 2 x 0.1 although in binary the quotient (0.3 - 0.1) / 0.1 lies just below 2.
    // Rounding moves the quotient by less than one bin, and a bin narrower than the spacing of doubles has no
    // edge.
    int IndexOf(double value) const {
        if (!(width > 0)) return 0;
        const int index = std::clamp(Quotient(value), 0, last);
        if (index < last && Edge(index + 1) > Edge(index) && value >= Edge(index + 1)) return index + 1;
        if (index > 0 && Edge(index) > Edge(index - 1) && value < Edge(index)) return index - 1;
        return index;
    }

    // start + width x index to the digits that its terms are read to: an edge that should be 0, such as
    // -0.3 + 3 x 0.1, is 0.
    double Edge(int index) const {
        const double edge = start + width * index;
        const double larger = std::max(std::abs(start), std::abs(width * index));
        if (edge == 0 || !std::isfinite(edge)) return edge;
        const int placesLost = DecimalExponent(larger) - DecimalExponent(edge);
        double read = 0;
        if (placesLost < kShownDigits) {
            char text[32];
            const auto written = std::to_chars(text, std::end(text), edge, std::chars_format::scientific,
                                               kShownDigits - 1 - placesLost);
            std::from_chars(text, written.ptr, read);
        }
        return std::abs(read - edge) <= kEdgeShift * width ? read : edge;
    }
    double Centre(int index) const { return start + width * (index + 0.5); }
};

tBins ChooseBins(double lowest, double highest, double width) {
    const double span = highest - lowest;
    if (span / kMaxBins > width) return {lowest, span / kAutomaticBins, kAutomaticBins};

    // The bins end at the first edge that reaches the largest value, as the edges read: a sum of widths
    // drifts off the edge and would add an empty bin. The quotient lies within a bin of it, unless the bins
    // are narrower than the spacing of doubles there.
    tBins bins{lowest, width, kMaxBins};
    if (!(width > 0) || highest == lowest) {
        bins.last = 0;
        return bins;
    }
    bins.last = std::clamp(bins.Quotient(highest), 1, kMaxBins);
    if (bins.Edge(bins.last) < highest) ++bins.last;
    if (bins.last > 1 && bins.Edge(bins.last - 1) >= highest &&
        bins.Edge(bins.last - 1) < bins.Edge(bins.last))
        --bins.last;
    return bins;
}

}  // namespace

void RunRegression(tEvalContext& context, tEvalArg y, tEvalArg x, int order) {
    if (!CheckRangeArg(context, y, true) || !CheckRangeArg(context, x, false)) return;
    if (y.address.ColumnCount() < 1) return;
    const auto [ys, xs] = ReadPairs(y, x, &context);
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
    const std::vector<double> values = ReadValues(range, context);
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
