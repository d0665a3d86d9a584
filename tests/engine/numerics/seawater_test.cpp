/*
 * Checks the seawater functions against published values, then uses the same values to check the
 * inverse functions, and makes sure that a negative salinity yields NaN.
 */
#include "engine/numerics/seawater.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(Seawater, MatchesTheUnescoCheckValues) {
    // The tolerance is half a unit in the last digit quoted, so the result has to round to the
    // published number.
    EXPECT_NEAR(DepthFromPressure(10000, 30), 9712.653, 5e-4);
    EXPECT_NEAR(AdiabaticGradient(40, 40, 10000), 3.255976e-4, 5e-11);
    EXPECT_NEAR(PotentialTemp(40, 40, 10000, 0), 36.89073, 5e-6);

    EXPECT_NEAR(SalinityFromRatio(1, 15, 0), 35, 5e-6);
    EXPECT_NEAR(SalinityFromRatio(1.2, 20, 2000), 37.245628, 5e-6);
    EXPECT_NEAR(SalinityFromRatio(0.65, 5, 1500), 27.995347, 5e-6);
    EXPECT_NEAR(SalinityFromRatio(1.888091, 40, 10000), 40, 1e-5);

    EXPECT_NEAR(SigmaT(0, 5), -0.03325, 5e-6);
    EXPECT_NEAR(SigmaT(35, 25), 23.34306, 5e-6);
    EXPECT_NEAR(SigmaAtPressure(0, 25, 10000, 10000), 37.90204, 5e-6);
    EXPECT_NEAR(SigmaAtPressure(35, 5, 10000, 10000), 69.48914, 5e-6);
    EXPECT_NEAR(SigmaAtPressure(40, 40, 10000, 10000), 59.82037, 1e-5);
}

TEST(Seawater, SigmaAtTheSurfaceIsThatOfThePotentialTemperature) {
    // 36.89073 is the potential temperature expected above for the same water brought from 10000
    // to 0.
    EXPECT_NEAR(SigmaAtPressure(40, 40, 10000, 0), SigmaT(40, 36.89073), 1e-5);
}

TEST(Seawater, OxygenIsInMicromoles) {
    EXPECT_NEAR(OxygenSolubility(35, 15), 254.23, 0.005);
}

TEST(Seawater, InversesLeadBackToTheCheckValues) {
    EXPECT_NEAR(PressureFromDepth(9712.653, 30), 10000, 0.002);
    // A negative pressure gives a depth above the surface, and the inverse has to follow it there.
    EXPECT_NEAR(PressureFromDepth(DepthFromPressure(-2, 30), 30), -2, 0.002);
    EXPECT_NEAR(RatioFromSalinity(40, 40, 10000), 1.888091, 2e-6);
    EXPECT_NEAR(TempFromSigma(35, 69.48914, 10000, 10000), 5, 0.001);
    // With no solution, the result is the limit of -2 and not an error.
    EXPECT_NEAR(TempFromSigma(35, 99, 0, 0), -2, 1e-9) << "too dense for any temperature";
}

TEST(Seawater, ANegativeSalinityGivesNoNumber) {
    EXPECT_TRUE(std::isnan(SigmaT(-1, 10)));
    // Comparisons with NaN are false, so a search could quietly end at a limit; the NaN has to
    // come through instead.
    EXPECT_TRUE(std::isnan(TempFromSigma(-1, 20, 0, 0)));
}

}  // namespace
}  // namespace zp
