// The pane that shows the active chart page, and in which its objects are selected and dragged.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>

#include "shell/chart/chart_selection.h"
#include "shell/chart/object_drag.h"
#include "shell/panes/pane.h"

namespace zp {

// The page is drawn into a picture, which is kept until the page changes. Outlines, handles and guides are
// painted over it, so update() is all that a change of them takes.
class tChartView final : public tPane {
public:
    struct tActions {
        std::function<void()> editSelection;
        std::function<void(QPoint screenPosition)> showPopup;
        // After the page was drawn afresh, when its contents may reach elsewhere.
        std::function<void()> drawn;
    };

    tChartView(tChartSelection& selection, tActions actions);

    tChartPage& Page() const { return selection_.Page(); }
    tMapping Mapping() const;

    // The page has changed, and is to be drawn again.
    void MarkStale();
    // Draws a stale page now. Objects know their boxes only from being drawn.
    void BringUpToDate();

    // In page units. The guide of the horizontal ruler is an upright line.
    std::optional<int> Guide(Qt::Orientation ruler) const { return guides_[ruler == Qt::Vertical]; }
    void SetGuide(Qt::Orientation ruler, std::optional<int> position);
    // Also for the ruler, which shares the view's coordinates along its length.
    void DrawGuide(QPainter& painter, Qt::Orientation ruler) const;

protected:
    void Paint(QPainter& painter, const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // chart_view.cpp
    void DrawPage();
    const QImage& PictureWithHighlight(tChartObject& vector);
    void DrawWith(QPainter& painter, const std::function<void(tGraphicsPort&)>& draw) const;

    // chart_view_mouse.cpp
    tPoint PagePoint(const QMouseEvent& event) const;
    tDragMode ModeAt(const QMouseEvent& event) const;
    void Drag(const QMouseEvent& event);

    tChartSelection& selection_;
    tActions actions_;
    std::array<std::optional<int>, 2> guides_;

    QImage picture_;
    bool stale_ = true;
    QImage highlightedPicture_;
    tObjectRef highlighted_;

    std::optional<tObjectDrag> drag_;  // from a press on an object until the release
    bool dragging_ = false;            // since the first step
    std::uint64_t lastClickTime_ = 0;  // of a press or a release, in milliseconds
};

}  // namespace zp
