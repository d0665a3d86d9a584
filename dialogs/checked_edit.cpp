/*
 * Compares the text with the one last shown or accepted, so that only a real edit is read or kept
 * from being overwritten.
 */
#include "dialogs/checked_edit.h"

#include <QApplication>
#include <QKeyEvent>

namespace zp::dlg {

tProblem tCheckedEdit::Read() {
    const tProblem problem = read_(text());
    // A refused text stays changed, so a later check reads it again.
    if (!problem) accepted_ = text();
    return problem;
}

void tCheckedEdit::ShowValue() {
    if (IsChanged()) return;
    accepted_ = show_();
    // Setting an equal text would still move the cursor and drop the selection.
    if (IsChanged()) setText(accepted_);
}

void tCheckedEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a menu does not count as leaving the edit.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) onExit();
}

void tCheckedEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool isCharacter = !typed.isEmpty() && typed.front().isPrint() &&
                             !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    if (admitted_ && isCharacter && !admitted_->contains(typed)) {
        QApplication::beep();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace zp::dlg
