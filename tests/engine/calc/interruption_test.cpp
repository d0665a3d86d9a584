// Ctrl+Break during iterative procedures and long recalculations.
#include "engine/base/maths.h"
#include "tests/engine/calc/formula_sheet.h"

namespace zp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets up sheets whose recalculation would run long, lets the host report a break at each poll,
// and checks which question is asked, what the answer ends and what is logged. Cells are stored
// first and Answer is called last before RecalcAll, because it also clears the questions and the
// log. A break inside one procedure ends that procedure alone, while a break in the recalculation
// itself leaves a note that cells are out of date.
constexpr const char* kQuestion = "Terminate the current iterative calculation?";
constexpr const char* kStopRecalculation =
    "Stop the recalculation? The cells that it has not reached keep their old values.";
constexpr const char* kOutOfDate = "The calculation was interrupted: some cells are not up to date.";

class Interruption : public test::tFormulaSheet {
protected:
    // The user breaks in at every chance.
    void Answer(std::deque<tAnswer> answers) {
        host.onPollBreak = [] { return true; };
        host.answers = std::move(answers);
        host.questions.clear();
        host.log.clear();
    }

    static void Store(tWorksheet& target, std::string_view range, const std::string& formula) {
        const tCellAddress cells = test::Range(range);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row)
            target.ParseInput(cells.firstColumn, row, formula, false);
    }
};

// None of the four would end soon: -A2 has no minimum, sqr(A2)+1 has no root, B2 stays at 1.09 and
// so never meets the loop's test, and RungeKutta has 5000 steps to take. The No lets the procedure
// continue to a second question, where the Yes ends it.
TEST_F(Interruption, EndsAProcedureWithoutAnErrorAndTheRecalculationGoesOn) {
    for (const char* formula : {"=minimize(B3..B3,A2..A2)", "=root(B2..B2,A2)", "=loop(B2..B2,B2)",
                                "=RungeKutta(A1..B2,1e-6,5000)"}) {
        SCOPED_TRACE(formula);
        Fill({{0, 0.3}});
        Store(sheet, "B2", "=sqr(A2)+1");
        Store(sheet, "B3", "=-A2");
        Store(sheet, "D1", formula);
        Store(sheet, "G1", "=2*3");
        Answer({tAnswer::No, tAnswer::Yes});
        sheet.RecalcAll();
        EXPECT_THAT(host.questions, ElementsAre(kQuestion, kQuestion));
        EXPECT_THAT(host.log, IsEmpty());
        // An interrupted RungeKutta must not leave its table, which would run thousands of rows
        // down.
        EXPECT_LT(sheet.LastUsedRow(), 100);
        EXPECT_EQ(sheet.Value("G1"), 6);
        EXPECT_FALSE(host.busy);
    }
}

// Either of these would run for years.
TEST_F(Interruption, EndsProceduresThatSetOneAnotherOffOnAnySheet) {
    for (const std::string procedure : {"loop", "root"}) {
        Store(sheet, "A1..A20", '=' + procedure + "(Sheet2!@A1..A21, Z1)");
        Store(book.Sheet(1), "A1..A20", '=' + procedure + "(Sheet1!@A1..A21, Z1)");
        sheet.Enter("A21", "0");
        book.Sheet(1).Enter("A21", "0");
        Answer({tAnswer::Yes});
        sheet.RecalcAll();
        // One Yes has to end the whole nest of procedures, not just the innermost. Unlike a lone
        // procedure, this leaves the out-of-date note.
        EXPECT_THAT(host.questions, ElementsAre(kQuestion));
        EXPECT_THAT(host.log, ElementsAre(kOutOfDate));
        EXPECT_FALSE(host.busy);
    }
}

TEST_F(Interruption, EndsALongRecalculationAndSaysSoButNotTheNextOne) {
    for (const auto& [range, formula] : {std::pair{"B", "=count(#$A)"}, {"B1", "=count(#$A), 9999"}}) {
        SCOPED_TRACE(formula);
        Fill({std::vector<double>(kRowCount)});
        Store(sheet, range, formula);
        Answer({tAnswer::Yes});
        sheet.RecalcAll();
        EXPECT_THAT(host.questions, ElementsAre(kStopRecalculation));
        EXPECT_THAT(host.log, ElementsAre(kOutOfDate));
        EXPECT_EQ(sheet.Value("B1"), kRowCount);
        EXPECT_NE(sheet.Value("B100"), kRowCount);
        // The host still reports a break here, yet a short entry must evaluate with state 0.
        EXPECT_EQ(Run("C1", "=2*3"), 6);
    }
}

TEST_F(Interruption, ARecalculationShowsTheHourglassAndItsProgress) {
    Fill({std::vector<double>(kRowCount)});
    Store(sheet, "B..D", "=A1*2");
    bool busyMeanwhile = false;
    // Returning false interrupts nothing; the callback only samples the hourglass. If the host
    // were never polled, busyMeanwhile would stay false and the test would fail.
    host.onPollBreak = [&] {
        busyMeanwhile = host.busy;
        return false;
    };
    host.statusTexts.clear();
    sheet.RecalcAll();
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.progressTotal, 0);  // emptied at the end
    EXPECT_THAT(host.statusTexts, ElementsAre("Recalculating...", ""));
}

TEST_F(Interruption, AChartDrawnBehindTheQuestionLeavesNoErrorInTheProcedure) {
    Fill({{1}});
    Answer({tAnswer::Yes});
    // Replaces the callback that Answer has just installed, so it must come after that call. It
    // does arithmetic of its own in the middle of the loop, and Run still expects state 0 for B1.
    host.onPollBreak = [] { return RoundInt(1e9) != 0; };
    Run("B1", "=loop(A1..A1,A1)");
}

}  // namespace
}  // namespace zp
