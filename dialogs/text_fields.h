// Text fields that refuse, as they are typed, the characters that our texts cannot hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace zp::dlg {

// A chart text is drawn with the text escapes, so it can show Greek letters in the face "Symbol".
enum class tTextKind { Plain, Chart };

// As the text is kept, in Windows-1252. In a chart text each run of Greek letters becomes the codes of the
// face "Symbol" between two "\S" escapes, so that "ΩΣx" is kept as "\SWS\Sx", and the escapes that the user
// types keep their meaning: the text is drawn as typed. Empty for a text that holds a character that cannot
// be kept.
std::optional<std::string> StoredText(const QString& typed, tTextKind kind);

// The text as a field shows it: a run of the face "Symbol" that holds letters only shows them as the Greek
// letters that they stand for, so that StoredText gives the text back.
QString ShownText(std::string_view stored, tTextKind kind);

// The first character of the text that cannot be kept, if any.
std::optional<qsizetype> FirstUnstorable(const QString& typed, tTextKind kind);

// Why the character cannot be kept.
QString UnstorableMessage(QChar character, tTextKind kind);

// A beep, and the message beside the text cursor of the field.
void RefuseTyping(QWidget& field, QPoint cursor, const QString& message);

// From now on the edit turns away an entry that cannot be kept, or that would be longer than the limit once
// kept. Its text as kept is then StoredText of its text.
void HoldToStoredText(QLineEdit& edit, tTextKind kind, std::size_t maxLength);

}  // namespace zp::dlg
