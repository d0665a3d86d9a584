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
