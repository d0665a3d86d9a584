/*
 * Converts text to and from code page 858 through one table of its upper 128 characters, read by
 * position one way and searched the other.
 */
#include "shell/sheet/code_page_858.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zp {
namespace {

constexpr std::size_t kAsciiCount = 128;
// The place in the string is the code less 128: Ç, the first, is byte 128.
constexpr std::u16string_view kUpperHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈ€ÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(kUpperHalf.size() == kAsciiCount);

char Encoded(char16_t c) {
    if (c < kAsciiCount) return static_cast<char>(c);
    const std::size_t index = kUpperHalf.find(c);
    return index == kUpperHalf.npos ? '?' : static_cast<char>(kAsciiCount + index);
}

}  // namespace

QString FromCodePage858(const QByteArray& bytes) {
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QChar(byte < kAsciiCount ? byte : kUpperHalf[byte - kAsciiCount]);
    return text;
}

QByteArray ToCodePage858(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), Encoded, [](QChar c) { return c.unicode(); });
    return bytes;
}

}  // namespace zp
