// The character sets by which metafiles say in which code page a font's texts are written.
#pragma once

#include <cstddef>
#include <string_view>

namespace zp {

inline constexpr int kShiftJisCharacterSet = 128;
inline constexpr int kHangulCharacterSet = 129;
inline constexpr int kChineseSimplifiedCharacterSet = 134;
inline constexpr int kChineseTraditionalCharacterSet = 136;
inline constexpr int kVietnameseCharacterSet = 163;
inline constexpr int kHebrewCharacterSet = 177;
inline constexpr int kArabicCharacterSet = 178;
inline constexpr int kThaiCharacterSet = 222;

// Their letters join, or take their marks, or run from right to left, as only a text drawn whole shows them.
constexpr bool ShapesItsText(int characterSet) {
    return characterSet == kHebrewCharacterSet || characterSet == kArabicCharacterSet ||
           characterSet == kThaiCharacterSet;
}

// Code page 1258 writes the tones of Vietnamese as combining marks behind their letter: the grave, acute,
// tilde, hook above and dot below.
constexpr bool IsCombiningMark(char code, int characterSet) {
    const auto byte = static_cast<unsigned char>(code);
    return characterSet == kVietnameseCharacterSet &&
           (byte == 0xCC || byte == 0xEC || byte == 0xDE || byte == 0xD2 || byte == 0xF2);
}

// Their code pages write a character in one byte or in two.
constexpr bool HasDoubleBytes(int characterSet) {
    return characterSet == kShiftJisCharacterSet || characterSet == kHangulCharacterSet ||
           characterSet == kChineseSimplifiedCharacterSet || characterSet == kChineseTraditionalCharacterSet;
}

// The bytes of the character that the text begins with: two where a double-byte code page has a lead byte
// with a byte behind it, a letter with the combining marks behind it, else one.
constexpr std::size_t CharacterLength(std::string_view text, int characterSet) {
    if (text.size() < 2) return text.size();
    if (characterSet == kVietnameseCharacterSet) {
        std::size_t length = 1;
        while (length < text.size() && IsCombiningMark(text[length], characterSet)) ++length;
        return length;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    switch (characterSet) {
    case kShiftJisCharacterSet:
        return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
    case kHangulCharacterSet:
    case kChineseSimplifiedCharacterSet:
    case kChineseTraditionalCharacterSet: return lead >= 0x81 && lead <= 0xFE ? 2 : 1;
    default: return 1;
    }
}

}  // namespace zp
