// Greek letters, which Windows-1252 lacks, and the codes of the face "Symbol" that show them. Header-only,
// for the dialogs library's sake.
#pragma once

#include <string_view>

namespace zp {

// The letters for the codes "A" to "Z" and "a" to "z". Some codes stand for a variant form: "J" for the
// script theta, "V" for the final sigma, "f" and "j" for the two forms of phi, "v" for the variant pi.
inline constexpr std::u16string_view kSymbolCapitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
inline constexpr std::u16string_view kSymbolSmallLetters = u"αβχδεϕγηιφκλμνοπθρστυϖωξψζ";

// The code of the face "Symbol" that shows the letter; 0 for a character that is no Greek letter of that
// face.
constexpr char GreekInSymbol(char16_t letter) {
    if (const auto at = kSymbolCapitals.find(letter); at != std::u16string_view::npos)
        return static_cast<char>('A' + at);
    if (const auto at = kSymbolSmallLetters.find(letter); at != std::u16string_view::npos)
        return static_cast<char>('a' + at);
    return 0;
}

}  // namespace zp
