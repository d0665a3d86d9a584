/*
 * Draws the page tabs from left to right and turns clicks, drags and wheel turns into requests for
 * another page. The strip does not change the active page itself: it calls the select action, and
 * reads the page list afresh whenever it lays out or paints. Painting, hit testing and TabRect all
 * start at firstShown_ and add up TabWidth, so a change to the layout has to reach all of them.
 */
#include "shell/panes/tab_strip.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "platform/qt_text.h"
#include "shell/document/sheet_colours.h"

namespace zp {
namespace {

constexpr int kTabsBeforeActive = 3;
constexpr int kTabPadding = 3;

}  // namespace

// The page list is held by reference and must outlive the strip. With page 5 active the first tab
// is 2, with page 1 it is 0.
tTabStrip::tTabStrip(const tPageList& pages, tActions actions)
    : pages_(pages),
      actions_(std::move(actions)),
      firstShown_(std::max(0, pages.ActiveIndex() - kTabsBeforeActive)) {
    setFixedHeight(TabStripHeight());
}

void tTabStrip::Step(int distance) {
    if (pages_.Count() <= 1) return QApplication::beep();
    const int target = pages_.ActiveIndex() + distance;
    if (pages_.Has(target)) actions_.select(target);
}

void tTabStrip::ShowActiveTab() {
    const int active = pages_.ActiveIndex();
    // Works leftwards from the active tab while its neighbours fit. With tabs 40 wide, a strip of
    // 100, a start of 0 and tab 3 active, tabs 3 and 2 take 80 and tab 1 would make 120, so 2
    // becomes the start. An active tab before the start becomes the start.
    int first = active;
    int right = TabWidth(active);
    while (first > firstShown_ && (right += TabWidth(first - 1)) <= width()) --first;
    firstShown_ = first;
    update();
}

QRect tTabStrip::TabRect(int index) const {
    int left = 0;
    for (int i = firstShown_; i < index; ++i) left += TabWidth(i);
    for (int i = index; i < firstShown_; ++i) left -= TabWidth(i);
    return {left, 0, TabWidth(index), height()};
}

void tTabStrip::Paint(QPainter& painter, const QRect& /*area*/) {
    painter.fillRect(rect(), palette().window());
    for (int index = firstShown_, left = 0; index < pages_.Count() && left < width(); ++index) {
        const QRect tab(left, 0, TabWidth(index), height());
        const tPaneColours colours =
            CellColours(index == pages_.ActiveIndex() ? kHighlightPair : kHeaderPair);
        painter.fillRect(tab, Qt::black);
        // The black left showing makes a one-pixel line after each tab, and one before the first.
        painter.fillRect(tab.adjusted(index == firstShown_ ? 1 : 0, 0, -1, 0), colours.background);
        painter.setPen(colours.text);
        painter.drawText(tab, Qt::AlignCenter | Qt::TextSingleLine, TabText(index));
        left += tab.width();
    }
}

void tTabStrip::resizeEvent(QResizeEvent* /*event*/) {
    if (isVisible()) ShowActiveTab();
}

void tTabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SelectAt(event->pos());
}

void tTabStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) return;
    const QPoint point = event->pos();
    autoScroll_.Follow(point, point.x() < 0 || point.x() >= width());
}

void tTabStrip::mouseReleaseEvent(QMouseEvent* /*event*/) {
    autoScroll_.Stop();
}

void tTabStrip::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) actions_.rename();
}

void tTabStrip::wheelEvent(QWheelEvent* event) {
    wheelAngle_ += event->angleDelta().x() + event->angleDelta().y();
    // Small turns add up: three of 50 make 150, which is one step of 120 with 30 kept. A positive
    // turn goes to earlier pages.
    const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ %= QWheelEvent::DefaultDeltasPerStep;
    const int target = std::clamp(pages_.ActiveIndex() - steps, 0, pages_.Count() - 1);
    if (target != pages_.ActiveIndex()) actions_.select(target);
}

QString tTabStrip::TabText(int index) const {
    return ' ' + ToQString(pages_.Name(index)) + ' ';
}

int tTabStrip::TabWidth(int index) const {
    return fontMetrics().horizontalAdvance(TabText(index)) + kTabPadding;
}

// Beyond either end of the strip this is the next page that is out of sight, which may not exist.
int tTabStrip::HitTest(QPoint point) const {
    if (point.y() < 0 || point.y() >= height()) return pages_.ActiveIndex();
    if (point.x() < 0) return firstShown_ - 1;

    // Any point past the right end counts as the end itself, which gives the first tab not wholly
    // in view. When all tabs fit this is Count(), which SelectAt turns down.
    const int x = std::min(point.x(), width());
    int index = firstShown_;
    for (int right = 0; index < pages_.Count() && (right += TabWidth(index)) <= x;) ++index;
    return index;
}

void tTabStrip::SelectAt(QPoint point) {
    const int index = HitTest(point);
    if (pages_.Has(index) && index != pages_.ActiveIndex()) actions_.select(index);
}

tTabScroller::tTabScroller(tTabStrip& tabs) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const int distance : {-1, +1}) {
        auto* button = new QToolButton;
        button->setArrowType(distance < 0 ? Qt::LeftArrow : Qt::RightArrow);
        button->setAccessibleName(distance < 0 ? "Previous page" : "Next page");
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(TabStripHeight(), TabStripHeight());
        // The strip is also the context object, so the connection ends with it.
        connect(button, &QToolButton::clicked, &tabs, [&tabs, distance] { tabs.Step(distance); });
        row->addWidget(button);
    }
}

}  // namespace zp
