// Saving and restoring the desktop.

#include <QAction>
#include <QLayout>

#include "engine/base/search_path.h"
#include "engine/base/users_directory.h"
#include "platform/qt_text.h"
#include "shell/chart/chart_window.h"
#include "shell/document/configuration.h"
#include "shell/document/safe_save.h"
#include "shell/document/workbook.h"
#include "shell/frame/button_bar.h"
#include "shell/frame/desktop_file.h"
#include "shell/frame/main_window.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/frame/workspace.h"
#include "shell/sheet/sheet_window.h"

namespace zp {

// The workbook is saved first because the desktop file holds only its name, and restoring opens
// that file. If the save does not succeed, no desktop is written. A workbook must be open, as
// DescribeDesktop reads its file name unchecked.
void tMainWindow::SaveDesktop() {
    if (!SaveWorkbook(&tWorkbook::SaveNow)) return;

    const tPath path = LocateFileForWrite(kDesktopFileName);
    if (path.empty()) return ErrorBox("The desktop is not saved: no folder for it is the user's alone.");
    const tStreamStatus status = TrySaveFile(
        path, tBackup::Never,
        [this](tOutStream& out) { WriteDesktop(out, DescribeDesktop(), clipboard_.Objects()); },
        tLinks::Refuse);
    if (status != tStreamStatus::Ok) ReportWriteError(path, status);
}

// Works in two stages: first everything that can refuse the file, then the changes. The user is
// asked about unsaved work only once the header has proved valid, and the open workbook is
// replaced only once the whole file has been read.
void tMainWindow::RestoreDesktop() {
    // One that is only in the current folder is named too, so that its refusal says why.
    tPath path = LocateSettingsFile(kDesktopFileName);
    if (path.empty()) path = LocateDataFile(kDesktopFileName);
    // With no file found the messages use the bare file name, and the folder check below is
    // skipped.
    const std::string quotedName = '"' + (path.empty() ? kDesktopFileName : path.native()) + '"';
    // It names a workbook to open, and others could have put it there, even as a pipe that never ends.
    if (const std::string reason = path.empty() ? "" : WhyNotUsersDirectory(path.parent_path());
        !reason.empty())
        return ErrorBox("Desktop file " + quotedName + " is not restored: its folder " + reason + '.');
    tInStream in(path);
    if (!in.Ok()) return ErrorBox("Desktop file " + quotedName + " not found.");
    if (!ReadDesktopHeader(in)) return ErrorBox(quotedName + " not a valid desktop file.");
    if (!QuerySave()) return;

    // The parts are read in file order: header, windows, clipboard. The stream is checked once
    // after both reads, and neither result is used if either failed.
    const tDesktop desktop = ReadDesktopWindows(in);
    tClipboardObjects copied = ReadDesktopClipboard(in);
    if (!in.Ok()) return ReportReadError(path, in.Status());

    // An empty name means a desktop without a workbook, so the open one goes. If the named file
    // cannot be shown and a workbook is still open, that one keeps its layout, and the clipboard
    // is left alone. If none is open, the clipboard, bars and messages are still restored.
    if (desktop.workbook.empty()) {
        DiscardWorkbook();
    } else if (!ShowWorkbookFile(desktop.workbook) && workbook_) {
        return;
    }
    clipboard_.Restore(std::move(copied));
    ArrangeDesktop(desktop);
}

tDesktop tMainWindow::DescribeDesktop() const {
    tDesktop desktop{.buttonBarShown = !buttonBar_->isHidden(),
                     .buttonLayout = pageKind_,
                     .statusLineShown = !statusLine_->isHidden(),
                     .statusText = FromQString(statusLine_->Text().Text()),
                     .workbook = workbook_->FileName()};
    // Separators are actions of the bar too, but get no entry: button, separator, button gives two
    // flags.
    for (const QAction* button : buttonBar_->actions()) {
        if (!button->isSeparator()) desktop.buttonsEnabled.push_back(button->isEnabled());
    }
    for (const QString& line : messages_->Lines()) desktop.messages.push_back(FromQString(line));
    // Windows are listed in the order of the stack, and ArrangeDesktop places them in that same
    // order. A window that is none of these three is left out.
    for (const QWidget* window : workspace_->Stack()) {
        for (const tTypeId type : {tTypeId::MsgWindow, tTypeId::SheetWindow, tTypeId::ChartWindow}) {
            if (window == WindowOf(type)) desktop.windows.push_back({type, workspace_->PlaceOf(window)});
        }
    }
    return desktop;
}

void tMainWindow::ArrangeDesktop(const tDesktop& desktop) {
    buttonBar_->setVisible(desktop.buttonBarShown);
    statusLine_->setVisible(desktop.statusLineShown);
    statusLine_->Text().SetText(ToQString(desktop.statusText));
    // The workspace must have its new size before the windows are fitted into it.
    layout()->activate();
    centralWidget()->layout()->activate();

    // The saved lines replace whatever was logged up to now, including while the workbook was
    // being opened.
    messages_->Clear();
    for (const std::string& line : desktop.messages) messages_->AddLine(ToQString(line));

    for (const tDesktop::tWindow& saved : desktop.windows) {
        // Null for the sheet and chart when no workbook is open; their saved places are then
        // passed over.
        if (QWidget* window = WindowOf(saved.type)) workspace_->SetPlace(window, saved.place);
    }
}

// Any type other than sheet or chart gives the message window, so only those two can yield null.
QWidget* tMainWindow::WindowOf(tTypeId type) const {
    if (type == tTypeId::SheetWindow) return sheetWindow_;
    if (type == tTypeId::ChartWindow) return chartWindow_;
    return messages_;
}

}  // namespace zp
