// The edit line: it shows what the current cell holds, and takes the entry that replaces it.
#pragma once

#include <QLineEdit>

#include "shell/sheet/sheet_view.h"

namespace zp {

// An entry stays open, whoever has the focus, until it is committed or abandoned. Meanwhile the cursor and
// the active page must stay as they are, so whatever would change them calls FinishEntry first.
class tCellEditor final : public QLineEdit {
public:
    // The window gets the focus back when an entry closes.
    tCellEditor(tSheetView& view, QWidget& window);

    bool IsEditing() const { return editing_; }

    // Does nothing while an entry is open.
    void ShowCurrentCell();

    // Opens an entry that begins with the typed text or, without any, with what the cell holds.
    void StartEdit(const QString& typed = {});
    // Commits an open entry, and leaves the cursor on its cell. False when it is refused and stays open.
    bool FinishEntry();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool IsUnchanged() const { return !typedEntry_ && text() == cellText_; }
    void EndEdit();
    bool Commit();
    void Close();

    tSheetView& view_;
    QWidget& window_;
    QString cellText_;
    bool editing_ = false;
    bool typedEntry_ = false;
};

}  // namespace zp
