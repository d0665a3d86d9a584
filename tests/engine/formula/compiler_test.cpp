/*
 * Checks the way from a typed entry to stored byte code, and the checks that stored code has to
 * pass when it is loaded. PARSE gets the entry together with its cell, because relative references
 * are stored as offsets from that cell. Errors show up in the local tRecordingHost, although it is
 * not passed to PARSE. The StoredCode tests do without the compiler and hand raw bytes to
 * LoadCode.
 */
#include "engine/formula/compiler.h"

#include <gmock/gmock.h>

#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

// Column and row count from zero here, so {1, 4} is B5.
constexpr tCellPosition kB5{1, 4};
constexpr tFormulaFlags kReads = FF_REFERENCES | FF_COMPUTED;

// A constant is the opcode 03 and the eight bytes of a double, lowest byte first.
#define ONE " 03 000000000000F03F "
#define TWO " 03 0000000000000040 "
#define THREE " 03 0000000000000840 "
#define ZERO " 03 0000000000000000 "
// After the leading word come the column and row offsets of both corners, then the base cell, each
// with its low byte first. Seen from B5, A1 is column -1 (FFFF) and row -4 (FCFF); 0100 0400 is B5
// itself.
#define A1_FROM_B5 " 7800 FFFF FCFF FFFF FCFF 0100 0400 "

TEST(Compiler, WritesTheStoredByteCode) {
    // Operands come before their operator, so 1+2*3 is stored as 1, 2, 3, multiply, add. A leading
    // minus binds tighter than ^, so -2^2 negates first. Optional arguments left out are written
    // as constants, like the two zeros of temperature. Repeat rows count from zero, so $20 becomes
    // 1300, which is 19; a repeat that ends in the formula's own row 5 stores nothing.
    const struct {
        const char* entry;
        tFormulaFlags flags;
        const char* code;
    } kCases[] = {
        {" 2 ", 0, TWO},
        {"=-(2)", 0, "03 00000000000000C0"},
        {"=1+2*3", FF_COMPUTED, ONE TWO THREE "04 0C 04 09"},
        {"=1-2-3", FF_COMPUTED, ONE TWO "04 0A" THREE "04 0A"},
        {"=1&&2&3||1|2", FF_COMPUTED, ONE TWO THREE "04 0E 04 01" ONE TWO "04 0B 04 02"},
        {"=-2^2", FF_COMPUTED, TWO "0F 01" TWO "04 0F"},
        {"= Sin (1) ^ 2", FF_COMPUTED, ONE "0F 0D" TWO "04 0F"},
        {"nan+1", FF_NAN | FF_COMPUTED, "17" ONE "04 09"},
        {"-", FF_NAN, "17"},
        {"=a1!=1", kReads, "05" A1_FROM_B5 "12" ONE "04 04"},
        {"=Sheet2!#$B$3", kReads, "05 9805 0100 0200 0100 0200 0100 0400 11 06 'Sheet2' 12"},
        {"=mean(A1:B5)", kReads, "06 7800 FFFF FCFF 0000 0000 0100 0400 10 01"},
        {"=covar(A1,A1)", kReads, "06" A1_FROM_B5 "08" A1_FROM_B5 "0D 0B"},
        {"=cell(1,2)", kReads, ONE TWO "0D 06"},
        {"=rmm( H2O)", FF_COMPUTED, "0C 03 'H2O' 0D 05"},
        {"=temperature(1,2)", FF_COMPUTED, ONE TWO ZERO ZERO "0D 09"},
        {"=initrand(1)", FF_PROCEDURE, ONE "0E 01"},
        {"=root(A1,A1)", FF_PROCEDURE | kReads, "06" A1_FROM_B5 "07" A1_FROM_B5 "03 F168E388B5F8E43E 0E 0D"},
        {"=1,all", FF_COMPUTED, ONE "02 13 0E27"},
        {"=1, Error ;  why", FF_COMPUTED, ONE "02 14 0E27 01 03 'why'"},
        {"=1, $20", FF_COMPUTED, ONE "02 15 1300"},
        {"=1, +3", FF_COMPUTED, ONE "02 16 0300"},
        {"=1, 5", 0, ONE},
        {"=1, +0", 0, ONE},
        {"", FF_TEXT, ""},
        {"2*3", FF_TEXT, ""},
        {"2*3, +5", FF_TEXT, ""},
        {"12 apples", FF_TEXT, ""},
        {"\"12", FF_TEXT, ""},
        {" '-", FF_REPEATING, ""},
    };
    tRecordingHost host;
    for (const auto& c : kCases) {
        const tCompiledFormula formula = PARSE(c.entry, kB5).formula;
        EXPECT_EQ(formula.flags, c.flags) << c.entry;
        EXPECT_EQ(tBytes(formula.code.Bytes().begin(), formula.code.Bytes().end()), Hex(c.code)) << c.entry;
    }
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

// The facts come from one walk of the code, and the flags of kCodeFlags follow from them.
TEST(Compiler, TheCodeTellsWhatItDoes) {
    // Operators alone do not make code arithmetic: a sheet qualifier, a range function or a repeat
    // clause rules it out, while a comment does not. The entry with row reads no cell but still
    // depends on its place.
    const struct {
        const char* entry;
        bool procedure, repeats, readsCells, readsCellsOrPlace, arithmetic;
    } kCases[] = {
        {"=1+2*3; note", false, false, false, false, true},
        {"=-a1*#$b$2", false, false, true, true, true},
        {"=Sheet2!a1+1", false, false, true, true, false},
        {"=mean(a1..a5)", false, false, true, true, false},
        {"=cell(1,2)", false, false, true, true, false},
        {"=row*2", false, false, false, true, false},
        {"=rand", false, false, false, false, false},
        {"=1, +3", false, true, false, true, false},
        {"=a1, all", false, true, true, true, false},
        {"=initrand(1)", true, false, false, false, false},
        {"=put(a1, 2)", true, false, true, true, false},
        {"=nan", false, false, false, false, false},
    };
    tRecordingHost host;
    for (const auto& c : kCases) {
        const tCompiledFormula formula = PARSE(c.entry, kB5).formula;
        const tByteCode& code = formula.code;
        EXPECT_EQ(code.CallsProcedure(), c.procedure) << c.entry;
        EXPECT_EQ(code.HasRepeatClause(), c.repeats) << c.entry;
        EXPECT_EQ(code.ReadsCells(), c.readsCells) << c.entry;
        EXPECT_EQ(code.ReadsCellsOrPlace(), c.readsCellsOrPlace) << c.entry;
        EXPECT_EQ(code.IsArithmetic(), c.arithmetic) << c.entry;
        EXPECT_EQ(formula.Has(FF_PROCEDURE), c.procedure) << c.entry;
        EXPECT_EQ(formula.Has(FF_REFERENCES), c.readsCells) << c.entry;
    }
    EXPECT_THAT(host.errors, testing::IsEmpty());

    // Cut short, as the code of a refused entry may be, it is arithmetic only where "=a1" ends, and the walk
    // stays inside it.
    const tCompiledFormula whole = PARSE("=a1+1", kB5).formula;
    // The code of =a1+1 has 15 bytes for the reference, 1 for the fetch, 9 for the constant and 2
    // for the operator. Of the lengths 1 to 26, only 16 ends with exactly one finished value.
    const std::size_t cell = FixedSize(OP_CELL) + FixedSize(OP_FETCH);
    for (std::size_t length = 1; length < whole.code.Bytes().size(); ++length)
        EXPECT_EQ(tByteCode(whole.code.Bytes().first(length)).IsArithmetic(), length == cell) << length;
}

TEST(Compiler, ShowsTheFirstErrorAndItsPlace) {
    // Positions count from 1 and include the equals sign, so an entry that ends too early points
    // one past its end, as =1+ does with 4. Powers do not chain without parentheses, so =2^3^2
    // fails at the second ^. The repeat errors depend on the formula being in row 5.
    const struct {
        const char* entry;
        int position;
        const char* message;
    } kCases[] = {
        {"=1+", 4, "Unexpected end of source encountered."},
        {"=1+*2", 4, "Input is an unrecognizable factor."},
        {"=1+ABC1", 4, "Input has an unrecognizable factor."},
        {"=A10000", 2, "Input has an unrecognizable factor."},
        {"=A[ROW 5]", 2, "Input has an unrecognizable factor."},
        {"=A[ROW -9999]", 2, "Input has an unrecognizable factor."},
        {"=1+1.2.3", 4, "Invalid number constant (must be in Range 5.0e-324 to 1.7e308)."},
        {"=sin 1", 6, "\"(\" expected in this context."},
        {"=mean(A1..A5 )", 13, "\")\" expected in this context."},
        {"=temperature(1,2,3)", 19, "\",\" expected in this context."},
        {"=1+$", 4, R"(Cell/Range address expected after "$" or "@")"},
        {"=1+put(A1, 2)", 4, "Procedure calls are not allowed in an expression."},
        {"=put(A1, 2)+1", 12, "Extra characters after procedure call."},
        {"=external(A1, )", 15, "Program name expected in EXTERNAL procedure"},
        {"=1, x5", 5, "Invalid or missing repeat row number"},
        {"=1, 4", 5, "Repeat row is less than formula row"},
        {"=1, -1", 5, "Relative repeat row is negative"},
        {"=2^3^2", 5, "Extra characters found at end of formula."},
        {"=A1..B2", 4, "Extra characters found at end of formula."},
        {"=sum(", 6, "Unrecognizable expression."},
    };
    for (const auto& c : kCases) {
        // A new host for each entry lets ElementsAre prove that exactly one error is reported,
        // with no later ones caused by the first.
        tRecordingHost host;
        const tCompilation result = PARSE(c.entry, kB5);
        EXPECT_THAT(host.errors, testing::ElementsAre(c.message)) << c.entry;
        EXPECT_EQ(result.errorPosition, c.position) << c.entry;
        EXPECT_TRUE(result.formula.Has(FF_ERROR_REPORTED) && result.formula.code.Bytes().empty()) << c.entry;
    }
}

TEST(Compiler, RefusesWhatDoesNotFitTheCode) {
    // The first constant takes 9 bytes and each +1 takes 9 + 2 more: 9 + 92 * 11 = 1021.
    std::string sum = "=1";
    for (int i = 0; i < 92; ++i) sum += "+1";  // 1021 bytes
    tRecordingHost host;
    EXPECT_EQ(PARSE(sum + ";", kB5).formula.code.Bytes().size(), kMaxCodeLength);

    // Deep nesting must end in the same single error. A parser that recursed through all 100000
    // parentheses could run out of stack first.
    for (const std::string& entry : {sum + ";x", sum + "+1", "=" + std::string(100000, '(')}) {
        host.errors.clear();
        EXPECT_TRUE(PARSE(entry, kB5).formula.Has(FF_ERROR_REPORTED));
        EXPECT_THAT(host.errors, testing::ElementsAre("PARSE: Code size limit 1024 exceeded."));
    }
}

TEST(Compiler, SaysWhichTextIsTooLong) {
    // A text is stored behind a one-byte length, hence the limit of 255. These entries stay well
    // below the code size limit, so it is the text length that refuses them.
    const std::string longText(256, 'x');
    const struct {
        std::string entry;
        const char* error;
    } kCases[] = {
        {"=1;" + longText, "A comment may hold at most 255 characters, not 256."},
        {"=1;" + std::string(311, 'c'), "A comment may hold at most 255 characters, not 311."},
        {"=rmm(" + longText + ")", "The argument may hold at most 255 characters, not 256."},
    };
    tRecordingHost host;
    for (const auto& [entry, error] : kCases) {
        host.errors.clear();
        EXPECT_TRUE(PARSE(entry, kB5).formula.Has(FF_ERROR_REPORTED)) << error;
        EXPECT_THAT(host.errors, testing::ElementsAre(error));
    }
    // Nine bytes for the constant, two for the opcode and length of the comment, then its text.
    EXPECT_EQ(PARSE("=1;" + std::string(255, 'x'), kB5).formula.code.Bytes().size(), 9u + 2 + 255);
}

// Builds a record of the flags, four zero bytes, a two-byte length with the low byte first, and
// the code. The loaded formula is dropped, since the status of the stream tells whether the code
// was accepted.
tStreamStatus LoadCode(const tBytes& code, tFormulaFlags flags = FF_COMPUTED) {
    tBytes record = {flags, 0, 0, 0, 0, std::uint8_t(code.size()), std::uint8_t(code.size() >> 8)};
    record.insert(record.end(), code.begin(), code.end());
    tInStream in(record);
    tCompiledFormula::Load(in);
    return in.Status();
}

TEST(StoredCode, IsRefusedUnlessItIsSound) {
    // An operator needs its operands before it, exactly one value may remain at the end, and a
    // reference becomes a value only through a fetch. The bytes 0F 01 are a valid negation
    // elsewhere, but nothing may follow a comment. The row offset 0080 is -32768.
    const struct {
        const char* fault;
        const char* code;
    } kCases[] = {
        {"unknown opcode", ONE "18"},
        {"operand cut short", "03 0000"},
        {"text cut short", ONE "01 05 'abc'"},
        {"infinite number", "03 000000000000F07F"},
        {"missing operand", ONE "04 09"},
        {"value left over", ONE TWO},
        {"reference as the result", "05" A1_FROM_B5},
        {"operator 0", ONE TWO "04 00"},
        {"unary operation 26", ONE "0F 1A"},
        {"function 31", "0D 1F"},
        {"number for a range", ONE "10 01"},
        {"number for a text", ONE "0D 05"},
        {"text for a cell", "0C 00 12"},
        {"qualified number", ONE "11 01 'S'"},
        {"range beyond all reach", "06 1800 0000 0080 0000 0000 0000 0000 10 07"},
        {"procedure after other code", ONE TWO "0E 01 04 09"},
        {"repeat without a mode", ONE "02" ONE},
        {"mode without a repeat", ONE "16 0300"},
        {"code after the comment", ONE "01 00 0F 01"},
    };
    for (const auto& c : kCases) EXPECT_EQ(LoadCode(Hex(c.code)), tStreamStatus::Damaged) << c.fault;
    EXPECT_EQ(LoadCode(tBytes(kMaxCodeLength + 1, OP_NAN)), tStreamStatus::Damaged);
}

TEST(StoredCode, MayHaveTheOdditiesOfSoundFiles) {
    EXPECT_EQ(LoadCode({}), tStreamStatus::Ok);
    // A repeat clause is accepted even with no value before it.
    EXPECT_EQ(LoadCode(Hex("02 16 0500"), FF_NAN | FF_COMPUTED), tStreamStatus::Ok);
    // 1F4E is an end row offset of 19999, more than the sheet has rows, and still loads.
    EXPECT_EQ(LoadCode(Hex("06 7800 0000 0000 0000 1F4E 0000 0000 10 07")), tStreamStatus::Ok);
    // Row offsets of 32767 (FF7F) and -32767 (0180) are accepted; one step further, -32768, is
    // refused in the test above.
    EXPECT_EQ(LoadCode(Hex("09 7200 0000 FF7F 0000 0180 0000 0000 10 07")), tStreamStatus::Ok);
}

}  // namespace
}  // namespace zp::test
