#include "shell/sheet/cell_editor.h"

#include <QKeyEvent>

#include "engine/base/text.h"
#include "platform/qt_text.h"

namespace zp {

tCellEditor::tCellEditor(tSheetView& view, QWidget& window) : view_(view), window_(window) {
    setAccessibleName("Edit line");
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(false);  // a drop would change the text without opening an entry
    setMaxLength(kMaxTextLength);
}

void tCellEditor::ShowCurrentCell() {
    if (editing_) return;
    const auto [column, row] = view_.Current();
    setText(ToQString(view_.ActiveSheet().CellEditText(column, row)));
    setCursorPosition(0);
    cellText_ = text();
}

void tCellEditor::StartEdit(const QString& typed) {
    ShowCurrentCell();
    editing_ = true;
    if (!typed.isEmpty()) {
        typedEntry_ = true;
        setText(typed);
    }
    setFocus();
    end(false);
}

bool tCellEditor::FinishEntry() {
    if (!editing_) return true;
    if (!IsUnchanged() && !Commit()) return false;
    Close();
    return true;
}

void tCellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EndEdit(); break;
    case Qt::Key_Escape: Close(); break;
    default: QLineEdit::keyPressEvent(event);
    }
    event->accept();  // the window would move the cursor
}

void tCellEditor::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    editing_ = true;
    ShowStatus("Editing");
}

bool tCellEditor::focusNextPrevChild(bool /*next*/) {
    return true;
}

void tCellEditor::EndEdit() {
    if (!Commit()) return;
    if (typedEntry_) view_.NextCell();
    Close();
}

bool tCellEditor::Commit() {
    tWorksheet& sheet = view_.ActiveSheet();
    const auto [column, row] = view_.Current();
    if (IsUnchanged()) {
        // The text shows numbers to 15 digits, so reading it again could alter them.
        sheet.RecalcRange(tCellAddress::Cell(column, row), true);
    } else if (const tEntryResult result = sheet.ParseInput(column, row, FromQString(text()));
               result.kind == tEntryKind::Refused) {
        setFocus();
        if (result.errorPosition > 0) setCursorPosition(result.errorPosition - 1);
        return false;
    }
    const tCellEmpty* cell = sheet.GetCell(column, row);
    if (cell && cell->AsConstant() && sheet.HasOption(SO_AUTORECALC)) sheet.RecalcAll();
    return true;
}

void tCellEditor::Close() {
    editing_ = typedEntry_ = false;
    // Another window that has the focus keeps it, but must not hand it back to the edit line.
    if (hasFocus()) {
        window_.setFocus();
    } else {
        clearFocus();
    }
    ShowCurrentCell();
    ShowStatus("Ready");
}

}  // namespace zp
