// The characters for which the codes of the face "Symbol" stand, among them the Greek letters, which
// Windows-1252 lacks. Header-only, for the dialogs library's sake.
#pragma once

#include <string_view>

namespace zp {

namespace symbol_codes {

inline constexpr unsigned kFirstLow = 0x20;
inline constexpr std::u16string_view kLow =
    u" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
    u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    u"‾αβχδεϕγηιφκλμνοπθρστυϖωξψζ{|}∼ ";

inline constexpr unsigned kFirstHigh = 0xA0;
inline constexpr std::u16string_view kHigh =
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";

static_assert(kLow.size() == 0x80 - kFirstLow && kHigh.size() == 0x100 - kFirstHigh);

}  // namespace symbol_codes

// A blank for the codes that have no character.
constexpr char16_t SymbolToUnicode(char code) {
    using namespace symbol_codes;
    const unsigned number = static_cast<unsigned char>(code);
    if (number >= kFirstHigh) return kHigh[number - kFirstHigh];
    return number - kFirstLow < kLow.size() ? kLow[number - kFirstLow] : u' ';
}

// The Greek letters for the codes "A" to "Z" and "a" to "z". Some codes stand for a variant form: "J" for the
// script theta, "V" for the final sigma, "f" and "j" for the two forms of phi, "v" for the variant pi.
inline constexpr std::u16string_view kSymbolCapitals =
    symbol_codes::kLow.substr('A' - symbol_codes::kFirstLow, 26);
inline constexpr std::u16string_view kSymbolSmallLetters =
    symbol_codes::kLow.substr('a' - symbol_codes::kFirstLow, 26);

// The code of the face "Symbol" that shows the letter; 0 for a character that is no Greek letter of that
// face.
constexpr char GreekInSymbol(char16_t letter) {
    if (const auto at = kSymbolCapitals.find(letter); at != std::u16string_view::npos)
        return static_cast<char>('A' + at);
    if (const auto at = kSymbolSmallLetters.find(letter); at != std::u16string_view::npos)
        return static_cast<char>('a' + at);
    return 0;
}

// The letter that a code from "A" to "Z" or "a" to "z" shows in the face "Symbol"; 0 for another code.
constexpr char16_t SymbolLetter(char code) {
    if (code >= 'A' && code <= 'Z') return kSymbolCapitals[code - 'A'];
    if (code >= 'a' && code <= 'z') return kSymbolSmallLetters[code - 'a'];
    return 0;
}

}  // namespace zp
