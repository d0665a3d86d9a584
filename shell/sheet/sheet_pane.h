// The base of the worksheet's panes that answer the mouse, and the font and sizes that they share.
#pragma once

#include "shell/panes/auto_scroll.h"
#include "shell/panes/pane.h"
#include "shell/sheet/sheet_view.h"

namespace zp {

class tCellEditor;

QFont CellFont();
tCellMetrics ScreenMetrics();

// A click first commits the entry that is being typed, and does nothing more if that is refused.
class tSheetPane : public tPane {
public:
    tSheetPane(tSheetView& view, tCellEditor& editor);

protected:
    tSheetView& View() const { return view_; }

    // Puts the cursor on the cell, in place of any selection.
    void PickCell(tCellPosition cell);

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // With the left button. Drag is repeated while the mouse rests outside the pane.
    virtual void Press(QPoint point) = 0;
    virtual void Drag(QPoint /*point*/) {}
    virtual void Release() {}
    virtual bool IsOutside(QPoint point) const { return !rect().contains(point); }

    void EndDrag();

    tSheetView& view_;
    tCellEditor& editor_;
    bool dragging_ = false;
    tAutoScroll autoScroll_{[this](QPoint point) { Drag(point); }};
};

}  // namespace zp
