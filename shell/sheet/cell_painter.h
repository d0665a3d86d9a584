// Draws the texts of a worksheet's cells, for the screen and for the printer alike.
#pragma once

#include <array>
#include <functional>
#include <limits>

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include "shell/sheet/sheet_view.h"

class QPainter;

namespace zp {

// What becomes of a number that is wider than its column. It is never cut, which would read as another
// number.
enum class tOverflow {
    Marked,  // "#" stands in its place
    Shrunk,  // it is drawn smaller, or marked if that would be too small to read
};

// It uses the painter's font and pen. The last pixel of each column and row is left for a grid line.
class tCellPainter {
public:
    // Called for each place before its text is drawn, to fill the background and choose the pen. `cell` is
    // the one whose text shows there, if any, and `box` covers the grid line where that text runs on across
    // it.
    using tPrepare = std::function<void(tCellPosition place, const tCellEmpty* cell, const QRectF& box)>;

    tCellPainter(QPainter& painter, const tWorksheet& sheet, tCellMetrics metrics, tOverflow overflow);

    // Makes a column that is wider than the paper as wide as the paper.
    void LimitColumnWidth(int pixels) { widestColumn_ = pixels; }

    // With its top-left corner at the painter's origin. Text runs in from cells to the left of it.
    void PaintRange(const tCellAddress& block, const tPrepare& prepare = {});

private:
    // A cell's text, placed in its row.
    struct tRun {
        const tCellEmpty* cell = nullptr;
        QString text;
        double x = 0;
        double width = 0;
        int lastColumn = -1;  // that it reaches if no other cell is in the way
        double scale = 1;
    };

    void PlaceColumns(int firstColumn);
    void PaintRow(int row, double top, const tCellAddress& block, const tPrepare& prepare);
    tRun RunInto(int column, int row) const;
    tRun RunOf(const tCellEmpty& cell, int column) const;
    tRun TextRun(const tCellEmpty& cell, int column, const QString& text) const;
    tRun NumberRun(const tCellEmpty& cell, int column, const QString& text) const;
    tRun OverflowRun(const tCellEmpty& cell, int column, const QString& text, double width) const;
    void Draw(const tRun& run, const QRectF& box);
    void DrawClipped(const QString& text, double x, const QRectF& box, double scale = 1);

    QPainter& painter_;
    const tWorksheet& sheet_;
    tCellMetrics metrics_;
    tOverflow overflow_;
    bool showFormulas_;
    QFontMetricsF font_;
    double baseline_;
    double padding_;
    int widestColumn_ = std::numeric_limits<int>::max();
    std::array<double, kColumnCount + 1> edges_{};  // the left edge of each column
};

}  // namespace zp
