// Conversion between the program's Windows-1252 texts and Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zp {

// Every byte has a character: the five unassigned ones stand for the control characters of their number.
char32_t ToUnicode(char c);
std::optional<char> FromUnicode(char32_t c);

bool IsValidUtf8(std::string_view bytes);

std::string ToUtf8(std::string_view text);

// Characters that Windows-1252 lacks become "?".
std::string FromUtf8(std::string_view utf8);

// For messages, which join Windows-1252 texts with the host's paths: UTF-8 sequences pass unchanged, and
// every other byte is taken as Windows-1252.
std::string MessageToUtf8(std::string_view message);

}  // namespace zp
