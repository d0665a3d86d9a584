/*
 * Evaluates fitted polynomials for the direct formulas and finds the inverses by bisecting those
 * same formulas, so each pair agrees to within its tolerance. Density under pressure is built in
 * stages: PotentialTemp follows AdiabaticGradient to the reference pressure, SigmaT gives the
 * density at the surface, and SecantBulkModulus supplies the compression. Nothing is kept between
 * calls.
 */
#include "engine/numerics/seawater.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/numerics/poly_fit.h"

namespace zp {
namespace {

constexpr double kStandardSalinity = 35;
constexpr double kSigmaOffset = 1000;

// The constant term comes first.
double Poly(double x, std::initializer_list<double> coefficients) {
    // At least two coefficients are needed: a single one would make the order 0, which PolyValue
    // takes as a slope through the origin and not as a constant.
    return PolyValue(coefficients, static_cast<int>(coefficients.size()) - 1, x);
}

// Where a rising function comes within the tolerance of 0; failing that, the end that is nearest to it.
template <class Function>
double Bisect(Function error, double low, double high, double tolerance) {
    // Halving this often narrows the interval down to rounding error, so a target out of reach
    // ends the search beside one end.
    constexpr int kMaxIterations = 201;
    double middle = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        middle = (low + high) / 2;
        const double e = error(middle);
        // A NaN compares false with everything, so without this exit the search would drift to the
        // upper end and return a plausible number.
        if (std::isnan(e)) return e;
        // The tolerance applies to the function's value, not to the width of the interval.
        if (std::abs(e) < tolerance) break;
        (e > 0 ? high : low) = middle;
    }
    return middle;
}

// The pressure is in bars here, not in decibars as in the public functions. The modulus is a
// quadratic in it, whose three coefficients depend on temperature and salinity.
double SecantBulkModulus(double s, double t, double bars) {
    const double s15 = s * std::sqrt(s);
    const double atSurface = Poly(t, {19652.21, 148.4206, -2.327105, 1.360477e-2, -5.155288e-5}) +
                             s * Poly(t, {54.6746, -0.603459, 1.09987e-2, -6.167e-5}) +
                             s15 * Poly(t, {7.944e-2, 1.6483e-2, -5.3009e-4});
    const double a = Poly(t, {3.239908, 1.43713e-3, 1.16092e-4, -5.77905e-7}) +
                     s * Poly(t, {2.2838e-3, -1.0981e-5, -1.6078e-6}) + s15 * 1.91075e-4;
    const double b =
        Poly(t, {8.50935e-5, -6.12293e-6, 5.2787e-8}) + s * Poly(t, {-9.9348e-7, 2.0816e-8, 9.1697e-10});
    return Poly(bars, {atSurface, a, b});
}

}  // namespace

double DepthFromPressure(double pressure, double latitude) {
    constexpr double kRadiansPerDegree = 0.017453293;
    const double sine = std::sin(latitude * kRadiansPerDegree);
    // The sine is squared, so north and south give the same gravity. At the equator and 1000
    // decibars it is 9.78141, and the depth is 9704.3 / 9.78141, about 992.1 metres.
    const double gravity = 9.780318 * Poly(sine * sine, {1, 5.2788e-3, 2.36e-5}) + 1.092e-6 * pressure;
    return Poly(pressure, {0, 9.72659, -2.2512e-5, 2.279e-10, -1.82e-15}) / gravity;
}

double PressureFromDepth(double depth, double latitude) {
    constexpr double kDepthTolerance = 0.001;
    // A decibar is worth roughly a metre, so twice the depth leaves ample room for the answer. The
    // min and max keep the bounds in order for a negative depth too.
    return Bisect([=](double pressure) { return DepthFromPressure(pressure, latitude) - depth; },
                  std::min(0.0, 2 * depth), std::max(0.0, 2 * depth), kDepthTolerance);
}

double AdiabaticGradient(double salinity, double temperature, double pressure) {
    const double t = temperature;
    // The salinity terms are corrections that vanish at the standard salinity.
    const double d = salinity - kStandardSalinity;
    const double atSurface =
        Poly(t, {3.5803e-5, 8.5258e-6, -6.836e-8, 6.6228e-10}) + d * Poly(t, {1.8932e-6, -4.2393e-8});
    const double linear =
        Poly(t, {1.8741e-8, -6.7795e-10, 8.733e-12, -5.4481e-14}) + d * Poly(t, {-1.1351e-10, 2.7759e-12});
    const double quadratic = Poly(t, {-4.6206e-13, 1.8676e-14, -2.1687e-16});
    return Poly(pressure, {atSurface, linear, quadratic});
}

// One fourth-order Runge-Kutta step in Gill's form.
double PotentialTemp(double salinity, double temperature, double pressure, double referencePressure) {
    if (referencePressure == pressure) return temperature;
    const double h = referencePressure - pressure;
    const double halfway = pressure + h / 2;
    // The change in temperature over the whole step at the gradient found there. It takes the sign
    // of h, so water brought up to a lower pressure cools where the gradient is positive.
    const auto rise = [=](double t, double p) { return h * AdiabaticGradient(salinity, t, p); };

    double k = rise(temperature, pressure);
    double t = temperature + k / 2;
    // q carries a blend of the earlier slopes from stage to stage, so each stage must update t
    // with the old q before replacing it.
    double q = k;

    k = rise(t, halfway);
    t += 0.29289322 * (k - q);
    q = 0.58578644 * k + 0.121320344 * q;

    k = rise(t, halfway);
    t += 1.707106781 * (k - q);
    q = 3.414213562 * k - 4.121320344 * q;

    // With a constant gradient every k is the same: t passes through temperature + k / 2 twice,
    // then reaches temperature + k, q ends at k / 2, and this last correction is 0.
    return t + (rise(t, referencePressure) - 2 * q) / 6;
}

double SigmaT(double salinity, double temperature) {
    const double s = salinity;
    const double t = temperature;
    const double pureWater =
        Poly(t, {999.842594, 6.793952e-2, -9.09529e-3, 1.001685e-4, -1.120083e-6, 6.536332e-9});
    // At salinity 0 only the pure-water part remains. At 0 degrees that gives 999.842594 - 1000,
    // so a sigma can be negative.
    return pureWater + s * Poly(t, {0.824493, -4.0899e-3, 7.6438e-5, -8.2467e-7, 5.3875e-9}) +
           s * std::sqrt(s) * Poly(t, {-5.72466e-3, 1.0227e-4, -1.6546e-6}) + 4.8314e-4 * s * s -
           kSigmaOffset;
}

double SigmaAtPressure(double salinity, double temperature, double pressure, double referencePressure) {
    constexpr double kDecibarsPerBar = 10;
    const double theta = PotentialTemp(salinity, temperature, pressure, referencePressure);
    const double atSurface = SigmaT(salinity, theta);
    if (referencePressure <= 0) return atSurface;
    const double bars = referencePressure / kDecibarsPerBar;
    // Compression raises the full density, so the offset is added before the division and taken
    // off after it. With a modulus of 20000 bars, 100 bars turn a sigma of 25 into 1025 / 0.995 -
    // 1000, about 30.15.
    return (kSigmaOffset + atSurface) / (1 - bars / SecantBulkModulus(salinity, theta, bars)) - kSigmaOffset;
}

double TempFromSigma(double salinity, double sigma, double pressure, double referencePressure) {
    constexpr double kColdest = -2;
    constexpr double kWarmest = 50;
    constexpr double kSigmaTolerance = 0.0001;
    // Bisect needs a rising function and density mostly falls with warming, hence the subtraction
    // from the wanted sigma. A sigma above all those in the range ends beside the coldest limit,
    // with no sign of failure.
    return Bisect([=](double t) { return sigma - SigmaAtPressure(salinity, t, pressure, referencePressure); },
                  kColdest, kWarmest, kSigmaTolerance);
}

double SalinityFromRatio(double ratio, double temperature, double pressure) {
    constexpr double kStandardTemperature = 15;
    const double t = temperature;
    const double temperatureFactor = Poly(t, {0.6766097, 2.00564e-2, 1.104259e-4, -6.9698e-7, 1.0031e-9});
    // The pressure polynomial has no constant term, so the factor is exactly 1 at the surface.
    const double pressureFactor =
        1 + Poly(pressure, {0, 2.07e-5, -6.37e-10, 3.989e-15}) /
                (Poly(t, {1, 3.426e-2, 4.464e-4}) + ratio * Poly(t, {0.4215, -3.107e-3}));
    const double root = std::sqrt(ratio / (temperatureFactor * pressureFactor));
    const double dt = t - kStandardTemperature;
    // The fit is in half powers of the ratio, hence the root. At ratio 1, 15 degrees and the
    // surface the root is 1, the first coefficients add up to 35 and the second term is 0.
    return Poly(root, {0.008, -0.1692, 25.3851, 14.0941, -7.0261, 2.7081}) +
           dt / (1 + 0.0162 * dt) * Poly(root, {0.0005, -0.0056, -0.0066, -0.0375, 0.0636, -0.0144});
}

double RatioFromSalinity(double salinity, double temperature, double pressure) {
    constexpr double kHighestRatio = 4;
    constexpr double kSalinityTolerance = 2e-5;
    // The tolerance is in salinity, not in ratio. At 15 degrees a ratio of 0 still gives 0.008, so
    // a salinity of 0 is never met and the result is a ratio next to 0.
    return Bisect([=](double ratio) { return SalinityFromRatio(ratio, temperature, pressure) - salinity; }, 0,
                  kHighestRatio, kSalinityTolerance);
}

double OxygenSolubility(double salinity, double temperature) {
    constexpr double kZeroCelsius = 273.15;
    constexpr double kMicromolesPerMillilitre = 44.614213;
    // Both polynomials are in the reciprocal of the absolute temperature. The salt term is
    // subtracted inside the exponential, so it scales the fresh-water value, by 1 at salinity 0
    // and by less as salinity rises.
    const double perKelvin = 1 / (temperature + kZeroCelsius);
    return kMicromolesPerMillilitre *
           std::exp(Poly(perKelvin, {-139.70012, 157570.1, -66423080, 1.2438e10, -8.621949e11}) -
                    salinity * Poly(perKelvin, {0.017674, -10.754, 2140.7}));
}

}  // namespace zp
