// The fitted and smoothed curves of a chart vector, in the units of its data.
#pragma once

#include <cstdint>
#include <optional>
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
// A long fit is shared out among up to that many threads, by default as many as the processor runs.
std::vector<tCurve> FitCurves(tXYArray points, std::uint32_t flags, const tVectorData& data,
                              double scaleStart, double scaleEnd, int threads = 0);

// The curves of one vector, fitted again only when what they are fitted from has changed: the points, the
// flags and options of the curves, or the X scale where a regression or a spline is sampled along it. Every
// paint compares all of that, which costs far less than a fit, and so no change of cells, options or axes can
// leave a stale curve behind.
class tCurveCache {
public:
    const std::vector<tCurve>& Fit(const tXYArray& points, std::uint32_t flags, const tVectorData& data,
                                   double scaleStart, double scaleEnd, int threads = 0);
    // Whether Fit would return the curves that it has without fitting.
    bool IsCurrent(const tXYArray& points, std::uint32_t flags, const tVectorData& data, double scaleStart,
                   double scaleEnd) const;
    // How often Fit has fitted, for tests.
    int FitCount() const { return fitCount_; }

private:
    struct tInputs {
        std::vector<double> xs;
        std::vector<double> ys;
        std::uint32_t flags = 0;
        tVectorData data;  // whole, so that no option of a curve can be left out
        double scaleStart = 0;
        double scaleEnd = 0;

        bool operator==(const tInputs&) const = default;
    };
    static tInputs InputsOf(const tXYArray& points, std::uint32_t flags, const tVectorData& data,
                            double scaleStart, double scaleEnd);

    std::optional<tInputs> inputs_;
    std::vector<tCurve> curves_;
    int fitCount_ = 0;
};

}  // namespace zp
