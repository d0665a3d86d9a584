// Conversion between the program's Windows-1252 texts and Unicode. Header-only, for the dialogs library's
// sake.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

namespace encoding {

// Windows-1252 is Latin-1 but for the 32 bytes from here on.
inline constexpr char32_t kFirstSpecial = 0x80;
inline constexpr std::u16string_view kSpecials =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

constexpr bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

struct tUtf8Sequence {
    char32_t code = 0;
    std::size_t length = 0;  // 0 when the bytes are not well formed
};

constexpr tUtf8Sequence FirstSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) return {lead, 1};

    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < length) return {};
    char32_t code = lead & (0x7F >> length);
    for (const char c : bytes.substr(1, length - 1)) {
        if ((c & 0xC0) != 0x80) return {};
        code = code << 6 | (c & 0x3F);
    }

    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate) return {};
    return {code, length};
}

// No character of Windows-1252 needs more than three bytes.
inline void AppendUtf8(std::string& utf8, char32_t code) {
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
        utf8 += static_cast<char>(0xE0 | code >> 12);
        utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace encoding

// Every byte has a character: the five unassigned ones stand for the control characters of their number.
constexpr char32_t ToUnicode(char c) {
    const char32_t code = static_cast<unsigned char>(c);
    return encoding::IsSpecial(code) ? encoding::kSpecials[code - encoding::kFirstSpecial] : code;
}

constexpr std::optional<char> FromUnicode(char32_t code) {
    constexpr char32_t kGreekMu = 0x03BC;  // as often typed for "micro" as the sign itself
    if (code == kGreekMu) return '\xB5';
    if (code <= 0xFF && !encoding::IsSpecial(code)) return static_cast<char>(code);
    const auto special = std::ranges::find(encoding::kSpecials, code);
    if (special == encoding::kSpecials.end()) return std::nullopt;
    return static_cast<char>(encoding::kFirstSpecial + (special - encoding::kSpecials.begin()));
}

constexpr bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = encoding::FirstSequence(bytes).length;
        if (length == 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

inline std::string ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) encoding::AppendUtf8(utf8, ToUnicode(c));
    return utf8;
}

// Characters that Windows-1252 lacks become "?".
inline std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const auto [code, length] = encoding::FirstSequence(utf8);
        text += length > 0 ? FromUnicode(code).value_or('?') : '?';
        utf8.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

// For messages, which join Windows-1252 texts with the host's paths: UTF-8 sequences pass unchanged, and
// every other byte is taken as Windows-1252.
inline std::string MessageToUtf8(std::string_view message) {
    std::string utf8;
    while (!message.empty()) {
        const std::size_t length = encoding::FirstSequence(message).length;
        utf8 += message.substr(0, length);
        if (length == 0) encoding::AppendUtf8(utf8, ToUnicode(message.front()));
        message.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return utf8;
}

}  // namespace zp
