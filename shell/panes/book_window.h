// What the worksheet window and the chart window share: the workbook, the tabs and the page commands.
#pragma once

#include <QWidget>

#include "engine/base/host.h"
#include "shell/document/page_list.h"
#include "shell/panes/command.h"
#include "shell/panes/frame.h"

namespace zp {

class tTabStrip;
class tWorkbook;

// The window keeps the keyboard focus itself; its panes take none. The workbook outlives it.
class tBookWindow : public QWidget, public tCommandTarget {
public:
    tFrame& Frame() const { return frame_; }
    tWorkbook& Workbook() const { return workbook_; }
    tTabStrip& Tabs() const { return *tabs_; }

    // Does nothing for an index that names no page.
    void SelectPage(int index);

    // Shows the active page afresh, after any of its content or options has changed. The focus stays.
    void Redraw();

    // Cells of the active worksheet have changed. Reports are gathered, so a range may cover several.
    virtual void CellsChanged(const tChangedRange& range) = 0;

protected:
    tBookWindow(tFrame& frame, tWorkbook& workbook, tPageList& pages);

    // The area above the tabs, for the window's own panes.
    QWidget* Body() const { return body_; }

    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab step through the pages.
    bool focusNextPrevChild(bool next) override;

private:
    // False keeps the user on the active page.
    virtual bool MayLeavePage() { return true; }
    // The active page is about to be left, erased or deleted: let go of everything that points into it.
    virtual void LeavePage() {}
    // Brings every pane up to date with the active page, which may be another one by now.
    virtual void ShowPage() = 0;

    void InsertPage();
    void RenamePage();
    void ChangeActivePage(bool (tPageList::*change)(int index));

    tFrame& frame_;
    tWorkbook& workbook_;
    tPageList& pages_;
    QWidget* body_;
    tTabStrip* tabs_;
};

}  // namespace zp
