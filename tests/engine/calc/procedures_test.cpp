// The procedures that compute their results in one go.
#include <numbers>

#include "tests/engine/calc/formula_sheet.h"

namespace zp {
namespace {

using Procedures = test::tFormulaSheet;

// Runs each procedure on small inputs whose results can be worked out by hand, then checks the
// table that it writes next to or below its formula. Most tests fill the columns, enter the
// formula through Run or ExpectFailure and compare cells with ExpectResults, where kMissing marks
// a result that is not available. Later tests cover refusals: a failing procedure may not disturb
// its input, and recalculating must give the same verdict as the first entry.
const double kMissing = std::nan("");

TEST_F(Procedures, RegressionWritesItsTableBelowTheFormulaAndAnnouncesIt) {
    Fill({{1, 3, 2, 6}, {0, 1, 2, 3}});
    Run("D1", "=regression(A1..A4,B1..B4)");
    EXPECT_EQ(sheet.Source("D2") + sheet.Source("D3") + sheet.Source("D4"), "r2a0a1");
    ExpectResults("E2", {0.7});
    // The means are x = 1.5 and y = 3, so the slope is 7 / 5 = 1.4 and the intercept 3 - 2.1 =
    // 0.9. The residuals leave 4.2 over 2 degrees of freedom, which gives the variances 2.1 / 5 =
    // 0.42 for the slope and 2.1 x (1/4 + 2.25/5) = 1.47 for the intercept.
    ExpectResults("E3..F4", {0.9, std::sqrt(1.47), 1.4, std::sqrt(0.42)});
    // Columns and rows count from 0: the announced block is D1..F4, formula included.
    EXPECT_THAT(host.changes.back(), testing::FieldsAre(3, 0, 5, 3, testing::_));

    Run("H1", "=regression(A1..A4,B1..B4,0)");
    EXPECT_EQ(sheet.Source("H3"), "slope");
    // The sum of xy is 25 and that of x squared 14. This form writes no standard error, so J3
    // stays empty.
    ExpectResults("I2..I3", {1 - (50 - 625.0 / 14) / 50, 25.0 / 14});  // 1 - SSE / sum of y squared
    EXPECT_FALSE(sheet.Cell("J3"));
}

TEST_F(Procedures, SmoothingKeepsEachValueOnItsRow) {
    Fill({{0, 16, 0, 0, 0, 32, 0}});
    sheet.Enter("A4", "gap");
    sheet.Enter("A7", "gap");
    Run("B1", "=smooth(A2..A7)");
    // Gaps are passed over, so the series is 16, 0, 0, 32 and A3 has A5 as its neighbour. Inner
    // values weigh 1/4, 1/2, 1/4 and the ends 3/4, 1/4: 12 = 16 x 3/4, and 8 = 32 / 4. The results
    // then return to the rows that their values came from.
    ExpectResults("B2..B7", {12, 4, kMissing, 8, 24, kMissing});

    Fill({{0, 1, 2, 0, 3, 4, 5, 6}});
    sheet.Enter("A4", "gap");
    sheet.Enter("A9", "gap");
    Run("B1", "=smoothFFT(A2..A9,0)");
    ExpectResults("B2..B8", {1, 2, kMissing, 3, 4, 5, 6});
    // smoothFFT writes no cell for a gap at the end, where smooth writes one that is not
    // available.
    EXPECT_FALSE(sheet.Cell("B9"));
}

TEST_F(Procedures, TheInverseFFTUndoesTheForwardOne) {
    Fill({{0, 1, 2, 0.5, -1, 3, 0}});
    Run("B1", "=FFT(A2..A7)");
    const double r = 1.5 * std::numbers::sqrt2, s = 0.5 * std::numbers::sqrt2;
    // Six values are padded with zeros to eight. The first result is their sum, 5.5, and the
    // second their alternating sum, 3.5; the real and imaginary parts of the three frequencies
    // between follow in pairs.
    ExpectResults("B2..B9", {5.5, 3.5, -2 + r, 0.5 + s, 3.5, 3, -2 - r, -0.5 + s});
    Run("C1", "=FFT(B2..B9,0)");
    // The inverse returns the padding as well, hence the two extra zeros.
    ExpectResults("C2..C9", {1, 2, 0.5, -1, 3, 0, 0, 0});
    EXPECT_FALSE(sheet.Cell("C10"));
}

TEST_F(Procedures, AFullColumnIsTransformedAndWhatDoesNotFitIsMentioned) {
    Fill({std::vector<double>(kRowCount, 1)});
    Run("C1", "=smoothFFT(A2..A9999,50)");
    ExpectResults("C9999", {1});
    EXPECT_THAT(host.log, testing::IsEmpty());
    Run("B1", "=FFT(A2..A9999)");
    // The 9998 ones are padded to 16384, more than the rows below B1 can hold. What fits is
    // written, the rest is only mentioned in the log, and the formula still succeeds. The sum is
    // 9998 and the alternating sum 0.
    ExpectResults("B2..B3", {9998, 0});
    EXPECT_THAT(host.log, testing::ElementsAre(testing::HasSubstr("B1: Results beyond the edge")));
}

// Column C gets the centres of the bins and D the counts. Width 1 over 0 to 2000 is replaced by
// 2000 / 100 = 20, so the first centre is 10; width 0 over 0 to 200 becomes 2, and width -1 acts
// as 1. At 1e17 doubles lie 16 apart, so the half width vanishes from the first centre.
TEST_F(Procedures, HistogramChoosesItsBins) {
    const struct {
        std::vector<double> values;
        const char* width;
        int rows;
        std::vector<double> firstRow;
    } cases[] = {
        {{1, 2, 1.5, 4}, "-1", 4, {1.5, 2}},
        {{1, 2, 3.5}, "1", 4, {1.5, 1}},
        {{0, 5, 2000}, "1", 101, {10, 2}},
        {{0, 200}, "0", 101, {1, 1}},
        {{7, 7, 7}, "2", 1, {8, 3}},
        {{7, 7, 7}, "0", 1, {7, 3}},
        {{1e17, 1e17 + 16}, "1", 17, {1e17, 1}},
    };
    for (const auto& [values, width, rows, firstRow] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        Fill({values});
        Run("C1", std::string("=histogram(A,") + width + ")");
        ExpectResults("C2..D2", firstRow);
        EXPECT_EQ(Run("F1", "=count(D2..D9999)"), rows);
        // No value may fall outside the bins, the largest included.
        EXPECT_EQ(Run("F1", "=sum(D2..D9999)"), values.size());
    }
}

// Each value lies on the edge lowest + k x width of the bin above it, as it reads, though not in binary.
TEST_F(Procedures, HistogramCountsAValueOnAnEdgeInTheBinAboveIt) {
    const struct {
        std::vector<double> values;
        const char* width;
    } cases[] = {
        {{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, "0.1"},
        {{1.1, 1.4, 1.7, 2.0}, "0.3"},
        {{-0.3, -0.2, -0.1, 0, 0.1}, "0.1"},
    };
    for (const auto& [values, width] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        Fill({values});
        Run("C1", std::string("=histogram(A,") + width + ")");
        // As many bins as values and no count above 1 means one value in each bin. In binary (0.3
        // - 0.1) / 0.1 comes to 1.9999999999999998, so plain truncation would put 0.3 into the bin
        // of 0.2.
        EXPECT_EQ(Run("F1", "=count(D2..D9999)"), values.size());
        EXPECT_EQ(Run("F1", "=max(D2..D9999)"), 1);
    }
    Fill({{0.7, 0.1, 0.3}});
    Run("C1", "=histogram(A,0.1)");
    // The lowest value is found wherever it stands, and empty bins keep their rows with a count of
    // 0.
    ExpectResults("C2..D8", {0.15, 1, 0.25, 0, 0.35, 1, 0.45, 0, 0.55, 0, 0.65, 0, 0.75, 1});
}

// Grids typed in decimal, lowest + k x width for k = 0..n: n bins and the extra one for the largest value,
// each holding one value, however the sums of the width drift in binary.
TEST_F(Procedures, HistogramOfADecimalGridHasOneBinForEachStep) {
    int checked = 0;
    for (const int digits : {1, 2, 5, 8}) {
        for (const long long first : {-13LL, -10LL, 0LL, 1LL, 7LL, 1234LL}) {
            for (const long long step : {1LL, 3LL, 7LL, 25LL}) {
                for (const int steps : {3, 10, 20, 33}) {
                    const std::string exponent = "e-" + std::to_string(digits);
                    // Column A must be emptied each time: a grid of 4 values follows one of 34 and
                    // would otherwise keep its tail.
                    sheet.Clear();
                    for (int k = 0; k <= steps; ++k) {
                        // The values are typed as text such as -13e-1, so each is the double
                        // nearest to its decimal and not a sum that has drifted.
                        sheet.Enter("A" + std::to_string(k + 1), std::to_string(first + k * step) + exponent);
                    }
                    const std::string width = std::to_string(step) + exponent;
                    SCOPED_TRACE(std::to_string(first) + exponent + " by " + width + ", " +
                                 std::to_string(steps) + " steps");
                    Run("C1", "=histogram(A," + width + ")");
                    EXPECT_EQ(Run("F1", "=count(D2..D9999)"), steps + 1);
                    EXPECT_EQ(Run("F1", "=max(D2..D9999)"), 1);
                    ++checked;
                }
            }
        }
    }
    // 4 x 6 x 4 x 4 combinations, which proves that no loop was skipped.
    EXPECT_EQ(checked, 384);

    // The example that brought this about, with the values only at its ends.
    Fill({{-0.0001, 0.0001}});
    Run("C1", "=histogram(A,1e-5)");
    // The range 0.0002 holds 20 steps of 1e-5, and the largest value takes one more bin, in row
    // 22.
    EXPECT_EQ(Run("F1", "=count(D2..D9999)"), 21);
    ExpectResults("C22..D22", {0.0001 + 0.5e-5, 1});
}

// 8.599999999999997 lies below the edge -1.3 + 33 x 0.3, which reads 8.6, though the quotient rounds to 33.
TEST_F(Procedures, HistogramCountsAValueJustBelowAnEdgeInTheBinBelowIt) {
    sheet.Enter("A1", "-1.3");
    sheet.Enter("A2", "8.599999999999997");
    sheet.Enter("A3", "8.6");
    Run("C1", "=histogram(A,0.3)");
    EXPECT_EQ(Run("F1", "=count(D2..D9999)"), 34);
    // Bin k stands in row k + 2, so the value just below the edge belongs to bin 32 in row 34 and
    // 8.6 to bin 33 in row 35.
    ExpectResults("C34..D35", {-1.3 + 0.3 * 32.5, 1, -1.3 + 0.3 * 33.5, 1});
    EXPECT_EQ(Run("F1", "=sum(D3..D33)"), 0);
}

TEST_F(Procedures, MatricesAreReadRowByRowWithEmptyCellsAsZero) {
    Fill({{2, 1}, {4}});
    Run("D1", "=invert(A1..B2)");
    // Fill takes columns, so the matrix has the rows 2, 4 and 1, 0, with the empty B2 as the 0.
    // Its determinant is -4.
    ExpectResults("D2..E3", {0, 1, 0.25, -0.5});

    book.Sheet(1).EnterColumn("C1", {10, 3});
    Run("G1", "=solve(A1..B2,H5..H6,Sheet2.C7..C8)");
    ExpectResults("H1..H2", {3, 1});

    Fill({{1e-60, 0}, {0, 1}});
    Run("D1", "=invert(A1..B2)");
    // A tiny determinant alone does not make a matrix singular. The tolerance of 1e48 is 1e-12 of
    // the largest element.
    ExpectResults("D2..E3", {1e60, 0, 0, 1}, 1e48);

    Fill({{2, 99}, {1, 2}});
    Run("D1", "=eigen(A1..B2)");
    const double r = std::sqrt(0.5);
    // The 99 below the diagonal has no effect: the results are those of the symmetric matrix 2, 1,
    // 1, 2. Each row holds an eigenvalue, the largest first, and then its vector.
    ExpectResults("D2..F3", {3, r, r, 1, r, -r});
}

TEST_F(Procedures, AMatrixElementWithoutAValueDoesNotSpoilTheOthers) {
    Fill({{1, 2, 3}, {5, 5, 5}, {6, 4, 2}});
    Run("E1", "=correlmatrix(A1..C3)");
    // The constant column B has no deviation to divide by, so its correlations with the others are
    // not available, but the formula itself succeeds.
    ExpectResults("E2..G4", {1, kMissing, -1, kMissing, 1, kMissing, -1, kMissing, 1});

    Fill({{1, 2, 3}, {5}, {2, 4, 6}});
    ExpectFailure("E1", "=covarmatrix(A1..C3)", tEvalError::NotEnoughData, "A1..A3");
    EXPECT_EQ(host.log.size(), 1);
    // Column B has a single value, which fails the formula with one message, yet the remaining
    // elements are written. They divide by the number of values: 2 / 3 for A, not 2 / 2.
    ExpectResults("E2..G4",
                  {2 / 3., kMissing, 4 / 3., kMissing, kMissing, kMissing, 4 / 3., kMissing, 8 / 3.});
}

TEST_F(Procedures, PutWritesToAnySheet) {
    Run("A1", "=put(Sheet2.A1,6*7)");
    EXPECT_EQ(book.Sheet(1).Value("A1"), 42);
    EXPECT_EQ(book.Sheet(1).State("A1"), CS_EVALUATED);
}

TEST_F(Procedures, WriteNothingWhenTheyFail) {
    using enum tEvalError;
    const struct {
        const char* formula;
        tEvalError error;
        const char* detail = "";
    } cases[] = {
        {"=regression(A1..A2,B1..B2)", NotEnoughData, "A1..A2"},
        {"=regression(A1..A4,C1..C4)", SingularMatrix, "A1..A4"},
        {"=regression(A1..A4,C1..C4,0)", SingularMatrix, "A1..A4"},
        {"=smooth(A4..A6)", NotEnoughPoints, "4 or more needed"},
        {"=FFT(A4..A8)", NotEnoughPoints, "6 or more needed"},
        {"=smooth(F4..F9)", OverwritesInput, "column F"},
        {"=smooth(A1..A9)", OverwritesInput, "F2"},
        {"=FFT(A1..A9)", OverwritesInput, "F2"},
        {"=smoothFFT(A3..A9,1e12)", FftAllocation},
        {"=FFT(A3..A9,40000)", MathLibrary, "101"},
        {"=histogram(E1..E9,1)", NotAvailable},
        {"=histogram(D1..D2,1)", MathLibrary, "101"},
        {"=invert(A1..B3)", MatrixNotSquare, "A1..B3"},
        {"=eigen(A1..A1)", MatrixOrder, "A1"},
        {"=invert(A1..B2)", CannotInvert, "A1..B2"},
        {"=solve(A1..B2,G1..G2,C1..C2)", CannotInvert, "A1..B2"},
        {"=solve(A1..B2,B1..B2,C1..C2)", SolveOverlap, "A1..B2"},
        {"=solve(A2..B3,F1..F2,C1..C2)", OverwritesInput, "F2"},
        {"=put(F2,1)", PutOwnCell},
        {"=put(F20,1)", NotAvailable},
    };
    for (const auto& [formula, error, detail] : cases) {
        // The data serves the cases: the constant column C makes a regression on it singular, the
        // rows 1, 2 and 2, 4 of A1..B2 cannot be inverted, the two values in D lie further apart
        // than a double can express, and E is empty.
        Fill({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 4, 5}, {0, 0, 0, 0}, {-1.7e308, 1.7e308}});
        ExpectFailure("F2", formula, error, detail);
        // Column 5 is F, counted from 0, so nothing was written to the right of the formula.
        EXPECT_EQ(sheet.LastUsedColumn(), 5) << formula;
        EXPECT_FALSE(sheet.Cell("F1") || sheet.Cell("F3")) << formula;
    }
}

// A table that would land on the cells that its procedure reads would lose them, and change the next result.
TEST_F(Procedures, KeepTheirTablesOffTheirInput) {
    using enum tEvalError;
    const struct {
        const char* formula;
        const char* detail;
    } cases[] = {
        {"=regression(C1..C9,A1..A9)", "C1..C9"},
        {"=regression(A1..A9,C1..C9)", "C1..C9"},
        {"=regression(A,C)", "C"},
        {"=histogram(C1..C9,1)", "C1..C9"},
        {"=correlmatrix(C1..D9)", "C1..D9"},
        {"=covarmatrix(C1..D9)", "C1..D9"},
        {"=invert(C2..D3)", "C2..D3"},
        {"=eigen(C2..D3)", "C2..D3"},
    };
    for (const auto& [formula, detail] : cases) {
        // Column B is free below the formula, but the tables are wider than one column and would
        // reach into C.
        Fill({{1, 2, 3, 4, 5, 6, 7, 8, 9},
              {},
              {2, 3, 5, 7, 11, 13, 17, 19, 23},
              {1, 2, 2, 5, 7, 1, 3, 8, 9},
              {1, 2, 3}});
        ExpectFailure("B1", formula, OverwritesInput, detail);
        EXPECT_EQ(sheet.Value("C2"), 3) << formula;
        EXPECT_EQ(sheet.Value("D3"), 2) << formula;
        EXPECT_FALSE(sheet.Cell("B2")) << formula;
    }
}

// The range is judged as it is written, not as far as cells are used, which the table itself changes: a table
// that the next recalculation would read is refused at once, and one that it would not is taken every time.
TEST_F(Procedures, GiveTheSameVerdictOnTheirTableAtEveryRun) {
    const struct {
        const char* cell;
        const char* formula;
        const char* refused = nullptr;  // the input that the table would cover
    } cases[] = {
        {"A6", "=histogram(A1..A100,1)", "A1..A100"},
        {"B6", "=regression(B1..B100,A1..A100)", "B1..B100"},
        {"C6", "=regression(B1..B100,C1..C100)", "C1..C100"},
        {"A6", "=correlmatrix(A1..B100)", "A1..B100"},
        {"C20", "=regression(A1..A5,C)"},  // reads C1..C5 only
        {"E20", "=histogram(A1..A9,1)"},
    };
    for (const auto& [cell, formula, refused] : cases) {
        SCOPED_TRACE(formula);
        Fill({{1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, {1, 3, 2, 5, 4}});
        for (int run = 0; run < 3; ++run) {
            // Without this a message from an earlier run could satisfy the check of a later one.
            host.log.clear();
            if (run == 0) {
                sheet.Enter(cell, formula);
            } else {
                // The later runs meet whatever the first one wrote. The histogram in A6 would
                // start its table at A7, below the last value in use but within the written
                // A1..A100.
                sheet.RecalcAll();
            }
            if (refused) {
                EXPECT_EQ(sheet.State(cell), CS_ERROR) << run;
                EXPECT_THAT(host.log, testing::Contains(testing::HasSubstr(std::string(refused) + ")")));
                // Row 5, counted from 0, is that of the formula, so no table was begun.
                EXPECT_EQ(sheet.LastUsedRow(), 5) << run;
            } else {
                EXPECT_EQ(sheet.State(cell), 0) << run << testing::PrintToString(host.log);
            }
        }
    }
}

// The results widen the sheet's used rows, but not those of the block's own columns, so a matrix that is
// square at its first run stays square at the next.
TEST_F(Procedures, AMatrixEndsAtTheLastRowOfItsOwnColumns) {
    for (const char* formula : {"=invert(A..B)", "=invert(A1..B100)", "=eigen(A..B)"}) {
        SCOPED_TRACE(formula);
        Fill({{2, 0}, {0, 4}});
        // Stretches the used rows of the sheet to 20; a matrix that followed them would no longer
        // be square.
        sheet.Enter("H20", "7");  // data elsewhere further down
        for (int run = 0; run < 3; ++run) {
            host.log.clear();
            if (run == 0) {
                sheet.Enter("D1", formula);
            } else {
                sheet.RecalcAll();
            }
            EXPECT_EQ(sheet.State("D1"), 0) << run << testing::PrintToString(host.log);
            // The inverse starts with 1 / 2. Eigen starts with its largest value, 4, whose vector
            // lies along the second axis and so begins with 0.
            ExpectResults("D2..E2",
                          formula[1] == 'e' ? std::vector<double>{4, 0} : std::vector<double>{0.5, 0});
        }
    }
}

// A range that ends on the procedure's own row holds the formula, not a value.
TEST_F(Procedures, PassOverTheirOwnCellInTheirInput) {
    Fill({{1, 2, 3, 4, 5}});
    // On the second run A6 already holds the formula and its result, which must not count as a
    // sixth value. The five bins stay the same.
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            sheet.Enter("A6", "=histogram(A1..A6,1)");
        } else {
            sheet.RecalcAll();
        }
        ExpectResults("A7..B11", {1.5, 1, 2.5, 1, 3.5, 1, 4.5, 1, 5.5, 1});
    }

    // y = 2, 4, 5, 4, 5 over x = 1..5: slope 6 / 10, intercept 4 - 3 x 0.6.
    Fill({{1, 2, 3, 4, 5, 6}, {2, 4, 5, 4, 5}});
    // The sixth x has only the formula itself as its partner, so that pair is left out.
    Run("B6", "=regression(B1..B6,A1..A6)");
    ExpectResults("C8", {2.2});
    ExpectResults("C9", {0.6});
}

}  // namespace
}  // namespace zp
