// A ruler along the chart view, on which the mouse sets, drags and removes a guide.
#pragma once

#include "shell/panes/pane.h"

namespace zp {

class tChartView;

// It must start where the view starts, and be as long.
class tRuler final : public tPane {
public:
    tRuler(tChartView& view, Qt::Orientation orientation);

protected:
    void Paint(QPainter& painter, const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool IsHorizontal() const { return orientation_ == Qt::Horizontal; }
    double PageToRuler(double position) const;
    int RulerToPage(QPointF point) const;

    void DrawScale(QPainter& painter) const;
    void DrawTick(QPainter& painter, double position, int length) const;
    void DrawLabel(QPainter& painter, double position, int number) const;

    tChartView& view_;
    Qt::Orientation orientation_;
    bool guideDragging_ = false;
};

}  // namespace zp
