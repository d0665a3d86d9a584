/*
 * Enters formulas in a test worksheet and checks the value, the cell state, the log and the
 * reported changes. Most tests go through Evaluate, which types a formula into B3 and returns its
 * value; others fill cells without calculating and then call one of the recalculation methods. Two
 * tests run the same compiled code through RunCheckedLoop and through tArithmetic and demand equal
 * bits, flags and log lines. The host's log and change list grow until cleared, so a test clears
 * them right before the step it watches.
 */
#include "engine/calc/evaluator.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/calc/arithmetic.h"
#include "engine/formula/compiler.h"
#include "engine/formula/printer.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds a book whose first worksheet is the one under test. The reference sheet points into book
// and therefore has to be declared after it.
class Evaluator : public testing::Test {
protected:
    // Clears the log first, so afterwards it holds what this entry alone caused. An entry taken as
    // text or refused fails the test here, since B3 would then not hold the formula meant.
    double Evaluate(std::string_view formula) {
        host.log.clear();
        EXPECT_EQ(sheet.Enter("B3", formula).kind, tEntryKind::Formula) << formula;
        return sheet.Value("B3");
    }

    tRecordingHost host;
    tTestBook book;
    tTestSheet& sheet = book.Sheet();
};

struct tValueCase {
    const char* formula;
    double value;
};

TEST_F(Evaluator, GivesExactResults) {
    sheet.Enter("A1", "7");
    sheet.Enter("A2", "text");
    // The second worksheet, which the formulas call Sheet2 in either case of letters; its 9 less
    // the 7 of A1 gives the 2 expected below.
    book.Sheet(1).Enter("A1", "9");
    // The minus sign binds tighter than "^", so -2^2 is 4. The logical operators round to
    // integers, which makes 0||0.5 a 0, while "if" takes 0.1 as true. In 0.4&&40000 and 1||40000
    // the left side decides, and 40000, too large for an integer, raises no error. Rows and
    // columns count from 1, so 10*row+col in B3 is 32. A "#" makes text and empty cells count as
    // 0.
    const tValueCase kCases[] = {
        {"=1+2*3-8/4", 5},
        {"=2^3==8", 1},
        {"=(-2)^3", -8},
        {"=-2^2", 4},
        {"=2^-2", 0.25},
        {"=10^22", 1e22},
        {"=0^0", 0},
        {"=5^0", 1},
        {"=!1", -2},
        {"=3&5", 1},
        {"=3|5", 7},
        {"=2.5&&1", 1},
        {"=0.4&&40000", 0},
        {"=0||0.5", 0},
        {"=1||40000", 1},
        {"=1!=1", 0},
        {"=(1<1)+2*(1<=1)+4*(1>1)+8*(1>=1)+16*(1<2)+32*(1>2)", 26},
        {"=round(2.5)", 2},
        {"=round(3.5)", 4},
        {"=trunc(-2.7)", -2},
        {"=abs(-3)+sqr(3)+sqrt(4)", 14},
        {"=degrees(pi)", 180},
        {"=radians(180)", pi},
        {"=acos(-1)", pi},
        {"=asin(1)", pi / 2},
        {"=10*row+col", 32},
        {"=if(0.1,1,2)", 1},
        {"=if(0,1,2)", 2},
        {"=cell(1,1)", 7},
        {"=A1+#A2+#A9", 7},
        {"=sheet2!A1-A1", 2},
        {"=sum(Sheet2.A)", 9},
        {"=initrand(2000000000)", 0},
    };
    // Compared without tolerance, so a rewritten operator may not differ even in the last bit.
    for (const auto& c : kCases) EXPECT_EQ(Evaluate(c.formula), c.value) << c.formula;
}

// From published tables; no two arguments of a call could be exchanged unnoticed.
TEST_F(Evaluator, ConnectsEachKeywordToItsFunction) {
    // The tolerance is a fraction of the expected value, so that value has to be positive. The row
    // with sinh(1e-20) guards small arguments: half the difference of two exponentials would be 0
    // there, not 1e-20.
    const tValueCase kCases[] = {
        {"=ln(2)", 0.693147},
        {"=log(2)", 0.301030},
        {"=exp(1)", 2.718282},
        {"=alog(0.5)", 3.162278},
        {"=alog(300)", 1e300},
        {"=alog(-300)", 1e-300},
        {"=sinh(1)", 1.175201},
        {"=cosh(1)", 1.543081},
        {"=tanh(1)", 0.761594},
        {"=sinh(1e-20)*1e20", 1},
        {"=sin(1)", 0.841471},
        {"=cos(1)", 0.540302},
        {"=tan(1)", 1.557408},
        {"=atan(1)", 0.785398},
        {"=gammaln(5)", 3.178054},
        {"=erf(1)", 0.842701},
        {"=erfc(1)", 0.157299},
        {"=tdist(2.228139,10)", 0.05},
        {"=tinv(0.05,10)", 2.228139},
        {"=chidist(18.30704,10)", 0.05},
        {"=chiinv(0.05,10)", 18.30704},
        {"=fdist(3.325835,5,10)", 0.05},
        {"=finv(0.05,5,10)", 3.325835},
        {"=gammadist(1,2)", 0.264241},
        {"=gammainv(0.264241,2)", 1},
        {"=betadist(0.5,2,3)", 0.6875},
        {"=betainv(0.6875,2,3)", 0.5},
        {"=binomdist(0.5,8,10)", 0.0546875},
        {"=gammadist(5000,5000)", 0.5018806340},
        {"=chiinv(0.5,10000)", 9999.333341},
        {"=betadist(0.5,1e6,1e6)", 0.5},
        {"=betainv(0.9999,2,0.01)", 1},
        {"=tdist(1e154,1)", 6.366197724e-155},
        {"=rmm(H2O)", 18.015},
        {"=depth(10000,30)", 9712.653},
        {"=pressure(9712.653,30)", 10000},
        {"=sigma_t(35,5)", 27.67547},
        {"=salinity(1.888091,40,10000)", 40},
        {"=conductivity(40,40,10000)", 1.888091},
        {"=potential_t(40,40,10000,0)", 36.89073},
        {"=sigma(40,40,10000,10000)", 59.82037},
        {"=temperature(35,27.67547)", 5},
    };
    for (const auto& c : kCases) EXPECT_NEAR(Evaluate(c.formula), c.value, 1e-4 * c.value) << c.formula;
}

TEST_F(Evaluator, LogsOneLineForAnError) {
    std::string deep = "=";
    // Every "1+(" leaves a 1 waiting on the stack. After 64 of them the innermost 1 is the 65th
    // value, which is the number the message reports.
    for (int i = 0; i < 64; ++i) deep += "1+(";
    deep += "1" + std::string(64, ')');
    sheet.Enter("A1", "1e300");

    // One formula gives one line, even when it fails twice as 7/0+1/0 does. Both branches of "if"
    // are calculated, so the division in if(1,2,1/0) is reported although the condition is true.
    // In 1/(1e200*1e200) the product overflows while the final quotient would be an ordinary 0, so
    // a check of the end result would miss it. The power in the message for 10^300 is the exponent
    // to base e: 300 times 2.302585 is 690.776.
    const struct {
        std::string formula;
        const char* message;
    } kCases[] = {
        {"=7/0+1/0", "Divide by zero."},
        {"=0^-1", "Divide by zero."},
        {"=if(1,2,1/0)", "Divide by zero."},
        {"=asin(1.0001)", R"(Abs(arg) > 1 in "ASIN" (arg=1.0001).)"},
        {"=acos(-2)", R"(Abs(arg) > 1 in "ACOS" (arg=-2).)"},
        {"=ln(0)", R"(Arg <= 0 in "LOG" (arg=0).)"},
        {"=sqrt(-1)", R"(Arg < 0 in "SQRT" (arg=-1).)"},
        {"=exp(690.5)", R"("EXP" or "ALOG" result out of range (arg=690.5).)"},
        {"=alog(-301)", R"("EXP" or "ALOG" result out of range (arg=-301).)"},
        {"=tanh(700)", R"("SINH"/"COSH"/"TANH" result out of range (arg=700).)"},
        {"=10^300", R"("POW" result out of range (power=690.776).)"},
        {"=(-8)^0.5", R"("POW" result out of range (power=0.5).)"},
        {"=rmm(Xx)", R"(Unknown chemical formula in "RMM" (Xx).)"},
        {"=1/(1e200*1e200)", "Math library error  (101)."},
        {"=A1*1e8+A1*1e8", "Math library error  (101)."},
        {"=0-A1*1e8-A1*1e8", "Math library error  (101)."},
        {"=round(40000)", "Math library error  (101)."},
        {"=40000&1", "Math library error  (101)."},
        {"=tdist(1,40000)", "Math library error  (101)."},
        {"=initrand(3e9)", "Math library error  (101)."},
        {"=gammaln(-1)", "Math library error  (104)."},
        {"=gammainv(1e-300,0.5)", "Math library error  (108)."},
        {deep, "Argument stack error (argtop=65)."},
    };
    for (const auto& c : kCases) {
        // Evaluate clears the log but not this count.
        host.showMessagesCount = 0;
        Evaluate(c.formula);
        EXPECT_THAT(host.log, ElementsAre(std::string("Sheet1.B3: ") + c.message)) << c.formula;
        EXPECT_EQ(sheet.State("B3"), CS_ERROR) << c.formula;
        EXPECT_EQ(host.showMessagesCount, 1) << c.formula;
    }

    // The failed division leaves its left operand as the value of the cell; only the state tells
    // that it is no result.
    Evaluate("=7/0");
    EXPECT_EQ(sheet.Cell("B3")->AsConstant()->Value(), 7);
}

// A missing operand outranks an error: A3 is empty, so A3+1/0 is not available and the division
// goes unreported. A2, itself in error, is likewise just not available to a formula that refers to
// it. Its own message was logged on entry and is cleared by Evaluate.
TEST_F(Evaluator, IsSilentAboutWhatIsNotAvailable) {
    sheet.Enter("A1", "text");
    sheet.Enter("A2", "=1/0");
    for (const char* formula : {"=A1", "=A2", "=A3+1/0", "=nan+1", "=Nowhere!#A1", "=sum(Nowhere!A)",
                                "=cell(0,1)", "=cell(1e99,1)", "=if(-,1,2)"}) {
        Evaluate(formula);
        EXPECT_EQ(sheet.State("B3"), CS_NOT_AVAILABLE) << formula;
        EXPECT_THAT(host.log, IsEmpty()) << formula;
    }
}

TEST_F(Evaluator, RepeatsDownTheColumn) {
    // Cells filled by the repetition carry CS_EVALUATED, the cell with the formula does not. The
    // -1 stands for a place without a cell and shows where the repetition ended.
    constexpr int kNone = -1, kValue = CS_EVALUATED, kError = kValue | CS_ERROR,
                  kGap = kValue | CS_NOT_AVAILABLE;
    // Column A holds 1, 2, 0, 4 and then nothing. With ALL the run passes the error in B3 and ends
    // at B5, the first cell whose input is missing; with ERROR it ends at B3. A plain 6 is the
    // last row to fill, whereas +1 means one row below the formula.
    const struct {
        const char* formula;
        std::vector<int> states;  // from B1 down
    } kCases[] = {
        {"=1/A1, ALL", {0, kValue, kError, kValue, kGap, kNone}},
        {"=1/A1, ERROR", {0, kValue, kError, kNone}},
        {"=1/A1, 6", {0, kValue, kError, kValue, kGap, kGap, kNone}},
        {"=1/A3+1, +1", {CS_ERROR, kValue, kNone}},
    };
    for (const auto& c : kCases) {
        sheet.Clear();
        sheet.EnterColumn("A1", {1, 2, 0, 4});
        sheet.Enter("B1", c.formula);
        for (int row = 0; row < std::ssize(c.states); ++row) {
            EXPECT_EQ(sheet.State(FormatCellAddress(1, row)), c.states[row])
                << c.formula << " in row " << row;
        }
    }
    // The loop does not clear the log, so the first line is still that of the first formula, from
    // 1/A3 in B3.
    EXPECT_EQ(host.log.front(), "Sheet1.B3: Divide by zero.");

    // Ten rows are left from C9990 on, so the 30000 asked for are cut off at the last row, 9999.
    // The reported rows count from 0 and include the last one, 9998; the columns run one further
    // than column C, which is 2.
    sheet.Enter("C9990", "=row, +30000");
    EXPECT_EQ(sheet.Value("C9999"), 9999);
    EXPECT_EQ(host.changes.back(), (tChangedRange{2, 9989, 3, 9998, 7}));
}

// The entries go into the same cell one after the other, so their order matters: the refused "=2*"
// must leave the "=2*3" before it in place.
TEST_F(Evaluator, EntryTellsWhatItStored) {
    const struct {
        const char* entry;
        tEntryKind kind;
        const char* source;
    } kCases[] = {
        {"=-12", tEntryKind::Constant, "-12"}, {"NaN", tEntryKind::Constant, "N/A"},
        {"2*3", tEntryKind::Text, "2*3"},      {"'", tEntryKind::Text, "' "},
        {"=2*3", tEntryKind::Formula, "=2*3"}, {"=2*", tEntryKind::Refused, "=2*3"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(sheet.ParseInput(0, 0, c.entry, false).kind, c.kind) << c.entry;
        EXPECT_EQ(sheet.Source("A1"), c.source);
    }
    // ParseInput only stored the formula, because its last argument is false. RecalcRange with
    // false does not run it either; RecalcAll does and gets 6.
    EXPECT_EQ(sheet.Value("A1"), 0);
    sheet.RecalcRange(Range("A1"), false);
    EXPECT_EQ(sheet.Value("A1"), 0);
    sheet.RecalcAll();
    EXPECT_EQ(sheet.Value("A1"), 6);
}

// One pass goes down column A and then down column B. A3 therefore still sees the old B1, which is
// 1, and B1 gets its 2 only afterwards. A second pass would be needed to bring A3 up to date.
TEST_F(Evaluator, RecalculatesColumnByColumn) {
    sheet.Enter("A1", "1");
    sheet.Enter("A2", "=A1");
    sheet.Enter("B1", "=A2");
    sheet.Enter("A3", "=B1");
    sheet.Enter("A1", "2");
    sheet.RecalcAll();
    EXPECT_EQ(sheet.Value("B1"), 2);
    EXPECT_EQ(sheet.Value("A3"), 1);
}

// Each column depends only on those to its left and on Sheet2, so a single RecalcAll is enough.
// The expected values repeat the operations in the order of the formula, since another grouping
// could change the last bit.
TEST_F(Evaluator, RecalculationGivesTheBitsOfThePlainArithmetic) {
    book.Sheet(1).Enter("A1", "9");
    constexpr int kRows = 40;
    for (int row = 1; row <= kRows; ++row) {
        const std::string at = IntToText(row);
        // Stored without calculation, so the values compared below can come only from RecalcAll.
        sheet.SetNumber(0, row - 1, row / 1000.0);
        sheet.ParseInput(1, row - 1, "=A" + at + "*0.999+SIN($A" + at + ")", false);
        sheet.ParseInput(2, row - 1, "=B" + at + "/7-#Z" + at, false);
        sheet.ParseInput(3, row - 1, "=Sheet2!A1*C" + at, false);
    }
    sheet.RecalcAll();
    for (int row = 1; row <= kRows; ++row) {
        const double a = row / 1000.0;
        const double b = a * 0.999 + std::sin(a);
        // Column Z is empty and "#" turns it into 0, hence the subtraction of 0.0.
        const double c = b / 7 - 0.0;
        const double d = 9 * c;
        const std::string at = IntToText(row);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sheet.Value("B" + at)), std::bit_cast<std::uint64_t>(b))
            << row;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sheet.Value("C" + at)), std::bit_cast<std::uint64_t>(c))
            << row;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sheet.Value("D" + at)), std::bit_cast<std::uint64_t>(d))
            << row;
    }
}

// Arithmetic code runs in a loop of its own; the checked loop must give it the same value, state and log.
TEST_F(Evaluator, BothLoopsGiveArithmeticTheSameValueStateAndLog) {
    sheet.Enter("A1", "2");
    sheet.Enter("A2", "text");
    sheet.Enter("A3", "=1/0");
    sheet.Enter("A4", "0");
    // Row index 6 is A7. The negative zero is set directly, and A5 is left empty on purpose as the
    // missing operand.
    sheet.SetNumber(0, 6, -0.0);
    sheet.Enter("A6", "1e308");
    sheet.Enter("A8", "=nan");
    sheet.Enter("A9", "5e-324");
    // Marks a row whose value is not fixed in the table; the two loops must still agree on it to
    // the bit.
    constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
    constexpr tCellState kFails = CS_ERROR;
    constexpr tCellState kAbsent = CS_NOT_AVAILABLE;
    // Covers missing, erroneous, overflowing and tiny operands. A9 holds the smallest double:
    // A9*A1-A9 must give it back, so such values may not be flushed to 0, while A9/2 does round to
    // 0. The nested row works out as 1+2*(2-4), which is -3.
    const struct {
        const char* formula;
        tCellPosition at;  // where the formula stands when it runs; it was typed in B5
        double value;
        tCellState flags;
    } kCases[] = {
        {"=A1*3+1", {1, 4}, 7, 0},
        {"=A2+1", {1, 4}, kAny, kAbsent},
        {"=A5*2", {1, 4}, kAny, kAbsent},
        {"=#A5*2", {1, 4}, 0, 0},
        {"=#A2+1", {1, 4}, 1, 0},
        {"=A3+1", {1, 4}, kAny, kAbsent},
        {"=#A3+1", {1, 4}, 1, 0},
        {"=A8*2", {1, 4}, kAny, kAbsent},
        {"=A6*10", {1, 4}, kAny, kFails},
        {"=A6+A6", {1, 4}, kAny, kFails},
        {"=-A6-A6", {1, 4}, kAny, kFails},
        {"=A6^2", {1, 4}, kAny, kFails},
        {"=A4/A4", {1, 4}, kAny, kFails},
        {"=A1/A4", {1, 4}, kAny, kFails},
        {"=sqrt(-A1)+1", {1, 4}, kAny, kFails},
        {"=ln(A4)", {1, 4}, kAny, kFails},
        {"=exp(A6)", {1, 4}, kAny, kFails},
        {"=A7", {1, 4}, -0.0, 0},
        {"=A4*-1", {1, 4}, -0.0, 0},
        {"=-A4", {1, 4}, -0.0, 0},
        {"=A9/2", {1, 4}, 0, 0},
        {"=A9*A1-A9", {1, 4}, 5e-324, 0},
        {"=1+A1*(A1-(A1*A1))", {1, 4}, -3, 0},
        // Moved to the top row, the relative reference points above the sheet.
        {"=A1+1", {1, 0}, kAny, kAbsent},
        {"=#A1+1", {1, 0}, 1, 0},
        {"=$A$1+1", {1, 0}, 3, 0},
        {"=WB9999*2", {1, 4}, kAny, kAbsent},
        {"=#WB9999*2", {1, 4}, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.formula);
        // Compiled as typed in B5, so A1 is stored as four rows up and one column to the left.
        // After a move to B1 that points to row index -4, whereas $A$1 stays where it is.
        tCompiledFormula formula = PARSE(c.formula, {1, 4}).formula;
        formula.MoveTo(c.at);
        // Typed in again where it has moved to, a reference above the sheet is to no cell at all.
        for (const tCompiledFormula& run : {formula, PARSE(FORMULA_OF(formula), c.at).formula}) {
            // tArithmetic is meant for such code only, so the comparison would be pointless
            // without this.
            ASSERT_TRUE(run.code.IsArithmetic()) << FORMULA_OF(run);
            host.log.clear();
            const tCheckedRun checked = RunCheckedLoop(sheet, run);
            // Takes the lines out and leaves the log empty, so the second run is compared with its
            // own lines.
            const std::vector<std::string> checkedLog = std::exchange(host.log, {});
            tArithmetic arithmetic(sheet, run);
            const double value = arithmetic.Run(run.code);
            // Compared as bits because == treats -0.0 and 0.0 as equal and a NaN as unequal to
            // itself.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(checked.value));
            EXPECT_EQ(arithmetic.Flags(), checked.flags);
            EXPECT_EQ(host.log, checkedLog);
            EXPECT_EQ(checked.flags, c.flags);
            EXPECT_EQ(checkedLog.size(), c.flags == kFails ? 1U : 0U);
            if (!std::isnan(c.value)) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.value));
            }
            // The error code is shared state: a code left behind by either loop would be charged
            // to the next calculation.
            EXPECT_EQ(MathError, MATH_OK);
        }
    }

    // A reference to no cell, as a file may hold one, is not available, even with the "#" default.
    for (const char* typed : {"=#A1+1", "=A1*2"}) {
        tCompiledFormula formula = PARSE(typed, {1, 4}).formula;
        // Works on a copy, since the loop below is still walking the code of the formula.
        std::vector<std::uint8_t> bytes(formula.code.Bytes().begin(), formula.code.Bytes().end());
        for (const tInstruction at : formula.code) {
            // The difference of the two pointers is the offset of the instruction, and the byte
            // after its opcode receives the ADDR_NONE bit.
            if (at.Opcode() == OP_CELL)
                bytes[at.Bytes().data() - formula.code.Bytes().data() + 1] |= ADDR_NONE;
        }
        // Replaced only after the loop, whose iterators point into the old code.
        formula.code = tByteCode(bytes);
        ASSERT_TRUE(formula.code.IsArithmetic());
        const tCheckedRun checked = RunCheckedLoop(sheet, formula);
        tArithmetic arithmetic(sheet, formula);
        arithmetic.Run(formula.code);
        EXPECT_EQ(checked.flags, CS_NOT_AVAILABLE) << typed;
        EXPECT_EQ(arithmetic.Flags(), CS_NOT_AVAILABLE) << typed;
    }
}

// Random trees of the operators over numbers and cells of every kind: both loops agree to the bit.
TEST_F(Evaluator, BothLoopsAgreeOnRandomArithmetic) {
    sheet.Enter("A1", "2");
    sheet.Enter("A2", "text");
    sheet.Enter("A3", "=1/0");
    sheet.Enter("A4", "0");
    sheet.SetNumber(0, 5, -0.0);
    sheet.Enter("A7", "1e308");
    sheet.Enter("A8", "=nan");
    sheet.Enter("A9", "5e-324");
    sheet.Enter("A10", "-0.5");
    // Cells of each kind with and without "#", next to numbers at both ends of the double range,
    // so that overflow, underflow and missing operands meet often.
    constexpr const char* kLeaves[] = {"A1",    "A2",     "A3",     "A4",  "A5",   "A6",
                                       "A7",    "A8",     "A9",     "A10", "#A2",  "#A3",
                                       "#A5",   "#A8",    "$A$1",   "2",   "0",    "0.5",
                                       "1e308", "1e-300", "5e-324", "3",   "1e-5", "1.7976931348623157e308"};
    constexpr const char* kOperators[] = {"+", "-", "*", "/", "^"};
    // A fixed seed, so that a failure comes back on the next run. The message also prints the
    // formula, which can then be tried by itself.
    std::mt19937 random(20);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    // The lambda receives itself as its first argument because it cannot name itself while its
    // type is being deduced. Depth 5 allows at most 32 leaves; one node in four ends early as a
    // leaf, and one in six of the rest is a negation.
    const auto tree = [&](auto& self, int depth) -> std::string {
        if (depth == 0 || pick(4) == 0) return kLeaves[pick(std::ssize(kLeaves))];
        if (pick(6) == 0) return "-(" + self(self, depth - 1) + ")";
        return "(" + self(self, depth - 1) + kOperators[pick(std::ssize(kOperators))] +
               self(self, depth - 1) + ")";
    };
    int failures = 0;
    // Stops after five failures, since one broken operator would otherwise fill the output with
    // thousands of lines.
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const std::string typed = "=" + tree(tree, 5);
        const tCompiledFormula formula = PARSE(typed, {1, 4}).formula;
        ASSERT_TRUE(formula.code.IsArithmetic()) << typed;
        host.log.clear();
        const tCheckedRun checked = RunCheckedLoop(sheet, formula);
        const std::vector<std::string> checkedLog = std::exchange(host.log, {});
        tArithmetic arithmetic(sheet, formula);
        const double value = arithmetic.Run(formula.code);
        const bool same =
            std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(checked.value) &&
            arithmetic.Flags() == checked.flags && host.log == checkedLog;
        EXPECT_TRUE(same) << typed << ": " << value << " " << arithmetic.Flags() << " against "
                          << checked.value << " " << checked.flags;
        failures += !same;
        EXPECT_EQ(MathError, MATH_OK) << typed;
        // Reset after the check, so a code left behind fails this formula and not all those after
        // it.
        MathError = MATH_OK;
    }
}

TEST_F(Evaluator, RecalculationReportsOnlyTheCellsThatChanged) {
    sheet.EnterColumn("A1", {1, 2, 3});
    host.changes.clear();
    // The sheet holds only constants here, so nothing can change.
    sheet.RecalcAll();
    EXPECT_THAT(host.changes, IsEmpty());

    sheet.Enter("B2", "=A1*2");
    sheet.Enter("B5", "=A1*3");
    sheet.Enter("D1", "=2*3");
    host.changes.clear();
    // The formulas were calculated when entered and give the same values again; a run without a
    // new value or state must not be reported.
    sheet.RecalcAll();
    EXPECT_THAT(host.changes, IsEmpty());

    sheet.Enter("A1", "5");
    host.changes.clear();
    sheet.RecalcAll();
    // B2 and B5 changed, and one range spans both, with the untouched cells between them. Rows
    // count from 0 and the last is included; the last column is one beyond B, which is 1.
    EXPECT_THAT(host.changes, ElementsAre(testing::FieldsAre(1, 1, 2, 4, testing::_)));
    EXPECT_EQ(sheet.Value("B5"), 15);

    sheet.Enter("A1", "text");  // the state changes, the value stays
    host.changes.clear();
    sheet.RecalcRange(Range("B5"), false);
    EXPECT_THAT(host.changes, ElementsAre(testing::FieldsAre(1, 4, 2, 4, testing::_)));
    EXPECT_EQ(sheet.State("B5"), CS_NOT_AVAILABLE);

    host.changes.clear();
    sheet.RecalcRange(Range("F1..H9"), true);
    EXPECT_THAT(host.changes, IsEmpty());
}

// A range that a formula names may reach above the first row, as one copied upwards does.
TEST_F(Evaluator, RecalculatesARangeThatReachesPastTheSheet) {
    sheet.Enter("A1", "=row*2");
    sheet.Enter("A3", "=A1+1");
    // The rows run from 70 above the sheet to 70 below its end and have to be cut to what exists.
    // A1 comes before A3 in the pass, so 1*2 gives 2 and then 2+1 gives 3.
    sheet.RecalcRange({0, 0, -70, 0, kLastRow + 70}, true);
    EXPECT_EQ(sheet.Value("A1"), 2);
    EXPECT_EQ(sheet.Value("A3"), 3);
}

// Typing the formula in B3 is not enough: the program runs only once the view's current cell is B3
// as well. Otherwise the formula passes without a call. The callback records what the book was
// asked to run, including the sheet named in the range and the program text with its blank.
TEST_F(Evaluator, RunsAnExternalProgramOnlyFromTheCurrentCell) {
    std::vector<std::string> calls;
    book.onRunExternal = [&](tWorksheet& target, const tCellAddress& range, std::string_view program) {
        calls.push_back(target.GetName() + ' ' + FormatAddress(range) + ' ' + std::string(program));
    };
    Evaluate("=external(Sheet2!A1..A2, sort -n)");
    EXPECT_THAT(calls, IsEmpty());
    sheet.View().current = At("B3");
    sheet.RecalcAll();
    EXPECT_THAT(calls, ElementsAre("Sheet2 A1..A2 sort -n"));
}

// The program's runner reports through its outcome, and the evaluator makes that the formula's error.
TEST_F(Evaluator, TheOutcomeOfAProgramBecomesTheFormulasError) {
    using tKind = tExternalOutcome::tKind;
    // Without this the program would not be run and there would be no outcome to turn into an
    // error.
    sheet.View().current = At("B3");
    const struct {
        tExternalOutcome outcome;
        const char* logged;
    } cases[] = {
        {{tKind::Done, ""}, nullptr},
        {{tKind::Refused, "/home/ann/fit"},
         "Sheet1.B3: Unable to execute \"EXTERNAL\" program (/home/ann/fit)."},
        {{tKind::OverwritesInput, "B3"}, "Sheet1.B3: Procedure would overwrite input data (B3)."},
    };
    for (const auto& [outcome, logged] : cases) {
        book.externalOutcome = outcome;
        Evaluate("=external(A1..C5, fit)");
        // Column 1, row 2 is B3. A finished program leaves the state at 0, both other outcomes
        // give CS_ERROR.
        EXPECT_EQ(sheet.GetCell(1, 2)->GetState(), logged ? CS_ERROR : 0) << outcome.detail;
        // The detail of the outcome ends up in the brackets of the message, after the address of
        // the cell.
        if (logged) {
            EXPECT_THAT(host.log, ElementsAre(logged));
        }
    }

    // The first position is B3, where the formula stands; B4 and C3 share its column or its row,
    // so a test of only one of the two would be noticed.
    book.probedCells = {{1, 2}, {1, 3}, {2, 2}};
    Evaluate("=external(A1..C5, fit)");
    EXPECT_THAT(book.formulaCells, ElementsAre(true, false, false));
    // Only the formula's own worksheet holds its cell.
    Evaluate("=external(Sheet2!A1..C5, fit)");
    EXPECT_THAT(book.formulaCells, ElementsAre(false, false, false));
}

// The program may change the sheet while the formula that started it is still running. The
// evaluator has to look its cell up again afterwards and may not keep using the one it began with.
TEST_F(Evaluator, SurvivesTheLossOfItsOwnCell) {
    sheet.View().current = At("B3");
    // Replaces the cell of the running formula. The value read at the end is 6, that of the new
    // formula, and the ", +1" leaves the old one with a row still to fill.
    book.onRunExternal = [&](auto&&...) { sheet.Enter("B3", "=2*3"); };
    EXPECT_EQ(Evaluate("=external(A1, x), +1"), 6);

    // Here B3 is gone altogether, which has to end in a message instead of a write to a cell that
    // no longer exists.
    book.onRunExternal = [&](auto&&...) { sheet.Clear(); };
    Evaluate("=external(A1, x), +1");
    EXPECT_THAT(host.log, ElementsAre("Sheet1.B3: Formula Cell not allocated.."));
}

TEST_F(Evaluator, ProceduresDoNotRecurseWithoutEnd) {
    // Both ranges contain the formula's own cell, so running them without a stop would call them
    // again and again. They end quietly, with the value 0 and an empty log.
    sheet.Enter("A1", "=loop(A1..A2, Z1)");
    sheet.Enter("A2", "=loop(A1..A2, Z1), +1");
    EXPECT_EQ(sheet.Value("A2"), 0);
    EXPECT_THAT(host.log, IsEmpty());

    // Each cell of column B loops over the one below it, a chain as long as the sheet without any
    // cell coming up twice. Detecting a cell that is already running does not help here; the limit
    // on depth has to. The formulas are stored uncalculated, so nothing runs before the whole
    // chain stands.
    for (int row = 0; row < kLastRow; ++row) {
        sheet.ParseInput(1, row, "=loop(" + FormatCellAddress(1, row + 1) + ", Z1)", false);
    }
    sheet.RecalcCell(1, 0, true);
    // The failure deep in the chain must give one line, not one for each level it passes on the
    // way back.
    EXPECT_THAT(host.log, ElementsAre(testing::HasSubstr("Argument stack error")));
}

}  // namespace
}  // namespace zp::test
