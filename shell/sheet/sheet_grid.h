// The pane that shows the cells, and in which the mouse selects them.
#pragma once

#include <optional>

#include "shell/sheet/sheet_pane.h"

namespace zp {

class tFrame;

class tSheetGrid final : public tSheetPane {
public:
    tSheetGrid(tSheetView& view, tCellEditor& editor, tFrame& frame);

    QRect CellRect(tCellPosition cell) const;

    // The dotted line that follows the edge of a column while it is dragged.
    void ShowGuide(std::optional<int> x);

protected:
    void Paint(QPainter& painter, const QRect& area) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QPoint point) override;
    void Drag(QPoint point) override;
    void PaintRange(QPainter& painter, const tCellAddress& block) const;

    tFrame& frame_;
    std::optional<int> guide_;
};

}  // namespace zp
