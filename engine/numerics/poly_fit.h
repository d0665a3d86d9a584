// Polynomials: their value, and their least-squares fit to a set of points.
#pragma once

#include <array>
#include <span>

#include "engine/numerics/sample_array.h"

namespace zp {

inline constexpr int kMaxPolyOrder = 9;

// The result of a fit: the coefficients from index 0, their standard errors (not for order 0) from
// kFitErrorsIndex, and r-squared right after those.
using tFitResult = std::array<double, 2 * (kMaxPolyOrder + 1) + 1>;
inline constexpr int kFitErrorsIndex = kMaxPolyOrder + 1;

constexpr int FitRSquaredIndex(int order) {
    return kFitErrorsIndex + order + 1;
}

enum class tFitCode {
    AllXZero = -3,
    TooFewPoints = -2,
    OrderTooHigh = -1,
    Singular = 0,
    Polynomial = 1,
    Slope = 2,
};

constexpr bool Succeeded(tFitCode code) {
    return code >= tFitCode::Polynomial;
}

// Order 0 stands for a line through the origin, whose slope is the first coefficient.
double PolyValue(std::span<const double> coefficients, int order, double x);

// Where all y are equal, r-squared is 1 for a fit that meets them and 0 for one that does not.
tFitCode PolyFit(const tXYArray& points, int order, tFitResult& result);

// The fit of order 0.
tFitCode FitSlope(const tXYArray& points, tFitResult& result);

}  // namespace zp
