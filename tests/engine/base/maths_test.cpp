/*
 * Runs the rounding, clamping and logarithm helpers through a table that checks the number
 * returned and then the error code left behind. A failing call still returns a usable substitute
 * and records its code in shared state, which TakeMathError hands over and sets back to MATH_OK,
 * so a row must take it before the next row runs.
 */
#include "engine/base/maths.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zp {
namespace {

// Gives functions of other parameter or result types the one signature the table can point to.
template <auto Function>
double AsReal(double x) {
    return Function(x);
}

TEST(Maths, GivesItsSubstituteAndItsCode) {
    const struct {
        double (*function)(double);
        double argument;
        double result;
        tMathError error = MATH_OK;
    } kCases[] = {
        {AsReal<RoundInt>, 2.5, 2},
        {AsReal<RoundInt>, 3.5, 4},
        {AsReal<RoundInt>, -40000, -32766, MATH_ERR_RANGE},
        {AsReal<RoundInt>, NAN, 0, MATH_ERR_RANGE},
        {AsReal<TruncInt>, -3.7, -3},
        {AsReal<TruncInt>, 32767, 32767},
        {AsReal<TruncInt>, 32767.5, 32766, MATH_ERR_RANGE},
        {AsReal<RoundLong>, -INFINITY, -1e9},
        {AsReal<ClampToSingle>, -1e40, -3e36F, MATH_ERR_RANGE},
        {MathLn, -5, -5, MATH_ERR_LN_DOMAIN},
        {MathLn, 1e-310, -690.7755279},
        {MathLn, 1e300, 690.7755279, MATH_ERR_RANGE},
        {MathExp, -1000, 1e-300, MATH_ERR_RANGE},
        {MathSqr, -2e150, 1e300, MATH_ERR_RANGE},
        {MathLog10, 10, 0.99999999999741408},
    };
    for (const auto& c : kCases) {
        EXPECT_DOUBLE_EQ(c.function(c.argument), c.result) << c.argument;
        EXPECT_EQ(TakeMathError(), c.error) << c.argument;
    }
}

TEST(Maths, KeepsTheFirstError) {
    MathLn(0);
    MathExp(1000);
    EXPECT_EQ(TakeMathError(), MATH_ERR_LN_DOMAIN);
    EXPECT_EQ(TakeMathError(), MATH_OK);
}

}  // namespace
}  // namespace zp
