// The character set in which other spreadsheets exchange DIF over the clipboard.
#pragma once

#include <QByteArray>
#include <QString>

namespace zp {

QString FromCodePage850(const QByteArray& bytes);
// Characters that it lacks become "?".
QByteArray ToCodePage850(const QString& text);

}  // namespace zp
