/*
 * Tests the worksheet window by what it shows and how it answers the mouse. Painting is judged
 * from pixels, by comparing cells with one another or with the configured colours, so no reference
 * images are needed. Mouse tests find the headers, the corner and the scroll bar by points just
 * outside the grid, then check the selection, the widths or the scroll position.
 */
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "shell/document/sheet_colours.h"
#include "shell/sheet/cell_painter.h"
#include "shell/sheet/sheet_window.h"
#include "shell/sheet/side_panes.h"
#include "tests/support/scoped_value.h"
#include "tests/support/shell/worksheet_test.h"

namespace zp::test {
namespace {

class SheetPanesTest : public tWorksheetTest {
protected:
    // What is on the screen, without asking for a repaint.
    QImage Shown(const char* cell) {
        // Lets pending work finish first, so that the grab does not catch a half updated window.
        Settle();
        // The grab covers the main window, so the cell's box is moved from grid to window
        // coordinates.
        const QRect box = Grid().CellRect(At(cell)).translated(Grid().mapTo(&Main(), QPoint()));
        return Main().screen()->grabWindow(Main().winId()).toImage().copy(box);
    }

    // The pane at a point relative to the grid.
    QWidget& PaneAt(int x, int y) { return *Main().childAt(Grid().mapTo(&Main(), QPoint(x, y))); }
};

TEST_F(SheetPanesTest, TextRunsOnUntilACellIsInTheWay) {
    const QImage blank = Shown("C1");
    // The top right pixel of a cell belongs to the line between columns. It disappears where text
    // runs on into the next cell and returns once B1 is filled.
    const QPoint gridLine(blank.width() - 1, 0);
    Type("A heading that is longer than three columns\n");
    EXPECT_NE(Shown("C1"), blank);
    EXPECT_NE(Shown("B1").pixel(gridLine), blank.pixel(gridLine));

    Click("B1");
    Type("1\n");
    EXPECT_EQ(Shown("C1"), blank);
    EXPECT_EQ(Shown("A1").pixel(gridLine), blank.pixel(gridLine));
}

TEST_F(SheetPanesTest, ANumberThatDoesNotFitShowsNoDigits) {
    Type("111111\n222222\n");
    EXPECT_NE(Shown("A1"), Shown("A2"));
    // The width is set on the sheet directly, so Redraw follows before the cells are compared. Two
    // different numbers that look the same can show no digits.
    Sheet().SetColumnWidth(0, 4);
    Choose(tCommand::Redraw);
    EXPECT_EQ(Shown("A1"), Shown("A2"));
}

TEST_F(SheetPanesTest, OnPaperTheLastDigitOfAWideNumberStillShows) {
    // Paints A1 alone on an image ten characters wide. LimitColumnWidth keeps even the widest
    // column within it.
    const auto printed = [&](double value, int columnWidth) {
        Sheet().SetNumber(0, 0, value);
        Sheet().SetColumnWidth(0, columnWidth);
        QImage paper(10 * ScreenMetrics().characterWidth, ScreenMetrics().rowHeight, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.setFont(CellFont());
        tCellPainter cells(painter, Sheet(), ScreenMetrics(), tOverflow::Shrunk);
        cells.LimitColumnWidth(paper.width());
        cells.PaintRange(Range("A1..A1"));
        // Painting must end before the image is handed back, as the painter is still alive at that
        // point.
        painter.end();
        return paper;
    };
    // The two numbers differ only in the last digit of the exponent, so different images mean that
    // this digit was printed.
    for (const int width : {6, kMaxColumnWidth})
        EXPECT_NE(printed(1.23457e11, width), printed(1.23457e12, width));
    EXPECT_EQ(printed(1.23457e11, 2), printed(7.65432e12, 2));  // only marks
}

TEST_F(SheetPanesTest, TheCursorAndTheSelectionHaveTheirColours) {
    Select("B2", "C3");
    // The pixel is near the corner of an empty cell, where only the background is painted.
    EXPECT_EQ(Shown("B2").pixelColor(2, 2), CellColours(kCursorPair).background);
    EXPECT_EQ(Shown("C3").pixelColor(2, 2), CellColours(kSelectionPair).background);
    EXPECT_EQ(Shown("D3").pixelColor(2, 2), Qt::white);
}

TEST_F(SheetPanesTest, TheAddressBoxLooksLikeTheEditLineInAnyPalette) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto role : {QPalette::Window, QPalette::Button}) dark.setColor(role, QColor(0x353535));
    dark.setColor(QPalette::Base, QColor(0x232323));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xEEEEEE));
    dark.setColor(QPalette::PlaceholderText, QColor(0x9A9A9A));

    const auto shownColours = [this] {
        Settle();
        const QList<QWidget*> panes = Main().SheetWindow()->findChildren<QWidget*>();
        const auto address =
            std::ranges::find_if(panes, [](QWidget* pane) { return dynamic_cast<tAddressBox*>(pane); });
        const QImage box = (*address)->grab().toImage();
        // Sampled near the right edge, clear of the text.
        const QColor background = box.pixelColor(box.width() - 4, box.height() / 2);
        int farthest = 0;  // the text, as it stands out from the background
        for (int y = 2; y < box.height() - 2; ++y) {
            for (int x = 2; x < box.width() - 2; ++x)
                farthest =
                    std::max(farthest, std::abs(box.pixelColor(x, y).lightness() - background.lightness()));
        }
        return std::pair(background, farthest);
    };
    // Dark comes first, because the application starts out light: both rounds then bring a real
    // change. Full contrast in the dark palette is 238-35 = 203, so 80 leaves room for smoothed
    // letters.
    for (const QPalette& palette : {dark, light}) {
        QApplication::setPalette(palette);
        const auto [background, contrast] = shownColours();
        EXPECT_EQ(background, Editor().palette().color(QPalette::Base)) << background.name().toStdString();
        EXPECT_GT(contrast, 80);
    }

    // Colours that the user has chosen for the box stay its own.
    const tScopedValue chosen(SheetColourPairs[kAddressBoxPair], {0, 14});
    QApplication::setPalette(dark);
    EXPECT_EQ(shownColours().first, CellColours(kAddressBoxPair).background);
    // The palette belongs to the whole application, so the first one is put back for later tests.
    QApplication::setPalette(light);
}

TEST_F(SheetPanesTest, HeadersSelectWholeLinesAndTheCornerTheUsedRange) {
    EnterCells(Sheet(), "1 2 3/4 5 6/7 8 9");
    // Dragging upwards gives the same ordered block as dragging down; the indices 1 and 2 are rows
    // 2 and 3.
    Drag(PaneAt(-5, 5), {5, CentreOf("A3").y()}, {5, CentreOf("A2").y()});
    EXPECT_EQ(View().Selection(), tCellAddress::Rows(1, 2));
    // Removes one row only, the 7 8 9 where the drag began, as the 4 in the later result shows.
    Press("Ctrl+Del");
    Drag(PaneAt(5, -5), {CentreOf("B1").x(), 5}, {CentreOf("C1").x(), 5});
    EXPECT_EQ(View().Selection(), tCellAddress::Columns(1, 2));
    Press("Del");
    EXPECT_EQ(Cells(), "1/4");

    QTest::mouseClick(&PaneAt(-5, -5), Qt::LeftButton);
    EXPECT_EQ(View().Selection(), Range("A1..A2"));
    // A second click on the corner drops the selection.
    QTest::mouseClick(&PaneAt(-5, -5), Qt::LeftButton);
    EXPECT_FALSE(View().HasSelection());
}

TEST_F(SheetPanesTest, AColumnsEdgeSetsItsWidthOnlyWhenItMoves) {
    Type("twelve chars\n");
    QWidget& header = PaneAt(5, -5);
    // Worked out anew for each use, as the edge moves with the width.
    const auto edge = [&] { return QPoint(View().ColumnX(1) - 2, 5); };
    Drag(header, edge(), edge());
    EXPECT_EQ(Sheet().ColumnWidth(0), 8);
    Drag(header, edge(), {5 * View().Metrics().characterWidth, 5});
    EXPECT_EQ(Sheet().ColumnWidth(0), 5);
    QTest::mouseDClick(&header, Qt::LeftButton, {}, edge());
    EXPECT_EQ(Sheet().ColumnWidth(0), 12);
}

TEST_F(SheetPanesTest, ADragThatRestsBelowTheGridKeepsScrolling) {
    const QPoint below(CentreOf("B1").x(), Grid().height() + 5);
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, CentreOf("A1"));
    QTest::mouseMove(&Grid(), below);
    // The pointer stays still while events are processed, so the scrolling has to continue without
    // further mouse moves.
    EXPECT_TRUE(QTest::qWaitFor([&] { return View().Origin().row >= 3; }, 60'000));
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, below);
    EXPECT_EQ(View().Selection(), tCellAddress::Block(0, 0, 1, View().LastPartRow()));
}

TEST_F(SheetPanesTest, TheWheelKeepsTheSelectionAndTheScrollBarDropsIt) {
    Select("A1", "B2");
    QWheelEvent wheel({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Main().SheetWindow(), &wheel);
    EXPECT_EQ(View().Origin().row, QApplication::wheelScrollLines());
    EXPECT_TRUE(View().HasSelection());

    // The cast to a reference throws if another widget is at this point, so the test cannot go on
    // with the wrong one.
    auto& bar = dynamic_cast<QScrollBar&>(PaneAt(Grid().width() + 2, 5));
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(View().Origin().row, QApplication::wheelScrollLines() + View().VisibleRows());
    EXPECT_FALSE(View().HasSelection());
    bar.triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(View().Origin().row, 9992);
}

}  // namespace
}  // namespace zp::test
