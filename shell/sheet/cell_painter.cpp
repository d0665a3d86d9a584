/*
 * Paints a block of cells row by row, with the block's top left corner at the painter's origin.
 * PlaceColumns has to come first, because placing a text or number reads the column edges that it
 * sets. PaintRow then carries a run from column to column: a cell's text, where it starts and the
 * last column it may reach. Each column draws its own slice of the run, clipped to its box, so a
 * long text appears piece by piece until another cell cuts it off.
 */
#include "shell/sheet/cell_painter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/qt_text.h"

namespace zp {
namespace {

constexpr int kOverflowMarks = 64;
constexpr double kSmallestScale = 1.0 / 3;
constexpr int kPaddingsPerCharacter = 4;

}  // namespace

// The baseline centres the font in the row less its last pixel: a row of 20 with a font height of
// 15 and an ascent of 12 gives 2 + 12 = 14.
tCellPainter::tCellPainter(QPainter& painter, const tWorksheet& sheet, tCellMetrics metrics,
                           tOverflow overflow)
    : painter_(painter),
      sheet_(sheet),
      metrics_(metrics),
      overflow_(overflow),
      showFormulas_(sheet.HasOption(SO_SHOWFORMULAS)),
      font_(painter.font(), painter.device()),
      baseline_(std::round((metrics.rowHeight - 1 - font_.height()) / 2 + font_.ascent())),
      padding_(metrics.characterWidth / kPaddingsPerCharacter) {}

void tCellPainter::PaintRange(const tCellAddress& block, const tPrepare& prepare) {
    PlaceColumns(block.firstColumn);
    for (int row = block.firstRow; row <= block.lastRow; ++row)
        PaintRow(row, static_cast<double>(row - block.firstRow) * metrics_.rowHeight, block, prepare);
}

void tCellPainter::PlaceColumns(int firstColumn) {
    edges_[0] = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const int width = sheet_.ColumnWidth(column) * metrics_.characterWidth;
        edges_[column + 1] = edges_[column] + std::min(width, widestColumn_);
    }
    // A copy is needed, since the loop changes this very edge. With columns 50 wide and
    // firstColumn 2, the edges become -100, -50, 0, 50 and so on.
    const double origin = edges_[firstColumn];
    for (double& edge : edges_) edge -= origin;
}

void tCellPainter::PaintRow(int row, double top, const tCellAddress& block, const tPrepare& prepare) {
    tRun run = RunInto(block.firstColumn, row);
    for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
        if (const tCellEmpty* cell = sheet_.GetCell(column, row)) {
            run = RunOf(*cell, column);
        } else if (column > run.lastColumn) {
            // An empty cell keeps the run from its left until the run's last column has been
            // passed.
            run = {};
        }
        // Where the text goes on into an empty neighbour, the box also takes in the pixel
        // otherwise left free between columns, so the text shows no gap.
        const bool runsOn = column < run.lastColumn && !sheet_.GetCell(column + 1, row);
        const QRectF box(edges_[column], top, edges_[column + 1] - edges_[column] - (runsOn ? 0 : 1),
                         metrics_.rowHeight - 1);
        // Called for empty cells too, and before the text, so whatever it paints lies underneath.
        // The cell passed is the one whose text is shown here, which may stand further left, or
        // null.
        if (prepare) prepare({column, row}, run.cell, box);
        if (run.cell) Draw(run, box);
    }
}

tCellPainter::tRun tCellPainter::RunInto(int column, int row) const {
    const tCellEmpty* cell = sheet_.PrevCellInRow(column, row);
    return cell && cell->SpillsOver(showFormulas_) ? RunOf(*cell, column) : tRun{};
}

tCellPainter::tRun tCellPainter::RunOf(const tCellEmpty& cell, int column) const {
    if (cell.Kind() == tCellKind::Repeating) {
        const QString fill = ToQString(cell.DisplayText(1, showFormulas_));
        return {
            .cell = &cell, .text = fill, .width = font_.horizontalAdvance(fill), .lastColumn = kLastColumn};
    }
    if (cell.SpillsOver(showFormulas_))
        return TextRun(cell, column, ToQString(cell.DisplayText(0, showFormulas_)));

    const tPaintText paint = cell.PaintText(showFormulas_);
    if (paint.isNumber) return NumberRun(cell, column, ToQString(paint.text));
    return TextRun(cell, column, ToQString(paint.text));
}

// A text is aligned over as many columns as it needs.
tCellPainter::tRun tCellPainter::TextRun(const tCellEmpty& cell, int column, const QString& text) const {
    const double width = font_.horizontalAdvance(text);
    const double left = edges_[column] + padding_;
    int last = column;
    while (last < kLastColumn && edges_[last + 1] <= left + width) ++last;

    // With columns 50 wide, a padding of 2 and a text of 70 in column 0, the text needs columns 0
    // and 1 and leaves 100 - 1 - 2 - 2 - 70 = 25. Right alignment shifts it by 25 and centring by
    // 12.5. A text too long for the sheet gets no shift and keeps its beginning in view.
    const double room = std::max(edges_[last + 1] - 1 - padding_ - left - width, 0.0);
    const tTextAlign align = cell.GetFormat().TextAlign();
    const double indent = align == tTextAlign::Right ? room : align == tTextAlign::Centre ? room / 2 : 0;
    return {&cell, text, left + indent, width, last};
}

tCellPainter::tRun tCellPainter::NumberRun(const tCellEmpty& cell, int column, const QString& text) const {
    const double left = edges_[column];
    const double right = edges_[column + 1];
    const double width = font_.horizontalAdvance(text);
    // A number is not allowed to run on into the next column, where a part of it could be misread.
    if (width > right - left) return OverflowRun(cell, column, text, width);

    const double centre = std::floor((left + right) / 2);
    double x = left;
    switch (cell.GetFormat().NumberAlign()) {
    case tNumberAlign::Left: break;
    case tNumberAlign::Right: x = right - 1 - padding_ - width; break;
    case tNumberAlign::Centre: x = centre - width / 2; break;
    // The part before the point ends at the column's centre; a number without a point ends there
    // as a whole.
    case tNumberAlign::DecimalPoint: x = centre - font_.horizontalAdvance(text.section('.', 0, 0)); break;
    }
    // The alignment gives way before a sign or a digit would be lost.
    return {&cell, text, std::max(std::min(x, right - 1 - width), left), width, column};
}

tCellPainter::tRun tCellPainter::OverflowRun(const tCellEmpty& cell, int column, const QString& text,
                                             double width) const {
    const double left = edges_[column];
    // In a column of 50 with a padding of 2, a number 90 wide gets 45 / 90 = 0.5 and is shrunk,
    // while one 150 wide gets 0.3 and turns into marks.
    const double scale = (edges_[column + 1] - 1 - left - 2 * padding_) / width;
    // The width stays unscaled on purpose: it exceeds the box and so sends Draw to DrawClipped,
    // which applies the scale.
    if (overflow_ == tOverflow::Shrunk && scale >= kSmallestScale)
        return {&cell, text, left + padding_, width, column, scale};
    return {&cell, ' ' + QString(kOverflowMarks, '#'), left, width, column};
}

void tCellPainter::Draw(const tRun& run, const QRectF& box) {
    if (run.cell->Kind() == tCellKind::Repeating) {
        // The characters keep in step from one column to the next.
        const double step = std::max(run.width, 1.0);
        // One extra copy makes up for the rounding down and one for the start before the box: a
        // box of 50 with a step of 8 takes 6 + 2 copies. A left edge of 50 starts the text at 48,
        // a multiple of the step.
        const int count = static_cast<int>(box.width() / step) + 2;
        DrawClipped(run.text.repeated(count), std::floor(box.left() / step) * step, box);
    } else if (run.x < box.left() || run.x + run.width > box.right()) {
        DrawClipped(run.text, run.x, box, run.scale);
    } else {
        painter_.drawText(QPointF(run.x, box.top() + baseline_), run.text);
    }
}

void tCellPainter::DrawClipped(const QString& text, double x, const QRectF& box, double scale) {
    painter_.save();
    // Intersecting keeps any clip the painter already has. The clip is set before the transforms,
    // as the box is in unscaled coordinates.
    painter_.setClipRect(box, Qt::IntersectClip);
    // Moving to the text's start before scaling keeps that point fixed; the other way round the
    // offset would shrink too.
    painter_.translate(x, box.top() + baseline_);
    painter_.scale(scale, scale);
    painter_.drawText(QPointF(), text);
    painter_.restore();
}

}  // namespace zp
