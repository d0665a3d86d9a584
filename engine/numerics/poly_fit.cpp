#include "engine/numerics/poly_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/numerics/moments.h"

namespace zp {
namespace {

constexpr int kMinPointsPlusOrder = 4;

using tPowers = std::array<tWide, kMaxPolyOrder + 1>;

tWide Dot(const std::vector<tWide>& a, const std::vector<tWide>& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), tWide{0});
}

// Subtracts the multiple of the direction that leaves the smallest residuals, and returns that multiple.
tWide TakeOut(const std::vector<tWide>& direction, tWide squaredNorm, std::vector<tWide>& residuals) {
    const tWide amount = Dot(direction, residuals) / squaredNorm;
    for (std::size_t i = 0; i < residuals.size(); ++i) residuals[i] -= amount * direction[i];
    return amount;
}

// The polynomials of rising degree that are orthogonal over a set of x, made one after another by their
// three-term recurrence. A fit in this basis needs no normal equations, whose rounding errors ruin it when
// the x lie far from zero.
class tOrthogonalBasis {
public:
    explicit tOrthogonalBasis(std::span<const double> x)
        : centre_(Mean(x)),
          offsets_(x.begin(), x.end()),
          current_{std::vector<tWide>(x.size(), 1), {1}, static_cast<tWide>(x.size())},
          previous_{std::vector<tWide>(x.size()), {}, 1} {
        for (tWide& offset : offsets_) offset -= centre_;
    }

    const std::vector<tWide>& Values() const { return current_.values; }
    const tPowers& Coefficients() const { return current_.coefficients; }
    tWide SquaredNorm() const { return current_.squaredNorm; }

    void RaiseDegree() {
        tWide moment = 0;
        for (std::size_t i = 0; i < offsets_.size(); ++i) moment += offsets_[i] * Values()[i] * Values()[i];
        const tWide shift = moment / SquaredNorm();
        const tWide ratio = SquaredNorm() / previous_.squaredNorm;

        tMember& next = previous_;
        for (std::size_t i = 0; i < offsets_.size(); ++i) {
            next.values[i] = (offsets_[i] - shift) * Values()[i] - ratio * previous_.values[i];
        }
        for (int power = 0; power <= kMaxPolyOrder; ++power) {
            next.coefficients[power] = (power > 0 ? Coefficients()[power - 1] : 0) -
                                       (centre_ + shift) * Coefficients()[power] -
                                       ratio * previous_.coefficients[power];
        }
        next.squaredNorm = Dot(next.values, next.values);
        std::swap(current_, next);
    }

private:
    struct tMember {
        std::vector<tWide> values;  // at each x
        tPowers coefficients;       // of the powers of x
        tWide squaredNorm;
    };

    tWide centre_;
    std::vector<tWide> offsets_;
    tMember current_;
    tMember previous_;
};

int CountDistinct(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

double RSquared(tWide residualSquares, std::span<const double> y) {
    const tWide totalSquares = SumOfSquares(y);
    if (totalSquares == 0) return residualSquares == 0 ? 1 : 0;
    return static_cast<double>(1 - residualSquares / totalSquares);
}

}  // namespace

double PolyValue(std::span<const double> coefficients, int order, double x) {
    if (order < 1) return x * coefficients[0];
    double value = 0;
    for (int power = order; power >= 0; --power) value = value * x + coefficients[power];
    return value;
}

tFitCode FitSlope(const tXYArray& points, tFitResult& result) {
    const std::vector<tWide> x(points.Xs().begin(), points.Xs().end());
    std::vector<tWide> residuals(points.Ys().begin(), points.Ys().end());
    const tWide squaredNorm = Dot(x, x);
    if (squaredNorm == 0) return tFitCode::AllXZero;

    // Without an intercept the line is measured against y = 0 rather than against the mean of y, so r-squared
    // compares the residuals with the sum of the squares of y themselves, and is never negative.
    const std::vector<tWide> y(points.Ys().begin(), points.Ys().end());
    const tWide totalSquares = Dot(y, y);
    result[0] = static_cast<double>(TakeOut(x, squaredNorm, residuals));
    result[FitRSquaredIndex(0)] =
        totalSquares == 0 ? 1 : static_cast<double>(1 - Dot(residuals, residuals) / totalSquares);
    return tFitCode::Slope;
}

tFitCode PolyFit(const tXYArray& points, int order, tFitResult& result) {
    const int n = points.Count();
    if (order < 0 || order >= n || n + order < kMinPointsPlusOrder) return tFitCode::TooFewPoints;
    if (order == 0) return FitSlope(points, result);
    if (order > kMaxPolyOrder) return tFitCode::OrderTooHigh;
    if (CountDistinct(points.Xs()) <= order) return tFitCode::Singular;

    const tWide meanY = Mean(points.Ys());
    std::vector<tWide> residuals(points.Ys().begin(), points.Ys().end());
    for (tWide& residual : residuals) residual -= meanY;

    tPowers coefficients{meanY};
    tPowers unitVariances{tWide{1} / n};  // of the coefficients, were that of the residuals 1
    tOrthogonalBasis basis(points.Xs());
    for (int degree = 1; degree <= order; ++degree) {
        basis.RaiseDegree();
        if (!std::isnormal(basis.SquaredNorm())) return tFitCode::Singular;
        const tWide amount = TakeOut(basis.Values(), basis.SquaredNorm(), residuals);
        for (int power = 0; power <= degree; ++power) {
            const tWide part = basis.Coefficients()[power];
            coefficients[power] += amount * part;
            unitVariances[power] += part * part / basis.SquaredNorm();
        }
    }

    const int freedom = n - order - 1;
    const tWide residualSquares = freedom > 0 ? Dot(residuals, residuals) : 0;
    const tWide variance = freedom > 0 ? residualSquares / freedom : 0;
    for (int power = 0; power <= order; ++power) {
        result[power] = static_cast<double>(coefficients[power]);
        result[kFitErrorsIndex + power] = static_cast<double>(std::sqrt(unitVariances[power] * variance));
    }
    result[FitRSquaredIndex(order)] = RSquared(residualSquares, points.Ys());
    return tFitCode::Polynomial;
}

}  // namespace zp
