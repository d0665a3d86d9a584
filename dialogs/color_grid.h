// A grid of the sixteen worksheet colours, in which the user picks a foreground and a background.
#pragma once

#include <QWidget>

#include "dialogs/binding.h"

namespace zp::dlg {

// An index that names no colour gives black.
QColor SheetColor(int index);

// The left button, F or the space bar picks the foreground; the right button or B picks the background. The
// arrow keys move between the colours.
class tColorGrid : public QWidget {
public:
    tColorGrid(tBinding<int> foreground, tBinding<int> background);

    QSize minimumSizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QRect CellRect(int index) const;
    QString MarkOf(int index) const;
    void MoveCursor(int distance);

    tBinding<int> foreground_;
    tBinding<int> background_;
    int cursor_ = 0;
};

}  // namespace zp::dlg
