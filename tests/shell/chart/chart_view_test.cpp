/*
 * Drives a chart window with simulated clicks, drags, keys and menu commands, then checks the
 * selection, the boxes of the objects and the drawn picture. The fixture opens a chart in its
 * constructor, and GoogleTest builds a new fixture for each test, so a test starts with its own
 * window. Positions are page coordinates with y growing upwards; Pixel() turns them into view
 * coordinates, where y grows downwards. Tests that move or resize the chart directly have the view
 * redrawn before they read it or aim the mouse.
 */
#include <map>
#include <set>

#include <QTest>

#include "chart/objects/text_item.h"
#include "shell/chart/page_scroll_bar.h"
#include "tests/support/shell/chart_window_test.h"

namespace zp::test {
namespace {

using enum tCommand;

class ChartViewTest : public tChartWindowTest {
protected:
    ChartViewTest() { StartWithChart(); }
};

TEST_F(ChartViewTest, QuickClicksStepThroughAStackAndSlowOnesKeepTheSelection) {
    const tPoint point{7000, 14000};
    Click(point);
    const tChartObject* first = Selected();
    // A gap of 600 counts as slow, so the second click on the same point must not step on; the 450
    // used below counts as quick.
    Click(point, 600);
    EXPECT_EQ(Selected(), first);

    std::set<const tChartObject*> seen;
    for (int click = 0; click < 3; ++click) {
        Click(point, 450);
        seen.insert(Selected());
    }
    // Three quick clicks visit three different objects and end on the one they began with, so the
    // stack under the point is a closed ring of three.
    EXPECT_EQ(seen,
              (std::set<const tChartObject*>{&Chart(), &Chart().PlotArea(), Chart().Vectors().front()}));
    EXPECT_EQ(Selected(), first);

    Click({25000, 1000});
    EXPECT_EQ(Selected(), nullptr);
}

// What lies beside the paper, on any side, can be scrolled to.
TEST_F(ChartViewTest, TheScrollBarsReachAllThatThePageHolds) {
    const tPoint paper = GetPaperSize(Page().Settings().flags);
    const auto bars = [&] {
        // The ranges are looked up again at each call, since they change when the chart moves.
        std::map<Qt::Orientation, const QScrollBar*> found;
        for (const QScrollBar* bar : Window().findChildren<tPageScrollBar*>())
            found[bar->orientation()] = bar;
        return found;
    };
    // The moves add up: the chart goes one paper size up and to the right, then two back, and so
    // ends one paper size beyond the opposite corner.
    for (const tPoint by : {tPoint{paper.x, paper.y}, tPoint{-2 * paper.x, -2 * paper.y}}) {
        Chart().MoveBy(by.x, by.y, false);
        View().MarkStale();
        View().repaint();
        Settle();
        const tBox box = Page().Box();
        // One step of a bar is 100 page units. The vertical bar counts down from the top of the
        // paper, so the upper edge y2 bounds its minimum and the lower edge y1 its maximum.
        EXPECT_LE(bars().at(Qt::Horizontal)->minimum() * 100, box.x1);
        EXPECT_GE(bars().at(Qt::Horizontal)->maximum() * 100, box.x2);
        EXPECT_LE(bars().at(Qt::Vertical)->minimum() * 100, paper.y - box.y2);
        EXPECT_GE(bars().at(Qt::Vertical)->maximum() * 100, paper.y - box.y1);
    }
}

TEST_F(ChartViewTest, TheKeysStepThroughEveryObject) {
    std::set<const tChartObject*> seen;
    const int count = Chart().CountType(tTypeId::Nil) + 1;  // the plot area is no child
    for (int step = 0; step < count; ++step) {
        Press("F7");
        seen.insert(Selected());
    }
    // The set is as large as the number of presses only if no object came up twice, so the keys
    // make one full round that ends at the chart itself.
    EXPECT_EQ(std::ssize(seen), count);
    EXPECT_EQ(Selected(), &Chart());
    Press("Shift+F7");
    EXPECT_EQ(Selected(), &Chart().PlotArea());
}

TEST_F(ChartViewTest, EachHandleMovesItsOwnEdges) {
    constexpr tBox kStart{5000, 3000, 15000, 16000};
    const struct {
        int across, up;  // the side of the box
        Qt::KeyboardModifiers keys;
        tBox expected;
    } cases[] = {
        {-1, 1, {}, {6000, 3000, 15000, 15500}},
        {0, 1, {}, {5000, 3000, 15000, 15500}},
        {1, 1, {}, {5000, 3000, 16000, 15500}},
        {-1, 0, {}, {6000, 3000, 15000, 16000}},
        {1, 0, {}, {5000, 3000, 16000, 16000}},
        {-1, -1, {}, {6000, 2500, 15000, 16000}},
        {0, -1, {}, {5000, 2500, 15000, 16000}},
        {1, -1, {}, {5000, 2500, 16000, 16000}},
        {1, 1, Qt::ShiftModifier, {5000, 3000, 16000, 15000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << ", " << c.up);
        // Each case starts again from kStart, because the drag of the case before has resized the
        // plot area.
        Chart().SetOffset(0, 0);
        Chart().SetSize(kStart.Width(), kStart.Height());
        Select(&Chart().PlotArea());
        Choose(Redraw);

        const tPoint centre = CentreOf(kStart);
        const tPoint edge{centre.x + c.across * kStart.Width() / 2, centre.y + c.up * kStart.Height() / 2};
        // The grip lies three pixels outside the edge, where the handle is still hit. For {-1, 1}
        // the edge point is (5000, 16000), and the pixel offset is (-3, -3) because up is negative
        // in the view.
        Drag(Pixel(edge) + 3 * QPointF(c.across, -c.up), {1000, -500}, c.keys);
        EXPECT_EQ(Selected(), &Chart().PlotArea());
        const tBox box = Chart().PlotArea().Box();
        for (const auto side : {&tBox::x1, &tBox::y1, &tBox::x2, &tBox::y2})
            EXPECT_NEAR(box.*side, c.expected.*side, 0.5);
    }
}

TEST_F(ChartViewTest, ADragFollowsTheMouseToTheMillimetreButAHastyClickMovesNothing) {
    Select(nullptr);
    const tChartObject& text = *AddText();
    const tBox start = text.Box();
    const QPointF grip = Pixel(CentreOf(start));

    Mouse(View(), QEvent::MouseButtonPress, grip);
    // Press, move and release follow each other within 250, too soon for a drag, so even 20 pixels
    // leave the text where it is.
    Mouse(View(), QEvent::MouseMove, grip + QPointF(20, 0), 150);
    EXPECT_EQ(text.Box(), start);
    Mouse(View(), QEvent::MouseMove, grip, 100);
    Mouse(View(), QEvent::MouseButtonRelease, grip);

    Drag(grip, {1500, -1000});
    // The box snaps to multiples of 100, which shifts it by up to 50 from the mouse; the other 0.5
    // allows for rounding.
    EXPECT_NEAR(text.Box().x1, start.x1 + 1500, 50.5);
    EXPECT_NEAR(text.Box().y1, start.y1 - 1000, 50.5);
    EXPECT_NEAR(std::remainder(text.Box().x1, 100), 0, 0.5);

    Mouse(View(), QEvent::MouseButtonPress, Pixel(CentreOf(text.Box())));
    Mouse(View(), QEvent::MouseMove, grip);
    EXPECT_EQ(StatusText(), "Dragging Normal Text");
    Mouse(View(), QEvent::MouseButtonRelease, grip);
    EXPECT_EQ(StatusText(), "Ready");
}

// A cell is changed without a report, so the picture shows it only once the page is drawn again.
TEST_F(ChartViewTest, OnlyAChangeToThePageOrToPlottedCellsDrawsItAgain) {
    const QImage before = Picture();
    Sheet().SetNumber(1, 2, 500);
    Press("F7");
    // Stepping the selection changes the picture by itself. Shift+F7 undoes that, so that the
    // later comparison with the first picture can succeed although the cell already holds 500.
    EXPECT_NE(Picture(), before);
    Press("Shift+F7");
    SetGuide(Qt::Horizontal, 9000);
    // A double click on the ruler removes its guide again.
    Mouse(Window().Ruler(Qt::Horizontal), QEvent::MouseButtonDblClick, {});
    Window().CellsChanged({.firstColumn = 2, .lastColumn = 3, .lastRow = 4});
    EXPECT_EQ(Picture(), before);

    // This range covers just the cell set above, column 1 and row 2, and it is plotted.
    Window().CellsChanged({.firstColumn = 1, .firstRow = 2, .lastColumn = 1, .lastRow = 2});
    EXPECT_NE(Picture(), before);
}

TEST_F(ChartViewTest, ObjectsAlignToGuidesAnywhereOnTheLargestPage) {
    Page().SetSettings({.flags = PaperSizeFlag(3)});
    const tChartObject& text = *AddText();
    EXPECT_FALSE(IsEnabled(AlignLeft));
    SetGuide(Qt::Horizontal, 70000);
    EXPECT_FALSE(IsEnabled(AlignTop));
    SetGuide(Qt::Vertical, 50000);

    // Each function reads the box anew after its command has run and returns the distance to the
    // guide. The top of a box is y2.
    const std::pair<tCommand, std::function<float()>> cases[] = {
        {AlignLeft, [&] { return text.Box().x1 - 70000; }},
        {AlignRight, [&] { return text.Box().x2 - 70000; }},
        {CentreHorizontally, [&] { return CentreOf(text.Box()).x - 70000; }},
        {AlignTop, [&] { return text.Box().y2 - 50000; }},
        {AlignBottom, [&] { return text.Box().y1 - 50000; }},
        {CentreVertically, [&] { return CentreOf(text.Box()).y - 50000; }},
    };
    for (const auto& [command, miss] : cases) {
        Choose(command);
        EXPECT_NEAR(miss(), 0, 0.5) << static_cast<int>(command);
    }

    Mouse(Window().Ruler(Qt::Vertical), QEvent::MouseButtonDblClick, {});
    EXPECT_FALSE(IsEnabled(AlignTop));
}

TEST_F(ChartViewTest, ADoubleClickAndThePopUpMenuEditTheSelection) {
    const auto& text = *AddText()->As<tTextItem>();
    // The dialog is modal and blocks the double click that opens it, so its answers must be queued
    // first.
    modal.Then(Enters("Text", "Twice"));
    Mouse(View(), QEvent::MouseButtonDblClick, Pixel(CentreOf(text.Box())));
    EXPECT_EQ(text.GetText(), "Twice");

    QTest::mousePress(&View(), Qt::RightButton);
    modal.Then(Enters("Text", "From the menu"));
    ChooseFromPopup("Edit properties");
    EXPECT_EQ(text.GetText(), "From the menu");
}

TEST_F(ChartViewTest, TheSelectionNeverOutlivesItsObjectOrItsPage) {
    // The second page gives SwapPages and DeletePage something to work on. DeletePage comes last,
    // as it takes one page away.
    Choose(InsertPage);
    for (const tCommand command : {Cut, Delete, ErasePage, SwapPages, DeletePage}) {
        SCOPED_TRACE(static_cast<int>(command));
        Window().SelectPage(0);
        Select(nullptr);
        const tPoint place = CentreOf(AddText()->Box());
        // The button stays down while the command removes the text or its page, so the move and
        // release that follow arrive in the middle of a drag whose object is gone.
        Mouse(View(), QEvent::MouseButtonPress, Pixel(place));
        modal.answers = {QMessageBox::Yes};
        Choose(command);
        Mouse(View(), QEvent::MouseMove, Pixel({}));
        Mouse(View(), QEvent::MouseButtonRelease, Pixel({}));
        EXPECT_EQ(Selected(), nullptr);
        EXPECT_FALSE(IsEnabled(Copy));
        // A click where the text stood must also find nothing left of it.
        Click(place);
    }
}

}  // namespace
}  // namespace zp::test
