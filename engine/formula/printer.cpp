/*
 * Rebuilds a formula's text from its byte code in one pass. The code is in postfix order: operands
 * go on a stack as pieces of text, and an operator or call takes its pieces off and puts the
 * joined text back. A piece remembers how tightly its outermost operation binds, which decides
 * about brackets later. Sheet names and clauses alter the top piece in place, so they have to
 * follow what they belong to.
 */
#include "engine/formula/printer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "engine/formula/operations.h"
#include "engine/formula/scanner.h"

namespace zp {
namespace {

constexpr std::string_view kNotAvailable = "NAN";

// The fewest digits that read back as the value.
std::string ExactText(double magnitude) {
    // The shortest form of a double has at most 24 characters, so the conversion cannot run out of
    // room.
    std::array<char, 32> buffer;
    return std::string(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), magnitude).ptr);
}

// As a cell shows it with all its digits, unless those are too few to give the same number back.
std::string NumberText(double magnitude) {
    constexpr int kWidth = 16;
    const tCellFormat format = tCellFormat{}.WithDigits(tCellFormat::kMaxDigits);
    std::string text = FormatCellNumber(magnitude, kWidth, format, 0, tNumberUse::Reentry);
    return StrToReal(text) == magnitude ? text : ExactText(magnitude);
}

// A piece of an expression, and how well it holds together.
struct tPiece {
    std::string text;
    tLevel level = tLevel::Factor;
    int precedence = INT_MAX;

    std::string Text(bool enclosed) const { return enclosed ? '(' + text + ')' : text; }
};

class tPrinter {
public:
    explicit tPrinter(const tCompiledFormula& formula) : formula_(formula) {}

    std::string Print() {
        for (const tInstruction at : formula_.code) Step(at);
        return stack_.empty() ? "=" : '=' + stack_.front().text;
    }

private:
    void Step(tInstruction at) {
        switch (at.Opcode()) {
        case OP_NUMBER: return PushNumber(at.Number());
        case OP_NAN: return Push(kNotAvailable);
        case OP_TEXT: return Push(at.Text());
        case OP_SHEET: return Qualify(at.Text());
        case OP_UNARY: return ApplyUnary(UnaryOperationAt(at));
        case OP_BINARY: return ApplyBinary(BinaryOperatorAt(at));
        case OP_AGGREGATE:
        case OP_FUNCTION:
        case OP_PROCEDURE: return Call(OperationAt(at));
        case OP_FETCH:
        case OP_REPEAT: return;
        case OP_REPEAT_ALL: return AddClause(", ", "ALL");
        case OP_REPEAT_ERROR: return AddClause(", ", "ERROR");
        case OP_REPEAT_ROWS: return AddClause(", +", IntToText(at.Word()));
        case OP_REPEAT_TO_ROW: return RepeatToRow(at.Word());
        case OP_COMMENT: return AddClause("; ", at.Text());
        default: return PushReference(at);
        }
    }

    void Push(std::string_view text) { stack_.push_back({std::string(text)}); }

    tPiece Pop() {
        tPiece top = std::move(stack_.back());
        stack_.pop_back();
        return top;
    }

    void PushNumber(double value) {
        Push(NumberText(std::abs(value)));
        // The sign becomes a negation, so -2 has the level of a prefix and its own negation prints
        // as -(-2). A negative zero keeps its sign.
        if (std::signbit(value)) ApplyUnary(kUnaryOperations[kNegateCode - 1]);
    }

    void PushReference(tInstruction at) {
        // OP_SHEET comes after its reference, and Qualify then has to know whether that was a
        // single cell.
        referenceKind_ = at.Opcode();
        Push(FormatAddress(at.Address(formula_.Position())));
    }

    void Qualify(std::string_view sheet) {
        stack_.back().text.insert(0, FormatSheetQualifier(UpperCaseStr(sheet), referenceKind_ == OP_CELL));
    }

    void ApplyUnary(const tUnaryOperation& operation) {
        const tPiece operand = Pop();
        // A prefix encloses whatever binds less tightly than a factor, another prefix included;
        // the other operations enclose even a lone number.
        const bool enclosed = !operation.IsPrefix() || operand.level < tLevel::Factor;
        stack_.push_back({UpperCaseStr(operation.keyword) + operand.Text(enclosed),
                          operation.IsPrefix() ? tLevel::Prefix : tLevel::Factor});
    }

    // Operators of one level group to the left, and powers not at all.
    void ApplyBinary(const tBinaryOperator& binary) {
        const tPiece right = Pop();
        const tPiece left = Pop();
        const bool chainedPower = left.level == tLevel::Power && binary.level == tLevel::Power;
        // The right side needs brackets at an equal level too: a-(b-c) keeps them, while (a-b)-c
        // prints as a-b-c because equal precedence is not lower. For that reason (a^b)^c needs the
        // separate test for chained powers.
        stack_.push_back({left.Text(left.precedence < binary.precedence || chainedPower) +
                              std::string(binary.symbol) + right.Text(right.level <= binary.level),
                          binary.level, binary.precedence});
    }

    void Call(const tOperation& operation) {
        std::string arguments;
        // The last argument comes off first, so the list grows from its end: ", c)", then ", b,
        // c)", then "(a, b, c)". Optional arguments are popped too, so the code must supply them.
        // Without arguments the keyword stands alone.
        for (std::size_t left = operation.Arguments().size(); left > 0; --left) {
            arguments = (left == 1 ? "(" : ", ") + Pop().text + (arguments.empty() ? ")" : arguments);
        }
        Push(UpperCaseStr(operation.keyword) + arguments);
    }

    // In a formula that has moved below its last row the clause does nothing, and the compiler would refuse
    // it.
    void RepeatToRow(int lastRow) {
        // Rows count from 0 here and from 1 in the text: a last row of 9 prints as 10.
        if (lastRow >= formula_.row) AddClause(", ", IntToText(lastRow + 1));
    }

    void AddClause(std::string_view separator, std::string_view text) {
        stack_.back().text.append(separator).append(text);
    }

    const tCompiledFormula& formula_;
    std::vector<tPiece> stack_;
    tOpcode referenceKind_ = OP_CELL;  // of the latest one
};

}  // namespace

std::string FORMULA_OF(const tCompiledFormula& formula) {
    return tPrinter(formula).Print();
}

}  // namespace zp
