/*
 * Wraps conversions and elementary functions so that a value out of range gives a substitute, in
 * most cases with a code left through SetMathError. The bounds are tested before the operation, so
 * no cast or product overflows on the way.
 */
#include "engine/base/maths.h"

#include <algorithm>
#include <cmath>

namespace zp {
namespace {

constexpr double kIntLimit = 32767;
constexpr int kIntSubstitute = 32766;

// The bounds are extended, so a double that merely rounds to one of them can lie beyond it.
constexpr long double kHuge = 1e300L;
constexpr long double kTiny = 1e-300L;
constexpr long double kLnHuge = 690.7755279L;
constexpr long double kLn10 = 2.302585093L;

template <class T>
T OutOfRange(T substitute) {
    SetMathError(MATH_ERR_RANGE);
    return substitute;
}

int IntOutOfRange(double x) {
    return OutOfRange(std::isnan(x) ? 0 : x > 0 ? kIntSubstitute : -kIntSubstitute);
}

}  // namespace

// A NaN fails the comparison too, and so reaches IntOutOfRange rather than the cast.
int TruncInt(double x) {
    return std::abs(x) <= kIntLimit ? static_cast<int>(x) : IntOutOfRange(x);
}

int RoundInt(double x) {
    return std::abs(x) <= kIntLimit ? RoundLong(x) : IntOutOfRange(x);
}

int RoundLong(double x) {
    constexpr double kLimit = 1e9;
    // The NaN test comes first because clamp would let a NaN through to the cast, which is
    // undefined for it.
    return std::isnan(x) ? 0 : static_cast<int>(std::rint(std::clamp(x, -kLimit, kLimit)));
}

float ClampToSingle(double x) {
    constexpr double kLimit = 3e36;
    return static_cast<float>(std::abs(x) <= kLimit ? x : OutOfRange(x < 0 ? -kLimit : kLimit));
}

double MathLn(double x) {
    if (x <= 0) {
        SetMathError(MATH_ERR_LN_DOMAIN);
        return x;
    }
    if (x > kHuge) return OutOfRange<double>(kLnHuge);
    // Below 1e-300 the result is held at about -690.78 without an error, whereas above 1e300 the
    // range error is set.
    return x < kTiny ? static_cast<double>(-kLnHuge) : std::log(x);
}

double MathExp(double x) {
    if (std::abs(x) > kLnHuge) return OutOfRange<double>(x > 0 ? kHuge : kTiny);
    return std::exp(x);
}

double MathSqr(double x) {
    constexpr long double kRootOfHuge = 1e150L;
    // The root is compared because the square itself could already have overflowed.
    return std::abs(x) <= kRootOfHuge ? x * x : OutOfRange<double>(kHuge);
}

double MathLog10(double x) {
    return static_cast<double>(MathLn(x) / kLn10);
}

double MathAlog(double x) {
    // Rounded to a double, the logarithm of 1e300 itself would lie beyond the bound.
    constexpr double kLog10Huge = 300;
    const auto logarithm = static_cast<double>(kLn10 * x);
    return std::abs(x) <= kLog10Huge ? std::exp(logarithm) : MathExp(logarithm);
}

}  // namespace zp
