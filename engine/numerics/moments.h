// Means, variances and correlations that keep their digits when the values lie far from zero.
#pragma once

#include <span>

namespace zp {

// For sums: it has more digits than a double, and room for the square of any.
using tWide = long double;

tWide Sum(std::span<const double> values);

// The values must not be empty. The mean of equal values is exactly that value.
tWide Mean(std::span<const double> values);

// The sum of the products of the deviations from the two means. The lists must be equally long and not empty.
tWide CoMoment(std::span<const double> x, std::span<const double> y);

// The sum of the squared deviations from the mean.
inline tWide SumOfSquares(std::span<const double> values) {
    return CoMoment(values, values);
}

}  // namespace zp
