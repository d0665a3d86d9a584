#include "engine/numerics/special_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/maths.h"

namespace zp {
namespace {

constexpr int kMaxIterations = 300;

// An expansion is refined to the last digit where the iterations allow, and has failed only when its last
// relative change is still above the tolerance.
constexpr double kFullPrecision = std::numeric_limits<double>::epsilon();
constexpr double kExpansionTolerance = 3e-7;

// An inverse is refined until its quantile is known to within the second part of itself, and has failed when
// it is not known to within the first.
constexpr double kInverseTolerance = 1e-10;
constexpr double kInversePrecision = 4 * kFullPrecision;

constexpr double kHuge = 1e300;
constexpr double kTiny = 1e-300;

// Both tails are kept, because a small one loses its digits when it is found by subtraction from 1.
struct tTails {
    double lower = 0;
    double upper = 1;

    static tTails FromLower(double p) { return {p, 1 - p}; }
    static tTails FromUpper(double q) { return {1 - q, q}; }
};

struct tFraction {
    double numerator;
    double denominator;
};

double Refuse(tMathError code, double substitute) {
    SetMathError(code);
    return substitute;
}

bool IsProbability(double p) {
    return p >= 0 && p <= 1;
}

// 1 / (first + a1 / (b1 + a2 / (b2 + ...))), where term(i) gives ai and bi. It is built up from the ratios of
// successive convergents, which cannot overflow.
template <class Term>
double ContinuedFraction(double first, Term term, int maxTerms, tMathError failure) {
    const auto nonZero = [](double x) { return std::abs(x) < kTiny ? kTiny : x; };
    double value = nonZero(first);
    double numeratorRatio = value;
    double denominatorRatio = kHuge;
    double change = 1;
    for (int i = 1; i <= maxTerms && change > kFullPrecision; ++i) {
        const tFraction next = term(i);
        numeratorRatio = nonZero(next.denominator + next.numerator / numeratorRatio);
        denominatorRatio = nonZero(next.denominator + next.numerator / denominatorRatio);
        const double factor = numeratorRatio / denominatorRatio;
        value *= factor;
        change = std::abs(factor - 1);
    }
    if (!(change < kExpansionTolerance)) SetMathError(failure);
    return 1 / value;
}

double BetaContFrac(double x, double a, double b) {
    const auto term = [=](int i) {
        const int m = i / 2;
        const double top = i % 2 == 0 ? m * (b - m) : -(a + m) * (a + b + m);
        return tFraction{top * x / ((a + (i - 1)) * (a + i)), 1};
    };
    // An iteration is an even and an odd term.
    return ContinuedFraction(1, term, 2 * kMaxIterations + 1, MATH_ERR_BETA_NO_CONVERGENCE);
}

tTails BetaTails(double x, double a, double b) {
    if (x == 0 || x == 1) return tTails::FromLower(x);
    const double front =
        std::exp(GammaLn(a + b) - GammaLn(a) - GammaLn(b) + a * std::log(x) + b * std::log1p(-x));
    if (x < (a + 1) / (a + b + 2)) return tTails::FromLower(front * BetaContFrac(x, a, b) / a);
    return tTails::FromUpper(front * BetaContFrac(1 - x, b, a) / b);
}

double GammaFront(double a, double x) {
    return std::exp(a * std::log(x) - x - GammaLn(a));
}

double GammaSeries(double a, double x) {
    if (x <= 0) return 0;
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n <= kMaxIterations && term > sum * kFullPrecision; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    if (!(term < sum * kExpansionTolerance)) SetMathError(MATH_ERR_GAMMA_NO_CONVERGENCE);
    return sum * GammaFront(a, x);
}

double GammaContFrac(double a, double x) {
    const auto term = [=](int i) { return tFraction{i * (a - i), x - a + 2 * i + 1}; };
    const double front = GammaFront(a, x);
    if (front == 0) return 0;
    return front * ContinuedFraction(x - a + 1, term, kMaxIterations, MATH_ERR_GAMMA_NO_CONVERGENCE);
}

tTails GammaTails(double x, double a) {
    if (!(x >= 0 && a > 0)) return tTails::FromLower(Refuse(MATH_ERR_GAMMA_DOMAIN, x < 0 ? x : a));
    return x < a + 1 ? tTails::FromLower(GammaSeries(a, x)) : tTails::FromUpper(GammaContFrac(a, x));
}

// How far a cumulative probability lies above the wanted one, judged on the smaller tail.
double Excess(tTails found, tTails wanted) {
    return wanted.lower <= wanted.upper ? found.lower - wanted.lower : wanted.upper - found.upper;
}

// The tails at a trial point, which leaves no code: an expansion may converge too slowly far from the
// quantile, and only the point finally chosen counts.
template <class Distribution>
tTails Probe(Distribution tailsAt, double x) {
    const tMathError pending = std::exchange(MathError, MATH_OK);
    const tTails tails = tailsAt(x);
    MathError = pending;
    return tails;
}

// The point in (0, high] at which a distribution has the wanted tails, found to the last digit or refused.
// The interval is halved on a logarithmic scale while its ends lie far apart, so that a quantile near the
// smallest or the largest double takes no more halvings than one near 1. Convergence is judged on the point
// found, relative to its size: a small probability is no sign of a small error in the quantile.
template <class Distribution>
double Solve(Distribution tailsAt, tTails wanted, double high) {
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    double low = 0;
    for (int i = 0; i < kMaxIterations && high - low > kInversePrecision * high; ++i) {
        const double floor = std::max(low, kSmallest);
        const double middle = high > 2 * floor ? std::sqrt(floor) * std::sqrt(high) : low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (Excess(Probe(tailsAt, middle), wanted) > 0 ? high : low) = middle;
    }
    const double found = low == 0 ? high : low + (high - low) / 2;
    tailsAt(found);
    // Below the smallest normal double a probability, and the tail computed to meet it, have lost digits.
    const bool normal = std::min(wanted.lower, wanted.upper) >= std::numeric_limits<double>::min();
    if (!(normal && low > 0 && high - low <= kInverseTolerance * high)) {
        SetMathError(MATH_ERR_INVERSE_NO_CONVERGENCE);
    }
    return found;
}

// A point of the unit interval together with its distance from 1, each to full relative precision.
struct tSplit {
    double x;
    double rest;
};

// The point with the wanted tails of the beta distribution. It is sought on the side of 1/2 where it lies, as
// x or as 1 - x, since a point near 1 keeps few digits of its distance from 1.
tSplit InverseBeta(tTails wanted, double a, double b) {
    const auto tailsAt = [=](double x) { return BetaTails(x, a, b); };
    if (Excess(Probe(tailsAt, 0.5), wanted) >= 0) {
        const double x = Solve(tailsAt, wanted, 0.5);
        return {x, 1 - x};
    }
    const tTails mirrored{wanted.upper, wanted.lower};
    const double rest = Solve([=](double s) { return BetaTails(s, b, a); }, mirrored, 0.5);
    return {1 - rest, rest};
}

double InverseGamma(tTails wanted, double a) {
    if (!(a > 0 && wanted.lower >= 0 && wanted.upper >= 0)) {
        return Refuse(MATH_ERR_GAMMAINV_DOMAIN, a <= 0 ? a : wanted.lower);
    }
    if (wanted.lower == 0) return 0;
    if (wanted.upper == 0) return kHuge;
    return Solve([a](double x) { return GammaTails(x, a); }, wanted, std::numeric_limits<double>::max());
}

// The beta point behind the inverses of beta, t and F. Refused, its x is the substitute value.
tSplit BetaPoint(double p, double a, double b) {
    if (!(IsProbability(p) && a >= 0 && b >= 0)) {
        return {Refuse(MATH_ERR_BETAINV_DOMAIN, a < 0 ? a : b < 0 ? b : p), 0};
    }
    if (p == 0 || p == 1) return {p, 1 - p};
    if (a == 0 || b == 0) return {Refuse(MATH_ERR_BETA_DOMAIN, p), 0};
    return InverseBeta(tTails::FromLower(p), a, b);
}

// A quantile that lies beyond the doubles is refused as out of range.
double BeyondRange(double quantile) {
    if (!std::isfinite(quantile)) SetMathError(MATH_ERR_RANGE);
    return quantile;
}

// The logarithm of the beta point with lower tail p, where that point lies below 1e-300: there the tail is
// x^a / (a B(a, b)) to the last digit. The inverses of t and F need only 1/x, which may be a double where x
// is not.
std::optional<double> LogOfFarBetaPoint(double p, double a, double b) {
    constexpr double kFarLog = -690.0;  // about ln 1e-300
    if (!(p > 0 && p < 0.5 && a > 0 && b > 0)) return std::nullopt;
    const double logX = (std::log(p) + std::log(a) + GammaLn(a) + GammaLn(b) - GammaLn(a + b)) / a;
    if (!(logX < kFarLog)) return std::nullopt;
    return logX;
}

}  // namespace

// The Lanczos approximation, which is good to about 2e-10.
double GammaLn(double x) {
    constexpr double kCoefficients[] = {76.18009173,  -86.50532033,  24.01409822,
                                        -1.231739516, 0.00120858003, -5.36382e-06};
    constexpr double kRootOfTwoPi = 2.50662827465;
    constexpr double kShift = 4.5;
    if (!(x > 0)) return Refuse(MATH_ERR_GAMMALN_DOMAIN, x);

    double series = 1;
    for (int j = 0; const double coefficient : kCoefficients) series += coefficient / (x + j++);
    const double t = x + kShift;
    return (x - 0.5) * std::log(t) - t + std::log(kRootOfTwoPi * series);
}

double GammaDist(double x, double a) {
    return GammaTails(x, a).lower;
}

double GammaInv(double p, double a) {
    return InverseGamma(tTails::FromLower(p), a);
}

double BetaDist(double x, double a, double b) {
    if (!(IsProbability(x) && a > 0 && b > 0)) return Refuse(MATH_ERR_BETA_DOMAIN, a < 0 ? a : b < 0 ? b : x);
    return BetaTails(x, a, b).lower;
}

double BetaInv(double p, double a, double b) {
    return BetaPoint(p, a, b).x;
}

double Erf(double x) {
    // Near 0 the first two terms of the series are exact to the last digit; the square of a smaller argument
    // would lose its digits or vanish.
    constexpr double kSeriesLimit = 1e-8;
    constexpr double kTwoOverRootPi = 1.1283791670955126;
    if (std::abs(x) < kSeriesLimit) return kTwoOverRootPi * x * (1 - x * x / 3);
    const double magnitude = GammaDist(std::min(x * x, kHuge), 0.5);
    return x < 0 ? -magnitude : magnitude;
}

double Erfc(double x) {
    return x > 0 ? GammaTails(std::min(x * x, kHuge), 0.5).upper : 1 - Erf(x);
}

double BinomDist(double p, int k, int n) {
    return BetaDist(p, k, n - k + 1.0);
}

double TDist(double t, int df) {
    return BetaDist(df / (df + MathSqr(t)), df / 2.0, 0.5);
}

// t = sqrt(df (1 - x) / x), with 1 - x found as such, so that a small t keeps its digits.
double TInv(double p, int df) {
    if (const auto logX = LogOfFarBetaPoint(p, df / 2.0, 0.5))
        return BeyondRange(std::sqrt(df) * std::exp(-*logX / 2));
    const tSplit point = BetaPoint(p, df / 2.0, 0.5);
    if (MathError != MATH_OK) return point.x;
    if (point.x <= 0) return Refuse(MATH_ERR_TINV, point.x);
    return std::sqrt(df * (point.rest / point.x));
}

double FDist(double f, int df1, int df2) {
    return BetaDist(df2 / (df2 + df1 * f), df2 / 2.0, df1 / 2.0);
}

double FInv(double p, int df1, int df2) {
    if (const auto logX = LogOfFarBetaPoint(p, df2 / 2.0, df1 / 2.0)) {
        return BeyondRange(std::exp(std::log(static_cast<double>(df2) / df1) - *logX));
    }
    const tSplit point = BetaPoint(p, df2 / 2.0, df1 / 2.0);
    if (MathError != MATH_OK) return point.x;
    if (point.x == 0) return Refuse(MATH_ERR_FINV, 0);
    return point.rest / point.x * df2 / df1;
}

double ChiDist(double x, int df) {
    return GammaTails(x / 2, df / 2.0).upper;
}

double ChiInv(double p, int df) {
    return 2 * InverseGamma(tTails::FromUpper(p), df / 2.0);
}

}  // namespace zp
