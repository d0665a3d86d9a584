/*
 * Checks the gamma, beta, error, binomial, t, chi-square and F functions and their inverses
 * against fixed reference values, and checks the error code that a call leaves behind. Most tests
 * build a table of outcomes: the calls run while the table is initialised, with value and code
 * stored side by side, and the loop below only compares them. Other tests call the functions
 * inside the loop, where TakeMathError() must run before the call to drop an older code and after
 * it to read the new one. Tolerances are mostly relative, since the expected values run from about
 * 1e-302 to 1e303. The last tests use no stored quantiles and instead feed an inverse's result
 * back into its distribution.
 */
#include "engine/numerics/special_functions.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/maths.h"

namespace zp {
namespace {

// One finished call: its source text for failure messages, its result, and the error code taken
// straight after it. The text comes from a string literal, so the pointer stays valid for the
// whole run.
struct tOutcome {
    const char* call;
    double value;
    tMathError error;
};

// The comma operator first drops any code left by an earlier call. Braced initialisers are
// evaluated left to right, so the call runs before the second TakeMathError() reads its code;
// ordinary function arguments would not guarantee that order. The outer parentheses keep the comma
// operator from being read as a separator inside a table row. The argument is evaluated once and
// also turned into text.
#define OUTCOME(call) (TakeMathError(), tOutcome{#call, call, TakeMathError()})

// The rows also fix the conventions. TInv and TDist cover both tails and ignore the sign of t, so
// TDist(-2.228, 10) gives 0.05 and TInv(0.05, 10) gives 2.228. ChiInv, ChiDist, FInv and FDist
// work with the upper tail: 3.841 is exceeded with probability 0.05 at one degree of freedom.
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
        // The tolerance is absolute, half a unit in the third decimal, because the expected values
        // are themselves rounded to three decimals.
        EXPECT_NEAR(outcome.value, expected, 0.0005) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// The closed forms can be checked by hand. BinomDist(0.5, 8, 10) is the chance of at least 8
// successes in 10 tries: (45 + 10 + 1) / 1024. With two degrees of freedom the upper chi-square
// tail is exp(-x / 2), so ChiDist(200, 2) is exp(-100) and ChiInv(p, 2) is -2 ln p. GammaDist and
// GammaInv work with the lower tail instead, as GammaDist(1, 2) = 1 - 2/e shows. GammaInv at
// probability 1, where no finite quantile exists, must return 1e300 with MATH_OK.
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
        // Scaling by the expected value keeps tiny results under test: Erfc(6) is about 2e-17,
        // which an absolute 1e-9 would accept even if the function returned 0. Where the expected
        // value is 0, as for TInv(1, 10), the tolerance is 0 too and the result must be exact.
        EXPECT_NEAR(outcome.value, expected, 1e-9 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// Far tails and probabilities near 1, with quantiles from a 32-digit evaluation of the distributions and a
// bisection on the logarithm of the quantile.
TEST(SpecialFunctions, FindQuantilesToTenDigitsOverTheWholeRangeOfDoubles) {
    // Several rows follow from simple limits. With one degree of freedom the t quantile for small
    // p is 2 / (pi p), so p = 1e-50 gives 6.366e49. F with 1 and 1 degrees of freedom is the
    // square of that t, so p = 1e-100 gives (6.366e99)^2 = 4.05e199. For small p, GammaInv(p, 3)
    // is the cube root of 6p, which gives 1.817e-100 at 1e-300.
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
        // Ten significant digits at any magnitude; the code must also be MATH_OK, so a correct
        // value with an error still fails.
        EXPECT_NEAR(outcome.value, expected, 1e-10 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// Each quantile lies below the smallest double or above the largest.
TEST(SpecialFunctions, RefuseQuantilesThatDoublesCannotHold) {
    // The two directions have different codes. A quantile too small for a double gives
    // MATH_ERR_INVERSE_NO_CONVERGENCE: GammaInv(1e-300, 0.5) would be near (1e-300)^2 = 1e-600.
    // One too large gives MATH_ERR_RANGE: TInv(1e-320, 1) would be about 6.4e319, and FInv(1e-300,
    // 1, 1) about 4e599.
    const struct {
        tOutcome outcome;
        tMathError expected;
    } cases[] = {
        {OUTCOME(GammaInv(1e-300, 0.5)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(BetaInv(1e-5, 0.001, 0.001)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(GammaInv(2e-320, 0.75)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(GammaInv(1e-5, 0.001)), MATH_ERR_INVERSE_NO_CONVERGENCE},
        {OUTCOME(TInv(1e-320, 1)), MATH_ERR_RANGE},
        {OUTCOME(FInv(1e-300, 1, 1)), MATH_ERR_RANGE},
    };
    // Only the code is compared; these rows promise nothing about the value returned along with an
    // error.
    for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome.error, expected) << outcome.call;
}

// A wrapper may report the code of a more general function: TDist and TInv with 0 degrees of
// freedom and BinomDist with 0 successes give the beta domain code, ChiDist(-1, 2) the gamma one.
// TInv and FInv have codes of their own for a probability of 0. BetaInv(0.5, 1e-9, 1) has valid
// arguments, but its quantile 0.5^(1e9) is far below the doubles, so it ends without convergence.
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
        {OUTCOME(ChiDist(-1, 2)), MATH_ERR_GAMMA_DOMAIN},
        {OUTCOME(GammaInv(0.5, 0)), MATH_ERR_GAMMAINV_DOMAIN},
        {OUTCOME(ChiInv(-1e-20, 2)), MATH_ERR_GAMMAINV_DOMAIN},
    };
    for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome.error, expected) << outcome.call;
}

// A reference value of 0 lies below the doubles, where the result must be 0 or a subnormal.
void ExpectRelative(double value, double expected, double tolerance, const std::string& what) {
    // A tolerance scaled by 0 would accept nothing but an exact 0 and reject a subnormal. min() is
    // the smallest positive normal double, about 2.2e-308, not the most negative one.
    if (expected == 0) {
        EXPECT_LT(value, std::numeric_limits<double>::min()) << what;
        return;
    }
    EXPECT_NEAR(value, expected, tolerance * std::abs(expected)) << what;
}

// Writes a call as text for tests whose arguments come from a loop, where no source text exists to
// quote: Call("GammaDist", {0.5, 2}) gives "GammaDist(0.5, 2)".
std::string Call(const char* name, std::initializer_list<double> arguments) {
    std::ostringstream text;
    // 17 significant digits identify a double uniquely, so a failing call can be repeated from its
    // message with the same arguments.
    text.precision(17);
    text << name << '(';
    for (const char* separator = ""; const double argument : arguments) {
        text << separator << argument;
        separator = ", ";
    }
    return text.str() + ')';
}

// ln Γ at 50 digits, with the small values near 1 and 2 that a difference of large logarithms would lose.
TEST(SpecialFunctions, GammaLnKeepsItsDigitsEverywhere) {
    // Near 1 the result is about -0.5772 (x - 1), so 1.0001 gives -5.77e-5. An absolute error of
    // 1e-16, harmless elsewhere, would already cost about four digits of that. At the other end ln
    // Γ(x) is close to x (ln x - 1), which is 6.898e302 for 1e300 and still fits a double.
    const struct {
        double x;
        double expected;
    } cases[] = {
        {1.0001, -5.7713342220471268e-5},
        {0.9999, 5.7729791561193863e-5},
        {1.5, -1.2078223763524522e-1},
        {2.0001, 4.2281658112919946e-5},
        {2.5, 2.8468287047291916e-1},
        {0.1, 2.2527126517342059},
        {1e-300, 6.9077552789821371e+2},
        {3.7, 1.4280723266653881},
        {9.99, 1.2779315214350193e+1},
        {10.01, 1.2824350262448247e+1},
        {123.456, 4.6960554712992948e+2},
        {1e5, 1.0512877089736569e+6},
        {1e300, 6.8977552789821374e+302},
        {1, 0},
        {2, 0},
    };
    for (const auto& c : cases) {
        TakeMathError();
        // The floor of 1e-300 matters for x = 1 and x = 2, where the expected value is 0. It
        // leaves a tolerance of 1e-313, so in practice the result there must be 0.
        EXPECT_NEAR(GammaLn(c.x), c.expected, 1e-13 * std::max(std::abs(c.expected), 1e-300)) << c.x;
        EXPECT_EQ(TakeMathError(), MATH_OK) << c.x;
    }
}

// Both tails of P(a, x), at 50 digits, for shapes from 1e-3 to 1e300: near the mean, a few and a dozen
// standard deviations away, and in the far tails. The upper tail is checked through chidist where 2a is a
// count of degrees of freedom.
TEST(SpecialFunctions, GammaTailsHoldForEveryShape) {
    // The standard deviation is the square root of a: for a = 1000000 it is 1000, so x = 1003000,
    // 1012000 and 1033000 lie 3, 12 and 33 deviations above the mean. Both tails are stored
    // because one cannot be recovered from the other once it is small: at x = 80, a = 7.5 the
    // lower tail rounds to 1 while the upper one is 2.46e-26.
    const struct {
        double x;
        double a;
        double lower;
        // Compared only in rows where 2a is a whole number up to 32767.
        double upper;
    } cases[] = {
        {1e-05, 0.001, 9.8912304469578267e-1, 1.0876955304217331e-2},
        {0.001, 0.001, 9.9368764670886029e-1, 6.3123532911397099e-3},
        {1.001, 0.001, 9.9978075936635878e-1, 2.1924063364121665e-4},
        {5.01, 0.001, 9.9999886244335569e-1, 1.1375566443139221e-6},
        {1e-05, 0.5, 3.5682363381804504e-3, 9.9643176366181955e-1},
        {0.5, 0.5, 6.826894921370859e-1, 3.173105078629141e-1},
        {1.5, 0.5, 9.167354833364496e-1, 8.3264516663550402e-2},
        {10, 0.5, 9.9999225578356896e-1, 7.7442164310440836e-6},
        {1e-05, 7.5, 2.2532121889547772e-42, 1.0},
        {7.5, 7.5, 5.4858278877427476e-1, 4.5141721122572524e-1},
        {8.5, 7.5, 6.8113559454768527e-1, 3.1886440545231473e-1},
        {80, 7.5, 1.0, 2.458604915313754e-26},
        {1e-05, 19.5, 5.8492516715255223e-116, 1.0},
        {19.5, 19.5, 5.3012180222879358e-1, 4.6987819777120642e-1},
        {20.5, 19.5, 6.1713181087945876e-1, 3.8286818912054124e-1},
        {200, 19.5, 1.0, 2.0380274694189574e-61},
        {20, 20, 5.2974273316076001e-1, 4.7025726683923999e-1},
        {21, 20, 6.1573722773565784e-1, 3.8426277226434216e-1},
        {33.41640786499874, 20, 9.9507670257115094e-1, 4.9232974288490608e-3},
        {6.583592135001261, 20, 1.9209781883082809e-5, 9.9998079021811692e-1},
        {5.8, 20, 3.171299407594144e-6, 9.9999682870059241e-1},
        {48, 20, 9.9999833118686182e-1, 1.6688131381839482e-6},
        {150, 150, 5.1085822974935968e-1, 4.8914177025064032e-1},
        {151, 150, 5.4326976344368769e-1, 4.5673023655631231e-1},
        {186.74234614174767, 150, 9.9753615043773858e-1, 2.4638495622614223e-3},
        {113.25765385825233, 150, 5.5810521732843549e-4, 9.9944189478267156e-1},
        {43.5, 150, 1.869785852437856e-36, 1.0},
        {360, 150, 1.0, 1.559009331262694e-36},
        {4000, 4000, 5.0210261335367938e-1, 4.9789738664632062e-1},
        {4001, 4000, 5.0840926218697784e-1, 4.9159073781302216e-1},
        {4189.736659610103, 4000, 9.9845723768776908e-1, 1.54276231223092e-3},
        {3810.263340389897, 4000, 1.1692174828167044e-3, 9.988307825171833e-1},
        {4758.946638440411, 4000, 1.0, 5.1908266283074012e-30},
        {3241.053361559589, 4000, 4.2698255747320098e-38, 1.0},
        {6087.10325571113, 4000, 1.0, 1.166983305373928e-179},
        {1912.8967442888697, 4000, 0, 1.0},
        {5000, 5000, 5.0188063403381736e-1, 4.9811936596618264e-1},
        {5001, 5000, 5.0752168372609821e-1, 4.9247831627390179e-1},
        {5212.132034355965, 5000, 9.9847815762855731e-1, 1.5218423714426865e-3},
        {4787.867965644035, 5000, 1.1877012942040679e-3, 9.9881229870579593e-1},
        {5848.528137423857, 5000, 1.0, 2.4550911548892134e-30},
        {4151.471862576143, 5000, 1.5517268893805779e-37, 1.0},
        {7333.452377915607, 5000, 1.0, 2.3370768232056159e-184},
        {2666.547622084393, 5000, 0, 1.0},
        {100000, 100000, 5.0042052211036518e-1, 4.9957947788963482e-1},
        {100001, 100000, 5.0168207890970723e-1, 4.9831792109029277e-1},
        {100948.68329805051, 100000, 9.9861248631916698e-1, 1.387513680833018e-3},
        {99051.31670194949, 100000, 1.3127698795992456e-3, 9.9868723012040075e-1},
        {103794.73319220205, 100000, 1.0, 1.0438858902086492e-32},
        {96205.26680779795, 100000, 2.7251918659785382e-34, 1.0},
        {110435.51627855565, 100000, 1.0, 7.4370759911827564e-224},
        {89564.48372144435, 100000, 5.6475236998907468e-257, 1.0},
        {1000000, 1000000, 5.0013298076087259e-1, 4.9986701923912741e-1},
        {1000001, 1000000, 5.0053192274206756e-1, 4.9946807725793244e-1},
        {1003000, 1000000, 9.9863825935378241e-1, 1.3617406462175915e-3},
        {997000, 1000000, 1.3381041673135997e-3, 9.986618958326864e-1},
        {1012000, 1000000, 1.0, 3.1437587649679098e-33},
        {988000, 1000000, 9.9350304558367567e-34, 1.0},
        {1033000, 1000000, 1.0, 4.8484386144713618e-234},
        {967000, 1000000, 1.8793043627317695e-244, 1.0},
        {10000000000.0, 10000000000.0, 5.0000132980760134e-1, 4.9999867019239866e-1},
        {10000300000.0, 10000000000.0, 9.9864998378330809e-1, 1.3500162166919065e-3},
        {9999500000.0, 10000000000.0, 2.8653265451088906e-7, 9.9999971346734549e-1},
        // The uniform expansion's remainder is below 1e-49 of the tail for these shapes.
        {1e+100, 1e+100, 0.5, 0.5},
        {1e300, 1e300, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        TakeMathError();
        ExpectRelative(GammaDist(c.x, c.a), c.lower, 1e-12, Call("GammaDist", {c.x, c.a}));
        // Taken before ChiDist runs, so that a code is blamed on the call that set it.
        EXPECT_EQ(TakeMathError(), MATH_OK) << Call("GammaDist", {c.x, c.a});
        const double df = 2 * c.a;
        // Shape 7.5 gives 15 and goes on; 0.001 gives 0.002 and 100000 gives 200000, and both stop
        // here. The bound must come before the cast below, because converting a value such as
        // 2e300 to int is undefined.
        if (df != std::floor(df) || df > 32767) continue;
        // A chi-square variable with 2a degrees of freedom is twice a gamma variable of shape a,
        // so its upper tail at 2x is the upper gamma tail at x. Doubling is exact in binary, so
        // the argument adds no rounding error.
        ExpectRelative(ChiDist(2 * c.x, static_cast<int>(df)), c.upper, 1e-12,
                       Call("ChiDist", {2 * c.x, df}));
        EXPECT_EQ(TakeMathError(), MATH_OK) << Call("ChiDist", {2 * c.x, df});
    }
}

// I_x(a, b) and its complement at 50 digits for shapes from 1e-3 to 1e6, on both sides of the mean and in the
// tails.
TEST(SpecialFunctions, BetaTailsHoldFromTinyToHugeShapes) {
    // Tiny shapes spread the probability over many orders of magnitude: with a = 0.001 the lower
    // tail grows like x^0.001, so x = 1e-100 already has about 0.795 of it below.
    const struct {
        double x;
        double a;
        double b;
        double lower;
        // Compared only in rows with x of at least 0.5.
        double upper;
    } cases[] = {
        {0.5, 1000000, 1000000, 5.0e-1, 5.0e-1},
        {0.4995, 1000000, 1000000, 7.8649577580901631e-2, 9.2135042241909837e-1},
        {0.501, 1000000, 1000000, 9.976611505930685e-1, 2.3388494069315048e-3},
        {0.2, 100000, 400000, 5.0028209488346199e-1, 4.9971790511653801e-1},
        {0.2019, 100000, 400000, 9.9959817841938033e-1, 4.018215806196673e-4},
        {0.1985, 100000, 400000, 3.954392734507969e-3, 9.9604560726549203e-1},
        {5e-06, 5, 1000000, 5.5951066295181373e-1, 4.4048933704818627e-1},
        {1e-05, 5, 1000000, 9.707486360675424e-1, 2.9251363932457597e-2},
        {0.3, 0.01, 1000000, 1.0, 0},
        {0.9995, 1000000, 500, 4.8959783753711534e-1, 5.1040216246288466e-1},
        {0.9997, 1000000, 500, 1.0, 4.1264231111537118e-26},
        {0.999, 10000, 3, 2.7557999713298326e-3, 9.9724420002867017e-1},
        {0.5, 30000, 20000, 0, 1.0},
        {0.6003, 30000, 20000, 5.5422089638180351e-1, 4.4577910361819649e-1},
        {0.3, 0.001, 0.001, 4.9957696213967647e-1, 5.0042303786032353e-1},
        {0.999, 0.001, 5, 1.0, 2.0058394860000949e-19},
        {1e-100, 0.001, 2, 7.9512256295900578e-1, 2.0487743704099422e-1},
        {0.5, 2, 0.001, 1.9325346305225182e-4, 9.9980674653694775e-1},
    };
    for (const auto& c : cases) {
        TakeMathError();
        ExpectRelative(BetaDist(c.x, c.a, c.b), c.lower, 1e-11, Call("BetaDist", {c.x, c.a, c.b}));
        // 1 - x is exact from 1/2 on, which gives the upper tail through the mirrored distribution.
        if (c.x >= 0.5)
            ExpectRelative(BetaDist(1 - c.x, c.b, c.a), c.upper, 1e-11,
                           Call("BetaDist", {1 - c.x, c.b, c.a}));
        // Taken once for the direct and the mirrored call together, so the message names the
        // direct call even when the mirrored one set the code.
        EXPECT_EQ(TakeMathError(), MATH_OK) << Call("BetaDist", {c.x, c.a, c.b});
    }
}

// I_1/2(a, a) is 1/2 exactly. For shapes where the continued fraction runs too long to keep ten digits, the
// result says so.
TEST(SpecialFunctions, BetaDistOfEqualHugeShapesIsRightOrSaysWhy) {
    // Counts the shapes answered with a value, so that the test cannot pass by refusing them all.
    int right = 0;
    for (double shape = 1e6; shape <= 1e13; shape *= 1.7) {
        TakeMathError();
        const double value = BetaDist(0.5, shape, shape);
        const tMathError error = TakeMathError();
        // The value is judged only when no error is reported, and the one error accepted is the
        // missing convergence of the beta function.
        if (error == MATH_OK) {
            EXPECT_NEAR(value, 0.5, 0.5e-10) << shape;
            ++right;
        } else {
            EXPECT_EQ(error, MATH_ERR_BETA_NO_CONVERGENCE) << shape;
        }
    }
    // The loop tries 31 shapes, from 1e6 to about 8.2e12. At least 15 must give the right value.
    EXPECT_GE(right, 15);
}

// Quantiles of 50-digit distributions for large and tiny shapes, found by a root search on their logarithm.
TEST(SpecialFunctions, FindQuantilesToTenDigitsForLargeAndTinyShapes) {
    // For large shapes the gamma median lies near a - 1/3, as in 3999.6667 for 4000, and
    // ChiInv(0.5, 8000) is twice that. For tiny shapes the quantile behaves like p^(1/a):
    // GammaInv(0.5, 0.001) is 0.5^1000 = 9.33e-302 times a factor of about 0.56, close to the
    // bottom of the normal doubles.
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(GammaInv(0.5, 4000)), 3.999666671605389e+3},
        {OUTCOME(GammaInv(0.5, 5000)), 4.9996666706175724e+3},
        {OUTCOME(GammaInv(1e-30, 4000)), 3.3177830717719971e+3},
        {OUTCOME(GammaInv(0.999999, 5000)), 5.3433449149330193e+3},
        {OUTCOME(GammaInv(0.5, 100000)), 9.9999666666864198e+4},
        {OUTCOME(GammaInv(1e-200, 100000)), 9.074951174546635e+4},
        {OUTCOME(GammaInv(0.5, 1000000)), 9.9999966666668642e+5},
        {OUTCOME(GammaInv(1e-300, 1000000)), 9.634086539398657e+5},
        {OUTCOME(GammaInv(0.999999999999999, 1000000)), 1.0079621456870557e+6},
        {OUTCOME(GammaInv(0.75, 25)), 2.8166802461066191e+1},
        {OUTCOME(GammaInv(1e-300, 2)), 1.4142135623730951e-150},
        {OUTCOME(ChiInv(0.5, 8000)), 7.999333343210778e+3},
        {OUTCOME(ChiInv(0.5, 10000)), 9.9993333412351448e+3},
        {OUTCOME(ChiInv(1e-20, 10000)), 1.1366982297265541e+4},
        {OUTCOME(ChiInv(0.999999, 32767)), 3.1564506211935507e+4},
        {OUTCOME(ChiInv(0.5, 32767)), 3.2766333335744726e+4},
        {OUTCOME(BetaInv(0.5, 1000000, 1000000)), 5.0e-1},
        {OUTCOME(BetaInv(1e-20, 1000000, 1000000)), 4.96725302964574e-1},
        {OUTCOME(BetaInv(0.999, 100000, 300000)), 2.5211928891056715e-1},
        {OUTCOME(BetaInv(1e-100, 5, 1000000)), 2.6051658743682083e-26},
        {OUTCOME(BetaInv(0.5, 0.01, 1000000)), 4.4655372293510976e-37},
        {OUTCOME(GammaInv(0.5, 0.001)), 5.2442064082779784e-302},
        {OUTCOME(BetaInv(0.5, 0.001, 0.001)), 0.5},
        {OUTCOME(BetaInv(0.7, 0.001, 0.5)), 5.0047992532877712e-155},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_NEAR(outcome.value, expected, 1e-11 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// A probability below the normal doubles is exact as it stands; where its quantile is a double, that quantile
// is the result.
TEST(SpecialFunctions, SubnormalProbabilitiesGiveTheirQuantiles) {
    // The references belong to the stored double, not to the decimal literal. 5e-324 is held as
    // 4.94e-324, and for shape 2 the quantile is sqrt(2p), which gives 3.143e-162; the literal
    // itself would give 3.162e-162.
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(GammaInv(1e-310, 2)), 1.4142135623730929e-155},
        {OUTCOME(GammaInv(5e-324, 2)), 3.1434555694052574e-162},
        {OUTCOME(GammaInv(1e-315, 1e6)), 9.6251135097896786e+5},
        {OUTCOME(ChiInv(1e-320, 3)), 1.4805043867121372e+3},
        {OUTCOME(ChiInv(4e-320, 32767)), 4.3551504690554469e+4},
        {OUTCOME(BetaInv(1e-310, 2, 3)), 4.0824829046386239e-156},
        {OUTCOME(BetaInv(1e-318, 500, 2e5)), 2.3516507094479724e-4},
        {OUTCOME(TInv(1e-315, 40)), 450282320.85873246},
        {OUTCOME(FInv(1e-312, 10, 20)), 6.3251874914448929e+31},
    };
    for (const auto& [outcome, expected] : cases) {
        EXPECT_NEAR(outcome.value, expected, 1e-11 * std::abs(expected)) << outcome.call;
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// When the distance of the quantile from 1 lies below the smallest double, the quantile is 1. Random points
// with small second shapes meet this often; each result must be the double next to its quantile: 1 when the
// upper tail at the largest double below 1 still exceeds the wanted one.
TEST(SpecialFunctions, AQuantileWhoseDistanceFromOneUnderflowsIsOne) {
    TakeMathError();
    // The upper tail is 1e-4 and behaves like (1 - x)^0.01, so 1 - x is around (1e-4)^100 =
    // 1e-400. Unlike a quantile that underflows towards 0, this one rounds to a correct double, so
    // the code is MATH_OK.
    EXPECT_EQ(BetaInv(0.9999, 2, 0.01), 1);
    EXPECT_EQ(TakeMathError(), MATH_OK);

    // The fixed seed repeats the same points from run to run with a given standard library. The
    // distribution's algorithm is left to the library, so another one may draw different points.
    std::mt19937 random(21);
    std::uniform_real_distribution<double> unit(0, 1);
    int ones = 0;
    for (int i = 0; i < 1000; ++i) {
        // Draws a log-uniformly from 0.1 to 10, b from 0.001 to 0.03 and p from 0.5 to 0.9999.
        // Thus a always exceeds b.
        const double a = std::pow(10, -1 + 2 * unit(random));
        const double b = 0.001 + 0.029 * unit(random);
        const double p = 0.5 + 0.4999 * unit(random);
        const std::string call = Call("BetaInv", {p, a, b});
        TakeMathError();
        const double x = BetaInv(p, a, b);
        ASSERT_EQ(TakeMathError(), MATH_OK) << call;
        // With a above b the median is at least 1/2, and p is at least 0.5, so the quantile cannot
        // be lower. The check on the upper tail depends on this, because 1 - y is exact only for y
        // from 1/2 on.
        ASSERT_GE(x, 0.5) << call;
        // The upper tail at y, from the mirrored distribution; 1 - y is exact here.
        const auto upper = [&](double y) { return BetaDist(1 - y, b, a); };
        const double below = std::nextafter(x, 0.0);
        // The upper tail falls as y grows and equals 1 - p at the quantile. If the neighbour below
        // x still has at least that much, the quantile is not below that neighbour. For x = 1 this
        // is the whole proof, as no smaller double comes closer. The factor 1 + 1e-12 absorbs
        // rounding in BetaDist.
        EXPECT_GE(upper(below) * (1 + 1e-12), 1 - p) << call;
        if (x == 1) {
            ++ones;
        } else {
            // Close to 1 a single step between doubles can change the tail far more than 1e-10.
            // Going from 1 - x = 2^-53 to 2^-52 multiplies it by about 2^b, some 2 percent for b =
            // 0.03, so the change over one step is added to the tolerance.
            EXPECT_NEAR(upper(x), 1 - p, 1e-10 * (1 - p) + (upper(below) - upper(x))) << call;
        }
    }
    // Makes sure that the case under test really occurs, in more than 100 of the 1000 points.
    EXPECT_GT(ones, 100);
}

// tdist near 0 keeps the digits of 1 - tdist; t beyond the root of the largest double still has a tail; and
// the tails of F do the same. Values from the 50-digit incomplete beta function.
TEST(SpecialFunctions, TAndFTailsKeepTheirDigitsAtTheEdges) {
    // Squaring t = 6e307 would overflow, yet for one degree of freedom the tail is 2 / (pi t) =
    // 1.06e-308. With two degrees it is about 1 / t^2, so t = 1e150 gives 1e-300. With three it
    // falls like t^-3, which at 2.5e152 is near 1e-457 and so listed as 0.
    const struct {
        tOutcome outcome;
        double expected;
    } cases[] = {
        {OUTCOME(TDist(5.984e-07, 4426)), 9.9999952257284677e-1},
        {OUTCOME(TDist(1e154, 1)), 6.3661977236758132e-155},
        {OUTCOME(TDist(6e307, 1)), 1.061032953945969e-308},
        {OUTCOME(TDist(1e-300, 5)), 1.0},
        {OUTCOME(TDist(3e-09, 32767)), 9.9999999760636458e-1},
        {OUTCOME(TDist(1e150, 2)), 1.0e-300},
        {OUTCOME(TDist(2.5e152, 3)), 0},
        {OUTCOME(TDist(1e15, 20)), 1.8042578125e-288},
        {OUTCOME(FDist(4.86e-10, 1, 1554)), 9.999824131390894e-1},
        {OUTCOME(FDist(1e-12, 3, 30000)), 1.0},
        {OUTCOME(FDist(1e305, 2, 3)), 0},
        {OUTCOME(FDist(1e300, 32767, 1)), 7.9787847326420673e-151},
        {OUTCOME(FDist(1e-300, 4, 7)), 1.0},
    };
    for (const auto& [outcome, expected] : cases) {
        // ExpectRelative is needed here for the rows whose expected value is 0.
        ExpectRelative(outcome.value, expected, 1e-12, outcome.call);
        EXPECT_EQ(outcome.error, MATH_OK) << outcome.call;
    }
}

// Wherever a quantile of t or F is a double, its tail is the probability it came from.
TEST(SpecialFunctions, TDistAndFDistInvertTheirQuantiles) {
    std::vector<double> probabilities;
    // Powers 1e-1, 1e-4 and so on down to 1e-307, still a normal double, so a relative tolerance
    // keeps its meaning.
    for (int k = 1; k <= 307; k += 3) probabilities.push_back(std::pow(10.0, -k));
    // From 0.9 to 1 - 1e-15. The rounding of the difference does no harm, as the same double goes
    // into the inverse and serves as the expected tail.
    for (int k = 1; k <= 15; ++k) probabilities.push_back(1 - std::pow(10.0, -k));
    probabilities.push_back(0.5);
    for (const int df : {1, 2, 3, 10, 100, 4426, 32767}) {
        for (const double p : probabilities) {
            TakeMathError();
            const double t = TInv(p, df);
            // Any error code skips the point, since without a quantile there is nothing to invert.
            if (TakeMathError() != MATH_OK) continue;
            // The tolerance follows p, so a tail of 1e-307 must come back to ten digits as well.
            // In the message df is cast because the braces of an initializer_list of double do not
            // accept an int variable.
            EXPECT_NEAR(TDist(t, df), p, 1e-10 * p)
                << Call("TDist", {t, static_cast<double>(df)}) << " for " << p;
            EXPECT_EQ(TakeMathError(), MATH_OK) << Call("TDist", {t, static_cast<double>(df)});
        }
    }
    // The first element names std::pair, which fixes the type for the bare braces after it.
    for (const auto& [df1, df2] : {std::pair{1, 1}, {1, 1554}, {3, 4}, {30, 2}, {32767, 5}, {7, 32767}}) {
        for (const double p : probabilities) {
            TakeMathError();
            const double f = FInv(p, df1, df2);
            // Skipping matters most for 1 and 1 degrees of freedom, where the quantile is (2 / (pi
            // p))^2: p = 1e-154 gives 4.05e307 and is checked, while 1e-157 would give about
            // 4e313, above the largest double.
            if (TakeMathError() != MATH_OK) continue;
            EXPECT_NEAR(FDist(f, df1, df2), p, 1e-10 * p)
                << Call("FDist", {f, double(df1), double(df2)}) << " for " << p;
            EXPECT_EQ(TakeMathError(), MATH_OK) << Call("FDist", {f, double(df1), double(df2)});
        }
    }
}

}  // namespace
}  // namespace zp
