/*
 * Draws the strips around the sheet grid and turns presses and drags on them into selections,
 * cursor moves and column widths. Position, selection and metrics are read from the shared sheet
 * view whenever a pane paints or is pressed, so the panes follow whatever the view holds. Only the
 * column header keeps state of its own: its press decides between selecting columns and dragging
 * an edge, and the drag and release that follow act on that decision. A new width reaches the
 * worksheet at release or by a double click, and is then announced for the whole column.
 */
#include "shell/sheet/side_panes.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/contrast.h"
#include "platform/qt_text.h"
#include "shell/document/sheet_colours.h"
#include "shell/sheet/sheet_grid.h"

namespace zp {
namespace {

// In characters.
constexpr int kAddressBoxWidth = 10;
constexpr int kRowHeaderWidth = 5;

// In pixels.
constexpr int kAddressIndent = 8;
constexpr int kRowNumberIndent = 5;
// Serves twice: how far left of a column's edge the mouse still catches it, and how close to the
// header's right end a drag is still followed.
constexpr int kEdgeReach = 2;
constexpr int kNarrowestDrag = 7;

// A box with a black line along its right and its bottom.
void PaintLabel(QPainter& painter, const QRect& box, const tPaneColours& colours, const QString& text,
                Qt::Alignment alignment = Qt::AlignHCenter, int indent = 0) {
    const QRect inside = box.adjusted(0, 0, -1, -1);
    // The whole box is filled black first; the background then covers all but the last pixel
    // column and row, which remain as the two lines.
    painter.fillRect(box, Qt::black);
    painter.fillRect(inside, colours.background);
    painter.setPen(colours.text);
    painter.drawText(inside.adjusted(indent, 0, -indent, 0), alignment | Qt::AlignVCenter, text);
}

// The cells whose rows or columns a header marks: a selection of its own kind, or else the current cell.
tCellAddress MarkedCells(const tSheetView& view, tAddressFlags kind) {
    // A selection without the wanted flag marks nothing by itself, so the header then falls back
    // on the row or column of the cursor.
    const tCellAddress selection = view.Selection();
    return selection.Has(kind) ? selection : tCellAddress::Cell(view.Current().column, view.Current().row);
}

int HeaderPair(int index, int firstMarked, int lastMarked) {
    return index >= firstMarked && index <= lastMarked ? kHighlightPair : kHeaderPair;
}

void AnnounceWidth(int column) {
    // A width belongs to the whole column, so the range runs from row 0 to kLastRow.
    NotifyCellsChanged(column, 0, column, kLastRow, CHANGED_SEND | CHANGED_SPILL);
}

}  // namespace

// tAddressBox

tAddressBox::tAddressBox(const tSheetView& view) : view_(view) {
    setFont(CellFont());
    setFixedWidth(kAddressBoxWidth * view.Metrics().characterWidth);
}

void tAddressBox::Paint(QPainter& painter, const QRect& /*area*/) {
    const auto [column, row] = view_.Current();
    // Unless the user has chosen colours for it, the box looks like the edit line beside it, in any palette,
    // but its text stays legible where the palette's placeholder text would not be.
    const bool usual = SheetColourPair(kAddressBoxPair) == kUsualColourPairs[kAddressBoxPair];
    // Read from the palette at each paint, so a changed palette shows at the next one.
    const QColor paper = palette().color(QPalette::Base);
    const tPaneColours colours = usual ? tPaneColours{ReadableInk(palette().color(QPalette::PlaceholderText),
                                                                  paper, palette().color(QPalette::Text)),
                                                      paper}
                                       : CellColours(kAddressBoxPair);
    PaintLabel(painter, rect(), colours, ToQString(FormatCellAddress(column, row)), Qt::AlignLeft,
               kAddressIndent);
}

// tCornerBox

void tCornerBox::Paint(QPainter& painter, const QRect& /*area*/) {
    PaintLabel(painter, rect(), CellColours(kHeaderPair), "±");
}

void tCornerBox::Press(QPoint /*point*/) {
    // What counts is whether there is a selection, not who made it: with some rows selected, the
    // first press goes back to A1 and does not select the used range.
    if (View().HasSelection()) return PickCell({0, 0});
    View().SelectUsedRange();
    View().MoveCursorTo({View().ActiveSheet().LastUsedColumn(), View().ActiveSheet().LastUsedRow()});
}

// tRowHeader

tRowHeader::tRowHeader(tSheetView& view, tCellEditor& editor) : tSheetPane(view, editor) {
    setFixedWidth(kRowHeaderWidth * view.Metrics().characterWidth);
}

void tRowHeader::Paint(QPainter& painter, const QRect& area) {
    // Clears the places that no label covers, such as the space after the last row.
    painter.fillRect(area, palette().window());
    const tCellAddress marked = MarkedCells(View(), ADDR_WHOLE_ROWS);
    for (int row = View().Origin().row, last = View().LastPartRow(); row <= last; ++row) {
        // Rows count from 0 in the view and from 1 on the label, so row 0 shows 1.
        PaintLabel(painter, {0, View().RowY(row), width(), View().Metrics().rowHeight},
                   CellColours(HeaderPair(row, marked.firstRow, marked.lastRow)), QString::number(row + 1),
                   Qt::AlignRight, kRowNumberIndent);
    }
}

void tRowHeader::Press(QPoint point) {
    // Only the height of the point matters here, so x is passed as 0. The header is as high as the
    // grid, which lets its y serve as the grid's.
    PickCell(View().HitTest(0, point.y()));
    View().StartSelection(tSelectionKind::Rows);
}

void tRowHeader::Drag(QPoint point) {
    View().DragSelectionTo(View().HitTest(0, point.y()));
}

// tColumnHeader

tColumnHeader::tColumnHeader(tSheetView& view, tCellEditor& editor, tSheetGrid& grid)
    : tSheetPane(view, editor), grid_(grid) {
    setFixedHeight(view.Metrics().rowHeight);
    // Without tracking, Qt sends moves only while a button is held, and the cursor would not
    // change its shape over an edge.
    setMouseTracking(true);
}

void tColumnHeader::Paint(QPainter& painter, const QRect& area) {
    painter.fillRect(area, palette().window());
    const tCellAddress marked = MarkedCells(View(), ADDR_WHOLE_COLUMNS);
    for (int column = View().Origin().column, last = View().LastPartColumn(); column <= last; ++column) {
        PaintLabel(painter, {View().ColumnX(column), 0, View().ColumnPixels(column), height()},
                   CellColours(HeaderPair(column, marked.firstColumn, marked.lastColumn)),
                   ToQString(FormatColumn(column)));
    }
}

std::optional<int> tColumnHeader::ColumnOfEdgeAt(int x) const {
    // Looking one pixel to the left lets the first pixel of a column count as the edge of its left
    // neighbour. If column 0 ends where column 1 starts, at 80, then x from 78 to 80 gives column
    // 0, while 77 and 81 give none.
    const int column = View().HitTest(std::max(x - 1, 0), 0).column;
    const int distance = View().ColumnX(column + 1) - x;
    return distance >= 0 && distance <= kEdgeReach ? std::optional(column) : std::nullopt;
}

void tColumnHeader::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return tSheetPane::mouseMoveEvent(event);
    setCursor(ColumnOfEdgeAt(event->pos().x()) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void tColumnHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const std::optional<int> column = ColumnOfEdgeAt(event->pos().x());
    // Away from an edge, or with another button, the second click counts as a plain press, so
    // quick clicks on headers still select.
    if (!column || event->button() != Qt::LeftButton) return mousePressEvent(event);
    if (View().ActiveSheet().AutoFitColumn(*column)) AnnounceWidth(*column);
}

void tColumnHeader::Press(QPoint point) {
    if (const std::optional<int> column = ColumnOfEdgeAt(point.x())) {
        // x stays empty until the edge moves, and Release takes an empty x to mean that the width
        // stays as it is.
        edgeDrag_ = tEdgeDrag{.column = *column};
        return grid_.ShowGuide(point.x());
    }
    // Release leaves edgeDrag_ as it was, so it must be cleared here, or Drag would move the old
    // edge where it should extend the selection.
    edgeDrag_.reset();
    PickCell(View().HitTest(point.x(), 0));
    View().StartSelection(tSelectionKind::Columns);
}

void tColumnHeader::Drag(QPoint point) {
    if (!edgeDrag_) return View().DragSelectionTo(View().HitTest(point.x(), 0));
    const int x = point.x();
    // Positions out of range are ignored, not clamped, so the last good x stands. For a column
    // that starts at 100, 106 is passed over and 107 is taken.
    if (x < View().ColumnX(edgeDrag_->column) + kNarrowestDrag || x >= width() - kEdgeReach) return;
    // A hand that trembles during a click does not move the edge.
    if (!edgeDrag_->x && ColumnOfEdgeAt(x) == edgeDrag_->column) return;
    // From now on the test for trembling no longer applies, so the edge can be brought back close
    // to where it began.
    edgeDrag_->x = x;
    grid_.ShowGuide(x);
}

void tColumnHeader::Release() {
    // The guide goes in every case, even when the drag was one of selection.
    grid_.ShowGuide(std::nullopt);
    if (!edgeDrag_ || !edgeDrag_->x) return;
    tWorksheet& sheet = View().ActiveSheet();
    const int column = edgeDrag_->column;
    // x is the last pixel of the column, hence the 1, and a part of a character is dropped. With a
    // start at 100 and characters 8 pixels wide, x = 179 gives 80 / 8 = 10 characters, and x = 178
    // gives 79 / 8 = 9.
    const int characters = (*edgeDrag_->x - View().ColumnX(column) + 1) / View().Metrics().characterWidth;
    if (characters != sheet.ColumnWidth(column) && sheet.SetColumnWidth(column, characters))
        AnnounceWidth(column);
}

}  // namespace zp
