/*
 * Writes random text for cells and dialog fields from a small grammar. RandomEntry picks the kind
 * of entry, and formulas grow through Expression, Call and Argument, which call one another until
 * the depth runs out. The operators and keywords come from the engine's own operation tables, so
 * an operation added there turns up here too. RandomFieldText instead looks at the text already
 * present and mostly answers in kind.
 */
#include "tests/scenarios/random_texts.h"

#include <cctype>

#include "engine/formula/operations.h"

namespace zp::test {
namespace {

// References stay in a corner of the sheet, so that they meet one another.
constexpr int kBusyColumns = 5;
constexpr int kBusyRows = 12;
// Levels of operations within one another: at 2 an operand may itself be an operation, but the
// operands of that one are plain numbers or cells.
constexpr int kFormulaDepth = 2;
constexpr int kLongTextLength = 300;

// The pieces of a braced list are evaluated in order, unlike the operands of "+".
std::string Join(std::initializer_list<std::string> pieces) {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

std::string Word(tDice& dice) {
    if (dice.OneIn(20)) return std::string(kLongTextLength, 'W');
    return dice.Pick({"Depth", "Größe µm", "Sheet1", "Sheet2", "Cast", "H2SO4", "x^2_{i}", "a,\"b\";c", "",
                      " ", "'-", "\\", "{", "%s&", "NAN", "Ω水"});
}

std::string Column(tDice& dice) {
    // One time in forty the last column of the sheet, otherwise one of the first five. Cell treats
    // rows likewise.
    return FormatColumn(dice.OneIn(40) ? kLastColumn : dice.Below(kBusyColumns));
}

std::string Cell(tDice& dice) {
    return Join({dice.OneIn(8) ? "$" : "", Column(dice),
                 FormatRow(dice.OneIn(40) ? kLastRow : dice.Below(kBusyRows))});
}

std::string Prefix(tDice& dice) {
    return dice.OneIn(6) ? dice.Pick({"#", "Sheet1.", "Sheet2!"}) : "";
}

std::string Range(tDice& dice) {
    if (dice.OneIn(6)) return Column(dice);
    // The corners are thrown independently, so a range may run backwards, as in "C7:A2", or cover
    // a single cell.
    return Join({Prefix(dice), Cell(dice), ":", Cell(dice)});
}

// Declared ahead because Argument and Expression call each other.
std::string Expression(tDice& dice, int depth);

std::string Argument(tDice& dice, tArgKind kind, int depth) {
    // Only the default kind recurses and uses the depth. The others are written directly.
    switch (kind) {
    case tArgKind::Range:
    case tArgKind::Columns: return Range(dice);
    case tArgKind::Target: return Cell(dice);
    case tArgKind::Chemical:
    case tArgKind::Program: return dice.Pick({"H2O", "CaCO3", "Xx9"});
    default: return Expression(dice, depth);
    }
}

std::string Call(tDice& dice, const tOperation& operation, int depth) {
    std::string arguments;
    for (const tArgKind kind : operation.Arguments()) {
        // An empty string marks the first argument, so no comma leads. An operation without
        // arguments is written as its bare keyword, with no parentheses.
        if (!arguments.empty()) arguments += ',';
        arguments += Argument(dice, kind, depth);
    }
    return std::string(operation.keyword) + (arguments.empty() ? "" : '(' + arguments + ')');
}

std::string Expression(tDice& dice, int depth) {
    // At depth 0 only the two leaves can come up, which ends the recursion. The depth must not
    // start below 0, for it would then never meet this test.
    switch (dice.Below(depth == 0 ? 2 : 6)) {
    case 0: return RandomNumber(dice);
    case 1: return Join({Prefix(dice), Cell(dice)});
    case 2:
        // No parentheses are added, so the formula's reader must settle precedence when an operand
        // is itself an operation.
        return Join({Expression(dice, depth - 1), std::string(dice.Pick(kBinaryOperators).symbol),
                     Expression(dice, depth - 1)});
    case 3:
        return Join(
            {std::string(dice.Pick(kUnaryOperations).keyword), "(", Expression(dice, depth - 1), ")"});
    case 4: return Call(dice, dice.Pick(kStatistics), depth - 1);
    default: return Call(dice, dice.Pick(kFunctions), depth - 1);
    }
}

}  // namespace

std::string RandomNumber(tDice& dice) {
    if (dice.OneIn(6)) {
        return dice.Pick({"0", "-1", "0.001", "360", "9999", "32768", "-32769", "1e10", "1e38", "-1e38",
                          "1e-38", "9e307", "-9e307", "1e-307"});
    }
    // A whole number from 0 to 19, one time in three with a half added, such as "7.5".
    return Join({std::to_string(dice.Below(20)), dice.OneIn(3) ? ".5" : ""});
}

std::string RandomEntry(tDice& dice) {
    // Of eight throws one gives a word, one a procedure, three a formula and three a number.
    switch (dice.Below(8)) {
    case 0: return Word(dice);
    // Depth 0 keeps a procedure's arguments to ranges, cells, names and single numbers.
    case 1: return '=' + Call(dice, dice.Pick(kProcedures), 0);
    case 2:
    case 3:
    case 4: return '=' + Expression(dice, kFormulaDepth);
    default: return RandomNumber(dice);
    }
}

std::string RandomFieldText(tDice& dice, const std::string& present) {
    // Thrown before the tests, so it costs the same throws whether it is used or not.
    const auto anyKind = dice.Pick({RandomNumber, Word, Column, Cell});
    if (present.empty() || dice.OneIn(8)) return anyKind(dice);
    // "-3.5" gets a number, "AB" a column and "Depth" a word. The cast is needed because isalpha
    // is undefined for negative values, which bytes of UTF-8 may be where char is signed.
    if (!std::isalpha(static_cast<unsigned char>(present.front()))) return RandomNumber(dice);
    return present.size() <= 2 ? Column(dice) : Word(dice);
}

}  // namespace zp::test
