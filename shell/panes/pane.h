// The base of the panes that paint themselves, and the font and colours that they share.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace zp {

class tPane : public QWidget {
public:
    using QWidget::QWidget;

    // No box can be shown and no event handled while a pane paints.
    static bool IsAnyPainting();

protected:
    virtual void Paint(QPainter& painter, const QRect& area) = 0;

private:
    void paintEvent(QPaintEvent* event) final;
};

QFont StatusFont();
// The height of a tab strip, and of a row of cells.
int TabStripHeight();

struct tPaneColours {
    QColor text;
    QColor background;
};

// The colours of a worksheet colour pair (shell/document/sheet_colours.h).
tPaneColours CellColours(int pair);

}  // namespace zp
