/*
 * Lays the elements out as a periodic table and keeps one of them selected. Mouse and arrow keys
 * both end in SetElement, which stores the number, tells the owner through OnChange and repaints.
 * CellOf maps a number to its cell; the way back is a search through all elements by FindElement,
 * so the layout is written down only once.
 */
#include "dialogs/element_grid.h"

#include <algorithm>
#include <iterator>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zp::dlg {
namespace {

constexpr int kColumns = 18;
constexpr int kRows = 11;  // the group numbers, seven periods, a gap, the lanthanides and the actinides

// Elements that stand side by side, up to the first of the next run.
struct tRun {
    int firstElement;
    QPoint cell;
};

// Must stay sorted by firstElement, as CellOf searches it by halves, and must begin with 1, so
// that a run precedes every element.
constexpr tRun PeriodicLayout[] = {
    {1, {0, 1}},  {2, {17, 1}}, {3, {0, 2}},  {5, {12, 2}}, {11, {0, 3}}, {13, {12, 3}}, {19, {0, 4}},
    {37, {0, 5}}, {55, {0, 6}}, {58, {2, 9}}, {72, {3, 6}}, {87, {0, 7}}, {90, {2, 10}}, {104, {3, 7}},
};

QPoint CellOf(int element) {
    // For 26 the search stops at the run of 37, and the one before it starts with 19 at column 0
    // of row 4. So 26 stands at column 7 of that row.
    const tRun& run = *std::prev(std::ranges::upper_bound(PeriodicLayout, element, {}, &tRun::firstElement));
    return run.cell + QPoint(element - run.firstElement, 0);
}

// The first element that passes the test; 0 for none.
int FindElement(const std::function<bool(QPoint cell)>& test) {
    for (int element = 1; element <= kElementCount; ++element) {
        if (test(CellOf(element))) return element;
    }
    return 0;
}

}  // namespace

tElementGrid::tElementGrid() {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName("Elements");
}

void tElementGrid::SetElement(int number) {
    // Also drops the 0 that FindElement returns for a click between the elements.
    if (number < 1 || number > kElementCount) return;
    element_ = number;
    // Comes after the store, so that a handler that calls Data() gets the new element. It is
    // called even when the number is the same as before.
    OnChange();
    update();
}

QSize tElementGrid::minimumSizeHint() const {
    constexpr int kPadding = 10;
    return {kColumns * (fontMetrics().horizontalAdvance("Unq") + kPadding) + 1,
            kRows * (fontMetrics().height() + kPadding) + 1};
}

// All cells are equal, and share their one-pixel borders; the pixels left over are split between the sides.
QRect tElementGrid::CellRect(QPoint cell) const {
    // A width of 400 gives a pitch of 399 / 18 = 22 with 3 pixels over, so the table starts at x =
    // 1. Cells are 23 wide and overlap by one.
    const QSize pitch((width() - 1) / kColumns, (height() - 1) / kRows);
    const QPoint origin((width() - 1) % kColumns / 2, (height() - 1) % kRows / 2);
    return {origin + QPoint(cell.x() * pitch.width(), cell.y() * pitch.height()), pitch + QSize(1, 1)};
}

void tElementGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int column = 0; column < kColumns; ++column) {
        painter.drawText(CellRect({column, 0}), Qt::AlignCenter, QString::number(column + 1));
    }
    for (int element = 1; element <= kElementCount; ++element) DrawElement(painter, element);
}

void tElementGrid::DrawElement(QPainter& painter, int number) const {
    const bool selected = number == element_;
    const QRect cell = CellRect(CellOf(number));
    painter.fillRect(cell, Qt::gray);
    painter.fillRect(cell.adjusted(1, 1, -1, -1), selected ? palette().highlight() : palette().base());
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(cell, Qt::AlignCenter, PeriodicElements[number - 1].symbol);
}

void tElementGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SelectAt(event->pos());
}

void tElementGrid::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held ones are asked; dragging thus selects
    // along the way.
    if (event->buttons().testFlag(Qt::LeftButton)) SelectAt(event->pos());
}

void tElementGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: return Step({-1, 0});
    case Qt::Key_Right: return Step({1, 0});
    case Qt::Key_Up: return Step({0, -1});
    case Qt::Key_Down: return Step({0, 1});
    default: return QWidget::keyPressEvent(event);
    }
}

void tElementGrid::SelectAt(QPoint point) {
    // On a shared border both cells contain the point, and the lower number wins.
    SetElement(FindElement([&](QPoint cell) { return CellRect(cell).contains(point); }));
}

void tElementGrid::Step(QPoint direction) {
    constexpr QRect kTable(0, 0, kColumns, kRows);
    // Goes on over empty cells until the edge, where the selection stays as it is. Right from 1
    // reaches 2 at the far end of the row; down from 89 crosses the gap row and reaches 58.
    for (QPoint next = CellOf(element_) + direction; kTable.contains(next); next += direction) {
        if (const int element = FindElement([next](QPoint cell) { return cell == next; })) {
            return SetElement(element);
        }
    }
}

}  // namespace zp::dlg
