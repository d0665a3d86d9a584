#include "shell/chart/dialogs/lines_edit.h"

#include <algorithm>

#include <QApplication>

#include "platform/qt_text.h"

namespace zp {
namespace {

// From the document's raw text, as its plain text would lose the no-break spaces.
std::string WithLineEnds(QString raw) {
    return FromQString(raw.replace(QChar::LineSeparator, "\r\n").replace(QChar::ParagraphSeparator, "\r\n"));
}

}  // namespace

tLinesEdit::tLinesEdit(std::string& text, std::size_t maxLength)
    : QPlainTextEdit(ToQString(text)), maxLength_(std::max(maxLength, Text().size())) {
    setTabChangesFocus(true);
    setLineWrapMode(NoWrap);
    moveCursor(QTextCursor::End);
    connect(this, &QPlainTextEdit::textChanged, this, [this, &text] {
        DropExcess();
        text = Text();
    });
}

std::string tLinesEdit::Text() const {
    return WithLineEnds(document()->toRawText());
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
        excess -= std::ssize(WithLineEnds(character.selectedText()));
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
