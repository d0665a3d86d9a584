/*
 * Turns the text of an entry into a compiled formula in one pass. PARSE sets up a tCompiler, whose
 * methods call one another along the grammar, read through the shared scanner and emit operands
 * before their operator, which gives postfix code. A failure travels up as false, while the first
 * message and its place are kept aside. Compile then chooses the outcome: text, a number, a
 * formula, or an error, which is shown just for entries that begin with "=".
 */
#include "engine/formula/compiler.h"

#include <string>

#include "engine/base/host.h"
#include "engine/base/text.h"
#include "engine/formula/code_check.h"
#include "engine/formula/code_writer.h"
#include "engine/formula/operations.h"
#include "engine/formula/scanner.h"

namespace zp {
namespace {

constexpr std::string_view kCodeTooLong = "PARSE: Code size limit 1024 exceeded.";

// Bounds the recursion. Code of full length, printed, does not nest this deep.
constexpr int kMaxNesting = kMaxCodeLength / 2 + 1;

template <class Row>
const Row* FindKeyword(std::span<const Row> table, std::string_view name) {
    // The result points into the table itself, not into the local span, so it outlives the call.
    const auto row =
        std::ranges::find_if(table, [&](const Row& r) { return SameTextNoCase(r.keyword, name); });
    return row == table.end() ? nullptr : &*row;
}

// A recursive descent. Each step returns false once the entry is known not to compile.
class tCompiler {
public:
    tCompiler(std::string_view text, tCellPosition cell) : scanner_(text), cell_(cell) {}

    tCompilation Compile();

private:
    tCompilation Result(tFormulaFlags flags, std::span<const std::uint8_t> code = {}) const;
    tCompilation ReportParseError();
    void FoldNegativeNumber();

    bool Expression() { return Binary(tLevel::Logical); }
    bool Binary(tLevel level);
    const tBinaryOperator* AcceptOperator(tLevel level);
    bool Prefixed();
    bool Factor();
    bool Number();
    bool Reference(tOpcode opcode);
    bool NamedForm();
    bool UnaryCall(const tUnaryOperation& operation);
    bool Call(tOpcode opcode, const tOperation& operation);
    bool Arguments(const tOperation& operation);
    bool Argument(tArgKind kind);
    bool RawText();
    bool RepeatClause();
    bool RepeatRow(std::string_view letters);
    bool EmitRepeat(tOpcode mode, int operand);
    bool EmitOperation(tOpcode opcode, int code);

    // A text longer than its length byte can tell is refused, with what it is named.
    bool EmitText(tOpcode opcode, std::string_view text, std::string_view what);
    bool Expect(std::string_view symbol);
    bool Fits() { return !code_.Overflowed() || Fail(kCodeTooLong); }
    bool Fail(std::string_view message);

    tScanner scanner_;
    tCellPosition cell_;
    tCodeWriter code_;
    // Gathered while the code is emitted; 0 at the end means a plain number.
    tFormulaFlags flags_ = 0;
    bool formulaMode_ = false;
    int nesting_ = 0;
    // Empty as long as nothing has failed.
    std::string firstError_;
    std::size_t errorIndex_ = 0;
};

tCompilation tCompiler::Compile() {
    scanner_.EndElement();
    // A leading quote settles the kind of entry, which then carries no code.
    if (scanner_.Peek() == '\'') return Result(FF_REPEATING);
    if (scanner_.Peek() == '"') return Result(FF_TEXT);
    formulaMode_ = scanner_.Accept("=");

    if (!Expression() || !Fits()) return ReportParseError();
    // Has to come before the next test: until it is folded, "-5" counts as computed and would
    // become a text.
    FoldNegativeNumber();
    // Without "=", "5" and "-5" stay numbers, while "A1" and "2+3" become texts.
    if (!formulaMode_ && flags_ != 0 && !(flags_ & FF_NAN)) return Result(FF_TEXT);

    if (scanner_.Accept(",") && !RepeatClause()) return ReportParseError();
    if (scanner_.Accept(";") && !EmitText(OP_COMMENT, scanner_.ReadRest(), "A comment"))
        return ReportParseError();
    // A recorded error counts even if the steps after it succeeded, since Reference can record one
    // and let its caller go on.
    if (!Fits() || !scanner_.AtEnd() || !firstError_.empty()) return ReportParseError();
    return Result(flags_, code_.Bytes());
}

tCompilation tCompiler::Result(tFormulaFlags flags, std::span<const std::uint8_t> code) const {
    tCompilation result{{.flags = flags, .code = tByteCode(code)}};
    // The flags about cells and procedures are taken from the finished code, as they are when a
    // formula is loaded.
    if (!code.empty()) result.formula.flags = WithCodeFlags(flags, result.formula.code);
    result.formula.MoveTo(cell_);
    return result;
}

// An entry that was not meant as a formula is a text instead, and no error.
tCompilation tCompiler::ReportParseError() {
    if (!formulaMode_) return Result(FF_TEXT);
    // Has an effect only if no step left a message, because Fail keeps the first.
    Fail(scanner_.AtEnd() ? "Unrecognizable expression." : "Extra characters found at end of formula.");
    ErrorBox(firstError_);
    tCompilation result = Result(flags_ | FF_ERROR_REPORTED);
    // The scanner counts from 0 and the reported position from 1.
    result.errorPosition = static_cast<int>(errorIndex_) + 1;
    return result;
}

// "-5" is a number, not a formula.
void tCompiler::FoldNegativeNumber() {
    const tInstruction first(code_.Bytes().data());
    // The sizes are compared first, so that the opcodes are read only from bytes that were
    // written. Other code can have the same length of 9 + 2, hence the tests of both opcodes.
    if (code_.Bytes().size() != FixedSize(OP_NUMBER) + FixedSize(OP_UNARY) || first.Opcode() != OP_NUMBER)
        return;
    if (first.Next().Opcode() != OP_UNARY || first.Next().Code() != kNegateCode) return;
    // Read before the new number is emitted, because first looks into the buffer that is then
    // overwritten.
    const double value = -first.Number();
    code_.Clear();
    code_.EmitNumber(value);
    flags_ = 0;
}

// One method serves all levels: it reads an operand of the next tighter level, then operators of
// its own. Operators of one level group from the left, so "a op b op c" is emitted as a, b, op, c,
// op.
bool tCompiler::Binary(tLevel level) {
    if (level == tLevel::Prefix) return Prefixed();
    // Relies on tLevel running from the loosest level to Prefix without gaps.
    const auto operandLevel = static_cast<tLevel>(static_cast<int>(level) + 1);
    if (!Binary(operandLevel)) return false;
    while (const tBinaryOperator* found = AcceptOperator(level)) {
        if (!Binary(operandLevel) || !EmitOperation(OP_BINARY, found->code)) return false;
        // A second power operator is left unread, and the entry then fails on it unless
        // parentheses separate the two.
        if (level == tLevel::Power) break;  // powers do not chain
    }
    return true;
}

// The longest symbol counts, so that "&&" is not taken for "&"; it comes first in the table.
const tBinaryOperator* tCompiler::AcceptOperator(tLevel level) {
    for (const tBinaryOperator& candidate : kBinaryOperators) {
        if (candidate.symbol.front() != scanner_.Peek() || !scanner_.Rest().starts_with(candidate.symbol))
            continue;
        // The first match settles the matter. A symbol of another level stays unread, for a caller
        // further up that handles that level.
        return candidate.level == level && scanner_.Accept(candidate.symbol) ? &candidate : nullptr;
    }
    return nullptr;
}

// Prefixes bind tighter than the binary operators, so minus 2 to the power of 2 gives 4, not -4.
bool tCompiler::Prefixed() {
    if (scanner_.Accept("!")) return Factor() && EmitOperation(OP_UNARY, kComplementCode);
    if (!scanner_.Accept("-")) {
        scanner_.Accept("+");
        return Factor();
    }
    // The minus stands for a value only if the clause ends after it and nothing was emitted
    // before; "=-, +5" is such a case. Otherwise a factor must follow.
    if (!scanner_.AtClauseEnd() || !code_.IsEmpty()) return Factor() && EmitOperation(OP_UNARY, kNegateCode);

    // A lone "-" is how the not-available value is shown.
    code_.Emit(OP_NAN);
    flags_ |= FF_NAN;
    return true;
}

bool tCompiler::Factor() {
    const char first = scanner_.Peek();
    if (scanner_.AtEnd() || first == ';') return Fail("Unexpected end of source encountered.");
    if (IsDigit(first) || first == '.') return Number();
    // Tried before names, since "A1" could be read as the start of either. The fetch follows
    // directly, as tArithmeticWalk requires.
    if (Reference(OP_CELL)) {
        scanner_.EndElement();
        code_.Emit(OP_FETCH);
        return Fits();
    }

    // Parentheses and named forms are what lead back into Expression, so counting them here bounds
    // the depth at 512. A failure may leave the count raised, as the compilation ends with it.
    if (++nesting_ > kMaxNesting) return Fail(kCodeTooLong);
    bool compiled = false;
    if (scanner_.Accept("(")) {
        compiled = Expression() && Expect(")");
    } else {
        compiled = IsNameCharacter(first) ? NamedForm() : Fail("Input is an unrecognizable factor.");
    }
    --nesting_;
    return compiled;
}

bool tCompiler::Number() {
    const auto value = StrToReal(scanner_.ReadNumber());
    if (!value) return Fail("Invalid number constant (must be in Range 5.0e-324 to 1.7e308).");
    scanner_.EndElement();
    code_.EmitNumber(*value);
    return Fits();
}

// Reads nothing when there is no reference.
bool tCompiler::Reference(tOpcode opcode) {
    const std::size_t start = scanner_.Position();
    const std::string sheet = scanner_.ReadSheetQualifier();
    tCellAddress address{.baseColumn = cell_.column, .baseRow = cell_.row};
    const bool found = scanner_.ReadAddress(opcode == OP_CELL || opcode == OP_TARGET, address);
    // Must precede the reach test, which works on offsets. In C5, at column 2 and row 4, the plain
    // address A1 becomes -2, -4.
    MakeAddressRelative(address);
    if (!found || !IsWithinReach(address)) {
        // A stray mark gets its own message. Otherwise no error is recorded, so the caller can try
        // another form or end with a general message.
        if (scanner_.Peek() == '$' || scanner_.Peek() == '@')
            Fail(R"(Cell/Range address expected after "$" or "@")");
        scanner_.MoveTo(start);
        return false;
    }

    scanner_.MarkGood();
    code_.EmitAddress(opcode, address);
    // The qualifier goes after its address, where the checker looks for it.
    if (!sheet.empty()) code_.EmitText(OP_SHEET, sheet);
    flags_ |= FF_REFERENCES | FF_COMPUTED;
    return true;
}

bool tCompiler::NamedForm() {
    const std::string_view name = scanner_.ReadName();
    if (SameTextNoCase(name, "NAN")) {
        scanner_.EndElement();
        code_.Emit(OP_NAN);
        flags_ |= FF_NAN;
        return Fits();
    }
    // The tables are searched in a fixed order, so a keyword that stood in two of them would mean
    // the entry of the earlier one.
    if (const auto* operation = FindKeyword(kUnaryOperations, name)) return UnaryCall(*operation);
    if (const auto* operation = FindKeyword(kStatistics, name)) return Call(OP_AGGREGATE, *operation);
    if (const auto* operation = FindKeyword(kFunctions, name)) return Call(OP_FUNCTION, *operation);

    const auto* procedure = FindKeyword(kProcedures, name);
    if (!procedure) return Fail("Input has an unrecognizable factor.");
    // A procedure must be the first thing in the code, in line with the checker's demand for an
    // empty stack below its arguments.
    if (!code_.IsEmpty()) return Fail("Procedure calls are not allowed in an expression.");
    return Call(OP_PROCEDURE, *procedure) &&
           (scanner_.AtClauseEnd() || Fail("Extra characters after procedure call."));
}

bool tCompiler::UnaryCall(const tUnaryOperation& operation) {
    scanner_.EndElement();
    return Expect("(") && Expression() && Expect(")") && EmitOperation(OP_UNARY, operation.code);
}

bool tCompiler::Call(tOpcode opcode, const tOperation& operation) {
    scanner_.EndElement();
    // An operation without arguments is written without parentheses; a "(" after it stays unread.
    if (!operation.Arguments().empty() && !(Expect("(") && Arguments(operation) && Expect(")"))) return false;
    flags_ |= operation.options.flags;
    return EmitOperation(opcode, operation.code);
}

// The optional arguments are the last ones, and they are given or left out together. With three
// kinds and one optional, required is 2; if no comma follows the second argument, the default is
// emitted as the third. The code thus has the full number of arguments that the checker pops.
bool tCompiler::Arguments(const tOperation& operation) {
    const auto kinds = operation.Arguments();
    const std::size_t required = kinds.size() - operation.options.optionalCount;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i == required && scanner_.Peek() != ',') {
            for (; i < kinds.size(); ++i) code_.EmitNumber(operation.options.defaultValue);
            break;
        }
        if ((i > 0 && !Expect(",")) || !Argument(kinds[i])) return false;
    }
    return Fits();
}

// Must agree with ValueFor in the checker: references and raw texts as there, and an expression
// for the kinds that leave a number.
bool tCompiler::Argument(tArgKind kind) {
    switch (kind) {
    case tArgKind::Range: return Reference(OP_RANGE);
    case tArgKind::Columns: return Reference(OP_COLUMNS);
    case tArgKind::Target: return Reference(OP_TARGET);
    case tArgKind::Chemical: return RawText();
    case tArgKind::Program:
        if (scanner_.AtEnd() || scanner_.Peek() == ')')
            return Fail("Program name expected in EXTERNAL procedure");
        return RawText();
    default: return Expression();
    }
}

bool tCompiler::RawText() {
    // The closing parenthesis is left for the Expect in Call.
    const std::string_view text = scanner_.ReadUpTo(')');
    if (!EmitText(OP_TEXT, text, "The argument") || !Fits()) return false;
    scanner_.MarkGood();
    return true;
}

bool tCompiler::RepeatClause() {
    const std::string_view word = scanner_.ReadName();
    if (SameTextNoCase(word, "ALL")) return EmitRepeat(OP_REPEAT_ALL, kLastRow);
    if (SameTextNoCase(word, "ERROR")) return EmitRepeat(OP_REPEAT_ERROR, kLastRow);
    // The word is empty when a row number follows; RepeatRow refuses other letters.
    return RepeatRow(word);
}

// A clause that adds no row is accepted, and leaves no code.
bool tCompiler::RepeatRow(std::string_view letters) {
    scanner_.Skip('$');
    const bool negative = scanner_.Skip('-');
    const bool relative = negative || scanner_.Skip('+');
    const auto number = StrToInt(scanner_.ReadDigits());
    if (!number || !letters.empty()) return Fail("Invalid or missing repeat row number");
    // "-0" passes and counts as relative, adding no row.
    if (negative && *number > 0) return Fail("Relative repeat row is negative");

    // In row 5, where cell_.row is 4, "10" gives 10 - 1 - 4 = 5 further rows, the same as "+5".
    // The first is stored as row 9, the second as the count 5, so only the second moves with the
    // formula. "3" gives -2 and is refused.
    const int rowCount = relative ? *number : *number - 1 - cell_.row;
    if (rowCount < 0) return Fail("Repeat row is less than formula row");
    if (rowCount > 0)
        return relative ? EmitRepeat(OP_REPEAT_ROWS, *number) : EmitRepeat(OP_REPEAT_TO_ROW, *number - 1);
    scanner_.EndElement();
    return true;
}

bool tCompiler::EmitRepeat(tOpcode mode, int operand) {
    scanner_.EndElement();
    // The marker and the mode form a pair, which the checker takes together.
    code_.Emit(OP_REPEAT);
    code_.EmitWord(mode, operand);
    flags_ |= FF_COMPUTED;
    return Fits();
}

bool tCompiler::EmitOperation(tOpcode opcode, int code) {
    code_.EmitCode(opcode, code);
    // A procedure does not get the computed flag from here, so the two kinds of formula can be
    // told apart.
    flags_ |= opcode == OP_PROCEDURE ? FF_PROCEDURE : FF_COMPUTED;
    return Fits();
}

bool tCompiler::Expect(std::string_view symbol) {
    return scanner_.Accept(symbol) || Fail('"' + std::string(symbol) + "\" expected in this context.");
}

bool tCompiler::EmitText(tOpcode opcode, std::string_view text, std::string_view what) {
    // Tested before the writer sees the text, which would merely count as overflow and lead to the
    // message about code size.
    if (text.size() > kMaxTextLength) {
        return Fail(std::string(what) + " may hold at most " + IntToText(kMaxTextLength) +
                    " characters, not " + IntToText(static_cast<int>(text.size())) + ".");
    }
    code_.EmitText(opcode, text);
    return true;
}

bool tCompiler::Fail(std::string_view message) {
    // Later failures on the way up are mostly consequences of the first, so its message and place
    // are kept.
    if (firstError_.empty()) {
        firstError_ = message;
        errorIndex_ = scanner_.LastGood();
    }
    return false;
}

}  // namespace

tCompilation PARSE(std::string_view text, tCellPosition cell) {
    // A fresh compiler for each entry, so no flags, code or error carry over.
    return tCompiler(text, cell).Compile();
}

}  // namespace zp
