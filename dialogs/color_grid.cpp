/*
 * Draws the colours in four columns and turns clicks and keys into calls of the two bindings. The
 * picked indexes live behind the bindings and are fetched anew at each painting, while the widget
 * itself holds only the keyboard cursor. CellRect serves both painting and hit testing, so a click
 * lands on the cell that is seen.
 */
#include "dialogs/color_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "dialogs/preview.h"

namespace zp::dlg {
namespace {

constexpr int kColorCount = kSheetColours.size();
constexpr int kSide = 4;
constexpr int kGap = 2;

QColor InkOn(const QColor& paper) {
    constexpr int kLeastLightGrey = 140;
    // qGray weights green most and blue least. Pure red gives 87 and gets white ink; yellow gives
    // 215 and gets black.
    return qGray(paper.rgb()) < kLeastLightGrey ? Qt::white : Qt::black;
}

}  // namespace

QColor SheetColor(int index) {
    return index >= 0 && index < kColorCount ? ToQColor(kSheetColours[index]) : Qt::black;
}

tColorGrid::tColorGrid(tBinding<int> foreground, tBinding<int> background)
    : foreground_(std::move(foreground)), background_(std::move(background)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName("Colors");
    setToolTip("Left button or F: foreground\nRight button or B: background");
}

QSize tColorGrid::minimumSizeHint() const {
    // The size of one cell, three wide letters by one and a half lines plus the gaps, times four
    // in both directions.
    return QSize(fontMetrics().horizontalAdvance("WWW"), fontMetrics().height() * 3 / 2 + 2 * kGap) * kSide;
}

QRect tColorGrid::CellRect(int index) const {
    const QSize cell(width() / kSide, height() / kSide);
    // Index 6 is column 2 of row 1. Pixels left over by the division stay empty at the right and
    // bottom.
    return {QPoint(index % kSide * cell.width(), index / kSide * cell.height()), cell};
}

QString tColorGrid::MarkOf(int index) const {
    const bool isBackground = index == background_.get();
    if (index == foreground_.get()) return isBackground ? "FB" : "FG";
    return isBackground ? "BG" : "";
}

void tColorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < kColorCount; ++index) {
        const QRect cell = CellRect(index);
        // Shows as a rim in the gap round the frame.
        if (hasFocus() && index == cursor_) painter.fillRect(cell, palette().highlight());
        const QRect frame = cell.adjusted(kGap, kGap, -kGap, -kGap);
        painter.fillRect(frame, Qt::gray);
        painter.fillRect(frame.adjusted(1, 1, -1, -1), SheetColor(index));
        painter.setPen(InkOn(SheetColor(index)));
        painter.drawText(cell, Qt::AlignCenter, MarkOf(index));
    }
}

void tColorGrid::mousePressEvent(QMouseEvent* event) {
    for (int index = 0; index < kColorCount; ++index) {
        if (!CellRect(index).contains(event->pos())) continue;
        // Any button moves the cursor, even one that picks nothing.
        cursor_ = index;
        if (event->button() == Qt::LeftButton) foreground_.set(index);
        if (event->button() == Qt::RightButton) background_.set(index);
    }
    update();
}

void tColorGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: return MoveCursor(-1);
    case Qt::Key_Right: return MoveCursor(1);
    case Qt::Key_Up: return MoveCursor(-kSide);
    case Qt::Key_Down: return MoveCursor(kSide);
    case Qt::Key_Space:
    case Qt::Key_F: return foreground_.set(cursor_);
    case Qt::Key_B: return background_.set(cursor_);
    default: return QWidget::keyPressEvent(event);
    }
}

void tColorGrid::MoveCursor(int distance) {
    // Adding the count keeps the sum from being negative, as % would keep the sign: left from 0
    // gives 15. Down from 14 gives 34 % 16 = 2.
    cursor_ = (cursor_ + distance + kColorCount) % kColorCount;
    update();
}

}  // namespace zp::dlg
