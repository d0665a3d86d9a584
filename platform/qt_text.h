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

}  // namespace zp
