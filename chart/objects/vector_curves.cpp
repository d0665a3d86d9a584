/*
 * Turns the points of a vector into curves to draw, one for each fit or smoothing that its flags
 * ask for. FitCurves runs the methods in turn on one working array, and a method that fails hands
 * back an empty curve, which is then left out. The smoothers give a value at each point's own x,
 * while regression and spline are sampled along the scale. tCurveCache stands in front and keeps
 * the last curves beside the inputs that made them.
 */
#include "chart/objects/vector_curves.h"

#include <algorithm>
#include <cmath>

#include "engine/numerics/fft.h"
#include "engine/numerics/poly_fit.h"
#include "engine/numerics/smoothing.h"
#include "engine/numerics/spline.h"

namespace zp {
namespace {

constexpr int kFewestPoints = 3;
constexpr int kSamplingSteps = 100;  // across the scale

// Gives stepCount + 1 points, both ends included. Each x is worked out from the start, so rounding
// errors do not add up along the curve.
template <class Function>
tCurve Sampled(double start, double step, int stepCount, Function function) {
    tCurve curve;
    for (int i = 0; i <= stepCount; ++i) {
        const double x = start + i * step;
        curve.push_back({x, function(x)});
    }
    return curve;
}

tCurve Through(const tXYArray& points, const tSampleArray& values) {
    tCurve curve;
    for (int i = 0; i < points.Count(); ++i) curve.push_back({points.X(i), values.Get(i)});
    return curve;
}

// The capacity may exceed the number of points, which leaves the FFT room for its padding behind
// the values.
tSampleArray YValues(const tXYArray& points, int capacity) {
    tSampleArray values(capacity);
    for (const double y : points.Ys()) values.Append(y);
    return values;
}

// The points count as equally spaced, whatever their x.
tCurve FftCurve(const tXYArray& points, int windowPercent) {
    const double window = points.Count() * windowPercent / 100.0;
    const int capacity = FFTPaddedLength(points.Count(), window);
    tSampleArray values = YValues(points, capacity);
    return FFTSmooth(points.Count(), capacity, window, values) ? Through(points, values) : tCurve{};
}

tCurve RegressionCurve(const tXYArray& points, int order, double low, double high) {
    // Powers of a large x, such as a Julian date, would cancel every digit of the curve, so x is measured
    // from the middle of the data. Order 0 is a line through the origin, which must stay where it is.
    const auto [least, greatest] = std::ranges::minmax(points.Xs());
    // The ends are halved before they are added, so that two huge values cannot overflow.
    // FitCurves has turned away short input, so there is a least and a greatest x to find.
    const double centre = order == 0 ? 0 : least / 2 + greatest / 2;
    // Half the range becomes the unit, which brings x into -1 to 1: data from 2000 to 2020 has
    // centre 2010 and unit 10, so 2000 becomes -1. When all x are equal the unit is 1, to avoid
    // dividing by zero.
    const double unit = order == 0 || least == greatest ? 1 : greatest / 2 - least / 2;
    tXYArray centred(points.Count());
    for (int i = 0; i < points.Count(); ++i) centred.Append((points.X(i) - centre) / unit, points.Y(i));

    tFitResult fit{};
    if (!Succeeded(PolyFit(centred, order, fit))) return {};
    const int steps = order < 2 ? 1 : kSamplingSteps;
    const double step = (high - low) / steps;
    // The samples overshoot the scale by half a step at each end. A line over 0 to 10 has one step
    // of 10 and is sampled at -5, 5 and 15.
    return Sampled(low - step / 2, step, steps + 1,
                   [&](double x) { return PolyValue(fit, order, (x - centre) / unit); });
}

tCurve SplineCurve(tXYArray& points, double low, double high) {
    tSampleArray secondDerivatives(points.Count());
    if (!SplineSetup(points, secondDerivatives)) return {};
    return Sampled(low, (high - low) / kSamplingSteps, kSamplingSteps,
                   [&](double x) { return SplineValue(points, secondDerivatives, x); });
}

tCurve LowessCurve(tXYArray& points, int passes, double fraction, int threads) {
    tSampleArray values(points.Count());
    return LowessSmooth(points, values, passes, fraction, threads) ? Through(points, values) : tCurve{};
}

tCurve MovingAverageCurve(const tXYArray& points, int loops) {
    tSampleArray values = YValues(points, points.Count());
    MovingAverageSmooth(values.Values(), loops);
    return Through(points, values);
}

// A single NaN rejects the whole curve, since there would be no place on the page to draw that
// point.
bool IsDrawable(const tCurve& curve) {
    return !curve.empty() && std::ranges::none_of(curve, [](tCurvePoint p) { return std::isnan(p.y); });
}

}  // namespace

// The points are taken by value because the spline and LOWESS reorder them, and the caller's array
// must keep its row order.
std::vector<tCurve> FitCurves(tXYArray points, std::uint32_t flags, const tVectorData& data,
                              double scaleStart, double scaleEnd, int threads) {
    std::vector<tCurve> curves;
    if (points.Count() < kFewestPoints) return curves;
    const auto add = [&curves](tCurve curve) {
        if (IsDrawable(curve)) curves.push_back(std::move(curve));
    };
    const auto [low, high] = std::minmax(scaleStart, scaleEnd);

    // The spline and LOWESS leave the points sorted by x, and the moving average then follows that order.
    if (flags & VEC_FFT_SMOOTH) add(FftCurve(points, data.fftWindow));
    if (flags & VEC_REGRESSION) add(RegressionCurve(points, data.regressionOrder, low, high));
    if (flags & VEC_SPLINE) add(SplineCurve(points, low, high));
    if (flags & VEC_LOWESS) add(LowessCurve(points, data.lowessPasses, data.lowessFraction, threads));
    if (flags & VEC_MOVING_AVERAGE) add(MovingAverageCurve(points, data.movingAverageLoops));
    return curves;
}

// Scale ends that no requested curve depends on stay 0, so a change of axis does not refit a
// vector that is only smoothed. Flags that concern no curve are masked out for the same reason.
tCurveCache::tInputs tCurveCache::InputsOf(const tXYArray& points, std::uint32_t flags,
                                           const tVectorData& data, double scaleStart, double scaleEnd) {
    tInputs inputs{{points.Xs().begin(), points.Xs().end()},
                   {points.Ys().begin(), points.Ys().end()},
                   flags & VEC_ANY_CURVE,
                   data};
    if (flags & (VEC_REGRESSION | VEC_SPLINE)) {
        inputs.scaleStart = scaleStart;
        inputs.scaleEnd = scaleEnd;
    }
    return inputs;
}

// Before the first fit inputs_ is empty, which equals no set of inputs, so the answer is false.
bool tCurveCache::IsCurrent(const tXYArray& points, std::uint32_t flags, const tVectorData& data,
                            double scaleStart, double scaleEnd) const {
    return inputs_ == InputsOf(points, flags, data, scaleStart, scaleEnd);
}

// The reference is to the cache's own curves, and the next call that fits replaces them. An empty
// result is remembered like any other, so a fit that fails is not tried again on the same inputs.
const std::vector<tCurve>& tCurveCache::Fit(const tXYArray& points, std::uint32_t flags,
                                            const tVectorData& data, double scaleStart, double scaleEnd,
                                            int threads) {
    tInputs inputs = InputsOf(points, flags, data, scaleStart, scaleEnd);
    if (inputs_ == inputs) return curves_;
    curves_ = FitCurves(points, flags, data, scaleStart, scaleEnd, threads);
    inputs_ = std::move(inputs);
    ++fitCount_;
    return curves_;
}

}  // namespace zp
