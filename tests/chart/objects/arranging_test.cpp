// Moving, resizing, owning and hitting the objects of a page.
#include "chart/objects/callout.h"
#include "chart/objects/hit_list.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/pictures.h"
#include "chart/objects/titles.h"
#include "tests/chart/objects/page_fixture.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using Arranging = tPageFixture;

// Every child is a tChartObject, so this gives all direct children in the order in which they
// stand, from the back to the front.
std::vector<tChartObject*> Children(const tDrawing& drawing) {
    return drawing.ChildrenOfType<tChartObject>();
}

// Snapping goes to multiples of 100: 1249 + 2 = 1251 gives 1300, while 1250, exactly half-way,
// gives 1200. A move by 0 leaves the object off the grid where it was. The limit counts from the
// anchor, so 1000 with a limit of 300 stays within 700 and 1300.
TEST_F(Arranging, MovesSnapAndStopAtTheirLimit) {
    constexpr struct {
        float left, limit, dx;
        bool snap;
        float expected;
    } kCases[] = {
        {1249, 1e10, 2, true, 1300},   {1248, 1e10, 2, true, 1200},     {1249, 1e10, 0, true, 1249},
        {1249, 1e10, 2, false, 1251},  {70000, 1e10, 260, true, 70300}, {1000, 300, 500, false, 1300},
        {1000, 300, -500, false, 700},
    };
    for (const auto& c : kCases) {
        tNormalText text;
        text.SetAnchor(c.left, c.left);
        // The y limit is given as a negative number and must act like the positive one, as both
        // coordinates are expected to agree.
        text.SetMaxOffset(c.limit, -c.limit);
        text.MoveBy(c.dx, c.dx, c.snap);
        // A text without content that has not been drawn has a box of no size, so all four sides
        // lie at the anchor.
        EXPECT_EQ(text.Box(), (tBox{c.expected, c.expected, c.expected, c.expected}))
            << c.left << '+' << c.dx;
        EXPECT_EQ(text.GetLeft(), c.expected);
    }
}

TEST_F(Arranging, OnlyWhatIsPermittedMovesOrResizes) {
    auto* text = page.InsertNew<tNormalText>();
    text->SetAnchor(100, 100);
    // Without this state the move changes x alone. The resize changes nothing, since a text does
    // not take its size from the user.
    text->SetState(OBJ_MOVE_Y, false);
    text->MoveBy(10, 10, false);
    text->ResizeBy(5000, 5000, false);
    EXPECT_EQ(text->Box(), (tBox{110, 100, 110, 100}));
}

TEST_F(Arranging, ThePlotAreaMovesAndResizesItsWholeChart) {
    AddVector("V");
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetAnchor(16000, 12000);
    tPlotArea& area = chart->PlotArea();

    area.MoveBy(700, -300, false);
    // The width of 10000 + 1049 snaps to 11000, and the height, which would fall below zero, stops
    // at 1000. The legend follows the move by (700, -300) but not the resize.
    area.ResizeBy(1049, -20000, true);
    EXPECT_EQ(area.Box(), (tBox{5700, 2700, 16700, 3700}));
    EXPECT_EQ(chart->Size(), (tSize{11000, 1000}));
    EXPECT_EQ(legend->Anchor(), (tPoint{16700, 11700}));

    // Resetting restores the position only: the new size stays, and the legend goes back by the
    // same distance as the area.
    area.ResetPosition();
    EXPECT_EQ(area.Box(), (tBox{5000, 3000, 16000, 4000}));
    EXPECT_EQ(legend->Anchor(), (tPoint{16000, 12000}));
}

TEST_F(Arranging, ThePositionDialogWorksInMillimetresOnTheWholePage) {
    page.SetSettings({.flags = PaperSizeFlag(3), .offset = {}});
    // The handler plays the user: it checks the values that the dialog is given, then changes them
    // in place.
    dialogs.onSize = [](dlg::tObjectSize& size) {
        EXPECT_THAT(
            (std::vector<int>{size.flags, size.left, size.bottom, size.width, size.height, size.maxX}),
            ElementsAre(0x3C, 50, 30, 100, 100, 757));
        size.left = 600;
        size.height = 75;
    };
    chart->EditPosition();
    // A millimetre is 100 units, so a left of 600 becomes 60000 and a height of 75 becomes 7500
    // above the bottom at 3000. The untouched width of 100 still gives 10000.
    EXPECT_EQ(chart->PlotArea().Box(), (tBox{60000, 3000, 70000, 10500}));
}

TEST_F(Arranging, ChildrenStandInTypeOrderNewestFirstUntilRearranged) {
    auto* text = page.InsertNew<tNormalText>();
    auto* older = page.InsertNew<tMinorTitle>();
    auto* newer = page.InsertNew<tMinorTitle>();
    EXPECT_THAT(Children(page), ElementsAre(chart, newer, older, text));

    // Inserting has marked the page as modified, so the flag is cleared to show that refused
    // requests do not set it.
    page.SetModified(false);
    // The chart is already at the back and the text at the front, and the plot area belongs to the
    // chart and not to the page. All three calls run only because each returns false.
    EXPECT_FALSE(page.SendToBack(chart) || page.BringToFront(text) || page.BringToFront(&chart->PlotArea()));
    EXPECT_FALSE(page.IsModified());
    EXPECT_TRUE(page.BringToFront(chart) && page.SendToBack(older));
    EXPECT_THAT(Children(page), ElementsAre(older, newer, text, chart));
}

// A picture imported after others is drawn over them, whichever kind each is, and still under the texts.
TEST_F(Arranging, TheNewestPictureStandsOverThePicturesBeforeIt) {
    auto* text = page.InsertNew<tNormalText>();
    auto* first = page.InsertNew<tMetaFilePicture>(tMetaFilePictRecord{8, 10, 10, {}});
    auto* second = page.InsertNew<tBitmapPicture>(tBitmapRecord{});
    auto* third = page.InsertNew<tMetaFilePicture>(tMetaFilePictRecord{8, 10, 10, {}});
    // The title is inserted last and still goes below the pictures, because the order of types
    // comes before age. Among pictures the older stand first, unlike titles, where the newest
    // does.
    auto* title = page.InsertNew<tMinorTitle>();
    EXPECT_THAT(Children(page), ElementsAre(chart, title, first, second, third, text));
}

TEST_F(Arranging, WhatCannotBeOwnedOrFreedIsReported) {
    auto* text = chart->InsertNew<tNormalText>();
    // When an owner refuses an object, InsertNew returns null and reports why.
    EXPECT_EQ(text->InsertNew<tNormalText>(), nullptr);
    EXPECT_EQ(chart->InsertNew<tChart>(), nullptr);
    // The text belongs to the chart, so the page must neither find nor free it.
    page.Free(text);
    EXPECT_THAT(host.errors,
                ElementsAre("This item does not own objects.", "This item cannot own that object.",
                            "tDrawing.Free: object not in owners collection."));
    // Nothing was added or lost: the chart, its plot area and the text remain.
    EXPECT_EQ(page.CountType(tTypeId::Nil), 3);
}

TEST_F(Arranging, DeletingAsksOnlyWhenSomethingElseGoesToo) {
    // No answer is prepared yet, and none is needed: a bare chart takes nothing else with it.
    EXPECT_TRUE(chart->CanDelete() && chart->PlotArea().CanDelete());
    AddAxes();
    AddVector("A");
    AddVector("B");
    // The answers are used up in order, Cancel for the chart and Yes for the plot area.
    host.answers = {tAnswer::Cancel, tAnswer::Yes};
    EXPECT_FALSE(chart->CanDelete());
    EXPECT_TRUE(chart->PlotArea().CanDelete());
    EXPECT_THAT(host.questions, ElementsAre("Delete the whole drawing?", "Delete all vectors in the chart?"));

    // Freeing the plot area takes the vectors with it but leaves the axes.
    chart->Free(&chart->PlotArea());
    EXPECT_EQ(chart->VectorCount(), 0);
    EXPECT_EQ(chart->Axes().size(), 2u);
}

TEST_F(Arranging, HidingPassesDownAndDeselects) {
    auto* text = chart->InsertNew<tNormalText>();
    text->Select();
    // The text is two levels below the page, so the state has to pass through the chart to reach
    // it.
    page.SetState(OBJ_HIDDEN, true);
    EXPECT_FALSE(text->IsVisible() || text->IsSelected());
    // A hidden object cannot be selected, so the call has no effect.
    text->Select();
    EXPECT_FALSE(text->IsSelected());
}

TEST_F(Arranging, HitsComeNearestFirstAndWrapRound) {
    auto* text = chart->InsertNew<tNormalText>("Here");
    // The anchor counts from the lower left corner of the plot area at (5000, 3000), which puts
    // the text at (6000, 4000) on the page, just beside the point tried below.
    text->SetAnchor(1000, 1000);
    Draw();
    tHitList hits;
    // This point lies left of the plot area, and an empty list gives null.
    page.CollectHits(hits, {4000, 4100}, false);
    EXPECT_EQ(hits.Next(), nullptr);

    page.CollectHits(hits, {6100, 4100}, false);
    tChartObject* const area = &chart->PlotArea();
    // A braced list is evaluated from left to right, so the steps through the hits happen in the
    // order written. After the third hit Next returns to the first, and Prev from there goes back
    // to the last.
    EXPECT_THAT((std::vector{hits.Current(), hits.Next(), hits.Next(), hits.Next(), hits.Prev()}),
                ElementsAre(text, chart, area, text, area));

    hits.Clear();
    // With true every object is collected wherever the point lies.
    page.CollectHits(hits, {}, true);
    // Seek makes the text the current hit, so the next step goes on from there.
    hits.Seek(text);
    EXPECT_THAT((std::vector{hits.Next(), hits.Next()}), ElementsAre(area, chart));
}

// What a picture of the object must hold, which its stored box does not.
TEST_F(Arranging, TheDrawnBoxHoldsWhatReachesBeyondTheBox) {
    AddAxes();
    book.Sheet().EnterColumn("A4", {0});
    book.Sheet().EnterColumn("B4", {0});
    auto* vector = AddVector("V", VEC_SYMBOLS);
    // Rows count from 0, so row 3 is the fourth, where both columns hold 0. That puts the last
    // point at the lower left corner of the plot area.
    vector->Data().lastRow = 3;
    auto* callout = chart->InsertNew<tCallout>("V");
    callout->SetOffset(-3000, 3000);
    const float radius = 350;  // of the symbol at the lower left corner
    // The symbol on the corner reaches 350 out of the plot area, so the drawn box starts at (4650,
    // 2650). With PGS_CLIPSYMBOLS that part is cut off and the box starts at (5000, 3000) again.
    const struct {
        tChartObject* object;
        int pageFlags;
        tBox drawn;  // and the half of a pen's width round it
    } kCases[] = {
        {callout, 0, {5000, 3000, 5000, 3000}},  // its leader runs to the last point
        {vector, 0, {5000 - radius, 3000 - radius, 15000, 13000}},
        {vector, PGS_CLIPSYMBOLS, {5000, 3000, 15000, 13000}},
        {chart, 0, {5000 - radius, 3000 - radius, 15000, 13000}},
    };
    for (const auto& c : kCases) {
        page.SetSettings({.flags = c.pageFlags});
        Draw();
        // Taken after the page has been drawn, since DrawnBox draws the object once more by itself
        // and must leave the same box behind.
        const tBox box = c.object->Box();
        const tBox drawn = DrawnBox(*c.object, tRecordingDevice());
        EXPECT_EQ(c.object->Box(), box) << "drawing alone lays it out as the page does";
        // The drawn box never shrinks below the stored one, so the expected box joins the two.
        const tBox expected = UnionBox(box, c.drawn);
        for (const auto side : {&tBox::x1, &tBox::y1, &tBox::x2, &tBox::y2}) {
            EXPECT_NEAR(drawn.*side, expected.*side, 21) << c.object->GetTypeName() << " " << c.pageFlags;
        }
    }
}

TEST_F(Arranging, ReferencesAndHitsDoNotOutliveTheirObjects) {
    auto* text = chart->InsertNew<tNormalText>();
    const tObjectRef textRef = text;
    const tObjectRef areaRef = &chart->PlotArea();
    // The clone does not belong to the page, so it adds nothing to the hits: two remain once the
    // text is gone.
    const auto copy = chart->Clone();
    tHitList hits;
    page.CollectHits(hits, {}, true);

    // Freeing an object clears the references to it and takes it out of hit lists, even when it
    // has been collected there.
    chart->Free(text);
    EXPECT_FALSE(textRef);
    EXPECT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits.Next(), &chart->PlotArea());
    EXPECT_EQ(hits.Prev(), chart);

    // Freeing the page through itself takes the chart and all that it owns, so the reference to
    // the plot area is cleared and the list has no current object.
    page.Free(&page);
    EXPECT_FALSE(areaRef);
    EXPECT_EQ(hits.Current(), nullptr);
}

}  // namespace
}  // namespace zp::test
