/*
 * Checks the linear solver, its verdict on singular matrices and the eigenvalue routine against
 * exact or closed-form answers. SolveLinear works in place: the solution replaces the right-hand
 * side and the inverse replaces the matrix, so a matrix has to be built or copied afresh for each
 * call. The test matrices come from a function of row and column, or from a list that is read row
 * by row.
 */
#include "engine/numerics/matrix.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace zp {
namespace {

template <class Element>
tMatrix MatrixOf(int order, Element element) {
    tMatrix matrix(order);
    for (int i = 0; i < order; ++i) {
        for (int j = 0; j < order; ++j) matrix(i, j) = element(i, j);
    }
    return matrix;
}

tMatrix Listed(int order, const std::vector<double>& rows) {
    return MatrixOf(order, [&](int i, int j) { return rows[i * order + j]; });
}

TEST(SolveLinear, PivotsAndLeavesTheInverse) {
    // The zero in the first place cannot serve as a pivot, so the solver has to exchange rows. The
    // right-hand side belongs to the solution 1, 2, 3: its first row gives 0 + 2 + 6 = 8.
    tMatrix matrix = Listed(3, {0, 1, 2, 1, 0, 3, 4, -3, 8});
    std::vector<double> values{8, 10, 22};
    ASSERT_EQ(SolveLinear(matrix, values), tSolveCode::Solved);
    const tMatrix inverse = Listed(3, {-4.5, 7, -1.5, -2, 4, -1, 1.5, -2, 0.5});
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(values[i], i + 1);
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(matrix(i, j), inverse(i, j));
    }
}

TEST(SolveLinear, TellsSingularFromMerelyAwkward) {
    // In tenths, the rows of "1 to 9" are rounded, so elimination may leave a tiny remainder
    // instead of zero, and the matrix must still count as singular. The mixed units look hopeless,
    // yet the determinant is 1 - 6 = -5. The Hilbert matrix is nearly singular but solvable, and
    // shows that order 10 is still accepted.
    const struct {
        const char* name;
        tMatrix matrix;
        tSolveCode code;
    } cases[] = {
        {"zero column", Listed(2, {0, 1, 0, 2}), tSolveCode::Singular},
        {"1 to 9", Listed(3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), tSolveCode::Singular},
        {"tenths", Listed(3, {.1, .2, .3, .4, .5, .6, .7, .8, .9}), tSolveCode::Singular},
        {"mixed units", Listed(2, {1e-20, 2, 3, 1e20}), tSolveCode::Solved},
        {"Hilbert", MatrixOf(10, [](int i, int j) { return 1.0 / (i + j + 1); }), tSolveCode::Solved},
        {"order 11", tMatrix::Identity(11), tSolveCode::OrderTooHigh},
    };
    // Each case is copied, because the solver overwrites the matrix and the table is const.
    for (auto [name, matrix, code] : cases) {
        std::vector<double> zeros(matrix.Order());
        EXPECT_EQ(SolveLinear(matrix, zeros), code) << name;
    }
}

// Whether a matrix is singular does not depend on the unit that its elements are given in.
TEST(SolveLinear, JudgesSingularityInAnyUnit) {
    for (const double unit : {1.0, 1e-60, 1e-200, 1e-300, 1e150}) {
        const auto scaled = [unit](int order, const std::vector<double>& rows) {
            return MatrixOf(order, [&](int i, int j) { return unit * rows[i * order + j]; });
        };
        std::vector<double> values{unit, 3 * unit};
        // Only one equation is in the small or large unit, so a pivot of 1e-300 beside a 1 must
        // not pass for zero.
        tMatrix diagonal = Listed(2, {unit, 0, 0, 1});
        ASSERT_EQ(SolveLinear(diagonal, values), tSolveCode::Solved) << unit;
        EXPECT_DOUBLE_EQ(diagonal(0, 0), 1 / unit);
        EXPECT_EQ(diagonal(1, 1), 1);
        EXPECT_DOUBLE_EQ(values[0], 1);

        // The determinant is 5 times the unit squared, which underflows to zero at 1e-200 although
        // the matrix is regular. The inverse is {3, -1, -1, 2} / 5 per unit.
        tMatrix full = scaled(2, {2, 1, 1, 3});
        // The vector still holds the previous solution, and only the inverse is checked here.
        ASSERT_EQ(SolveLinear(full, values), tSolveCode::Solved) << unit;
        EXPECT_DOUBLE_EQ(full(0, 0) * unit, 0.6);
        EXPECT_DOUBLE_EQ(full(0, 1) * unit, -0.2);

        for (tMatrix singular : {scaled(2, {1, 2, 2, 4}), scaled(3, {1, 2, 3, 4, 5, 6, 7, 8, 9})}) {
            std::vector<double> zeros(singular.Order());
            EXPECT_EQ(SolveLinear(singular, zeros), tSolveCode::Singular) << unit;
        }
    }
}

// The second-difference matrix has sine waves for eigenvectors. Its lower triangle is spoilt on purpose.
TEST(JacobiEigen, MatchesTheClosedFormInAnyUnit) {
    constexpr int kOrder = 12;
    for (const double unit : {1.0, 1e-60, 1e200}) {
        const auto pairs = JacobiEigen(MatrixOf(kOrder, [=](int i, int j) {
            // The 99 below the diagonal would spoil the result if the routine read anything but
            // the upper triangle.
            return unit * (j < i ? 99 : j == i ? 2 : j == i + 1 ? -1 : 0);
        }));
        for (int k = 0; k < kOrder; ++k) {
            // The angle falls as k rises, so the pairs are expected with the largest eigenvalue
            // first.
            const double angle = (kOrder - k) * std::numbers::pi / (kOrder + 1);
            EXPECT_NEAR(pairs[k].value / unit, 2 - 2 * std::cos(angle), 1e-14);
            // The root gives the vector unit length. Its sign is arbitrary, so it is taken from
            // the first component, where the sine is positive.
            const double amplitude = std::copysign(std::sqrt(2.0 / (kOrder + 1)), pairs[k].vector[0]);
            for (int i = 0; i < kOrder; ++i) {
                EXPECT_NEAR(pairs[k].vector[i], amplitude * std::sin((i + 1) * angle), 1e-13);
            }
        }
    }
}

}  // namespace
}  // namespace zp
