// The strip of page tabs along the bottom of the worksheet window and of the chart window.
#pragma once

#include <functional>

#include "shell/document/page_list.h"
#include "shell/panes/auto_scroll.h"
#include "shell/panes/pane.h"

namespace zp {

class tTabStrip : public tPane {
public:
    struct tActions {
        std::function<void(int index)> select;
        std::function<void()> rename;
    };

    tTabStrip(const tPageList& pages, tActions actions);

    // Selects a neighbour of the active page, without wrapping round.
    void Step(int distance);

    // Repaints the strip, scrolled as far as it takes to show the whole of the active tab.
    void ShowActiveTab();

    // Outside the strip for a tab that is scrolled away.
    QRect TabRect(int index) const;

protected:
    void Paint(QPainter& painter, const QRect& area) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString TabText(int index) const;
    int TabWidth(int index) const;
    int HitTest(QPoint point) const;
    void SelectAt(QPoint point);

    const tPageList& pages_;
    tActions actions_;
    int firstShown_;
    int wheelAngle_ = 0;  // turned since the last step
    tAutoScroll autoScroll_{[this](QPoint point) { SelectAt(point); }};
};

// The two arrows beside a strip, which step through its pages.
class tTabScroller : public QWidget {
public:
    explicit tTabScroller(tTabStrip& tabs);
};

}  // namespace zp
