// Reads the elements of a formula's text: symbols, numbers, names and sheet qualifiers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/formula/address.h"

namespace zp {

constexpr bool IsNameCharacter(char c) {
    return IsLetter(c) || c == '_';
}

// The name and its ".", in quotes unless the compiler would read it without. Where a number could stand, a
// name that begins with a digit needs them too.
std::string FormatSheetQualifier(std::string_view name, bool numberCouldStand);

class tScanner {
public:
    explicit tScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ == text_.size(); }
    // Zero beyond the end.
    char Peek(std::size_t ahead = 0) const {
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
    }
    bool AtClauseEnd() const { return AtEnd() || Peek() == ',' || Peek() == ';'; }
    std::string_view Rest() const { return text_.substr(position_); }

    std::size_t Position() const { return position_; }
    void MoveTo(std::size_t position) { position_ = position; }

    // The place of an error is just after the last element that was sound.
    void MarkGood() { lastGood_ = position_; }
    std::size_t LastGood() const { return lastGood_; }
    // Skips blanks, then marks the place.
    void EndElement();

    // Steps over the character alone.
    bool Skip(char c);
    // Steps over the symbol as a whole element.
    bool Accept(std::string_view symbol);

    // These leave the blanks that follow.
    std::string_view ReadName() { return ReadWhile(IsNameCharacter); }
    std::string_view ReadDigits() { return ReadWhile(IsDigit); }
    std::string_view ReadNumber();
    std::string_view ReadUpTo(char end);
    std::string_view ReadRest();
    // Empty, with nothing read, when there is none.
    std::string ReadSheetQualifier();
    // False for a text that is no address, or one such as "A0".
    bool ReadAddress(bool singleCell, tCellAddress& address);

private:
    template <class Predicate>
    std::string_view ReadWhile(Predicate wanted) {
        const std::size_t start = position_;
        while (!AtEnd() && wanted(Peek())) ++position_;
        return text_.substr(start, position_ - start);
    }

    std::string ReadQuotedName();

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t lastGood_ = 0;
};

}  // namespace zp
