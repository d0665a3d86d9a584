// The base of every dialog: its frame, its controls bound to a private record, and the checking of entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "dialogs/binding.h"
#include "dialogs/checked_edit.h"
#include "dialogs/layout.h"
#include "dialogs/preview.h"

namespace zp::dlg {

struct tSpinRange {
    int min = 0;
    int max = 0;
    int step = 1;
};

struct tPage {
    QString title;
    tLayoutItems items;
};

// The window to which a dialog that opens now belongs.
QWidget* OwnerWindow();

QTabWidget* Notebook(const std::vector<tPage>& pages, int firstShown = 0);

// Puts one field beside each item of a radio group, from `firstItem` on.
void PlaceBesideItems(QGroupBox& radioGroup, int firstItem, const std::vector<tField>& fields);

// Values flow one way. A control stores its value when the user changes it, and at no other time; then every
// control shows its value anew, the enabling rules run and the previews are repainted. So what the user has
// not touched stays as it came, and nothing that the program fills in passes for the user's doing.
class tForm : public QDialog {
public:
    // Shows the form modally; true when it was confirmed.
    bool Run();

    // Each control must be placed in the form's content, which then owns it.
    QCheckBox* CheckBox(const QString& caption, const tBinding<bool>& value);
    // A value that is no index of an item selects none.
    QGroupBox* RadioGroup(const QString& title, const QStringList& items, const tBinding<int>& index,
                          int columns = 1);
    // A negative value becomes kApplyToAll and disables the group.
    QGroupBox* ApplyToGroup(const QString& title, const QStringList& items, tInteger& applyTo);
    // The one spin box of all dialogs. A typed number is kept as typed while the field has the focus, and
    // brought to the nearest end of the range when the field is left; a field left without a number keeps the
    // value that it held. The range is widened for a value that lies outside it.
    QSpinBox* Spin(const tBinding<int>& value, tSpinRange range);
    // A chart text, in which Greek letters are kept in the face "Symbol"; other characters that Windows-1252
    // lacks are refused. The limit is raised for a text that is already longer.
    QLineEdit* TextEdit(const tBinding<std::string>& text, std::size_t maxLength);
    QLineEdit* TextEdit(tString& text);
    // Checked when the user leaves it for anything but Cancel, and on OK.
    tCheckedEdit* CheckedEdit(tCheckedEdit::tShow show, tCheckedEdit::tRead read);
    QPushButton* Button(const QString& caption, std::function<void()> action);
    QPushButton* ColorButton(const QString& caption, const tBinding<tRgb>& color);
    tPreview* Preview(QSize leastSize, tPreview::tPaint paint);

    template <class T>
    T* EnabledWhen(std::function<bool()> condition, T* widget) {
        OnRefresh([widget, condition = std::move(condition)] { widget->setEnabled(condition()); });
        return widget;
    }

    void OnRefresh(std::function<void()> update) { updates_.push_back(std::move(update)); }
    // Carries out the user's change and refreshes the form. Does nothing during a refresh.
    void Change(const std::function<void()>& change);

    // Shows the message, and puts the focus back into the edit.
    void Refuse(tCheckedEdit& edit, const QString& message);

protected:
    // `help` is what the Help button shows.
    tForm(const QString& title, const QString& help,
          QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                                      QDialogButtonBox::Help);

    void SetContent(tLayoutItems items);
    QDialogButtonBox& Buttons() { return *buttons_; }

private:
    struct tRefusal {
        tCheckedEdit* edit;
        QString message;
    };

    void accept() override;
    void Refresh();
    bool Check(tCheckedEdit& edit);
    void ShowRefusal();
    void ReturnTo(tCheckedEdit& edit, const QString& message);

    QDialogButtonBox* buttons_;
    std::vector<std::function<void()>> updates_;
    std::vector<tCheckedEdit*> checkedEdits_;
    std::optional<tRefusal> refusal_;
    bool refreshing_ = false;
};

// A form that edits a copy of the caller's record.
template <class tRecord>
class tRecordForm : public tForm {
public:
    // Shows the form, and rewrites the record when it is confirmed.
    bool Edit(tRecord& record) {
        if (!Run()) return false;
        record = record_;
        return true;
    }

protected:
    tRecordForm(const QString& title, const QString& help, const tRecord& record)
        : tForm(title, help), record_(record) {}

    tRecord record_;
};

}  // namespace zp::dlg
