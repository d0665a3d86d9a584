// Keeps a drag going while the mouse rests beyond the edge of a pane.
#pragma once

#include <functional>
#include <utility>

#include <QPoint>
#include <QTimer>

namespace zp {

class tAutoScroll {
public:
    // The step moves the drag towards a point of the pane.
    explicit tAutoScroll(std::function<void(QPoint)> step) : step_(std::move(step)) {
        timer_.setInterval(kIntervalMs);
        timer_.callOnTimeout([this] { step_(point_); });
    }

    // For each mouse move of the drag. Inside the pane the step follows the mouse; outside it follows the
    // timer, so that the speed does not depend on how the mouse is shaken.
    void Follow(QPoint point, bool outside) {
        point_ = point;
        if (outside && timer_.isActive()) return;
        outside ? timer_.start() : timer_.stop();
        step_(point);
    }

    void Stop() { timer_.stop(); }

private:
    static constexpr int kIntervalMs = 50;

    std::function<void(QPoint)> step_;
    QPoint point_;
    QTimer timer_;
};

}  // namespace zp
