/*
 * Maps a byte of the Symbol face to a UTF-16 character through two tables, one for the codes 0x20
 * to 0x7F and one for those from 0xA0 up.
 */
#include "chart/graphics/symbol_encoding.h"

#include <string_view>

namespace zp {

namespace {

constexpr unsigned kFirstLowCode = 0x20;
constexpr std::u16string_view kLowCodes =
    u" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
    u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
    u"‾αβχδεϕγηιφκλμνοπθρστυϖωξψζ{|}∼ ";

constexpr unsigned kFirstHighCode = 0xA0;
constexpr std::u16string_view kHighCodes =
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
    u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";

static_assert(kLowCodes.size() == 0x80 - kFirstLowCode && kHighCodes.size() == 0x100 - kFirstHighCode);

}  // namespace

char16_t SymbolToUnicode(char code) {
    const unsigned number = static_cast<unsigned char>(code);
    if (number >= kFirstHighCode) return kHighCodes[number - kFirstHighCode];
    // Below 0x20 the unsigned difference wraps to a huge number, and from 0x80 to 0x9F it is at
    // least 96, so both give a blank. Code 0x61 gives index 65, the alpha.
    return number - kFirstLowCode < kLowCodes.size() ? kLowCodes[number - kFirstLowCode] : u' ';
}

}  // namespace zp
