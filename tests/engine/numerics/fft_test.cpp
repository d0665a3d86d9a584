/*
 * Checks the real and complex Fourier transforms, and the smoothing filter, against answers worked
 * out by other means: direct sums, an impulse, and a cosine series over the filter's response.
 * RealFFT writes over its input, so the original series stays in a vector of its own to compare
 * with.
 */
#include "engine/numerics/fft.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

// The argument grows by ever larger steps, so the series is no plain sine wave that would leave
// most coefficients near zero.
std::vector<double> Irregular(int count) {
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i) values[i] = std::sin(i * i + 1.0);
    return values;
}

// Straight from the definition.
std::complex<double> FourierSum(const std::vector<double>& values, int k) {
    std::complex<double> sum;
    for (int j = 0; const double value : values) {
        // The angle is positive, which fixes the sign convention that the forward transform is
        // held to.
        sum += value * std::polar(1.0, 2 * std::numbers::pi * j++ * k / static_cast<double>(values.size()));
    }
    return sum;
}

TEST(FFT, RealTransformMatchesTheDefinitionAndTheInverseUndoesIt) {
    for (const int n : {2, 4, 64}) {
        SCOPED_TRACE(n);
        // The count n is of pairs, so the real series has 2n values.
        const std::vector<double> values = Irregular(2 * n);
        tSampleArray data(values);
        ASSERT_TRUE(RealFFT(n, false, data));
        EXPECT_NEAR(data.Get(0), FourierSum(values, 0).real(), 1e-11);
        // Coefficients 0 and n of real data have no imaginary part, so the real part of
        // coefficient n is packed into place 1.
        EXPECT_NEAR(data.Get(1), FourierSum(values, n).real(), 1e-11);
        for (int k = 1; k < n; ++k) {
            EXPECT_LT(std::abs(std::complex(data.Get(2 * k), data.Get(2 * k + 1)) - FourierSum(values, k)),
                      1e-11);
        }
        // The inverse brings its own scaling: no division follows before the comparison.
        ASSERT_TRUE(RealFFT(n, true, data));
        for (int i = 0; i < 2 * n; ++i) EXPECT_NEAR(data.Get(i), values[i], 1e-14);
    }
}

TEST(FFT, ComplexTransformOfAnImpulseTurnsAnticlockwise) {
    // These are four complex numbers as pairs, with a 1 at element 1, so coefficient k is a
    // quarter turn taken k times: 1, i, -1, -i.
    tSampleArray data({0, 0, 1, 0, 0, 0, 0, 0});
    // A count of 3 is no power of two, and 8 would need sixteen numbers where there are eight. A
    // refusal must leave the data alone, as the next call transforms it.
    for (const int refused : {-4, 1, 3, 8}) EXPECT_FALSE(ComplexFFT(refused, false, data));
    ASSERT_TRUE(ComplexFFT(4, false, data));
    EXPECT_EQ(std::vector(data.Values().begin(), data.Values().end()),
              std::vector<double>({1, 0, 0, 1, -1, 0, 0, -1}));
}

// Without the line through its ends this series is one spike, which the filter spreads by its own response.
TEST(FFT, SmoothingAppliesAParabolicFilterAroundTheTrend) {
    constexpr int kCount = 10, kPadded = 16, kSpike = 4;
    for (const double pts : {0.0, 1.0, 3.0}) {
        tSampleArray data(kPadded);
        for (int i = 0; i < kCount; ++i) data.Append(5 + 2 * i + (i == kSpike));
        EXPECT_FALSE(FFTSmooth(kCount, kPadded - 1, pts, data));
        ASSERT_TRUE(FFTSmooth(kCount, kPadded, pts, data));
        for (int i = 0; i < kCount; ++i) {
            double response = 0;
            for (int k = 1 - kPadded / 2; k <= kPadded / 2; ++k) {
                // Weights stop at zero: for pts = 3, k = 5 still counts with 1 - (15/16)^2, about
                // 0.12, and k = 6 not at all. For pts = 0 each weight is 1 and the spike stays as
                // it was.
                response += std::max(1 - std::pow(pts * k / kPadded, 2), 0.0) *
                            std::cos(2 * std::numbers::pi * k * (i - kSpike) / kPadded) / kPadded;
            }
            EXPECT_NEAR(data.Get(i), 5 + 2 * i + response, 1e-13) << pts << " at " << i;
        }
    }
}

}  // namespace
}  // namespace zp
