// The fitted and smoothed curves of a chart vector, in the units of its data.
#pragma once

#include <cstdint>
#include <vector>

#include "chart/objects/vector_data.h"
#include "engine/numerics/sample_array.h"

namespace zp {

struct tCurvePoint {
    double x = 0;
    double y = 0;
};
using tCurve = std::vector<tCurvePoint>;

// The curves that the VEC_ flags ask for, without those that cannot be fitted. The points come in row order.
// A regression and a spline are sampled between the two ends of the X scale, which may be in either order.
std::vector<tCurve> FitCurves(tXYArray points, std::uint32_t flags, const tVectorData& data,
                              double scaleStart, double scaleEnd);

}  // namespace zp
