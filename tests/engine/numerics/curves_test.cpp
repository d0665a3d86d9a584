// The curves that are laid through points: splines, smoothing and polynomials.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gmock/gmock.h>

#include "engine/numerics/poly_fit.h"
#include "engine/numerics/smoothing.h"
#include "engine/numerics/spline.h"

namespace zp {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

tXYArray Points(const std::vector<double>& x, const std::vector<double>& y) {
    tXYArray points(static_cast<int>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) points.Append(x[i], y[i]);
    return points;
}

std::vector<double> ValuesOf(const tSampleArray& samples) {
    return {samples.Values().begin(), samples.Values().end()};
}

TEST(Spline, IsTheSameCurveInAnyUnit) {
    for (const double unit : {1.0, 1e-9, 1e15}) {
        tXYArray points = Points({4, 0, 1, 3}, {0, 0, unit, unit});
        tSampleArray m(4);
        ASSERT_TRUE(SplineSetup(points, m));
        // With respect to x / 4, the power of two of the span: -0.75 per unit of x squared.
        EXPECT_THAT(ValuesOf(m), Pointwise(DoubleNear(1e-14 * unit), {0.0, -12 * unit, -12 * unit, 0.0}));
        const double expected[][2] = {{-1, -1}, {0.5, 0.546875}, {1, 1}, {2, 1.375}, {4, 0}, {6, -1.25}};
        for (const auto& [x, y] : expected) EXPECT_NEAR(SplineValue(points, m, x) / unit, y, 1e-14) << x;
    }
}

TEST(Spline, NeedsTwoPointsAndNoneWithTheSameX) {
    tSampleArray m(3);
    for (tXYArray points : {Points({1}, {1}), Points({2, 1, 2}, {1, 2, 3})})
        EXPECT_FALSE(SplineSetup(points, m));
    tXYArray line = Points({0, 2}, {1, 5});
    ASSERT_TRUE(SplineSetup(line, m));
    EXPECT_EQ(SplineValue(line, m, 0.5), 2);
}

// Cleveland's test data, with his results for a fraction of 0.25 and two robust passes.
TEST(Lowess, MatchesThePublishedExample) {
    tXYArray points = Points({1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 8, 10, 12, 14, 50},
                             {18, 2, 15, 6, 10, 4, 16, 11, 7, 3, 14, 17, 20, 12, 9, 13, 1, 8, 5, 19});
    std::vector<double> expected{14.811, 12.115, 8.984, 9.676, 10.000};
    expected.insert(expected.end(), 10, 11.346);
    expected.insert(expected.end(), {13.000, 6.734, 5.744, 5.415, 18.998});
    tSampleArray result(20);
    ASSERT_TRUE(LowessSmooth(points, result, 3, 0.25));
    EXPECT_THAT(ValuesOf(result), Pointwise(DoubleNear(0.0005), expected));
}

// A line of 20 points with one far outlier, exact or with the small disturbance of real measurements. Six
// times the median residual once gave weight 0 to every point near the outlier, and the curve went through
// it.
TEST(Lowess, ResistsAnOutlierInExactAndPreciseData) {
    for (const double disturbance : {0.0, 1e-9, 1e-6, 1e-3, 0.1}) {
        for (const int passes : {2, 3, 5, 10}) {
            for (const double fraction : {0.3, 0.5}) {
                std::vector<double> x(20), y(20);
                for (int i = 0; i < 20; ++i) y[i] = 2 * (x[i] = i) + 1 + disturbance * std::sin(7.3 * i);
                y[10] = 100;
                tXYArray points = Points(x, y);
                tSampleArray result(20);
                ASSERT_TRUE(LowessSmooth(points, result, passes, fraction));
                for (int i = 0; i < 20; ++i) {
                    if (i != 10) {
                        EXPECT_NEAR(result.Get(i), 2 * i + 1, 0.01 * 38)
                            << disturbance << " " << passes << " " << fraction << " at " << i;
                    }
                }
            }
        }
    }

    std::vector<double> x(100), y(100);
    for (int i = 0; i < 100; ++i) y[i] = 2 * (x[i] = i) + 1 + 0.001 * std::sin(12.9898 * i * i);
    y[50] = 200;
    tXYArray points = Points(x, y);
    tSampleArray result(100);
    ASSERT_TRUE(LowessSmooth(points, result, 2, 0.5));
    for (int i = 0; i < 100; ++i) {
        if (i != 50) {
            EXPECT_NEAR(result.Get(i), 2 * i + 1, 0.01 * 198) << i;
        }
    }
}

// A cluster of outliers that fills up to a third of a window is played down like a single one, in exact,
// precise and noisy data, as the published routine does once its weights are sound.
TEST(Lowess, ResistsAClusterOfOutliers) {
    for (const int cluster : {2, 3, 4}) {
        for (const double disturbance : {0.0, 1e-6, 0.1}) {
            for (const int passes : {2, 3, 10}) {
                for (const double fraction : {0.3, 0.5}) {
                    std::vector<double> x(40), y(40);
                    for (int i = 0; i < 40; ++i) {
                        const bool outlier = i >= 18 && i < 18 + cluster;
                        y[i] = 2 * (x[i] = i) + 1 + disturbance * std::sin(7.3 * i) + (outlier ? 100 : 0);
                    }
                    tXYArray points = Points(x, y);
                    tSampleArray result(40);
                    ASSERT_TRUE(LowessSmooth(points, result, passes, fraction));
                    for (int i = 0; i < 40; ++i) {
                        if (i < 18 || i >= 18 + cluster) {
                            EXPECT_NEAR(result.Get(i), 2 * i + 1, 0.01 * 78)
                                << cluster << " " << disturbance << " " << passes << " " << fraction << " at "
                                << i;
                        }
                    }
                }
            }
        }
    }
}

TEST(Lowess, GivesPointsOfEqualXOneValue) {
    tXYArray ties = Points({1, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 9});
    tSampleArray result(6);
    ASSERT_TRUE(LowessSmooth(ties, result, 2, 0.3));
    EXPECT_THAT(ValuesOf(result), Pointwise(DoubleNear(1e-12), {1.5, 1.5, 3.0, 4.0, 5.0, 9.0}));
}

// Residuals of a ten-thousandth beside one of a thousand are scatter, not rounding: the robust pass runs and
// takes the outlier's weight, so that the points around it lie on the line again.
TEST(Lowess, WeighsSmallScatterBesideALargeOutlier) {
    constexpr int kCount = 100;
    constexpr int kOutlier = 50;
    std::vector<double> x(kCount), y(kCount);
    for (int i = 0; i < kCount; ++i) y[i] = 2 * (x[i] = i) + 1 + (i % 2 ? 1e-4 : -1e-4);
    y[kOutlier] += 1000;
    tXYArray points = Points(x, y);
    tSampleArray result(kCount);
    ASSERT_TRUE(LowessSmooth(points, result, 2, 0.1));
    for (int i = 0; i < kCount; ++i) {
        if (std::abs(i - kOutlier) < 2) continue;
        EXPECT_NEAR(result.Values()[i], 2 * i + 1, 1e-3) << i;
    }

    // Where the median residual is a scatter of 1e-4, a small outlier beside a large one is played down too:
    // the limit is six times that median, not a part of the mean residual, which the large outlier sets.
    for (const double small : {0.001, 0.002, 0.004}) {
        std::vector<double> u(40), v(40);
        for (int i = 0; i < 40; ++i) v[i] = 2 * (u[i] = i) + 1 + 1e-4 * std::sin(7.3 * i);
        v[5] += small;
        v[30] = 500;
        tXYArray scattered = Points(u, v);
        tSampleArray smooth(40);
        ASSERT_TRUE(LowessSmooth(scattered, smooth, 3, 0.3));
        EXPECT_NEAR(smooth.Get(5), 11, 1e-4) << small;
    }
}

// Shared out among threads, a long fit gives the same bits as one thread does, also where the shares meet
// within a run of points of one x.
TEST(Lowess, GivesTheSameCurveOnAnyNumberOfThreads) {
    constexpr int kCount = 12000;
    std::vector<double> x(kCount), y(kCount);
    std::uint32_t state = 1;
    for (int i = 0; i < kCount; ++i) {
        state = state * 1664525 + 1013904223;
        x[i] = (kCount - i) / 3 * 0.01;
        y[i] = std::sin(x[i]) + state / 4294967296.0;
    }
    const auto fitted = [&](int threads, int passes) {
        tXYArray points = Points(x, y);
        tSampleArray result(kCount);
        EXPECT_TRUE(LowessSmooth(points, result, passes, 0.1, threads));
        return ValuesOf(result);
    };
    for (const int passes : {2, 4}) {
        const std::vector<double> alone = fitted(1, passes);
        for (const int threads : {2, 3, 7, 11}) EXPECT_EQ(fitted(threads, passes), alone) << threads;
    }
}

// The curves of a chart keep the bits that they had when they were first drawn, however the sums are worked:
// each case is a fingerprint of every bit of its curve, taken when the sums went two at a time. The cases
// are of many points and few, with runs of one x, outliers, and windows of every remainder in groups of four.
TEST(Lowess, KeepsEveryBitOfItsCurves) {
    constexpr struct {
        int count;
        double fraction;
        int passes;
        std::uint64_t fingerprint;
    } kCases[] = {
        {9999, 0.5, 2, 8699664486212080835u},   {9999, 0.5, 10, 6444250111025343181u},
        {9999, 0.05, 3, 11776409846884021604u}, {2003, 0.3, 2, 6125739843562284468u},
        {517, 1.0, 4, 15572655039693221005u},   {61, 0.2, 2, 12121657244881111470u},
        {5, 0.9, 2, 15558445617472257487u},
    };
    for (const auto& [count, fraction, passes, fingerprint] : kCases) {
        std::vector<double> x(count), y(count);
        std::uint32_t state = count;
        for (int i = 0; i < count; ++i) {
            state = state * 1664525 + 1013904223;
            x[i] = (i % 3 == 0 ? i : i - 1) * 0.37 + 1e4;
            y[i] = std::sin(i * 0.01) + state / 4294967296.0 + (i % 97 == 5 ? 30 : 0);
        }
        tXYArray points = Points(x, y);
        tSampleArray result(count);
        ASSERT_TRUE(LowessSmooth(points, result, passes, fraction));
        std::uint64_t hash = 14695981039346656037u;
        for (const double value : result.Values()) {
            std::uint64_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            hash = (hash ^ bits) * 1099511628211u;
        }
        EXPECT_EQ(hash, fingerprint) << count << ' ' << fraction << ' ' << passes;
    }
}

TEST(Lowess, SortsThePointsAndKeepsALineWhateverTheFraction) {
    for (const double fraction : {-1.0, 0.5, 1.0, 1e300, std::nan("")}) {
        tXYArray points = Points({1e9 + 5, 1e9, 1e9 + 3, 1e9 + 1, 1e9 + 2, 1e9 + 9}, {10, 0, 6, 2, 4, 18});
        tSampleArray result(6);
        ASSERT_TRUE(LowessSmooth(points, result, 0, fraction));
        EXPECT_THAT(ValuesOf(result), Pointwise(DoubleNear(1e-9), {0, 2, 4, 6, 10, 18})) << fraction;
    }
    tXYArray three = Points({1, 2, 3}, {1, 2, 3});
    tSampleArray result(3);
    EXPECT_FALSE(LowessSmooth(three, result, 2, 0.5));
}

// Data whose x lie far out in the doubles give the curve of the same data in ordinary units.
TEST(Curves, AreTheSameForXOfAnyMagnitude) {
    const std::vector<double> x{0, 1, 2.5, 3, 4.25, 6, 7, 9, 10.5, 12};
    const std::vector<double> y{3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
    tXYArray plainPoints = Points(x, y);
    tSampleArray plainSmooth(10), plainBends(10);
    ASSERT_TRUE(LowessSmooth(plainPoints, plainSmooth, 3, 0.5));
    ASSERT_TRUE(SplineSetup(plainPoints, plainBends));

    for (const double unit : {1e-300, 1e-160, 0x1p-1000, 1e155, 1e170, 1e290}) {
        SCOPED_TRACE(unit);
        std::vector<double> scaled(x);
        for (double& value : scaled) value *= unit;
        tXYArray points = Points(scaled, y);
        tSampleArray smooth(10), bends(10);
        ASSERT_TRUE(LowessSmooth(points, smooth, 3, 0.5));
        EXPECT_THAT(ValuesOf(smooth), Pointwise(DoubleNear(1e-12), ValuesOf(plainSmooth)));
        ASSERT_TRUE(SplineSetup(points, bends));
        for (const double at : {-1.0, 0.5, 2.75, 8.0, 12.0, 13.0}) {
            EXPECT_NEAR(SplineValue(points, bends, at * unit), SplineValue(plainPoints, plainBends, at),
                        1e-12)
                << at;
        }
    }
}

TEST(MovingAverage, WorksEachPassFromTheOldValues) {
    std::vector<double> values{16, 0, 0, 32};
    MovingAverageSmooth(values, 2);
    EXPECT_THAT(values, ElementsAre(10, 7, 11, 20));
}

TEST(PolyFit, KeepsItsDigitsOverJulianDates) {
    tXYArray points(20);
    for (int i = 0; i < 20; ++i) {
        const double date = 2451545 + i / 100.0;
        points.Append(date, 3 * (date - 2451545));
    }
    tFitResult fit{};
    ASSERT_EQ(PolyFit(points, 1, fit), tFitCode::Polynomial);
    EXPECT_NEAR(fit[1], 3, 1e-13);
    EXPECT_NEAR(fit[kFitErrorsIndex + 1], 0, 1e-13);
}

TEST(PolyFit, RecoversThePolynomialOfTheHighestOrder) {
    const std::vector<double> coefficients{3, -1, 4, -1, 5, -9, 2, -6, 5, -3};
    tXYArray points(10);
    for (int x = -3; x < 7; ++x) points.Append(x, PolyValue(coefficients, kMaxPolyOrder, x));
    tFitResult fit{};
    ASSERT_EQ(PolyFit(points, kMaxPolyOrder, fit), tFitCode::Polynomial);
    for (int power = 0; power <= kMaxPolyOrder; ++power) EXPECT_NEAR(fit[power], coefficients[power], 1e-9);
    EXPECT_EQ(fit[FitRSquaredIndex(kMaxPolyOrder)], 1);
}

// NIST's NoInt2, whose three points are too few for the regression procedure: a slope of 8/11, and r-squared
// 1 - SSE / sum of y squared = 1 - (3/11) / 41.
TEST(FitSlope, MeasuresTheLineAgainstZero) {
    tFitResult fit{};
    ASSERT_EQ(FitSlope(Points({4, 5, 6}, {3, 4, 4}), fit), tFitCode::Slope);
    EXPECT_NEAR(fit[0], 0.727272727272727, 1e-15);
    EXPECT_NEAR(fit[FitRSquaredIndex(0)], 0.993348115299335, 1e-15);
}

TEST(PolyFit, HasAnOrderlyOutcomeForEveryDegenerateCase) {
    const struct {
        std::vector<double> x, y;
        int order;
        tFitCode code;
        double rSquared;
    } cases[] = {
        {{1, 2}, {1, 2}, 1, tFitCode::TooFewPoints},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 4, tFitCode::TooFewPoints},
        {std::vector<double>(12), std::vector<double>(12), 10, tFitCode::OrderTooHigh},
        {{0.1, 0.1, 0.7, 0.7}, {1, 2, 3, 4}, 2, tFitCode::Singular},
        {{0, 0, 0, 0}, {1, 2, 3, 4}, 0, tFitCode::AllXZero},
        {{1, 2, 4}, {0.1, 0.1, 0.1}, 1, tFitCode::Polynomial, 1},
        {{1, 2, 3, 4}, {5, 5, 5, 5}, 0, tFitCode::Slope, 5.0 / 6},
    };
    for (const auto& [x, y, order, code, rSquared] : cases) {
        tFitResult fit{};
        EXPECT_EQ(PolyFit(Points(x, y), order, fit), code);
        if (Succeeded(code)) {
            EXPECT_DOUBLE_EQ(fit[FitRSquaredIndex(order)], rSquared);
        }
    }
}

}  // namespace
}  // namespace zp
