#include "shell/chart/dialogs/lines_edit.h"

#include <algorithm>

#include <QApplication>

#include "dialogs/text_fields.h"
#include "platform/qt_text.h"

namespace zp {
namespace {

QString WithLineEnds(QString raw) {
    return raw.replace(QChar::LineSeparator, "\r\n").replace(QChar::ParagraphSeparator, "\r\n");
}

// From the document's raw text, as its plain text would lose the no-break spaces.
std::string StoredLines(const QString& raw) {
    const QString text = WithLineEnds(raw);
    return dlg::StoredText(text, dlg::tTextKind::Chart).value_or(FromQString(text));
}

}  // namespace

tLinesEdit::tLinesEdit(std::string& text, std::size_t maxLength)
    : QPlainTextEdit(dlg::ShownText(text, dlg::tTextKind::Chart)),
      maxLength_(std::max(maxLength, Text().size())) {
    setTabChangesFocus(true);
    setLineWrapMode(NoWrap);
    moveCursor(QTextCursor::End);
    connect(this, &QPlainTextEdit::textChanged, this, [this, &text] {
        DropUnstorable();
        DropExcess();
        text = Text();
    });
}

std::string tLinesEdit::Text() const {
    return StoredLines(document()->toRawText());
}

// What has just been typed or pasted is refused as a whole when it holds a character that cannot be kept.
void tLinesEdit::DropUnstorable() {
    const QString raw = WithLineEnds(document()->toRawText());
    const std::optional<qsizetype> refused = dlg::FirstUnstorable(raw, dlg::tTextKind::Chart);
    if (!refused) return;

    const QString message = dlg::UnstorableMessage(raw[*refused], dlg::tTextKind::Chart);
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    while (!cursor.atEnd()) {
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (dlg::FirstUnstorable(WithLineEnds(cursor.selectedText()), dlg::tTextKind::Chart)) {
            cursor.removeSelectedText();
        } else {
            cursor.clearSelection();
        }
    }
    cursor.endEditBlock();
    dlg::RefuseTyping(*this, cursorRect().bottomLeft(), message);
}

// What has just been typed or pasted stands before the cursor, and gives way from its end.
void tLinesEdit::DropExcess() {
    std::ptrdiff_t excess = std::ssize(Text()) - static_cast<std::ptrdiff_t>(maxLength_);
    if (excess <= 0) return;

    QTextCursor cursor = textCursor();
    while (excess > 0 && !cursor.atStart()) {
        QTextCursor character(document());
        character.setPosition(cursor.position());
        character.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        excess -= std::ssize(StoredLines(character.selectedText()));
        cursor.setPosition(character.position(), QTextCursor::KeepAnchor);
    }
    if (!cursor.hasSelection()) return;

    // One step of Undo takes back both the insertion and the cut.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    QApplication::beep();
}

}  // namespace zp
