#include "shell/sheet/cell_editor.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QKeyEvent>

#include "engine/base/text.h"
#include "platform/qt_text.h"

namespace zp {
namespace {

// A formula may be shown longer than it was typed, and must still fit, with room to amend it.
int LimitFor(const QString& cellText) {
    constexpr int kUsualLimit = kMaxTextLength;
    return cellText.size() > kUsualLimit ? static_cast<int>(cellText.size()) + kUsualLimit : kUsualLimit;
}

tEntryResult Refuse(const std::string& reason, std::size_t position) {
    ErrorBox(reason);
    return {tEntryKind::Refused, static_cast<int>(position)};
}

// Also refuses what the cell would not keep as it was typed.
tEntryResult Enter(tWorksheet& sheet, tCellPosition cell, const QString& typed, bool evaluate) {
    std::string entry = FromQString(typed);
    // A pasted cell brings its line end along.
    std::ranges::replace_if(
        entry, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    for (int i = 0; i < std::ssize(entry); ++i) {
        if (entry[i] == '?' && typed[i] != '?') {
            return Refuse("Character " + IntToText(i + 1) +
                              " of the entry cannot be stored: cells hold Western European characters only.",
                          i + 1);
        }
    }
    if (entry.size() > kMaxTextLength && !entry.starts_with('='))
        return Refuse("A text cannot be longer than 255 characters.", kMaxTextLength + 1);
    return sheet.ParseInput(cell.column, cell.row, entry, evaluate);
}

}  // namespace

tCellEditor::tCellEditor(tSheetView& view, QWidget& window) : view_(view), window_(window) {
    setAccessibleName("Edit line");
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(false);  // a drop would change the text without opening an entry
    connect(this, &QLineEdit::inputRejected, this, [] {
        QApplication::beep();
        ShowStatus("The edit line is full: the rest was left out.");
    });
}

void tCellEditor::ShowCurrentCell() {
    if (editing_) return;
    const auto [column, row] = view_.Current();
    cellText_ = ToQString(view_.ActiveSheet().CellEditText(column, row));
    setMaxLength(LimitFor(cellText_));
    setText(cellText_);
    setCursorPosition(0);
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
    // Whatever the entry made of the cell, a number, a formula, a text or nothing, its readers follow it
    // where the option asks for it. That recalculation runs a procedure once; any other formula is evaluated
    // first, so that the readers before it read its new value.
    const bool recalcAll = sheet.HasOption(SO_AUTORECALC);
    if (IsUnchanged()) {
        // The text shows numbers to 15 digits, so reading it again could alter them.
        if (!recalcAll) sheet.RecalcRange(tCellAddress::Cell(column, row), true);
    } else if (const tEntryResult result = Enter(sheet, {column, row}, text(), !recalcAll);
               result.kind == tEntryKind::Refused) {
        setFocus();
        if (result.errorPosition > 0) setCursorPosition(result.errorPosition - 1);
        return false;
    }
    if (!recalcAll) return true;
    const tCellEmpty* cell = sheet.GetCell(column, row);
    if (const tCellFormula* formula = cell ? cell->AsFormula() : nullptr;
        formula && !formula->Formula().code.CallsProcedure())
        sheet.RecalcCell(column, row, true);
    sheet.RecalcAll();
    return true;
}

void tCellEditor::Close() {
    editing_ = typedEntry_ = false;
    // The worksheet takes the keyboard over, also when the main window is to get it back only later, as just
    // after a box that the entry raised has closed. Another window that has the focus keeps it, but must not
    // hand it back to the edit line.
    if (window()->focusWidget() == this) {
        window_.setFocus();
    } else {
        clearFocus();
    }
    ShowCurrentCell();
    ShowStatus("Ready");
}

}  // namespace zp
