// Smoothing by robust locally weighted regression (LOWESS), and by a moving average.
#pragma once

#include <span>

#include "engine/numerics/sample_array.h"

namespace zp {

// Sorts the points by x and gives a smoothed y for each, fitted to that fraction of the points which lie
// nearest. Every pass after the first plays down outliers, and there are at least two. False for fewer than
// four points, or when the result cannot hold a value for each. A long series is fitted by up to that many
// threads at once, by default as many as the processor runs; the result is the same for any number.
bool LowessSmooth(tXYArray& points, tSampleArray& result, int iterations, double fraction, int threads = 0);

// Each pass averages neighbours with the weights 1-2-1, and 3-1 at the two ends.
void MovingAverageSmooth(std::span<double> values, int passes);

}  // namespace zp
