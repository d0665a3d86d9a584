// The character set in which other spreadsheets exchange DIF over the clipboard: code page 850 with the
// euro sign in place of the dotless i, which Windows-1252 lacks.
#pragma once

#include <QByteArray>
#include <QString>

namespace zp {

QString FromCodePage858(const QByteArray& bytes);
// Characters that it lacks become "?".
QByteArray ToCodePage858(const QString& text);

}  // namespace zp
