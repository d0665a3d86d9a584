// Where titles, free texts, legends and callouts draw, and what their dialogs change.
#include <set>

#include "chart/objects/callout.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/titles.h"
#include "tests/chart/objects/page_fixture.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = tPageFixture;

// Converts a recorded font height into the text height that line spacing and the legend's gap are
// measured in: a font of 1000 gives 650, so the default line spacing of 1.3 heights is 845.
double TextHeight(const tRecordingDevice::tText& text) {
    return 0.65 * text.font.height;
}

// The chart is drawn with its corner at (5000, 3000), and the major title is expected centred at x
// = 10000 with its bottom 156.25 above 13000. The minor title has been moved up by 3000, so it no
// longer lies under the major one and must not lift it; it only extends the chart's own box.
TEST_F(Texts, TitlesStandAboveTheCentreAndWhatLiesUnderThem) {
    auto* major = chart->InsertNew<tMajorTitle>("Major");
    auto* minor = chart->InsertNew<tMinorTitle>("Minor");
    minor->MoveBy(0, 3000, false);
    AddVector("V");
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetAnchor(15750, 13000);
    Draw();
    const tBox box = major->Box();
    EXPECT_THAT((tPoint{(box.x1 + box.x2) / 2, box.y1}), IsAt(10000, 13000 + 10000 / 64.0));
    EXPECT_EQ(chart->Box().y2, minor->Box().y2);

    // An object drawn alone gets no fresh layout of its neighbours, so it has to come out in the
    // very place that the drawing of the whole page gave it.
    Draw(*major);
    EXPECT_EQ(major->Box(), box) << "drawn alone, as for the clipboard";

    // The legend now lies under the title instead of beside it, so the next layout has to lift the
    // title above the legend's top.
    legend->SetAnchor(8000, 14000);
    Draw();
    EXPECT_GT(major->Box().y1, legend->Box().y2);
}

// A minor title without text must not push the major one away, and a cancelled dialog changes
// nothing. Once both have words, the major title's bottom meets the minor one's top to within one
// unit.
TEST_F(Texts, TheSecondTitleDoesNotHideTheFirst) {
    auto* major = chart->InsertNew<tMajorTitle>("Major");
    auto* minor = chart->InsertNew<tMinorTitle>();
    minor->Edit();
    EXPECT_EQ(major->Offset(), tPoint{}) << "cancelled";

    // One handler answers both dialogs. The major title's Edit runs only if the minor one's
    // returned true, so a single expectation covers both.
    dialogs.onInput = [](std::string& text) { text = "Typed"; };
    EXPECT_TRUE(minor->Edit() && major->Edit());
    Draw();
    EXPECT_NEAR(major->Box().y1, minor->Box().y2, 1);
}

// No place brings a text that is larger than the paper wholly onto it. Wherever its chart or the user puts
// it, it starts at the margin, where the rest of it can be read: the left one, or for one too tall, the top.
TEST_F(Texts, ATextLargerThanThePaperStartsAtItsMargin) {
    // Eighty wide letters exceed the paper's width. The same string serves as a title, as a free
    // text and, through the vector's name, as a legend entry, so each kind of object is tested
    // with one width.
    const std::string wide(80, 'w');
    const tPoint paper = GetPaperSize(page.Settings().flags);
    AddAxes();
    AddVector(wide);
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetAnchor(20000, 10000);
    // Inserted into the page and not into the chart, so its anchor is a page position that the
    // checks below can compare directly.
    auto* pageTitle = page.InsertNew<tMajorTitle>(wide);
    pageTitle->SetAnchor(10000, 15000);
    auto* pageText = page.InsertNew<tNormalText>(wide + "\nw");
    pageText->SetAnchor(20000, 5000);
    const std::vector<tChartObject*> wideTexts = {chart->InsertNew<tMajorTitle>(wide), pageTitle, pageText,
                                                  legend};
    // Turned by 90 degrees, the length of the text runs along the paper's height, so it is now the
    // vertical margin that has to hold its start.
    auto* upright = chart->InsertNew<tNormalText>(std::string(200, 'w'));
    upright->Rotate(90);
    Draw();
    for (const tChartObject* text : wideTexts)
        EXPECT_NEAR(text->Box().x1, kPaperClearance, 0.5) << text->GetTypeName();
    // It reads upwards, so it starts at the bottom margin.
    EXPECT_NEAR(upright->Box().y1, kPaperClearance, 0.5);
    // Rotate adds to the present angle: 90 + 180 = 270, which reads downwards. The text now begins
    // at its upper end, so the top margin takes the place of the bottom one.
    upright->Rotate(180);
    Draw();
    EXPECT_NEAR(upright->Box().y2, paper.y - kPaperClearance, 0.5) << "reading downwards";
    EXPECT_NEAR(pageTitle->Box().y1, 15000, 0.5) << "the height the user chose";
    EXPECT_EQ(pageTitle->Anchor(), (tPoint{10000, 15000})) << "it is not moved for good";

    // The pull to the margin is only for texts larger than the paper. A short one keeps its
    // anchor, here the middle of its width, even at x = -100 where part of it is off the paper.
    pageTitle->SetText("fits");
    pageTitle->SetAnchor(-100, 15000);
    Draw();
    EXPECT_NEAR((pageTitle->Box().x1 + pageTitle->Box().x2) / 2, -100, 0.5) << "it stays where it was put";
}

// The first line ends below its baseline in g, y and p. Were each line cleared just before it is
// written, the second line's background would wipe out those tails, so both backgrounds must be
// down before the first letter.
TEST_F(Texts, AnOpaqueTextClearsBehindAllItsLinesBeforeItWritesAny) {
    struct : tRecordingDevice {
        // Does not call the base method, since only the moment counts: at each line's text, the
        // fills of both lines must already be recorded.
        void DrawText(tDevicePoint, std::string_view, const tDeviceFont&) override {
            EXPECT_EQ(polygons.size(), 2u);
        }
    } device;
    tGraphicsPort port({}, device);
    chart->InsertNew<tNormalText>("gypsy\nmoth")->Draw(port);
}

TEST_F(Texts, AFreeTextDrawsItsLinesFromItsOwnersCornerAtAnyAngle) {
    // Mixed line ends: the stray carriage return neither appears in a line nor makes an empty one,
    // and the closing newline adds no third line. The second line therefore stands exactly one
    // spacing below the first.
    auto* text = chart->InsertNew<tNormalText>("one\r\n\rtwo\n");
    text->SetAnchor(100, 200);
    auto drawn = Draw();
    ASSERT_THAT(drawn.Strings(), ElementsAre("one", "two"));
    const double spacing = 1.3 * TextHeight(drawn.texts[0]);
    // A free text's anchor counts from its owner's corner: (5000, 3000) + (100, 200) = (5100,
    // 3200).
    EXPECT_THAT(drawn.texts[0].start, IsAt(5100, 3200));
    EXPECT_THAT(drawn.texts[1].start, IsAt(5100, 3200 - spacing));

    // -90 is kept as 270, so the text reads downwards and what was below a line is now to its
    // left. The second line moves from y - spacing to x - spacing, while the first stays on the
    // anchor.
    text->Rotate(-90);
    drawn = Draw();
    EXPECT_EQ(drawn.texts[1].font.angle, 270);
    EXPECT_THAT(drawn.texts[1].start, IsAt(5100 - spacing, 3200));

    text->ResetPosition();
    EXPECT_EQ(text->GetAngle(), 0);
}

// Changing the side on which lines align must not shift a text on the page. The start is taken
// once, before any change, so small shifts that add up over the three alignments would show too.
TEST_F(Texts, AligningLeavesATextWhereItIs) {
    auto* text = chart->InsertNew<tNormalText>("Some words");
    const tDevicePoint start = Draw().texts.at(0).start;
    for (const int alignment : {TXA_RIGHT, TXA_CENTRE, TXA_LEFT}) {
        text->SetAlignment(alignment);
        EXPECT_THAT(Draw().texts.at(0).start, IsAt(start.x, start.y)) << alignment;
    }
}

TEST_F(Texts, TheTextDialogSetsWordsSpacingAndSide) {
    auto* text = page.InsertNew<tNormalText>("old");
    // No handler is set yet, so the dialog counts as cancelled and Edit returns false. Only the
    // call after the handler is installed may return true and change the text.
    EXPECT_FALSE(text->Edit());
    dialogs.onText = [](tTextOptions& options) {
        EXPECT_EQ(options.text, "old");
        EXPECT_EQ(options.alignment, TXA_LEFT);
        // Replaces all three options at once: the words, the line spacing in text heights and the
        // alignment. The lines are then 2 heights apart and no longer 1.3.
        options = {"a\r\nb", 2, TXA_RIGHT};
    };
    EXPECT_TRUE(text->Edit());
    EXPECT_EQ(text->Alignment(), 0x82);
    const auto drawn = Draw();
    EXPECT_NEAR(drawn.texts.at(0).start.y - drawn.texts.at(1).start.y, 2 * TextHeight(drawn.texts[0]), 0.5);
}

TEST_F(Texts, ABorderLiesOneMarginOutAndDoesNotTakeThePenOfWhatWasDrawnBefore) {
    AddAxes();
    // Gives the vector a coloured dash-dot pen and draws it before the text. A border that set no
    // pen of its own would come out in that one, which the last two expectations would catch.
    AddVector("V", VEC_JOIN)->SetPen(tChartPenStyle::Vector, tPenRecord({10, 0}, 90, LS_DASHDOT), false);
    auto* text = chart->InsertNew<tNormalText>("A fairly long text");
    Draw();
    const tBox bare = text->Box();
    // The side margin grows with the text, a fifteenth of its bare width, while the margin above
    // and below is fixed at 100. A text 3000 wide gets its border 200 out at each side.
    const float margin = bare.Width() / 15;

    text->SetState(OBJ_BORDER, true);
    const auto border = Draw().lines.back();
    EXPECT_THAT(border.points.at(0), IsAt(bare.x1 - margin, bare.y1 - 100));
    EXPECT_THAT(border.points.at(2), IsAt(bare.x2 + margin, bare.y2 + 100));
    // The box ends two margins beyond the bare text: one out to the border and one more round it,
    // so the border lies inside the box that the object reports.
    EXPECT_THAT((tPoint{text->Box().x2, text->Box().y2}), IsAt(bare.x2 + 2 * margin, bare.y2 + 200));
    EXPECT_EQ(border.pen.colour, kBlack);
    EXPECT_EQ(border.pen.style, LS_SOLID);
}

// Opaque, a framed text hides all that lies within its frame before it draws, not just the runs of letters.
// A framed text or legend that reaches past the paper, drawn alone as for a copy or an export, has its frame
// drawn all round it, as far as its fill and its texts go.
TEST_F(Texts, TheFrameOfWhatReachesPastThePaperIsDrawnWholly) {
    AddAxes();
    AddVector("V");
    const tPoint paper = GetPaperSize(page.Settings().flags);
    auto* note = chart->InsertNew<tNormalText>("reaching over the edge");
    note->SetState(OBJ_BORDER, true);
    // Anchors set this near the right edge let both objects reach beyond it. SetAnchor leaves a
    // legend there, whereas PlaceAt would bring it back onto the paper.
    note->SetAnchor(paper.x - 3000, paper.y - 300);
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetAnchor(paper.x - 1000, 1500);
    Draw();
    for (tChartObject* object : std::initializer_list<tChartObject*>{note, legend}) {
        const tRecordingDevice device = Draw(*object);
        ASSERT_FALSE(device.lines.empty()) << object->GetTypeName();
        // Collects the extent of every line drawn. Anything drawn inside the frame adds nothing to
        // it, so the result is the frame's own rectangle as far as it was really drawn.
        tBox frame = kEmptyBox;
        for (const auto& line : device.lines) {
            for (const tDevicePoint point : line.points) {
                frame = UnionBox(frame, {float(point.x), float(point.y), float(point.x), float(point.y)});
            }
        }
        const tBox box = object->Box();
        // The box holds the frame and a margin round it.
        EXPECT_GT(frame.x2, paper.x) << object->GetTypeName();
        // Equal distances on opposite sides show that nothing was cut. A frame clipped at the
        // paper's edge would leave a wider gap to the box on the right than on the left.
        EXPECT_NEAR(frame.x1 - box.x1, box.x2 - frame.x2, 1) << object->GetTypeName();
        EXPECT_NEAR(frame.y1 - box.y1, box.y2 - frame.y2, 1) << object->GetTypeName();
    }
}

// A legend of many entries takes as many columns as keep all of them on the paper, below the corner where it
// was put; one that fits keeps its one column.
TEST_F(Texts, ALongLegendTakesColumnsToFitThePaper) {
    const tPoint paper = GetPaperSize(page.Settings().flags);
    AddAxes();
    for (const int entries : {3, 20, 25, 40}) {
        // Removes the vectors of the previous round, so that the legend lists exactly as many
        // entries as this round asks for.
        for (ChartVector* vector : chart->Vectors()) chart->Free(vector);
        for (int i = 1; i <= entries; ++i) AddVector("Standard " + std::to_string(i));
        for (const bool framed : {false, true}) {
            auto* legend = chart->InsertNew<tLegend>();
            legend->SetState(OBJ_BORDER, framed);
            const tPoint corner = {16000, 13000};
            legend->PlaceAt(corner);
            Draw();
            const tBox placed = legend->Box();
            EXPECT_TRUE(placed.x1 >= 0 && placed.y1 >= 0 && placed.x2 <= paper.x && placed.y2 <= paper.y)
                << entries << " entries";
            // Up to 25 entries the legend's top must stay at its corner. For 40 the test asks only
            // that it be on the paper, not that it begin at the corner.
            if (entries <= 25) {
                EXPECT_NEAR(placed.y2, corner.y, 1) << entries << " entries, below its corner";
            }
            // One that the user has moved down keeps above the bottom of the paper as well, where it stands.
            legend->MoveBy(0, -2000, false);
            const tRecordingDevice device = Draw();
            const tBox box = legend->Box();
            EXPECT_TRUE(box.y1 >= 0 && box.y2 <= placed.y2 - 2000 + 1)
                << entries << " entries, framed " << framed << ": " << testing::PrintToString(box);
            // Counts columns by the distinct rounded x at which entries start. Only names with the
            // tested prefix count, so axis labels and other texts add no false column.
            std::set<double> columns;
            for (const auto& text : device.texts) {
                if (text.text.starts_with("Standard")) columns.insert(std::round(text.start.x));
            }
            // Three entries must keep a single column, while 20 and more must spread over several.
            // An equality of two conditions tests both directions at once.
            EXPECT_EQ(columns.size() > 1, entries > 3) << entries << " entries";
            chart->Free(legend);
        }
    }
}

// A new legend put beside a chart that reaches near the paper's right edge comes back onto the paper.
TEST_F(Texts, ANewLegendBesideTheChartStaysOnThePaper) {
    const tPoint paper = GetPaperSize(page.Settings().flags);
    AddAxes();
    AddVector("Counts \\Sl\\S=2 with error");
    // The three corners leave 2000, 500 and less than no room: the last one starts 3000 beyond the
    // right edge, so PlaceAt has to bring back a legend that would miss the paper altogether.
    for (const float right : {paper.x - 2000.0f, paper.x - 500.0f, paper.x + 3000.0f}) {
        auto* legend = chart->InsertNew<tLegend>();
        legend->PlaceAt({right, 13000});
        Draw();
        const tBox placed = legend->Box();
        EXPECT_TRUE(placed.x1 >= 0 && placed.y1 >= 0 && placed.x2 <= paper.x && placed.y2 <= paper.y)
            << right << ": " << testing::PrintToString(placed);
        chart->Free(legend);
    }
}

TEST_F(Texts, AnOpaqueFrameHidesAllThatLiesWithinIt) {
    struct tDevice : tRecordingDevice {
        std::size_t shapesBeforeText = 0;
        void DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) override {
            // Notes how many filled shapes exist when the first text arrives; later texts leave
            // the count alone. It shows whether the clearing came before the writing.
            if (texts.empty()) shapesBeforeText = polygons.size();
            tRecordingDevice::DrawText(start, text, font);
        }
    };
    // Reduces a shape to its rounded bounding rectangle, so that a fill and a frame compare equal
    // whatever corner they start from and whether or not they repeat the first point.
    const auto bounds = [](const tPolyline& points) {
        const auto [left, right] = std::ranges::minmax(points, {}, &tDevicePoint::x);
        const auto [low, high] = std::ranges::minmax(points, {}, &tDevicePoint::y);
        return std::tuple(std::round(left.x), std::round(low.y), std::round(right.x), std::round(high.y));
    };
    AddAxes();
    AddVector("V", VEC_SYMBOLS);
    auto* note = chart->InsertNew<tNormalText>("two\nlines");
    note->SetState(OBJ_BORDER, true);
    auto* callout = chart->InsertNew<tCallout>("V");
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetPen(tChartPenStyle::LegendBox, tPenRecord({2, 0}, 35), false);
    legend->SetAnchor(8000, 8000);
    Draw();
    for (tChartObject* object : std::initializer_list<tChartObject*>{note, callout, legend}) {
        for (const bool opaque : {true, false}) {
            object->SetState(OBJ_TRANSPARENT, !opaque);
            tDevice device;
            {
                tGraphicsPort port(page.Settings(), device);
                object->Draw(port);
            }
            // Takes the first line of at least four points as the frame. A callout's leader has
            // three points and a legend's sample two, so neither can be mistaken for it.
            const auto border =
                std::ranges::find_if(device.lines, [](const auto& line) { return line.points.size() >= 4; });
            ASSERT_NE(border, device.lines.end()) << object->GetTypeName();
            // Counts the solid white fills with exactly the frame's rectangle. An opaque object
            // must draw one and a transparent one none; smaller fills behind single lines of text
            // do not count.
            const auto fills = std::ranges::count_if(device.polygons, [&](const auto& shape) {
                return shape.style.brush.pattern == FILL_SOLID && shape.style.brush.colour == kWhite &&
                       bounds(shape.points) == bounds(border->points);
            });
            EXPECT_EQ(fills, opaque ? 1 : 0) << object->GetTypeName();
            if (opaque) {
                EXPECT_TRUE(bounds(device.polygons.at(0).points) == bounds(border->points))
                    << object->GetTypeName() << ": the frame is cleared first";
                EXPECT_GE(device.shapesBeforeText, 1u);
            }
        }
    }
}

TEST_F(Texts, ALegendShowsTheMarkedVectorsOfItsList) {
    for (const char* name : {"a|b", "B", "A"}) AddVector(name);
    auto* legend = chart->InsertNew<tLegend>();
    // In a list, an entry opens with "X " if it is shown and with two spaces if not, and ends with
    // a bar. An empty list shows every vector by name, but a list without any mark shows nothing.
    // A bar within a name is stored as the character A6, so that it does not end the entry.
    const struct {
        const char* list;
        std::vector<std::string> shown;
    } cases[] = {
        {"", {"A", "B", "a|b"}},
        {"X B|  A|X a\xA6"
         "b|",
         {"B", "a|b"}},
        {"  A|  B|", {}},
        {"X Gone|X a|X B|X|X A", {"B", "A"}},
        {"X A||X B|", {"A"}},
    };
    // The last two cases are damaged lists. Unknown names and a lone "X" are skipped, and a last
    // entry without its bar still counts, which gives B and A in the list's order. An empty entry
    // ends the list, so B after the double bar is not shown.
    for (const auto& c : cases) {
        legend->SetText(c.list);
        EXPECT_EQ(Draw(*legend).Strings(), c.shown) << c.list;
    }
}

TEST_F(Texts, ALegendsSamplesAreMeasuredInSymbolRadii) {
    // "Line" is added first, but "Both" takes the first row, as entries go by name. The sizes 1
    // and 10 give symbol radii of 100 and 1000, so a sample that used the wrong vector's size
    // would be ten times off.
    AddVector("Line", VEC_SPLINE)->Data().symbolSize = 1;
    AddVector("Both", VEC_SYMBOLS | VEC_JOIN)->Data().symbolSize = 10;
    auto* legend = chart->InsertNew<tLegend>();
    legend->SetAnchor(1000, 9000);
    legend->SetState(OBJ_BORDER, false);

    const auto drawn = Draw(*legend);
    ASSERT_EQ(drawn.symbols.size(), 1u);
    ASSERT_EQ(drawn.lines.size(), 3u);
    // With a radius of 1000, the sample starts 0.75 radii right of the anchor at 1750 and is 8
    // radii long, to 9750. The symbol sits in its middle and each arm of 3 radii stops at the
    // symbol's edge. For the radius of 100 the same rule gives 1075 to 1875.
    EXPECT_THAT(drawn.symbols[0].centre, IsAt(5750, 9000));
    EXPECT_THAT(drawn.lines[0].points, ElementsAre(IsAt(1750, 9000), IsAt(4750, 9000)));
    EXPECT_THAT(drawn.lines[1].points, ElementsAre(IsAt(6750, 9000), IsAt(9750, 9000)));
    EXPECT_THAT(drawn.lines[2].points, ElementsAre(IsAt(1075, 6600), IsAt(1875, 6600)));
    // Names start one text height beyond the end of the widest sample, here 9750.
    EXPECT_NEAR(drawn.texts.at(0).start.x, 9750 + TextHeight(drawn.texts[0]), 0.5);
    EXPECT_EQ(legend->Box().y2, 10000);
}

TEST_F(Texts, TheLegendDialogOffersEveryVectorHoweverLongOrNew) {
    const std::string first(255, 'x'), second(255, 'y');
    AddVector(second);
    AddVector(first);
    auto* legend = chart->InsertNew<tLegend>();
    // Clears the mark of whichever entry comes first, as a user would by unticking it.
    dialogs.onLegend = [](std::string& list) { list.front() = ' '; };
    legend->Edit();
    EXPECT_EQ(legend->GetText(), "  " + first + "|X " + second + "|");

    // The stored list still holds the old name. At the next Edit that entry is dropped, the
    // surviving one moves to the front and loses its mark to the handler, and the new name is
    // appended unmarked.
    chart->FindVector(first)->SetName("Renamed");
    legend->Edit();
    EXPECT_EQ(legend->GetText(), "  " + second + "|  Renamed|");
}

TEST_F(Texts, ACalloutsLeaderLeavesTheSideThatFacesItsPoint) {
    AddAxes();
    AddVector("V");
    // Finds the vector "V" although the case differs. A new callout asks for point 12 and falls
    // back to the last point when the vector has fewer.
    auto* callout = chart->InsertNew<tCallout>("v");
    const tPoint target{14000, 11000};  // the last point, as there is no twelfth
    const struct {
        tPoint offset;
        tPoint side;  // as fractions of the box
    } cases[] = {{{0, 0}, {0.5, 0}},
                 {{0, -4000}, {0.5, 1}},
                 {{-2000, -1200}, {1, 0.5}},
                 {{4000, -1200}, {0, 0.5}},
                 {{1000, -1200}, {0, 0.5}}};
    for (const auto& c : cases) {
        callout->SetOffset(c.offset.x, c.offset.y);
        const auto leader = Draw().lines.back().points;
        const tBox box = callout->Box();
        const tPoint start{box.x1 + c.side.x * box.Width(), box.y1 + c.side.y * box.Height()};
        // The leader leaves its side at a right angle and bends halfway to the point: in height if
        // it starts at the top or bottom, in width if at a side. From (12000, 10000) on the right
        // side, the bend towards (14000, 11000) is at (13000, 10000).
        const tPoint bend = c.side.x == 0.5 ? tPoint{start.x, (start.y + target.y) / 2}
                                            : tPoint{(start.x + target.x) / 2, start.y};
        EXPECT_THAT(leader,
                    ElementsAre(IsAt(start.x, start.y), IsAt(bend.x, bend.y), IsAt(target.x, target.y)));
    }
}

// Drawing leaves a callout where its point and the user put it. Its command brings a new one onto the paper,
// as the user would move it, and there it stays.
TEST_F(Texts, ACalloutOfAPointNearTheEdgeLandsOnThePaperWhenAsked) {
    AddAxes();
    AddVector("V");
    auto* callout = chart->InsertNew<tCallout>("V");
    const tPoint paper = GetPaperSize(page.Settings().flags);
    // The last point lies (9000, 8000) from the chart's corner. This anchor puts it at x = -8700 +
    // 9000 = 300 and 300 below the top, and a unit is a hundredth of a millimetre.
    chart->SetAnchor(-8700, paper.y - 8300);  // the last point lies 3 mm from the upper left corner
    Draw();
    EXPECT_LT(callout->Box().x1, 0);
    EXPECT_EQ(callout->Offset(), tPoint{});

    callout->LandOnPaper();
    Draw();
    const tBox box = callout->Box();
    EXPECT_GE(box.x1, 0);
    EXPECT_LE(box.y2, paper.y);
    const tPoint offset = callout->Offset();
    // A further drawing must not shift the callout again, so neither its offset nor its box may
    // change after it has landed.
    Draw();
    EXPECT_EQ(callout->Offset(), offset);
    EXPECT_EQ(callout->Box(), box);
}

// Reset position lays a callout and the titles out again, and so brings them onto the paper as their
// commands do: the titles together, so that one never covers the other.
TEST_F(Texts, ResetPositionBringsCalloutsAndTitlesOntoThePaper) {
    AddAxes();
    AddVector("V");
    auto* callout = chart->InsertNew<tCallout>("V");
    auto* major = chart->InsertNew<tMajorTitle>("Major title");
    auto* minor = chart->InsertNew<tMinorTitle>("Minor title");
    const tPoint paper = GetPaperSize(page.Settings().flags);
    chart->SetAnchor(-8700, paper.y - 8300);  // the last point lies 3 mm from the upper left corner
    // Moves the callout away first, so that its reset has a real offset to replace.
    callout->MoveBy(3000, -3000, false);
    Draw();
    ASSERT_GT(major->Box().y2, paper.y) << "drawing alone leaves the titles above the paper";

    // The order matters: the callout's reset leaves the titles above the paper, so they are
    // checked only from the major title's reset on. The chart's reset then has to keep callout and
    // titles right together.
    for (tChartObject* reset : std::initializer_list<tChartObject*>{callout, major, chart}) {
        reset->ResetPosition();
        Draw();
        const tBox box = callout->Box();
        EXPECT_TRUE(box.x1 >= 0 && box.y2 <= paper.y) << reset->GetTypeName();
        if (reset == callout) continue;
        EXPECT_LE(major->Box().y2, paper.y) << reset->GetTypeName();
        EXPECT_GE(major->Box().y1, minor->Box().y2 - 1) << reset->GetTypeName();
        const tPoint offset = major->Offset();
        Draw();
        EXPECT_EQ(major->Offset(), offset) << "it stays where it came";
    }
}

TEST_F(Texts, ACalloutFollowsItsDialogAndItsData) {
    AddAxes();
    auto* vector = AddVector("V");
    // Names a vector that the chart does not have. Such a callout stays in the chart but draws no
    // text until its dialog gives it an existing one.
    auto* callout = chart->InsertNew<tCallout>("Gone");
    EXPECT_THAT(Draw().texts, IsEmpty());

    dialogs.onCallout = [](tCalloutOptions& options) {
        EXPECT_EQ(options.pointNumber, 12);
        EXPECT_THAT(options.vectorNames, ElementsAre("V"));
        options = {"Peak", true, 1, "V", {}};
    };
    EXPECT_TRUE(callout->Edit());
    callout->SetOffset(1000, 0);
    // Only the sheet changes here. The callout has to find its point again while drawing, now at a
    // height of 9000.
    book.Sheet().EnterColumn("B2", {60});
    const auto drawn = Draw();
    EXPECT_THAT(drawn.Strings(), ElementsAre("Peak"));
    // The last line drawn starts at the point itself and its size follows the callout's box. For a
    // box 600 high, length is 180, so the line ends 30 to the right of the point and 180 above it.
    const double length = 0.3 * callout->Box().Height();
    EXPECT_THAT(drawn.lines.back().points,
                ElementsAre(IsAt(10000, 9000), IsAt(10000 + length / 6, 9000 + length)));

    const tBox box = callout->Box();
    // Without its vector the callout draws no text but keeps its last box.
    chart->Free(vector);
    EXPECT_THAT(Draw().texts, IsEmpty());
    EXPECT_EQ(callout->Box(), box);
}

}  // namespace
}  // namespace zp::test
