// The procedures that drive other cells: minimize, root, loop and RungeKutta.
#include "engine/calc/procedures.h"
#include "tests/engine/calc/formula_sheet.h"

namespace zp {
namespace {

using Iterative = test::tFormulaSheet;
using enum tEvalError;

TEST_F(Iterative, MinimizeEndsOnTheBestPointWithTheObjectiveRecalculated) {
    const struct {
        std::vector<double> start;
        const char* objective;
        std::vector<double> minimum;
    } cases[] = {
        {{1}, "=sqr(A1-3)", {3}},
        {{0, 0}, "=sqr(A1-3)+sqr(A2+2)+5", {3, -2}},
        {{-1.2, 1}, "=100*sqr(A2-sqr(A1))+sqr(1-A1)", {1, 1}},
        {{2.9}, "=sqr(A1-3)-10", {3}},
        {{1}, "=sqr(A1-3)-10", {3}},
        {{-1.2, 1}, "=100*sqr(A2-sqr(A1))+sqr(1-A1)-1", {1, 1}},
    };
    for (const auto& [start, objective, minimum] : cases) {
        SCOPED_TRACE(objective);
        Fill({start});
        Run("B1", objective);
        const std::string variables = "A1..A" + std::to_string(start.size());
        Run("D1", "=minimize(B1..B1," + variables + ")");
        ExpectResults(variables, minimum, 0.005);
        EXPECT_EQ(sheet.Value("B1"), Run("C1", objective));
        EXPECT_FALSE(host.busy);
    }
}

// NIST StRD Misra1a from its first start, where a stalled simplex once passed for the minimum.
TEST_F(Iterative, MinimizeReachesTheCertifiedFitOfMisra1a) {
    Fill(
        {{77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8, 378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0},
         {10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02, 44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78}});
    sheet.EnterColumn("E1", {500, 1e-4});
    for (int row = 1; row <= 14; ++row) {
        const std::string r = std::to_string(row);
        Run("C" + r, "=sqr(B" + r + "-E$1*(1-exp(-E$2*A" + r + ")))");
    }
    Run("D14", "=sum(C1..C14)");
    Run("G1", "=minimize(C1..D14,E1..E2)");
    EXPECT_NEAR(sheet.Value("D14"), 0.12455138894, 1e-7);
    EXPECT_NEAR(sheet.Value("E1"), 238.94212918, 0.05);
    EXPECT_NEAR(sheet.Value("E2"), 5.5015643181e-4, 1e-7);
}

TEST_F(Iterative, RootFollowsChordsFromTheFirstPoint) {
    Fill({{1}});
    Run("B1", "=sqr(A1)-4");
    Run("D1", "=root(B1..B1,A1,3)");
    EXPECT_EQ(sheet.State("A1"), 0) << "within the tolerance from the start";
    Run("D1", "=root(B1..B1,A1,1)");
    ExpectResults("A1", {1.75});
    Run("D1", "=root(B1..B1,A1)");
    ExpectResults("A1", {2}, 1e-5);
}

TEST_F(Iterative, RootAsksWhetherToGoOn) {
    Fill({{0.3}});
    Run("B1", "=sqr(A1)+1");
    host.answers = {tAnswer::Yes, tAnswer::No};
    Run("D1", "=root(B1..B1,A1)");
    EXPECT_THAT(
        host.questions,
        testing::AllOf(testing::SizeIs(2), testing::Each("Maximum iterations (250) exceeded. Continue?")));
}

TEST_F(Iterative, LoopRunsUntilTheTestIsMetEvenWhenItsRangeHoldsItself) {
    Fill({{1}});
    Run("B1", "=cos(A1)-A1");
    Run("B2", "=put(A1,cos(A1))");
    Run("B3", "=loop(B1..B3,B1,1e-9)");
    EXPECT_NEAR(sheet.Value("A1"), 0.7390851332, 1e-8);
}

TEST_F(Iterative, RungeKuttaTabulatesTheSolutionAndGivesTheVariablesBack) {
    Fill({{0, 0, 1, 0}});
    sheet.Enter("C1", "0");
    Run("A2", "=C1*2");
    Run("B2", "=A3");
    Run("B3", "=-A2");
    Run("B4", "=4*A1^3");
    Run("E1", "=RungeKutta(A1..B4,0.1,10)");
    ExpectResults("E2..H2", {0, 0, 1, 0});
    ExpectResults("E12..H12", {1, std::sin(1), std::cos(1), 1}, 1e-6);
    EXPECT_FALSE(sheet.Cell("E13"));
    EXPECT_EQ(sheet.Source("A2"), "=C1*2");
    EXPECT_EQ(sheet.Value("A1"), 0);
    EXPECT_EQ(sheet.Value("B2"), 1);
}

TEST_F(Iterative, SayWhatStopsThem) {
    const struct {
        const char* formula;
        tEvalError error;
        const char* detail;
    } cases[] = {
        {"=minimize(C1..C2,A1..A2)", MinimizeNoFormula, "C1..C2"},
        {"=minimize(X1..X2,A1..A2)", MinimizeNoFormula, "X1..X2"},
        {"=minimize(B1..B2,A1..A17)", MinimizeNoVariables, "A1..A17 has more than 16"},
        {"=minimize(B1..B2,E1..E3)", OverwritesInput, "E2"},
        {"=root(C1..C2,A1)", RootNoFormula, "C1..C2"},
        {"=root(B1..B2,A1)", RootNoFormula, "B1..B2"},
        {"=root(B1..B2,A2)", RootSingularity, "B1..B2"},
        {"=root(B1..B2,E2)", OverwritesInput, "E2"},
        {"=RungeKutta(A1..B2,0.1,0)", RungeKuttaSteps, "0"},
        {"=RungeKutta(A1..B1,0.1,5)", RungeKuttaVariableCount, "A1..B1"},
        {"=RungeKutta(B1..C2,0.1,5)", RungeKuttaVariable, "B1"},
        {"=RungeKutta(A1..B2,0,5)", RungeKuttaStepSize, "0"},
        {"=RungeKutta(A1..B2,0.4,5)", RungeKuttaDerivative, "A1..B2"},
    };
    for (const auto& [formula, error, detail] : cases) {
        Fill({{1, 1}});
        Run("B2", "=sqrt(2-A1)");
        ExpectFailure("E2", formula, error, detail);
    }
    EXPECT_EQ(sheet.Value("A1"), 1) << "given back after a failed integration";
}

TEST_F(Iterative, MinimizeRefusesTheAddressNoneThatAFileMayHold) {
    tEvalContext context{sheet};
    RunMinimize(context, {.sheet = &sheet, .address = test::Range("A1")}, {.sheet = &sheet});
    EXPECT_THAT(host.log, testing::ElementsAre("Sheet1.A1: MINIMIZE: no variables specified (NONE)."));
}

TEST_F(Iterative, RungeKuttaKeepsItsTableOffItsEquations) {
    sheet.EnterColumn("B5", {0, 1});
    Run("C6", "=B6");
    Run("C1", "=RungeKutta(B5..C6,0.1,2)");
    ExpectFailure("C1", "=RungeKutta(B5..C6,0.1,3)", OverwritesInput, "B5..C6");
}

// The table must neither cover a formula that the integration recalculates nor a cell that its derivatives
// read, whichever columns the range spans.
TEST_F(Iterative, RungeKuttaRefusesATableOverWhatItReads) {
    const struct {
        const char* cell;
        const char* formula;
        const char* detail;
    } cases[] = {
        {"C1", "=RungeKutta(A5..C6,0.1,10)", "A5..C6"},  // C6 stands in the range
        {"D1", "=RungeKutta(A5..D6,0.1,10)", "A5..D6"},
        {"B1", "=RungeKutta(A5..A6,0.1,10)", "A5..B6"},  // B6 is read though not recalculated
    };
    for (const auto& [cell, formula, detail] : cases) {
        Fill({{0, 0, 0, 0, 0, 1}});
        Run("C6", "=A6");
        Run("B6", "=C6");
        ExpectFailure(cell, formula, OverwritesInput, detail);
        EXPECT_EQ(sheet.Source("C6"), "=A6");
        EXPECT_EQ(sheet.Source("B6"), "=C6");
        EXPECT_EQ(sheet.LastUsedRow(), 5) << formula;
    }
}

// A derivative that reads a formula, at once or through others, sees it follow the variables at every stage,
// and a table over such a formula is refused before anything is written.
TEST_F(Iterative, RungeKuttaFollowsAndKeepsTheFormulasThatItsDerivativesRead) {
    const struct {
        const char* chain[3][2];  // each formula reads the next, the last the variable
        const char* cell;
        const char* refused;  // the first cell of the chain that the table would cover
    } cases[] = {
        {{{"F6", "=A6*1"}}, "E1", "F6"},
        {{{"F6", "=A6*1"}}, "H1", nullptr},
        {{{"F6", "=G3+0"}, {"G3", "=SUM(A6..A7)"}}, "F1", "G3"},
        {{{"F6", "=G3+0"}, {"G3", "=K9*1"}, {"K9", "=A6"}}, "J1", "K9"},
        {{{"F6", "=G3+0"}, {"G3", "=K9*1"}, {"K9", "=A6"}}, "M1", nullptr},
        {{{"F6", "=G7"}, {"G7", "=F6+A6"}}, "F1", "G7"},  // a loop among them ends the walk
    };
    for (const auto& [chain, cell, refused] : cases) {
        SCOPED_TRACE(std::string(cell) + " " + chain[0][1]);
        Fill({{0, 0, 0, 0, 0, 1}});
        for (const auto& [address, formula] : chain) {
            if (address) sheet.Enter(address, formula);
        }
        sheet.Enter("B6", "=F6");
        const std::string formula = "=RungeKutta(A5..B6,0.1,10)";
        const tCellAddress top = test::Range(cell);
        if (refused) {
            ExpectFailure(cell, formula, OverwritesInput, refused);
            EXPECT_FALSE(sheet.Cell(FormatCellAddress(top.firstColumn, top.firstRow + 1)))
                << "nothing is written";
            for (const auto& [address, text] : chain) {
                if (address) {
                    EXPECT_EQ(sheet.Source(address), text);
                }
            }
            continue;
        }
        Run(cell, formula);
        EXPECT_NEAR(sheet.Value(FormatCellAddress(top.firstColumn + 1, top.firstRow + 11)), std::exp(1.0),
                    3e-6);
        EXPECT_EQ(sheet.Value("A6"), 1);
        EXPECT_EQ(sheet.Value("F6"), 1) << "the chain ends as it started";
    }
}

// A derivative that reads another further down sees it at the same stage, whether the range names the column
// of the derivatives or not: y' = -z' = y from y(0) = 1, z(0) = 0, so y(1) = e and z(1) = 1 - e.
TEST_F(Iterative, RungeKuttaEvaluatesADerivativeAfterThoseThatItReads) {
    for (const char* range : {"A5..A7", "A5..B7"}) {
        SCOPED_TRACE(range);
        Fill({{0, 0, 0, 0, 0, 1, 0}});
        sheet.Enter("B6", "=-B7");
        sheet.Enter("B7", "=-A6");
        Run("E1", std::string("=RungeKutta(") + range + ",0.1,10)");
        EXPECT_NEAR(sheet.Value("F12"), std::exp(1.0), 3e-6);
        EXPECT_NEAR(sheet.Value("G12"), 1 - std::exp(1.0), 3e-6);
        EXPECT_EQ(sheet.Source("B6"), "=-B7");
    }
}

// Derivatives that refer to a cell which the table will cover see it as it was before the integration.
TEST_F(Iterative, RungeKuttaWritesItsTableOnlyWhenTheIntegrationHasEnded) {
    Fill({{0, 1}});
    sheet.EnterColumn("D1", {0, 0, 0, 1});
    Run("B2", "=A2*D4");
    Run("C1", "=RungeKutta(A1..B2,0.1,10)");
    ExpectResults("C12..D12", {1, 2.718279744135166}, 1e-12);
}

}  // namespace
}  // namespace zp
