#include "shell/sheet/sheet_window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "shell/document/workbook.h"
#include "shell/sheet/cell_editor.h"
#include "shell/sheet/sheet_grid.h"
#include "shell/sheet/side_panes.h"

namespace zp {
namespace {

std::optional<tNavigation> NavigationOf(int key) {
    switch (key) {
    case Qt::Key_Left: return tNavigation::Left;
    case Qt::Key_Right: return tNavigation::Right;
    case Qt::Key_Up: return tNavigation::Up;
    case Qt::Key_Down: return tNavigation::Down;
    case Qt::Key_PageUp: return tNavigation::PageUp;
    case Qt::Key_PageDown: return tNavigation::PageDown;
    case Qt::Key_Home: return tNavigation::Home;
    case Qt::Key_End: return tNavigation::End;
    default: return std::nullopt;
    }
}

// Ctrl and Alt together are how some keyboards reach their third characters.
bool IsTyping(const QKeyEvent& key) {
    const bool isShortcut =
        key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    return !isShortcut && !key.text().isEmpty() && key.text().front().isPrint();
}

void PlaceThumb(QScrollBar& bar, int origin, int page) {
    const QSignalBlocker quiet(bar);
    bar.setPageStep(std::max(page, 1));
    bar.setValue(origin);
}

}  // namespace

tSheetWindow::tSheetWindow(tFrame& frame, tWorkbook& workbook)
    : tBookWindow(frame, workbook, workbook.Sheets()),
      view_([&workbook]() -> tWorksheet& { return workbook.ActiveSheet(); }, ScreenMetrics(),
            [this] { Refresh(); }),
      editor_(new tCellEditor(view_, *this)),
      grid_(new tSheetGrid(view_, *editor_, frame)),
      columnScroll_(MakeScrollBar(Qt::Horizontal, kLastColumn)),
      rowScroll_(MakeScrollBar(Qt::Vertical, kLastRow)) {
    setAttribute(Qt::WA_InputMethodEnabled);  // for accents typed with dead keys
    LayOutPanes();
    HandleCommands();
    HandleClipboardCommands();
    UpdateCaption();
    Refresh();
}

// The panes refer to the view, so they go first.
tSheetWindow::~tSheetWindow() {
    delete Body();
}

void tSheetWindow::LayOutPanes() {
    auto* editLine = new QHBoxLayout;
    editLine->addWidget(new tAddressBox(view_));
    editLine->addWidget(editor_);
    editor_->setFont(CellFont());

    auto* panes = new QGridLayout(Body());
    panes->setContentsMargins({});
    panes->setSpacing(0);
    panes->addLayout(editLine, 0, 0, 1, 3);
    panes->addWidget(new tCornerBox(view_, *editor_), 1, 0);
    panes->addWidget(new tColumnHeader(view_, *editor_, *grid_), 1, 1);
    panes->addWidget(rowScroll_, 1, 2, 2, 1);
    panes->addWidget(new tRowHeader(view_, *editor_), 2, 0);
    panes->addWidget(grid_, 2, 1);
    panes->addWidget(columnScroll_, 3, 0, 1, 2);
    panes->setRowStretch(2, 1);
    panes->setColumnStretch(1, 1);
}

QScrollBar* tSheetWindow::MakeScrollBar(Qt::Orientation orientation, int last) {
    auto* bar = new QScrollBar(orientation);
    bar->setRange(0, last);
    connect(bar, &QScrollBar::valueChanged, this, &tSheetWindow::FollowScrollBars);
    connect(bar, &QScrollBar::actionTriggered, this, [this] {
        FollowScrollBars();
        if (!turningWheel_) view_.DropSelection();
    });
    return bar;
}

void tSheetWindow::FollowScrollBars() {
    view_.ScrollTo({columnScroll_->sliderPosition(), rowScroll_->sliderPosition()});
}

void tSheetWindow::UpdateCaption() {
    setWindowTitle(QString::fromStdString(ShortFileName(Workbook().FileName())));
}

void tSheetWindow::CellsChanged(const tChangedRange& /*range*/) {
    Refresh();
}

// Qt gathers the requests, and a whole window is painted well within a frame.
void tSheetWindow::Refresh() {
    PlaceThumb(*columnScroll_, view_.Origin().column, view_.VisibleColumns());
    PlaceThumb(*rowScroll_, view_.Origin().row, view_.VisibleRows());
    editor_->ShowCurrentCell();
    for (QWidget* pane : Body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) pane->update();
}

bool tSheetWindow::MayLeavePage() {
    return editor_->FinishEntry();
}

void tSheetWindow::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (const std::optional<tNavigation> key = NavigationOf(event->key()))
        return view_.Navigate(*key, shift, ctrl);

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return view_.NextCell();
    case Qt::Key_Backspace: return view_.HasSelection() ? view_.ClearSelection() : view_.MoveCursorBy(-1, 0);
    case Qt::Key_Delete: deleteKeyDown_ = !shift && !ctrl; return;
    default: return IsTyping(*event) ? editor_->StartEdit(event->text()) : event->ignore();
    }
}

// Delete acts on its release, but only if its press came here too: the press may have gone to the edit line,
// or have been part of a shortcut.
void tSheetWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete || event->isAutoRepeat()) return event->ignore();
    if (!std::exchange(deleteKeyDown_, false) || editor_->IsEditing()) return;
    Frame().Execute(tCommand::ClearContents);
    view_.ClearSelection();
}

void tSheetWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) editor_->StartEdit(event->commitString());
}

void tSheetWindow::focusInEvent(QFocusEvent* /*event*/) {
    deleteKeyDown_ = false;
    editor_->IsEditing() ? editor_->setFocus() : ShowStatus("Ready");
}

// Unlike the scroll bars themselves, the wheel keeps the selection.
void tSheetWindow::wheelEvent(QWheelEvent* event) {
    const QScopedValueRollback turning(turningWheel_, true);
    const bool sideways = std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y());
    (sideways ? columnScroll_ : rowScroll_)->event(event);
    event->accept();
}

}  // namespace zp
