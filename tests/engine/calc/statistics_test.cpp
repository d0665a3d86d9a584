/*
 * Checks the statistical functions by filling columns with Fill, running a formula in a cell
 * outside the data with Run, and comparing the result with a value worked out by hand. Formulas
 * that can yield no value go through ExpectFailure, which takes the expected error and its detail.
 */
#include <numeric>

#include "tests/engine/calc/formula_sheet.h"

namespace zp {
namespace {

using Statistics = test::tFormulaSheet;

TEST_F(Statistics, PassOverCellsWithoutANumberUnlessTheRangeIsMarked) {
    Fill({{8, 2}, {4, 1}});
    sheet.Enter("A3", "text");
    sheet.Enter("B3", "NAN");
    const struct {
        const char* name;
        double value;
    } cases[] = {
        {"mean", 3.75},
        {"min", 1},
        {"max", 8},
        {"sum", 15},
        {"count", 4},
        {"median", 3},
        {"var", 28.75 / 3},
        {"stddev", std::sqrt(28.75 / 3)},
        {"avedev", 2.25},
        {"stderr", std::sqrt(28.75 / 12)},
        {"lquartile", 1.75},
        {"rsd", std::sqrt(28.75 / 3) / 3.75},
        {"uquartile", 5},
        {"qrange", 4.5},
        {"geomean", std::sqrt(8)},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_DOUBLE_EQ(Run("D1", "=" + std::string(name) + "(A1..B9)"), value) << name;
    }
    // The mark makes the text and NAN cells count as zero, while empty cells stay out: 15 / 6 =
    // 2.5 instead of 15 / 4 = 3.75.
    EXPECT_EQ(Run("D1", "=mean(#A1..B9)"), 2.5);
    EXPECT_EQ(Run("D1", "=count(F1..G2)"), 0);
}

// Counted by hand: a quarter of the way from the value next to the median towards the end, for few values.
TEST_F(Statistics, QuartilesOfFewValuesLieBetweenTheEndsAndTheMedian) {
    const struct {
        std::vector<double> values;
        double lower, upper;
    } cases[] = {
        {{4, 2}, 2.5, 3.5},  {{-1e300, 1e300}, -5e299, 5e299}, {{5, 1, 3}, 2.5, 3.5},
        {{3, 3, 9}, 3, 4.5}, {{1, 2, 3, 4}, 1.75, 3.25},
    };
    for (const auto& [values, lower, upper] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        // The result may not depend on cell order: for 5, 1, 3 the lower quartile is 3 - (3 - 1) /
        // 4 = 2.5.
        Fill({values});
        EXPECT_DOUBLE_EQ(Run("C1", "=lquartile(A)"), lower);
        EXPECT_DOUBLE_EQ(Run("C1", "=uquartile(A)"), upper);
    }
}

// Plain arithmetic fails on these data: 16777217 does not fit a float, and the sum for mean, the
// product for geomean and the squares for stderr overflow a double. Near 1e15, squares lose the
// small differences that covar needs: (1 + 0 + 1) / 3.
TEST_F(Statistics, AreRightForExtremeValues) {
    const struct {
        tColumns columns;
        const char* formula;
        double value;
    } cases[] = {
        {{{16777217}}, "=median(A)", 16777217},
        {{{3e250, 2e250}}, "=min(A)", 2e250},
        {{{-3e250, -2e250}}, "=max(A)", -2e250},
        {{{1e300, 1e300, 1e-300, 1e300}}, "=geomean(A)", 1e150},
        {{{1.5e308, 1.7e308}}, "=mean(A)", 1.6e308},
        {{{1e200, 3e200}}, "=stderr(A)", 1e200},
        {{{0.1, 0.1, 0.1}}, "=var(A)", 0},
        {{{1e15 + 1, 1e15 + 2, 1e15 + 3}, {1e12 + 6, 1e12 + 4, 1e12 + 2}}, "=correl(A,B)", -1},
        {{{1e15 + 1, 1e15 + 2, 1e15 + 3}}, "=covar(A,A)", 2.0 / 3},
    };
    for (const auto& [columns, formula, value] : cases) {
        Fill(columns);
        EXPECT_DOUBLE_EQ(Run("D1", formula), value) << formula;
    }
}

TEST_F(Statistics, CountEveryCellOfALargeRange) {
    tColumns columns(7, std::vector<double>(kRowCount));
    // Each column continues the numbers of the one before, so the data run from 1 to 69993 with
    // the median (1 + 69993) / 2. The count does not fit 16 bits.
    for (int i = 0; i < 7; ++i) std::iota(columns[i].begin(), columns[i].end(), 1 + i * kRowCount);
    Fill(columns);
    EXPECT_EQ(Run("J1", "=count(A..G)"), 69993);
    EXPECT_EQ(Run("J1", "=median(A..G)"), 34997);
    Run("J1", "=histogram(A..G,1e6)");
    EXPECT_EQ(sheet.Value("K2"), 69993);
}

TEST_F(Statistics, PairCellsByOffsetOrByRowAndOnlyWhereBothHaveANumber) {
    Fill({{9, 1, 2, 3}, {2, 4, 6}});
    // The start of a bounded second range is enough: 1, 2, 3 pair with 2, 4, 6 by offset, giving
    // (2 + 0 + 2) / 3.
    EXPECT_DOUBLE_EQ(Run("D1", "=covar(A2..A4,B1..B1)"), 4.0 / 3);
    // A whole column pairs by row. B4 is empty, so only (1, 4) and (2, 6) remain.
    EXPECT_EQ(Run("D1", "=covar(A2..A4,B)"), 0.5);
    // The mark turns the empty B4 into zero and adds the pair (3, 0).
    EXPECT_DOUBLE_EQ(Run("D1", "=covar(#A2..A4,B)"), -4.0 / 3);
}

TEST_F(Statistics, PolynomialTakesUpToTenCoefficients) {
    Fill({{1, 2, 3}, std::vector<double>(12, 1)});
    EXPECT_EQ(Run("D1", "=polynomial(A1..A3,2)"), 17);
    // 5 is 1 + 2*2, so a range of one cell also takes in the cell below it.
    EXPECT_EQ(Run("D1", "=polynomial(A1..A1,2)"), 5);
    // Ten ones give 2^10 - 1; the last two cells are ignored.
    EXPECT_EQ(Run("D1", "=polynomial(B1..B12,2)"), 1023);
    EXPECT_EQ(Run("D1", "=polynomial(#A1..A5,2)"), 17);
    ExpectFailure("D1", "=polynomial(A1..A5,2)", tEvalError::CoefficientMissing, "Row 4 of A1..A5");
}

TEST_F(Statistics, SayWhenTheDataAllowNoValue) {
    // A has the mean zero, which rsd would divide by. Its first two values have a positive
    // product, yet geomean refuses them as negative. B does not vary, which leaves correl without
    // a value, and the sum of D overflows.
    Fill({{-2, -2, 4}, {5, 5, 5}, {}, {1e308, 1e308}});
    using enum tEvalError;
    const struct {
        const char* formula;
        tEvalError error;
        const char* detail = "";
    } cases[] = {
        {"=mean(C1..C3)", NotAvailable},
        {"=avedev(C1..C3)", NotAvailable},
        {"=qrange(C1..C3)", NotAvailable},
        {"=sum(A7..A9)", NotAvailable},
        {"=correl(A,B)", NotAvailable},
        {"=stddev(D2..D3)", NotEnoughData, "D2..D3"},
        {"=qrange(A1..A3)", NotEnoughData, "A1..A3"},
        {"=covar(A1..A3,C)", NotEnoughData, "A1..A3"},
        {"=geomean(A1..A2)", GeomeanDomain, "A1..A2"},
        {"=rsd(A1..A3)", DivideByZero, "A1..A3"},
        {"=sum(D)", MathLibrary, "101"},
        {"=sigma_t(-1,10)", MathLibrary, "101"},
    };
    for (const auto& [formula, error, detail] : cases) ExpectFailure("F1", formula, error, detail);
}

}  // namespace
}  // namespace zp
