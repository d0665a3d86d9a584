// The edge between our texts and paths and Qt's strings. Header-only, for the dialogs library's sake.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QFile>
#include <QString>

#include "engine/base/encoding.h"

namespace zp {

inline QString ToQString(std::string_view text) {
    QString result;
    result.reserve(std::ssize(text));
    for (const char c : text) result += QChar(ToUnicode(c));
    return result;
}

// Characters that Windows-1252 lacks become "?".
inline std::string FromQString(const QString& text) {
    return FromUtf8(text.toStdString());
}

inline QString PathToQString(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

inline std::filesystem::path PathFromQString(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// For message boxes, which cannot break a word: a word too long for a box, such as the echo of a long entry,
// keeps its ends around an ellipsis.
inline QString WithLongWordsShortened(const QString& message) {
    constexpr qsizetype kLongest = 80;
    constexpr qsizetype kHead = (kLongest - 1) / 2;
    constexpr qsizetype kTail = kLongest - 1 - kHead;
    QString shown;
    qsizetype start = 0;
    while (start < message.size()) {
        qsizetype end = start;
        while (end < message.size() && !message[end].isSpace()) ++end;
        if (end - start > kLongest) {
            // A character outside the basic plane is never cut in two.
            const qsizetype headEnd = start + kHead - (message[start + kHead - 1].isHighSurrogate() ? 1 : 0);
            const qsizetype tailStart = end - kTail + (message[end - kTail].isLowSurrogate() ? 1 : 0);
            shown += message.sliced(start, headEnd - start) + QChar(0x2026) +
                     message.sliced(tailStart, end - tailStart);
        } else {
            shown += message.sliced(start, end - start);
        }
        qsizetype next = end;
        while (next < message.size() && message[next].isSpace()) ++next;
        shown += message.sliced(end, next - end);
        start = next;
    }
    return shown;
}

}  // namespace zp
