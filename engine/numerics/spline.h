// The natural cubic spline through a set of points.
#pragma once

#include "engine/numerics/sample_array.h"

namespace zp {

// Sorts the points by x and finds the spline's second derivative at each, with respect to x divided by the
// power of two of `tXYArray::SpanExponent`. False when there is no spline: for
// fewer than two points or two with the same x, or when the array cannot hold a value for every point.
bool SplineSetup(tXYArray& points, tSampleArray& secondDerivatives);

// Beyond either end the nearest cubic is continued.
double SplineValue(const tXYArray& points, const tSampleArray& secondDerivatives, double x);

}  // namespace zp
