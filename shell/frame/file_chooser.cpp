/*
 * Runs the modal dialogs that ask for a file name, for what to import and for a recent file.
 * ChooseFileName turns a request into a Qt dialog and, when opening, lets WithDefaultExtension
 * complete the answer. It also remembers the chosen file's directory as the starting point of the
 * next call. Cancelling a file dialog yields no value and leaves that directory as it was.
 */
#include "shell/frame/file_chooser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/zpwdlgs.h"
#include "platform/qt_text.h"
#include "shell/document/recent_files.h"
#include "shell/frame/arrow_cursor.h"

namespace zp {
namespace {

constexpr QSize kRecallDialogSize(520, 300);

QStringList NameFilters(const std::vector<tFileFilter>& filters) {
    QStringList names;
    for (const tFileFilter& filter : filters) {
        // As a wildcard, "*.*" asks for a dot in the name and would hide a file called README, so
        // it becomes "*".
        const std::string pattern = filter.pattern == "*.*" ? "*" : filter.pattern;
        names << ToQString(filter.description + " (" + pattern + ")");
    }
    return names;
}

// A name without an extension stands for the file of that very name, if there is one.
tPath WithDefaultExtension(const tPath& name, const std::string& extension) {
    // With the extension "txt", "notes" stays "notes" if that file exists. Otherwise "notes.txt"
    // is looked up, and that name is returned even when the lookup finds nothing.
    if (extension.empty() || name.has_extension() || FileExists(name)) return name;
    const tPath extended = ChangeFileExt(name, "." + extension);
    const tPath found = FindFileNoCase(extended);
    return found.empty() ? extended : found;
}

}  // namespace

std::optional<tPath> tFileChooser::ChooseFileName(const tFileRequest& request) {
    const bool saving = request.use == tFileUse::Save;

    // Qt's own dialog matches patterns in any case, and adds the extension before it asks about overwriting.
    // The desktops' dialogs cannot be relied on for either.
    QFileDialog dialog(&parent_, ToQString(request.title), directory_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(request.filters));
    // Set for saving alone; a name to be opened must reach WithDefaultExtension as it was typed.
    if (saving) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.initialName.empty()) dialog.selectFile(PathToQString(request.initialName));

    const tArrowCursorScope arrow;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

    const tPath name = FullPath(PathFromQString(dialog.selectedFiles().front()));
    directory_ = PathToQString(name.parent_path());
    return saving ? name : WithDefaultExtension(name, request.defaultExtension);
}

tImportMode tFileChooser::SelectImportMode() {
    const tArrowCursorScope arrow;
    const std::uint16_t mode = SELECTZP2IMPORTMODE();
    // The two bits are independent, so the result may ask for cells, charts, both or neither.
    return {.cells = (mode & dlg::IMPORT_WORKSHEET_DATA) != 0, .charts = (mode & dlg::IMPORT_CHARTS) != 0};
}

std::optional<tPath> tFileChooser::ChooseRecentFile() {
    if (RecentFiles.empty()) return std::nullopt;

    QDialog dialog(&parent_);
    dialog.setWindowTitle("Recall File");
    dialog.resize(kRecallDialogSize);

    auto* list = new QListWidget;
    for (const tPath& name : RecentFiles) {
        auto* item = new QListWidgetItem(QString::fromStdString(ShortFileName(name)), list);
        item->setToolTip(PathToQString(name));
    }
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(list);
    column->addWidget(buttons);

    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The row serves as the index because the list was filled in the order of RecentFiles and is
    // not sorted.
    return RecentFiles[list->currentRow()];
}

}  // namespace zp
