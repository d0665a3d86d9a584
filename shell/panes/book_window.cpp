/*
 * Stacks the window's body over its tabs and turns page commands, from the menu or the tabs, into
 * changes of the page list. A change of page keeps one order: LeavePage lets go of the old page,
 * the list changes, and Redraw brings panes, tabs and commands up to date. What concerns the main
 * window is posted to it, and so handled only after the current call.
 */
#include "shell/panes/book_window.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "shell/panes/page_name_dialog.h"
#include "shell/panes/tab_strip.h"

namespace zp {

tBookWindow::tBookWindow(tFrame& frame, tWorkbook& workbook, tPageList& pages)
    : frame_(frame),
      workbook_(workbook),
      pages_(pages),
      body_(new QWidget),
      tabs_(new tTabStrip(
          pages, {.select = [this](int index) { SelectPage(index); }, .rename = [this] { RenamePage(); }})) {
    setFocusPolicy(Qt::StrongFocus);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(body_, 0, 0, 1, 2);
    grid->addWidget(tabs_, 1, 0);
    grid->addWidget(new tTabScroller(*tabs_), 1, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);

    Handle(tCommand::InsertPage, [this] { InsertPage(); });
    Handle(tCommand::RenamePage, [this] { RenamePage(); });
    Handle(tCommand::ErasePage, [this] { ChangeActivePage(&tPageList::Erase); });
    Handle(tCommand::DeletePage, [this] { ChangeActivePage(&tPageList::Delete); });
    const auto hasSeveralPages = [this] { return pages_.Count() > 1; };
    Handle(tCommand::SwapPages, hasSeveralPages, [this] { ChangeActivePage(&tPageList::Swap); });
    Handle(tCommand::Redraw, [this] { Redraw(); });
}

void tBookWindow::SelectPage(int index) {
    // MayLeavePage comes last, so that it is not asked about an index without a page.
    if (!pages_.Has(index) || !MayLeavePage()) return;
    LeavePage();
    pages_.Select(index);
    Redraw();
}

void tBookWindow::Redraw() {
    ShowPage();
    tabs_->ShowActiveTab();
    RequestCommandRefresh();
}

void tBookWindow::closeEvent(QCloseEvent* event) {
    // The window stays open here; closing is left to whoever handles the message.
    event->ignore();
    frame_.Post(tFrameMessage::CloseBook);
}

bool tBookWindow::focusNextPrevChild(bool next) {
    if (hasFocus()) tabs_->Step(next ? +1 : -1);
    // True even when no step was made, or Qt would look for another widget to take the focus.
    return true;
}

void tBookWindow::InsertPage() {
    if (pages_.Insert(pages_.ActiveIndex())) SelectPage(pages_.ActiveIndex() + 1);
}

void tBookWindow::RenamePage() {
    const std::optional<std::string> name = AskPageName(this, pages_);
    if (!name) return;
    pages_.Rename(pages_.ActiveIndex(), *name);
    Redraw();
    frame_.Post(tFrameMessage::PagesChanged);
}

void tBookWindow::ChangeActivePage(bool (tPageList::*change)(int index)) {
    // Must precede the change, which may destroy what the panes point into. For the same reason
    // Redraw follows even a change that failed: the panes have already let go.
    LeavePage();
    if ((pages_.*change)(pages_.ActiveIndex())) frame_.Post(tFrameMessage::PagesChanged);
    Redraw();
}

}  // namespace zp
