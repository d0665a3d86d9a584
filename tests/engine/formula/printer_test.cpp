/*
 * Checks that a compiled formula is printed in one usual form and that this text compiles back to
 * the same code. Fixed cases show the form, the effect of a move and the renaming of sheets, while
 * tFormulaGenerator supplies random entries for the wider round trips. Compile places each formula
 * in B5, so text printed for another cell has to be parsed with that cell's position instead.
 */
#include "engine/formula/printer.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "engine/formula/code_check.h"
#include "engine/formula/compiler.h"
#include "engine/formula/operations.h"
#include "tests/support/recording_host.h"

namespace zp::test {
namespace {

constexpr tCellPosition kB5{1, 4};

tCompiledFormula Compile(std::string_view entry) {
    return PARSE(entry, kB5).formula;
}

// Compares code, because the printed text may differ from what was typed. The formula must still
// be in B5, or its relative offsets would not match those of the text compiled there.
testing::AssertionResult CompilesBack(const tCompiledFormula& formula) {
    const std::string text = FORMULA_OF(formula);
    if (std::ranges::equal(Compile(text).code.Bytes(), formula.code.Bytes()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "printed as " << text;
}

TEST(Printer, WritesTheUsualForm) {
    // Parentheses can be added as well as dropped: 1+2-3 gains a pair and (1-2)-3 loses one. An
    // argument left out is printed with its default, and 0.30000000000000004 keeps its 17 digits
    // because fewer would read back as another double.
    const struct {
        const char* typed;
        const char* printed;
    } kCases[] = {
        {"= a1 + (b1*2)", "=A1+B1*2"},
        {"=(1+2)*3", "=(1+2)*3"},
        {"=(1-2)-3", "=1-2-3"},
        {"=1-(2-3)", "=1-(2-3)"},
        {"=1+2-3", "=(1+2)-3"},
        {"=1+(2-3)", "=1+(2-3)"},
        {"=1&(2*3)", "=1&(2*3)"},
        {"=(2^3)^(2^3)", "=(2^3)^(2^3)"},
        {"=(-a1)^(-2)", "=-A1^-2"},
        {"=-(-(a1^2))", "=-(-(A1^2))"},
        {"=tdist(a1,3)*pi", "=TDIST(A1, 3)*PI"},
        {"=smoothfft(a:b)", "=SMOOTHFFT(A..B, 1)"},
        {"=mean(Sheet2!#a1:#a5)", "=MEAN(SHEET2.#A1..A5)"},
        {"=external(all,run.sh Input)", "=EXTERNAL(ALL, run.sh Input)"},
        {"=nan+1", "=NAN+1"},
        {"=3.14159265358979e20*@a1", "=3.14159265358979e+20*$A$1"},
        {"=0.30000000000000004*1", "=0.30000000000000004*1"},
        {"=a1,20;Note", "=A1, 20; Note"},
        {"=-5,+3", "=-5, +3"},
    };
    for (const auto& c : kCases) EXPECT_EQ(FORMULA_OF(Compile(c.typed)), c.printed);
}

TEST(Printer, FollowsAFormulaThatHasMoved) {
    // From B5 to {2, 6} is one column and two rows, so A2 becomes B4. In row 1, A1 turns into row
    // 1 - 4 = -3, which only brackets can express. In the last case the repeat ends at row 6,
    // above the new row 10, and is left out.
    const struct {
        const char* typed;
        tCellPosition movedTo;
        const char* printed;
    } kCases[] = {
        {"=$A$1+A2+$A2+A$2", {2, 6}, "=$A$1+B4+$A4+B$2"},
        {"=A1+#A1+B5", {1, 0}, "=A[ROW -3]+#A[ROW -3]+B1"},
        {"=mean(S!A3..A7)", {1, 0}, "=MEAN(S.A[ROW -1]..A3)"},
        {"=correl(A..B,$C5..$C6)", {0, kLastRow}, "=CORREL([COL 0]..A, $C9999..$C[ROW 10000])"},
        {"=$A$1, 6", {1, 9}, "=$A$1"},
    };
    for (const auto& c : kCases) {
        tCompiledFormula formula = Compile(c.typed);
        formula.MoveTo(c.movedTo);
        EXPECT_EQ(FORMULA_OF(formula), c.printed);
    }
}

// Makes formulas of every form, with parentheses around every operand.
class tFormulaGenerator {
public:
    // Procedures are drawn only here, one time in five, because an expression may not contain
    // them. The comment holds a comma and a parenthesis that must not be parsed.
    std::string Formula() {
        const std::string body = Below(5) == 0 ? Call(Pick(kProcedures), 2) : Expression(4);
        return '=' + body + OneOf({"", "", ",all", ",error", ",+7", ",40"}) + OneOf({"", "; a, (b"});
    }

private:
    std::size_t Below(std::size_t count) { return random_() % count; }

    template <class Row>
    const Row& Pick(std::span<const Row> table) {
        return table[Below(table.size())];
    }

    std::string OneOf(std::initializer_list<const char*> texts) { return texts.begin()[Below(texts.size())]; }
    std::string Sheet() { return OneOf({"", "", "DATA!", "A1.", "'IT''S 2'."}); }
    std::string Cell() { return Sheet() + OneOf({"a1", "$wb$9999", "wb9999", "#c$7", "e5", "pi3"}); }

    std::string Expression(int depth) {
        const auto operand = [&] { return '(' + Expression(depth - 1) + ')'; };
        // At depth 0 only the two cases without operands can be drawn, which ends the recursion.
        switch (Below(depth == 0 ? 2 : 9)) {
        case 0: return Cell();
        case 1:
            // Some of these sit at the limits of a double: 17e307 is 1.7e308, and the smallest is
            // 4.9e-324.
            return OneOf({"0", ".5", "1e20", "1.25e-7", "123456789012345678", "0.1234567890123456", "17e307",
                          "0.000000000000000049e-307", "nan"});
        case 2: return std::string(Pick(kUnaryOperations).keyword) + operand();
        case 3: return OneOf({"-", "!"}) + operand();
        case 4: return Call(Pick(Below(3) == 0 ? kStatistics : kFunctions), depth / 2);
        default: return operand() + std::string(Pick(kBinaryOperators).symbol) + operand();
        }
    }

    std::string Argument(tArgKind kind, int depth) {
        switch (kind) {
        case tArgKind::Range:
        case tArgKind::Columns:
            return Sheet() + OneOf({"a1:c9", "#b2..#b3", "$c", "a..d", "3..7", "b2", "$a$1..5"});
        case tArgKind::Target: return Cell();
        case tArgKind::Chemical:
        case tArgKind::Program: return "NaCl";
        default: return Expression(depth);
        }
    }

    std::string Call(const tOperation& operation, int depth) {
        std::string list;
        // The first argument brings the opening parenthesis, so an operation without arguments
        // stays a bare keyword.
        for (const tArgKind kind : operation.Arguments())
            list += (list.empty() ? '(' : ',') + Argument(kind, depth);
        return std::string(operation.keyword) + (list.empty() ? "" : list + ')');
    }

    // The default seed makes each new generator repeat the same sequence, so a failing formula
    // turns up again in the next run.
    std::mt19937 random_;
};

TEST(Printer, GeneratedFormulasCompileBackToTheSameLoadableCode) {
    tRecordingHost host;
    tFormulaGenerator generator;
    for (int i = 0; i < 20000; ++i) {
        const std::string typed = generator.Formula();
        const tCompiledFormula formula = Compile(typed);
        ASSERT_THAT(host.errors, testing::IsEmpty()) << typed;
        ASSERT_TRUE(IsSoundCode(formula.code.Bytes())) << typed;
        ASSERT_TRUE(CompilesBack(formula)) << typed;
    }
}

TEST(Printer, FormulasThatPointOffTheSheetCompileBackAndCanBeMovedHome) {
    tFormulaGenerator generator;
    for (int i = 0; i < 2000; ++i) {
        tCompiledFormula formula = Compile(generator.Formula());
        const std::string atHome = FORMULA_OF(formula);
        // Rows 1 and 31 both lie above the fixed repeat row 40. Past that row the clause would
        // vanish from the text, and moving home could not bring it back.
        formula.MoveTo(i % 2 == 0 ? tCellPosition{0, 0} : tCellPosition{kLastColumn, 30});
        // The text must be parsed at the formula's present cell, or its relative references would
        // get other offsets.
        tCompiledFormula again = PARSE(FORMULA_OF(formula), formula.Position()).formula;
        again.MoveTo(kB5);
        ASSERT_EQ(FORMULA_OF(again), atHome) << FORMULA_OF(formula);
    }
}

TEST(RenameSheetRefs, ChangesOnlyTheQualifiersThatNameTheSheet) {
    // Names match as a whole and in either case, so Sheet22 stays as it is, and so does the
    // comment.
    tCompiledFormula formula = Compile("=Sheet2!A1+sum(SHEET2!B)+Sheet22!A1; Sheet2");
    EXPECT_EQ(RENAMESHEETREFS(formula, "Sheet1", "Data"), tRenameResult::NotNamed);
    EXPECT_EQ(RENAMESHEETREFS(formula, "sheet2", "Data"), tRenameResult::Renamed);
    EXPECT_EQ(FORMULA_OF(formula), "=DATA.A1+SUM(DATA.B)+SHEET22.A1; Sheet2");
}

TEST(RenameSheetRefs, AnyPageNameCompilesBack) {
    // A blank, digits alone, or quotes and a dot could be misread when such a name is printed
    // before a reference.
    for (const std::string& name :
         {std::string("RUN 2"), std::string("2024"), std::string("'A'.B"), std::string(63, 'X')}) {
        tCompiledFormula formula = Compile("=S!A1+sum(S!B)");
        RENAMESHEETREFS(formula, "S", name);
        EXPECT_TRUE(CompilesBack(formula));
    }
}

}  // namespace
}  // namespace zp::test
