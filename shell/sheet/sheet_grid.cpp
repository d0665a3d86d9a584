/*
 * Paints the visible cells and turns mouse events into cursor moves, selections, a popup menu or a
 * recalculation. Painting widens the area to whole cells, lays the grid colour under them, and
 * lets the cell painter call back for the background and pen of each place. Positions on the pane
 * are turned into cells by the view, which also holds the cursor and the selection.
 */
#include "shell/sheet/sheet_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/document/sheet_colours.h"
#include "shell/panes/frame.h"
#include "shell/sheet/cell_painter.h"

namespace zp {
namespace {

constexpr tPopupItem kPopup[] = {
    {tCommand::Cut, "Cu&t"},
    {tCommand::Copy, "&Copy"},
    {tCommand::Paste, "&Paste"},
    {},
    {tCommand::EditSelection, "&Edit cell"},
    {tCommand::FormatCells, "&Format cell(s)"},
    {tCommand::ClearContents, "Clear c&ontents"},
    {},
    {tCommand::RecalcCells, "&Recalculate"},
    {tCommand::RecalcAll, "Recalculate &all"},
    {tCommand::Convert, "Con&vert"},
};

enum tCellPair {
    kTextPair = kFirstCellPair,
    kErrorPair,
    kEvaluatedPair,
    kConstantPair,
    kFormulaPair,
    kRepeatingPair,
    kNoCellPair,
};

// The order decides: a text cell keeps its colour whatever its state, an error hides that the cell
// is evaluated, and the kind of the others counts only when neither state is set.
int PairByKind(const tCellEmpty* cell) {
    if (!cell) return kNoCellPair;
    if (cell->Kind() == tCellKind::Text) return kTextPair;
    if (cell->GetState() & CS_ERROR) return kErrorPair;
    if (cell->GetState() & CS_EVALUATED) return kEvaluatedPair;
    switch (cell->Kind()) {
    case tCellKind::Constant: return kConstantPair;
    case tCellKind::Formula: return kFormulaPair;
    case tCellKind::Repeating: return kRepeatingPair;
    default: return kTextPair;
    }
}

}  // namespace

tSheetGrid::tSheetGrid(tSheetView& view, tCellEditor& editor, tFrame& frame)
    : tSheetPane(view, editor), frame_(frame) {
    setAccessibleName("Cells");
    setCursor(Qt::CrossCursor);
}

QRect tSheetGrid::CellRect(tCellPosition cell) const {
    return {View().ColumnX(cell.column), View().RowY(cell.row), View().ColumnPixels(cell.column),
            View().Metrics().rowHeight};
}

// Without a value the line disappears. The whole pane is repainted, which also removes the line
// from its former place.
void tSheetGrid::ShowGuide(std::optional<int> x) {
    guide_ = x;
    update();
}

void tSheetGrid::Paint(QPainter& painter, const QRect& area) {
    // Whole rows, so that repeated characters fall in the same places whatever is repainted.
    const tCellPosition first = View().HitTest(0, area.top());
    const tCellPosition last = View().HitTest(width() - 1, area.bottom());
    const QRect cells = CellRect(first) | CellRect(last);
    // The pane is marked as painting all its pixels itself, so what lies beyond the cells must be
    // filled here.
    if (!cells.contains(area)) painter.fillRect(area, palette().window());
    // The grid is not drawn as lines: the cells are painted over this colour and leave their last
    // pixel uncovered.
    if (View().ActiveSheet().HasOption(SO_GRIDLINES))
        painter.fillRect(cells, CellColours(kGridLinePair).text);

    // The cell painter starts at the painter's origin, so that is moved to the first cell.
    painter.translate(cells.topLeft());
    PaintRange(painter, tCellAddress::Block(first.column, first.row, last.column, last.row));

    if (!guide_) return;
    // White in this mode inverts what is beneath it, so the guide shows on light and dark cells
    // alike.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawLine(*guide_, 0, *guide_, height());
}

void tSheetGrid::PaintRange(QPainter& painter, const tCellAddress& block) const {
    const tWorksheet& sheet = View().ActiveSheet();
    const tCellPosition current = View().Current();
    const tCellAddress selection = View().Selection();
    // The cursor goes before the selection, so that it can be told apart inside a selected block.
    const auto pairOf = [&](tCellPosition place, const tCellEmpty* cell) {
        if (place == current) return kCursorPair;
        if (selection.Contains(place.column, place.row)) return kSelectionPair;
        return sheet.HasOption(SO_SYNTAXCOLORS) ? PairByKind(cell) : kDefaultPair;
    };

    // The box leaves out the pixel of the grid line. Without grid lines the fill is one pixel
    // wider and higher, or gaps would show between the cells.
    const int gapToFill = sheet.HasOption(SO_GRIDLINES) ? 0 : 1;
    const auto prepare = [&](tCellPosition place, const tCellEmpty* cell, const QRectF& box) {
        const tPaneColours colours = CellColours(pairOf(place, cell));
        painter.fillRect(box.toRect().adjusted(0, 0, gapToFill, gapToFill), colours.background);
        if (cell && painter.pen().color() != colours.text) painter.setPen(colours.text);
    };
    tCellPainter(painter, sheet, View().Metrics(), tOverflow::Marked).PaintRange(block, prepare);
}

void tSheetGrid::resizeEvent(QResizeEvent* /*event*/) {
    View().SetGridSize(width(), height());
}

// A right press does not reach the base class, so it neither commits an entry nor moves the
// cursor.
void tSheetGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return tSheetPane::mousePressEvent(event);
    // The menu would take the mouse from a drag that is under way.
    if (!event->buttons().testFlag(Qt::LeftButton))
        frame_.ShowPopup(kPopup, event->globalPosition().toPoint());
}

void tSheetGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    tWorksheet& sheet = View().ActiveSheet();
    // The first press of the double click has already put the cursor on the cell, unless the entry
    // being typed was refused.
    const auto [column, row] = View().Current();
    sheet.RecalcRange(tCellAddress::Cell(column, row), sheet.HasOption(SO_RECALCCONSTANTS));
}

void tSheetGrid::Press(QPoint point) {
    PickCell(View().HitTest(point.x(), point.y()));
}

// The point may lie outside the pane, as a drag goes on while the mouse rests there.
void tSheetGrid::Drag(QPoint point) {
    View().DragSelectionTo(View().HitTest(point.x(), point.y()));
}

}  // namespace zp
