/*
 * Runs a modal dialog that starts from the active page's present name and accepts a new one only
 * when the page list has no objection to it.
 */
#include "shell/panes/page_name_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "dialogs/text_fields.h"
#include "engine/base/host.h"
#include "platform/qt_text.h"

namespace zp {

std::optional<std::string> AskPageName(QWidget* parent, const tPageList& pages) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Edit Page Name");

    auto* name = new QLineEdit(ToQString(pages.Name(pages.ActiveIndex())));
    name->setMaxLength(kMaxPageNameLength);
    dlg::HoldToStoredText(*name, dlg::tTextKind::Plain, kMaxPageNameLength);
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * kMaxPageNameLength / 2);
    name->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* form = new QFormLayout(&dialog);
    form->addRow("New name:", name);
    form->addRow(buttons);

    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Capturing the locals by reference is sound because exec returns before they go out of scope.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The converted text is gone after this statement, so the objection must not be a view
        // into it.
        const std::string_view objection = pages.CheckName(pages.ActiveIndex(), FromQString(name->text()));
        if (objection.empty()) return dialog.accept();
        // The dialog stays open after an objection, with the text selected so that typing replaces
        // it.
        ErrorBox(objection);
        name->setFocus();
        name->selectAll();
    });

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Accepted means that CheckName has passed this text.
    return FromQString(name->text());
}

}  // namespace zp
