/*
 * Keeps a bounded list of text lines and paints the part that the scroll bars select. Adding or
 * clearing lines changes only the list and starts a timer; when that fires, the scroll bars are
 * fitted to the new contents and the view is repainted. Painting reads the scroll positions, so
 * they must be fitted after the lines or the size change.
 */
#include "shell/frame/message_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>

namespace zp {
namespace {

constexpr int kMargin = 4;
constexpr int kSideStep = 8;

}  // namespace

tMsgWindow::tMsgWindow() {
    setWindowTitle("Messages");
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setSingleStep(kSideStep);

    catchUp_.setSingleShot(true);
    // The timer has no interval, so it fires as soon as the event loop runs again.
    catchUp_.callOnTimeout([this] { FitScrollBars(true); });
}

void tMsgWindow::AddLine(const QString& text) {
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.push_back(text);
    // longest_ is kept even when its line is dropped from the front; only Clear shortens it.
    if (text.size() > longest_.size()) longest_ = text;
    // A burst of lines shares one timer shot, and so one fitting and one repaint.
    if (!catchUp_.isActive()) catchUp_.start();
}

void tMsgWindow::Clear() {
    lines_.clear();
    longest_.clear();
    catchUp_.start();
}

void tMsgWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const int left = kMargin - horizontalScrollBar()->value();
    // The vertical bar counts lines, the horizontal one pixels.
    std::size_t line = verticalScrollBar()->value();
    for (int top = 0; top < viewport()->height() && line < lines_.size();
         top += fontMetrics().lineSpacing()) {
        painter.drawText(left, top + fontMetrics().ascent(), lines_[line++]);
    }
}

void tMsgWindow::resizeEvent(QResizeEvent* /*event*/) {
    // A view at the newest line stays there; one scrolled back keeps its position. The test must
    // come before the range changes.
    FitScrollBars(verticalScrollBar()->value() == verticalScrollBar()->maximum());
}

void tMsgWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    parentWidget()->showMinimized();
}

void tMsgWindow::FitScrollBars(bool showNewest) {
    // At least 1, even in a view lower than one line. With 100 lines, a height of 205 and a
    // spacing of 20, 10 lines are shown and the range is 0 to 90.
    const int linesShown = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
    QScrollBar& down = *verticalScrollBar();
    down.setRange(0, std::max(0, static_cast<int>(lines_.size()) - linesShown));
    down.setPageStep(linesShown);
    if (showNewest) down.setValue(down.maximum());

    // A line of fewer characters can still be somewhat wider.
    const int textWidth = fontMetrics().horizontalAdvance(longest_) * 5 / 4;
    horizontalScrollBar()->setRange(0, std::max(0, textWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

}  // namespace zp
