/*
 * Prints a worksheet, or its selection, page by page. Pagination first derives the font, cell
 * sizes and body rectangle from the printer's resolution, then stores the blocks of cells that
 * make up the pages. Printing a page looks up its block and draws header, footer, grid lines and
 * cells with those same sizes, so pagination has to come first and for the same printer.
 */
#include "shell/sheet/sheet_printout.h"

#include <algorithm>
#include <vector>

#include <QDate>
#include <QPainter>
#include <QPrinter>

#include "platform/printer.h"
#include "platform/qt_text.h"
#include "shell/sheet/cell_painter.h"
#include "shell/sheet/pagination.h"

namespace zp {
namespace {

constexpr int kPointsPerInch = 72;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kLargestFontPoints = 720;
constexpr int kHeaderDistance = 2;  // lines
constexpr QColor kGridColour(200, 200, 200);
// A single pixel of a fine printer would not show.
constexpr double kGridLinesPerInch = 300;

// Refers to the worksheet without owning it, so the sheet must outlive the printout. The options
// and the selection are copies, and the date is taken once, so that all pages bear the same one.
class tSheetPrintout final : public tPrintout {
public:
    tSheetPrintout(const tSheetView& view, const tPath& fileName)
        : sheet_(view.ActiveSheet()),
          options_(sheet_.Options()),
          selection_(view.Selection()),
          fileName_(PathToQString(fileName)) {}

    tInfo Info() const override {
        return {.title = ToQString(sheet_.GetName()),
                .offersPageRanges = true,
                .offersSelection = !selection_.IsNone()};
    }

    int Paginate(const QPrinter& printer, bool selectionOnly) override;
    void PrintPage(QPainter& painter, int page) override;

private:
    void SetPrintParams(const QPrinter& printer);
    // A column wider than the body is cut to the body's width. The cell painter is given the same
    // limit, so that texts and grid lines agree.
    int ColumnPixels(int column) const {
        return std::min(sheet_.ColumnWidth(column) * metrics_.characterWidth, body_.width());
    }
    QRect PlaceOf(const tCellAddress& block) const;
    void PrintGridLines(QPainter& painter, const tCellAddress& block, QSize size) const;
    void PrintHeader(QPainter& painter, std::uint16_t flags, int page, int baseline) const;

    const tWorksheet& sheet_;
    tSheetOptions options_;
    tCellAddress selection_;
    QString fileName_;
    QString date_ = QDate::currentDate().toString(Qt::ISODate);

    QFont font_;
    tCellMetrics metrics_;
    QRect body_;  // between the margins
    std::vector<tCellAddress> pages_;
};

// The font comes first, since the cell sizes are measured from it, and the cell sizes in turn set
// the least size of the body. At 600 dpi a font of 10 points gets 10 * 600 / 72 = 83 pixels.
void tSheetPrintout::SetPrintParams(const QPrinter& printer) {
    const int dpi = printer.resolution();
    font_ = QFont(ToQString(options_.fontFace));
    font_.setPixelSize(
        std::max(std::clamp(options_.fontSize, 1, kLargestFontPoints) * dpi / kPointsPerInch, 1));
    font_.setBold(options_.fontWeight > QFont::Normal);
    font_.setItalic(options_.fontItalic);
    font_.setKerning(false);

    const QFontMetrics font(font_, &printer);
    // Some air around the characters: an average width of 42 pixels gives 48, and a height of 96
    // gives 108. Neither may be 0, as pagination divides by both.
    metrics_ = {.characterWidth = std::max(font.averageCharWidth() * 8 / 7, 1),
                .rowHeight = std::max(font.height() * 9 / 8, 1)};

    // At 600 dpi a margin of 25 mm is 590.55 pixels, rounded to 591.
    const auto pixels = [dpi](int millimetres) { return qRound(millimetres * dpi / kMillimetresPerInch); };
    const auto [left, top, right, bottom] = options_.margins;
    body_ = QRect(0, 0, printer.width(), printer.height())
                .adjusted(pixels(left), pixels(top), -pixels(right), -pixels(bottom));
    // Margins that leave no room give way.
    body_.setSize(body_.size().expandedTo({metrics_.characterWidth, metrics_.rowHeight}));
}

int tSheetPrintout::Paginate(const QPrinter& printer, bool selectionOnly) {
    SetPrintParams(printer);
    // A body 4800 pixels wide holds 100 characters of 48 pixels. Column widths are counted in
    // these characters, not in those of the actual text.
    const tPageRoom room{body_.width() / metrics_.characterWidth, body_.height() / metrics_.rowHeight};
    const tCellAddress used = tCellAddress::Block(0, 0, sheet_.LastUsedColumn(), sheet_.LastUsedRow());
    // A selection is printed as it was chosen, without the trimming of empty margins that the
    // sheet's print flags may ask for.
    pages_ = selectionOnly && !selection_.IsNone() ? PaginateBlock(sheet_, selection_, 0, room)
                                                   : PaginateBlock(sheet_, used, options_.printFlags, room);
    return static_cast<int>(pages_.size());
}

void tSheetPrintout::PrintPage(QPainter& painter, int page) {
    // Set before anything is drawn, because the header is measured with the painter's font and the
    // cells are drawn with it.
    painter.setFont(font_);
    const int distance = kHeaderDistance * metrics_.rowHeight;
    // Both texts lie outside the body, so they are drawn before the origin moves and the clipping
    // starts.
    PrintHeader(painter, options_.headerFlags, page, body_.y() - distance);
    PrintHeader(painter, options_.footerFlags, page, body_.y() + body_.height() + distance);

    // Pages count from 1, the vector from 0.
    const tCellAddress& block = pages_[page - 1];
    const QRect place = PlaceOf(block);
    painter.translate(place.topLeft());
    // Drawn before the clipping is set, which would cut off the closing lines at the right and
    // bottom edges, and before the cells, so that texts lie over the lines.
    if (options_.printFlags & PF_PRINTGRID) PrintGridLines(painter, block, place.size());
    painter.setPen(Qt::black);
    painter.setClipRect(QRect({}, place.size()));
    tCellPainter cells(painter, sheet_, metrics_, tOverflow::Shrunk);
    cells.LimitColumnWidth(body_.width());
    cells.PaintRange(block);
}

// The block's size in pixels, at most that of the body, placed at the body's top left or centred.
// In a body 4800 pixels wide, a block of 4000 leaves 800 to spare and starts 400 further right.
QRect tSheetPrintout::PlaceOf(const tCellAddress& block) const {
    QSize size(0, block.RowCount() * metrics_.rowHeight);
    for (int column = block.firstColumn; column <= block.lastColumn; ++column)
        size.rwidth() += ColumnPixels(column);
    size = size.boundedTo(body_.size());

    const QSize spare = body_.size() - size;
    const QPoint offset(options_.printFlags & PF_HCENTRE ? spare.width() / 2 : 0,
                        options_.printFlags & PF_VCENTRE ? spare.height() / 2 : 0);
    return {body_.topLeft() + offset, size};
}

void tSheetPrintout::PrintGridLines(QPainter& painter, const tCellAddress& block, QSize size) const {
    // At 600 dpi the lines are 2 pixels wide, and at 300 dpi or less 1 pixel.
    painter.setPen(QPen(kGridColour, std::max(painter.device()->logicalDpiX() / kGridLinesPerInch, 1.0)));
    // Both loops include the far edge, so that the last row and column are closed by a line.
    for (int y = 0; y <= size.height(); y += metrics_.rowHeight) painter.drawLine(0, y, size.width(), y);
    for (int x = 0, column = block.firstColumn; x <= size.width(); x += ColumnPixels(column++))
        painter.drawLine(x, 0, x, size.height());
}

void tSheetPrintout::PrintHeader(QPainter& painter, std::uint16_t flags, int page, int baseline) const {
    const QString text =
        QString::fromStdString(HeaderText(flags, {.fileName = fileName_.toStdString(),
                                                  .sheetName = ToUtf8(sheet_.GetName()),
                                                  .date = date_.toStdString(),
                                                  .page = page,
                                                  .pageCount = static_cast<int>(pages_.size())}));
    const int spare = body_.width() - painter.fontMetrics().horizontalAdvance(text);
    // Centring goes before right alignment if both flags are set. A text wider than the body makes
    // the spare width negative, so a centred one sticks out on both sides and a right-aligned one
    // on the left.
    const int indent = flags & HF_CENTRE ? spare / 2 : flags & HF_RIGHT ? spare : 0;
    painter.drawText(body_.x() + indent, baseline, text);
}

}  // namespace

void PrintWorksheet(QWidget* parent, tPrinter& printer, const tSheetView& view, const tPath& fileName) {
    // Checked before the printer is involved, so an empty worksheet gives just the message.
    if (view.ActiveSheet().IsEmpty()) return ErrorBox("Worksheet is empty: nothing to print!");
    tSheetPrintout printout(view, fileName);
    printer.Print(parent, printout);
}

}  // namespace zp
