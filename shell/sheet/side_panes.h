// The panes around the grid: the address box, the corner box, and the row and column headers.
#pragma once

#include <optional>

#include "shell/sheet/sheet_pane.h"

namespace zp {

class tSheetGrid;

class tAddressBox final : public tPane {
public:
    explicit tAddressBox(const tSheetView& view);

private:
    void Paint(QPainter& painter, const QRect& area) override;

    const tSheetView& view_;
};

// Clicks alternate between selecting the used range and going back to A1.
class tCornerBox final : public tSheetPane {
public:
    using tSheetPane::tSheetPane;

private:
    void Paint(QPainter& painter, const QRect& area) override;
    void Press(QPoint point) override;
};

// Lies beside the grid and is as high.
class tRowHeader final : public tSheetPane {
public:
    tRowHeader(tSheetView& view, tCellEditor& editor);

private:
    void Paint(QPainter& painter, const QRect& area) override;
    void Press(QPoint point) override;
    void Drag(QPoint point) override;
    bool IsOutside(QPoint point) const override { return point.y() < 0 || point.y() >= height(); }
};

// Lies above the grid and is as wide. The right edge of a column sets its width.
class tColumnHeader final : public tSheetPane {
public:
    tColumnHeader(tSheetView& view, tCellEditor& editor, tSheetGrid& grid);

private:
    struct tEdgeDrag {
        int column = 0;
        std::optional<int> x;  // none until the edge has moved
    };

    void Paint(QPainter& painter, const QRect& area) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void Press(QPoint point) override;
    void Drag(QPoint point) override;
    void Release() override;
    bool IsOutside(QPoint point) const override { return point.x() < 0 || point.x() >= width(); }

    std::optional<int> ColumnOfEdgeAt(int x) const;

    tSheetGrid& grid_;
    std::optional<tEdgeDrag> edgeDrag_;
};

}  // namespace zp
