#include "engine/numerics/special_functions.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/maths.h"

namespace zp {
namespace {

struct tOutcome {
    const char* call;
    double value;
    tMathError error;
};

#define OUTCOME(call) (TakeMathError(), tOutcome{#call, call, TakeMathError()})

TEST(SpecialFunctions, MatchPublishedTablesToThreeDecimals) {
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(TInv(0.05, 1)), 12.706},      {OUTCOME(TInv(0.05, 10)), 2.228},
        {OUTCOME(TInv(0.01, 30)), 2.750},      {OUTCOME(TInv(0.001, 120)), 3.373},
        {OUTCOME(TInv(0.05, 32000)), 1.960},   {OUTCOME(TDist(-2.228, 10)), 0.05},
        {OUTCOME(ChiInv(0.05, 1)), 3.841},     {OUTCOME(ChiInv(0.95, 10)), 3.940},
        {OUTCOME(ChiInv(0.01, 100)), 135.807}, {OUTCOME(ChiDist(18.307, 10)), 0.05},
        {OUTCOME(FInv(0.05, 1, 1)), 161.448},  {OUTCOME(FInv(0.05, 5, 10)), 3.326},
        {OUTCOME(FInv(0.01, 10, 20)), 3.368},  {OUTCOME(FDist(4.735, 10, 5)), 0.05},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_NEAR(outcome.value, expected, 0.0005) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

TEST(SpecialFunctions, MatchClosedFormsToNineDigitsEvenInTheFarTails) {
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(GammaLn(0.5)), 0.5723649429247004},
        {OUTCOME(GammaLn(100)), 359.1342053695754},
        {OUTCOME(GammaLn(1e-20)), 46.05170185988091},
        {OUTCOME(Erf(0.5)), 0.5204998778130465},
        {OUTCOME(Erf(-1e200)), -1},
        {OUTCOME(Erfc(-1)), 1.842700792949715},
        {OUTCOME(Erfc(6)), 2.1519736712498916e-17},
        {OUTCOME(GammaDist(1, 2)), 1 - 2 * std::exp(-1)},
        {OUTCOME(GammaDist(5, 2)), 1 - 6 * std::exp(-5)},
        {OUTCOME(GammaInv(0.5, 1)), std::log(2)},
        {OUTCOME(GammaInv(1, 3)), 1e300},
        {OUTCOME(BetaDist(0.25, 2, 3)), 67.0 / 256},
        {OUTCOME(BetaDist(1, 2, 3)), 1},
        {OUTCOME(BetaInv(11.0 / 16, 2, 3)), 0.5},
        {OUTCOME(BinomDist(0.5, 8, 10)), 56.0 / 1024},
        {OUTCOME(TDist(0, 10)), 1},
        {OUTCOME(TInv(1, 10)), 0},
        {OUTCOME(TInv(1e-10, 1)), 6366197723.675813},
        {OUTCOME(ChiDist(0, 4)), 1},
        {OUTCOME(ChiDist(200, 2)), std::exp(-100)},
        {OUTCOME(ChiInv(1e-20, 2)), -2 * std::log(1e-20)},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_NEAR(outcome.value, expected, 1e-9 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// Far tails and probabilities near 1, with quantiles from a 32-digit evaluation of the distributions and a
// bisection on the logarithm of the quantile. The Lanczos series of GammaLn limits every one to about 1e-11.
TEST(SpecialFunctions, FindQuantilesToTenDigitsOverTheWholeRangeOfDoubles) {
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(TInv(1e-50, 1)), 6.3661977236758134e+49},
        {OUTCOME(TInv(1e-45, 1)), 6.3661977236758135e+44},
        {OUTCOME(TInv(1e-150, 1)), 6.3661977236758134e+149},
        {OUTCOME(TInv(1e-300, 1)), 6.3661977236758133e+299},
        {OUTCOME(TInv(1e-300, 2)), 9.9999999999999999e+149},
        {OUTCOME(TInv(1e-300, 30)), 51351443961.533557},
        {OUTCOME(TInv(0.999999999999999, 5)), 1.3160999910589972e-15},
        {OUTCOME(BetaInv(1e-10, 0.1, 0.1)), 8.8692806555503265e-98},
        {OUTCOME(BetaInv(1e-300, 2, 3)), 4.0824829046386302e-151},
        {OUTCOME(BetaInv(0.999999999999, 0.5, 50)), 0.40003335952595183},
        {OUTCOME(GammaInv(1e-100, 1)), 1e-100},
        {OUTCOME(GammaInv(1e-300, 3)), 1.8171205928321397e-100},
        {OUTCOME(GammaInv(0.99999999999999, 0.01)), 24.435159930358588},
        {OUTCOME(ChiInv(1e-300, 1)), 1373.8726312223941},
        {OUTCOME(ChiInv(0.99999999999999, 10)), 0.008262201778685032},
        {OUTCOME(ChiInv(0.999999999, 1)), 1.5707962379445898e-18},
        {OUTCOME(FInv(1e-200, 3, 4)), 1.8257418583505537e+100},
        {OUTCOME(FInv(1e-100, 1, 1)), 4.0528473456935107e+199},
        {OUTCOME(FInv(1e-152, 1, 1)), 4.0528473456935103e+303},
        {OUTCOME(FInv(0.999999999999, 2, 7)), 9.9997787828052132e-13},
        {OUTCOME(Erf(1e-200)), 1.1283791670955126e-200},
        {OUTCOME(Erf(-3e-9)), -3.3851375012865377e-9},
        {OUTCOME(Erfc(1e-200)), 1},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_NEAR(outcome.value, expected, 1e-10 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// Each quantile lies below the smallest double, is found from a probability that lies there, or lies above
// the largest double.
TEST(SpecialFunctions, RefuseQuantilesThatDoublesCannotHold) {
    const struct {
        tOutcome outcome;
        tMathError expected;
    } cases[] = {
        {OUTCOME(GammaInv(1e-300, 0.5)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(BetaInv(1e-5, 0.001, 0.001)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(ChiInv(1e-320, 3)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(TInv(1e-320, 1)), MATH_ERR_RANGE},
        {OUTCOME(FInv(1e-300, 1, 1)), MATH_ERR_RANGE},
    };
    for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome.error, expected) << outcome.call;
}

TEST(SpecialFunctions, LeaveACodeOutsideTheirDomainAndWithoutConvergence) {
    const struct {
        tOutcome outcome;
        tMathError expected;
    } cases[] = {
        {OUTCOME(GammaLn(0)), MATH_ERR_GAMMALN_DOMAIN},
        {OUTCOME(BetaDist(0.5, 0, 1)), MATH_ERR_BETA_DOMAIN},
        {OUTCOME(BinomDist(0.5, 0, 10)), MATH_ERR_BETA_DOMAIN},
        {OUTCOME(TDist(0, 0)), MATH_ERR_BETA_DOMAIN},
        {OUTCOME(TInv(0.5, 0)), MATH_ERR_BETA_DOMAIN},
        {OUTCOME(BetaDist(0.5, 1e12, 1e12)), MATH_ERR_BETA_NO_CONVERGENCE},
        {OUTCOME(BetaInv(1.5, 1, 1)), MATH_ERR_BETAINV_DOMAIN},
        {OUTCOME(BetaInv(0.5, 1e-9, 1)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(TInv(0, 5)), MATH_ERR_TINV},
        {OUTCOME(FInv(0, 5, 5)), MATH_ERR_FINV},
        {OUTCOME(GammaDist(1e6, 1e6)), MATH_ERR_GAMMA_NO_CONVERGENCE},
        {OUTCOME(ChiDist(-1, 2)), MATH_ERR_GAMMA_DOMAIN},
        {OUTCOME(GammaInv(0.5, 0)), MATH_ERR_GAMMAINV_DOMAIN},
        {OUTCOME(ChiInv(-1e-20, 2)), MATH_ERR_GAMMAINV_DOMAIN},
    };
    for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome.error, expected) << outcome.call;
}

}  // namespace
}  // namespace zp
