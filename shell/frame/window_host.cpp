/*
 * Carries requests from the lower layers to the main window's parts: boxes, the cursor, log lines,
 * status, progress and changed cells. Boxes go through a common check and run modally on the event
 * pump. Changed cells are gathered into one range and delivered later, or just before a box opens.
 * Progress and break polls let the pump breathe, so other events can run inside a long operation.
 */
#include "shell/frame/window_host.h"

#include <algorithm>
#include <utility>

#include <QApplication>

#include "engine/base/cell_rectangle.h"
#include "platform/qt_text.h"
#include "shell/frame/arrow_cursor.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/frame/whole_text_box.h"

namespace zp {

tWindowHost::tWindowHost(tWindows windows) : windows_(std::move(windows)) {}

tWindowHost::~tWindowHost() {
    // The qualified name makes plain that no override is called from a destructor. It gives back
    // the wait cursor if an operation left it on.
    tWindowHost::SetBusyCursor(false);
}

// If no box may be shown, the text is posted and tried again from the pump. paintingErrors_ is
// never emptied, so each text is posted once in the host's life; when a box may be shown, the set
// is not consulted.
void tWindowHost::ErrorBox(const std::string& text) {
    if (MayShowBox()) {
        ShowBox(QMessageBox::Critical, "Error", text, QMessageBox::Ok, QMessageBox::Ok);
    } else if (paintingErrors_.insert(text).second) {
        // Only once: closing the box repaints the pane, which would raise it again.
        pump_.Post([this, text] { ErrorBox(text); });
    }
}

bool tWindowHost::ConfirmBox(const std::string& text) {
    // A box that could not be shown gives NoButton, which counts as a refusal although OK is the
    // default.
    return ShowBox(QMessageBox::Question, "Confirm", text, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Ok) == QMessageBox::Ok;
}

bool tWindowHost::QueryBox(const std::string& text) {
    return ShowBox(QMessageBox::Question, "Query", text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes) == QMessageBox::Yes;
}

bool tWindowHost::QueryWholeBox(const std::string& text) {
    if (!MayShowBox()) return false;
    // The windows behind the box catch up before the user has to answer.
    DeliverChanges();

    // An open dialog becomes the parent, so that the question lies above it and not behind it.
    QWidget* dialog = QApplication::activeModalWidget();
    tWholeTextBox box("Query", QString::fromStdString(text), dialog ? dialog : &windows_.main);
    const tArrowCursorScope arrow;
    QApplication::beep();
    bool allowed = false;
    pump_.RunModal([&] { allowed = box.exec() == QDialog::Accepted; });
    return allowed;
}

tAnswer tWindowHost::QueryCancelBox(const std::string& text) {
    const int button = ShowBox(QMessageBox::Question, "Query", text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes) return tAnswer::Yes;
    // Anything but Yes or No is Cancel, including a box that could not be shown, so the caller
    // does not go on unasked.
    return button == QMessageBox::No ? tAnswer::No : tAnswer::Cancel;
}

bool tWindowHost::MayShowBox() const {
    // A box runs its own event loop, which must not start inside a paint or inside the pump's
    // breathing.
    return !tPane::IsAnyPainting() && !pump_.IsBreathing();
}

int tWindowHost::ShowBox(QMessageBox::Icon icon, const char* caption, const std::string& text,
                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    if (!MayShowBox()) return QMessageBox::NoButton;
    DeliverChanges();

    QWidget* dialog = QApplication::activeModalWidget();
    QMessageBox box(icon, caption, WithLongWordsShortened(QString::fromStdString(text)), buttons,
                    dialog ? dialog : &windows_.main);
    // Otherwise a message with angle brackets in it could be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);

    const tArrowCursorScope arrow;
    QApplication::beep();
    pump_.RunModal([&box] { box.exec(); });
    return box.standardButton(box.clickedButton());
}

void tWindowHost::SetBusyCursor(bool on) {
    // Qt stacks override cursors, so each one set needs one restore. Repeated calls with the same
    // value are dropped; they are not counted, and one false ends any number of trues.
    if (std::exchange(busy_, on) == on) return;
    on ? QGuiApplication::setOverrideCursor(Qt::WaitCursor) : QGuiApplication::restoreOverrideCursor();
}

void tWindowHost::LogLine(const std::string& text) {
    windows_.messages.AddLine(QString::fromStdString(text));
}

void tWindowHost::SetStatusText(const std::string& text) {
    if (setUpDone_) windows_.statusLine.Text().SetText(QString::fromStdString(text));
}

void tWindowHost::StartProgress(std::int64_t total) {
    if (setUpDone_) windows_.statusLine.Gauge().Start(total);
}

void tWindowHost::AdvanceProgress(std::int64_t step) {
    // Goes through SetProgressPosition, so the set-up check and the breathing apply here too, and
    // the gauge limits the sum to its total.
    SetProgressPosition(windows_.statusLine.Gauge().Position() + step);
}

void tWindowHost::SetProgressPosition(std::int64_t position) {
    if (!setUpDone_) return;
    windows_.statusLine.Gauge().SetPosition(position);
    pump_.Breathe();
}

void tWindowHost::CellsChanged(const tChangedRange& range) {
    // The first range is joined with itself, later ones with what has gathered. The flags are
    // added so that none of the new range's is lost.
    tChangedRange gathered = Union(changed_.value_or(range), range);
    gathered.flags |= range.flags;
    changed_ = gathered;
    deliverChanges_.Request();
}

void tWindowHost::DeliverChanges() {
    // changed_ is emptied before the call: changes reported during it gather for the next
    // delivery, and a second call with nothing new does nothing.
    if (const auto range = std::exchange(changed_, std::nullopt)) windows_.cellsChanged(*range);
}

bool tWindowHost::PollBreak() {
    // Breathing comes first, so a break that arrives during it counts in this same poll.
    pump_.Breathe();
    return pump_.TakeBreak();
}

}  // namespace zp
