/*
 * Sums in the wide type throughout, and takes both means before any product, so that CoMoment
 * multiplies small deviations instead of large raw values.
 */
#include "engine/numerics/moments.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace zp {

tWide Sum(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), tWide{0});
}

tWide Mean(std::span<const double> values) {
    // Dividing a rounded sum could miss the common value slightly and leave false deviations.
    const bool allEqual = std::ranges::adjacent_find(values, std::not_equal_to{}) == values.end();
    return allEqual ? values.front() : Sum(values) / values.size();
}

tWide CoMoment(std::span<const double> x, std::span<const double> y) {
    const tWide meanX = Mean(x);
    const tWide meanY = Mean(y);
    tWide sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sum += (x[i] - meanX) * (y[i] - meanY);
    return sum;
}

}  // namespace zp
