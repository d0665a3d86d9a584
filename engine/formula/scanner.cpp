/*
 * Steps through a formula's text with one shared position, and writes sheet names in the form it
 * can read back. Most reads stop right after their characters; EndElement then skips the blanks
 * and moves the place that an error would be reported at.
 */
#include "engine/formula/scanner.h"

#include <algorithm>
#include <utility>

namespace zp {
namespace {

constexpr char kQuote = '\'';
constexpr std::size_t kMaxBareSheetName = 62;

bool IsSheetNameCharacter(char c) {
    return IsNameCharacter(c) || IsDigit(c);
}

}  // namespace

// Before a cell, the name 2024 needs quotes because ReadNumber would take "2024." as a number.
std::string FormatSheetQualifier(std::string_view name, bool numberCouldStand) {
    const bool bare = !name.empty() && name.size() <= kMaxBareSheetName &&
                      std::ranges::all_of(name, IsSheetNameCharacter) &&
                      !(numberCouldStand && IsDigit(name.front()));
    if (bare) return std::string(name) + '.';

    std::string text(1, kQuote);
    for (const char c : name) text.append(c == kQuote ? 2 : 1, c);
    return text + kQuote + '.';
}

void tScanner::EndElement() {
    ReadWhile([](char c) { return kBlanks.find(c) != std::string_view::npos; });
    MarkGood();
}

bool tScanner::Skip(char c) {
    if (AtEnd() || Peek() != c) return false;
    ++position_;
    return true;
}

bool tScanner::Accept(std::string_view symbol) {
    // This matches a mere prefix, so where one symbol begins another the longer has to be tried
    // first.
    if (!Rest().starts_with(symbol)) return false;
    position_ += symbol.size();
    EndElement();
    return true;
}

std::string_view tScanner::ReadNumber() {
    const std::size_t start = position_;
    ReadWhile([](char c) { return IsDigit(c) || c == '.'; });
    if (Skip('e') || Skip('E')) {
        if (!Skip('+')) Skip('-');
        ReadDigits();
    }
    return text_.substr(start, position_ - start);
}

std::string_view tScanner::ReadUpTo(char end) {
    return ReadWhile([end](char c) { return c != end; });
}

std::string_view tScanner::ReadRest() {
    return text_.substr(std::exchange(position_, text_.size()));
}

std::string tScanner::ReadSheetQualifier() {
    const std::size_t start = position_;
    const bool quoted = Peek() == kQuote;
    std::string name = quoted ? ReadQuotedName() : std::string(ReadWhile(IsSheetNameCharacter));

    // ".." joins the corners of a range, and "!=" compares.
    const bool separated = (Peek() == '.' && Peek(1) != '.') || (Peek() == '!' && Peek(1) != '=');
    if (separated && !name.empty() && name.size() <= (quoted ? kMaxTextLength : kMaxBareSheetName)) {
        ++position_;
        return name;
    }
    // Going back lets the same characters be read as something else: in "A1..B2" the name A1 is
    // followed by two dots and is no sheet.
    position_ = start;
    return {};
}

// Two quotes stand for one inside the name.
std::string tScanner::ReadQuotedName() {
    std::string name;
    // For 'it''s' the first round reads "it" and adds a quote, and the second starts at that same
    // quote and reads "s". An unclosed name runs to the end of the text, where the caller finds no
    // separator.
    while (Skip(kQuote)) {
        name += ReadUpTo(kQuote);
        Skip(kQuote);
        if (Peek() == kQuote) name += kQuote;
    }
    return name;
}

bool tScanner::ReadAddress(bool singleCell, tCellAddress& address) {
    const tAddressFlags flags =
        (singleCell ? ParseCellAddress : ParseRange)(text_, position_, address, tAddressReach::BeyondEdges);
    return flags != 0 && !address.IsNone();
}

}  // namespace zp
