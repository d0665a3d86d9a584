// The periodic table as a control, in which one element is selected.
#pragma once

#include <functional>

#include <QWidget>

#include "dialogs/elements.h"

namespace zp::dlg {

// The arrow keys skip the empty cells.
class tElementGrid : public QWidget {
public:
    tElementGrid();

    int Element() const { return element_; }
    const tElementData& Data() const { return PeriodicElements[element_ - 1]; }
    // A number that is no element's is ignored.
    void SetElement(int number);

    std::function<void()> OnChange = [] {};

    QSize minimumSizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QRect CellRect(QPoint cell) const;
    void DrawElement(QPainter& painter, int number) const;
    void SelectAt(QPoint point);
    void Step(QPoint direction);

    int element_ = 1;
};

}  // namespace zp::dlg
