// The escapes of chart texts: \B switches a subscript on or off, \P a superscript and \S the Symbol face, in
// either case. Two backslashes stand for one, and a backslash that begins no escape for itself. This is the
// one reader of them; it is header-only, for the dialogs library's sake.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zp {

inline constexpr char kTextEscape = '\\';

// Each line of a text is drawn on its own, so the escapes of one line do not reach into the next.
constexpr bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// An escape, or one character as it is drawn, and how many bytes of the text it takes.
struct tTextToken {
    char command = '\0';    // 'B', 'P' or 'S', or none for a character
    char character = '\0';  // for none
    std::size_t length = 1;
};

constexpr bool IsTextCommand(char letter) {
    return letter == 'B' || letter == 'P' || letter == 'S' || letter == 'b' || letter == 'p' || letter == 's';
}

// The token at the front of a text that is not empty.
constexpr tTextToken FirstTextToken(std::string_view text) {
    if (text.front() != kTextEscape || text.size() < 2) return {.character = text.front()};
    if (text[1] == kTextEscape) return {.character = kTextEscape, .length = 2};
    if (IsTextCommand(text[1])) return {.command = static_cast<char>(text[1] & ~0x20), .length = 2};
    return {.character = kTextEscape};
}

struct tTextRun {
    char command = '\0';  // 'B', 'P', 'S' or none; it applies before the text
    std::string text;
};

// Takes the next run off a text that is not empty: what the backslash at its front stands for, if one stands
// there, and the characters up to the next backslash.
inline tTextRun NextTextRun(std::string_view& text) {
    tTextRun run;
    for (bool first = true; !text.empty(); first = false) {
        const tTextToken token = FirstTextToken(text);
        if (!first && text.front() == kTextEscape) break;
        if (token.command) {
            run.command = token.command;
        } else {
            run.text += token.character;
        }
        text.remove_prefix(token.length);
    }
    return run;
}

}  // namespace zp
