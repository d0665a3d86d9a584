/*
 * Solves for the second derivatives of a natural cubic spline, then evaluates the curve from them.
 * Setup sorts the points and fills the array; evaluation searches those sorted points and scales x
 * by the same power of two, so the points must not change between the two calls.
 */
#include "engine/numerics/spline.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace zp {

// The conditions at the inner points form a tridiagonal system with a dominant diagonal, so elimination needs
// no pivoting, and its precision does not depend on the units of the data.
bool SplineSetup(tXYArray& points, tSampleArray& secondDerivatives) {
    const int n = points.Count();
    if (n < 2 || secondDerivatives.Capacity() < n) return false;
    points.SortByX();
    const auto x = points.Xs();
    const auto y = points.Ys();
    if (std::ranges::adjacent_find(x) != x.end()) return false;

    const int exponent = points.SpanExponent();
    const auto scaled = [&](int i) { return std::ldexp(x[i], -exponent); };
    const auto m = secondDerivatives.Extend(n);
    // Zero at both ends makes the spline natural. The first row then needs no special case, and
    // two points skip both loops and give a straight line.
    m.front() = m.back() = 0;
    std::vector<double> superDiagonal(n);
    for (int i = 1; i < n - 1; ++i) {
        const double left = scaled(i) - scaled(i - 1);
        const double right = scaled(i + 1) - scaled(i);
        const double bend = (y[i + 1] - y[i]) / right - (y[i] - y[i - 1]) / left;
        const double pivot = 2 * (left + right) - left * superDiagonal[i - 1];
        superDiagonal[i] = right / pivot;
        m[i] = (6 * bend - left * m[i - 1]) / pivot;
    }
    for (int i = n - 2; i > 0; --i) m[i] -= superDiagonal[i] * m[i + 1];
    // Overflow in the data shows up here as false, with the array already filled.
    return std::ranges::all_of(m, [](double value) { return std::isfinite(value); });
}

double SplineValue(const tXYArray& points, const tSampleArray& secondDerivatives, double x) {
    const auto xs = points.Xs();
    if (xs.size() < 2) return points.Y(0);
    // Leaving both end points out of the search keeps k within 0 to n - 2. With xs 0, 1, 2, an x
    // of 5 gives k = 1 and an x of 1 gives k = 0.
    const int k = static_cast<int>(std::lower_bound(xs.begin() + 1, xs.end() - 1, x) - xs.begin()) - 1;
    const int exponent = points.SpanExponent();
    const double from = std::ldexp(xs[k], -exponent);
    const double to = std::ldexp(xs[k + 1], -exponent);
    const double at = std::ldexp(x, -exponent);
    const double width = to - from;
    if (width == 0) return std::midpoint(points.Y(k), points.Y(k + 1));

    // Nearness is 1 at the share's own end and 0 at the other. The cubic term vanishes at both, so
    // the curve passes through the points.
    const auto share = [&](int end, double nearness) {
        return nearness *
               (points.Y(end) + secondDerivatives.Get(end) * (nearness * nearness - 1) * width * width / 6);
    };
    return share(k, (to - at) / width) + share(k + 1, (at - from) / width);
}

}  // namespace zp
