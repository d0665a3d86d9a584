// What a chart does for its children: numbers, names, inherited attributes and the modified mark.
#include "chart/objects/axis_texts.h"
#include "chart/objects/callout.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/titles.h"
#include "tests/chart/objects/page_fixture.h"

namespace zp::test {
namespace {

using Chart = tPageFixture;

constexpr tRgb kRed = MakeRgb(255, 0, 0);

TEST_F(Chart, NewAxesAreNumberedAndStepAsideFromTheFirst) {
    AddAxes(true);
    const auto add = [&](std::uint32_t flags) {
        return chart->InsertNew<tAxis>(tAxisSettings{.flags = flags}, true, "");
    };
    // A new axis that would lie on an existing one is set 2500 aside, across its own direction.
    // The one crossing at the maximum finds that side free and stays at zero.
    EXPECT_EQ(add(AX_VERTICAL)->Offset(), (tPoint{2500, 0}));
    EXPECT_EQ(add(0)->Offset(), (tPoint{0, 2500}));
    EXPECT_EQ(add(AX_VERTICAL | AX_CROSS_AT_MAX)->Offset(), tPoint{});
    chart->Free(chart->FindAxis(3));
    // The new axes took 3, 4 and 5. Freeing 3 leaves a gap that is not filled, so a stored
    // reference to axis 3 cannot come to mean a different axis.
    EXPECT_EQ(chart->NextAxisNumber(), 6);

    const auto vertical = chart->ListAxes(false);
    ASSERT_EQ(vertical.size(), 2u);
    // An axis without a caption is listed by its number, one with a caption by that text.
    EXPECT_EQ(vertical[0].text, "Axis 5");
    EXPECT_EQ(vertical[1].text, "Caption");
    EXPECT_EQ(vertical[1].number, 2);
}

TEST_F(Chart, FlippingMovesTheCrossingAxesToTheOtherSide) {
    AddAxes();
    chart->Flip(OBJ_FLIP_H);
    // A horizontal flip concerns the vertical axis alone: axis 1 keeps its flags, while axis 2 now
    // crosses at the maximum.
    EXPECT_EQ(chart->FindAxis(1)->Settings().flags, AX_FIXED_SCALE);
    EXPECT_EQ(chart->FindAxis(2)->Settings().flags,
              AX_FIXED_SCALE | AX_VERTICAL | AX_INVERT_LABELS | AX_CROSS_AT_MAX);
}

TEST_F(Chart, VectorNamesStayUniqueAndWhole) {
    const std::string longName(100, 'n');
    EXPECT_EQ(AddVector("Vector 1")->GetName(), "Vector 1");
    // Names are compared without regard to case but keep the spelling they were given. The suffix
    // starts at 2 and counts on until the name is free, so the third one gets 3.
    EXPECT_EQ(AddVector("VECTOR 1")->GetName(), "VECTOR 1 2");
    EXPECT_EQ(AddVector("vector 1")->GetName(), "vector 1 3");
    AddVector(longName);
    EXPECT_EQ(AddVector(longName)->GetName(), longName + " 2");

    std::string name = "Vector";
    // Starts at the given number: "Vector 1" is taken, so 2 is returned and the string passed in
    // is changed to match.
    EXPECT_EQ(chart->MakeUniqueVectorName(name, 1), 2);
    EXPECT_EQ(name, "Vector 2");
}

TEST_F(Chart, AnswersForTheCellsOfAllItsVectors) {
    EXPECT_EQ(chart->GetVectorColumns().y, -1);
    AddVector("Older")->Data().xColumn = 2;
    AddVector("Newer")->Data().yColumn = 7;
    // The x column comes from one vector and the y column from the other, so the answer is not
    // that of a single vector.
    EXPECT_EQ(chart->GetVectorColumns().x, 2);
    EXPECT_EQ(chart->GetVectorColumns().y, 7);
    // The arguments are first column, first row, last column, last row. Columns 3 to 6 lie between
    // the used columns 2 and 7, and a range there must not count as used.
    EXPECT_TRUE(chart->UsesCells(book.Sheet(0), 2, 1, 2, 1));
    EXPECT_FALSE(chart->UsesCells(book.Sheet(0), 3, 0, 6, 9));

    // The old sheet name is matched without regard to case. The vectors then follow the new name,
    // so the cells of the first sheet are no longer theirs.
    page.RenameSheet("SHEET1", "Sheet2");
    EXPECT_FALSE(chart->UsesCells(book.Sheet(0), 0, 0, 9, 9));
    EXPECT_TRUE(chart->UsesCells(book.Sheet(1), 7, 0, 7, 0));
}

TEST_F(Chart, DefaultFontsAndPensGrowWithThePlotArea) {
    const tChart fresh;
    EXPECT_NEAR(fresh.GetFont(tChartFontStyle::AxisLabels).size, 16.727, 0.001);
    EXPECT_EQ(fresh.GetPen(tChartPenStyle::AxisLine).width, 33);

    chart->SetSize(10000, 12000);
    EXPECT_EQ(chart->InsertNew<tMajorTitle>()->GetFont(tChartFontStyle::MajorTitle).size, 36);
    // This text stands on the page itself, so no plot area scales its font.
    EXPECT_EQ(page.InsertNew<tNormalText>()->GetFont(tChartFontStyle::NormalText), DefaultFont());

    // A style outside the known ones yields the default pen and an error entry.
    EXPECT_EQ(chart->GetPen(tChartPenStyle{7}), DefaultPen());
    EXPECT_THAT(host.errors, testing::ElementsAre("tChart.GetPen style error."));
}

TEST_F(Chart, AChildsOwnFontHoldsUntilTheChartsStyleIsEdited) {
    constexpr auto kStyle = tChartFontStyle::NormalText;
    auto* red = chart->InsertNew<tNormalText>();
    auto* plain = chart->InsertNew<tNormalText>();
    dialogs.onColour = [](tRgb& colour) { colour = kRed; };
    EXPECT_TRUE(red->EditColour());
    // The colour is already red the second time, so the dialog changes nothing and the call
    // reports false.
    EXPECT_FALSE(red->EditColour());
    EXPECT_EQ(PaletteColour(red->GetFont(kStyle).colour), kRed);
    EXPECT_EQ(PaletteColour(plain->GetFont(kStyle).colour), kBlack);

    const float size = plain->GetFont(kStyle).size;
    chart->PlotArea().ScaleFonts(2, true);
    EXPECT_EQ(red->GetFont(kStyle).size, 2 * size);
    EXPECT_EQ(plain->GetFont(kStyle).size, 2 * size);
    // The plain text doubled through the chart's style and did not gain a font of its own, which
    // is what lets it keep following the chart.
    EXPECT_FALSE(plain->OwnFont(kStyle));

    dialogs.onSelect = [](const std::string& items, int& index) {
        EXPECT_THAT(items, testing::EndsWith("|Data callout|Normal chart text|"));
        // Counted from 0, this picks "Normal chart text", the last entry of the list.
        index = 6;
    };
    dialogs.onFont = [](tFontRecord& font) { font.face = "Courier New"; };
    EXPECT_TRUE(chart->PlotArea().EditFont());
    // Editing the style on the chart replaces what the children set for themselves, so the red
    // text loses its colour as well as its face.
    EXPECT_EQ(red->GetFont(kStyle), plain->GetFont(kStyle));
    EXPECT_EQ(red->GetFont(kStyle).face, "Courier New");

    chart->RevertFonts();
    // Reverting also undoes the doubling, since the size was noted before ScaleFonts.
    EXPECT_EQ(red->GetFont(kStyle).size, size);
}

TEST_F(Chart, WhiteOnBlueDrawsEverythingWhiteAndTogglesBack) {
    AddAxes(true);
    AddVector("V", VEC_JOIN);
    chart->InsertNew<tLegend>()->SetPen(tChartPenStyle::LegendBox, tPenRecord{}, false);
    chart->InsertNew<tCallout>("V");
    chart->InsertNew<tMajorTitle>("Title")->SetState(OBJ_BORDER, true);
    page.InsertNew<tNormalText>()->SetText("On the page");
    chart->PlotArea().SetBrush(tBrushRecord{});
    // Counted before the switch, so that a line left out on the blue page would show as a
    // difference and not just go unchecked by the loop over colours.
    const std::size_t lineCount = Draw().lines.size();

    // The first toggle turns the page blue with white ink, the second brings back white with black
    // ink.
    for (const auto& [background, ink] : {std::pair{kBlue, kWhite}, std::pair{kWhite, kBlack}}) {
        page.ToggleBackground();
        const auto drawn = Draw();
        EXPECT_EQ(page.Settings().BackgroundColour(), background);
        EXPECT_EQ(drawn.lines.size(), lineCount);
        for (const auto& line : drawn.lines) EXPECT_EQ(line.pen.colour, ink);
        for (const auto& text : drawn.texts) EXPECT_EQ(text.font.colour, ink);
    }
    EXPECT_FALSE(chart->PlotArea().GetBrush().outline.colour == kNoColour) << "the fill is dropped";
}

TEST_F(Chart, EveryStoredChangeAndNothingElseMarksThePageModified) {
    AddAxes(true);
    AddVector("V");
    auto* legend = chart->InsertNew<tLegend>();
    auto* callout = chart->InsertNew<tCallout>("V");
    auto* title = chart->InsertNew<tMajorTitle>();
    auto* text = chart->InsertNew<tNormalText>();
    // Confirms a dialog without touching its contents. For the font that marks nothing, while the
    // legend, callout, title and text dialogs mark the page even so.
    const auto confirm = [](auto&) {};
    dialogs.onLegend = dialogs.onInput = confirm;
    dialogs.onText = confirm;
    dialogs.onCallout = confirm;
    // Each call widens the pen by one, so the dialog's result differs from the pen it was given.
    dialogs.onPen = [](tPenRecord& pen) { ++pen.width; };
    dialogs.onBrush = [](tBrushRecord& brush) { brush.pattern = FILL_CROSS; };
    dialogs.onFont = confirm;

    // The cases run in this order on the same objects. "Nothing to revert" must come before a pen
    // is edited, "revert pen" needs the edit before it, and "free" comes last because it destroys
    // the text that earlier cases use. No colour handler is set, so EditColour counts as
    // cancelled.
    const struct {
        const char* what;
        bool modifies;
        std::function<void()> act;
    } cases[] = {
        {"draw", false, [&] { Draw(); }},
        {"select", false, [&] { text->Select(); }},
        {"zoom", false,
         [&] {
             // Zoom and offset only alter the view of the page; the paper flags keep their
             // default, so nothing that is stored changes.
             page.SetSettings({.zoom = 2, .offset = {5, 5}});
         }},
        {"rename in case only", false, [&] { page.SetName("CHART1"); }},
        {"same font", false, [&] { text->EditFont(); }},
        {"same alignment", false, [&] { text->SetAlignment(text->Alignment()); }},
        {"scale by 1", false, [&] { chart->ScaleFonts(1, true); }},
        {"scale by 0", false, [&] { text->ScaleFonts(0, true); }},
        {"cancelled dialog", false, [&] { text->EditColour(); }},
        {"nothing to revert", false, [&] { chart->RevertPens(); }},
        {"rename", true, [&] { page.SetName("Other"); }},
        {"portrait", true, [&] { page.SetSettings({.flags = PGS_PORTRAIT, .offset = {}}); }},
        {"chart settings", true, [&] { chart->SetSettings({.arrowLength = 9}); }},
        {"legend", true, [&] { legend->Edit(); }},
        {"callout", true, [&] { callout->Edit(); }},
        {"title", true, [&] { title->Edit(); }},
        {"text", true, [&] { text->Edit(); }},
        {"border", true, [&] { title->SetState(OBJ_BORDER, true); }},
        {"transparent", true, [&] { page.SetState(OBJ_TRANSPARENT, true); }},
        {"move", true, [&] { title->MoveBy(5, 0, false); }},
        {"reset a title", true, [&] { title->ResetPosition(); }},
        {"rotate", true, [&] { text->Rotate(90); }},
        {"resize", true, [&] { chart->PlotArea().ResizeBy(5, 0, false); }},
        {"pen", true, [&] { legend->EditPen(); }},
        {"revert pen", true, [&] { legend->RevertPens(); }},
        {"fill", true, [&] { chart->PlotArea().EditBrush(); }},
        {"free", true, [&] { chart->Free(text); }},
    };
    for (const auto& c : cases) {
        // Cleared before each case, or a mark left by the one before would hide a missing one.
        page.SetModified(false);
        c.act();
        EXPECT_EQ(page.IsModified(), c.modifies) << c.what;
    }
}

// A change that marks nothing must leave nothing to store. What draws nothing still gets its box from where
// it stands, and not from whatever laid it out before.
TEST_F(Chart, WhatDrawsNothingStoresTheSameAfterAChangeThatMarksNothing) {
    AddAxes(true);
    auto* empty = AddVector("Empty");
    // Points both coordinates at column 7, so the vector has no values to draw.
    empty->Data().xColumn = empty->Data().yColumn = 7;
    chart->InsertNew<tLegend>()->SetText(tLegend::ListEntry("Empty", false));
    // Names a vector that the chart does not have.
    chart->InsertNew<tCallout>("Missing");
    // Draws before storing, because drawing is what sets the boxes that go into the bytes.
    const auto stored = [&] {
        Draw();
        tOutStream out;
        out.Put(&page);
        return out.Bytes();
    };
    const tBytes drawn = stored();
    const std::function<void()> changesNothing[] = {
        [&] { chart->PlotArea().ResetPosition(); },
        [&] { chart->MoveBy(0, 0, false); },
    };
    for (const auto& change : changesNothing) {
        page.SetModified(false);
        // Each change asks for a new position that equals the old one, so it must neither mark the
        // page nor shift a box at the next drawing.
        change();
        EXPECT_FALSE(page.IsModified());
        EXPECT_EQ(stored(), drawn);
    }
}

// Copying or exporting a selected object draws it alone. What the page does not lay out when it draws must
// then keep what it stores, or that change would be left unmarked: the texts of an axis that stands on the
// page without a chart, and a title there, which no chart places.
TEST_F(Chart, WhatStandsOnThePageWithoutAChartIsNotLaidOutWhenDrawnAlone) {
    AddAxes(true);
    tAxis& axis = *chart->FindAxis(1);
    Draw();
    // Release hands the ownership over to the page. The axis was drawn inside its chart just
    // before, so its texts already have boxes that a later drawing could disturb.
    auto* loose = static_cast<tAxis*>(page.Insert(chart->Release(&axis)));
    auto* title = page.InsertNew<tMajorTitle>("Far off");
    // Far outside the paper, so any attempt to pull the title back onto the page would change its
    // anchor.
    title->SetAnchor(-5000, 99000);
    Draw();
    const tBytes drawn = Stored(page);
    for (tChartObject* alone :
         std::initializer_list<tChartObject*>{loose->Labels(), loose->Caption(), title}) {
        // The object is drawn alone first and then the whole page again, as happens after a copy
        // or an export. Neither drawing may alter the stored bytes.
        Draw(*alone);
        Draw();
        EXPECT_EQ(Stored(page), drawn) << alone->GetTypeName();
    }
    EXPECT_EQ(title->Anchor(), (tPoint{-5000, 99000}));
}

// What an earlier build stored, which knew no rules for the paper's edges: a chart whose titles, callout and
// Y caption the user dragged to 1 mm inside the upper and right edges of A4 paper, or which the user dragged
// half off the right edge. It is laid out on paper so large that no edge is near, and then put on A4. Opened,
// drawn and saved, it keeps every byte, and the page stays unmodified.
TEST_F(Chart, APageOfTheEarlierLayoutDrawsAndSavesUnchanged) {
    // Page coordinates count 100 units to the millimetre.
    constexpr float kMillimetre = 100;
    constexpr int kLargestPaper = 3;
    const auto drawOwn = [](tChartPage& drawn) {
        tRecordingDevice device;
        tGraphicsPort port(drawn.Settings(), device);
        drawn.Draw(port);
    };
    for (const int orientation : {0, PGS_PORTRAIT}) {
        for (const bool halfOff : {false, true}) {
            tChartPage laidOut(&book, "Chart1");
            tChart& old = *laidOut.InsertNew<tChart>();
            old.SetAnchor(5000, 3000);
            old.SetSize(10000, 10000);
            // The horizontal axis is made first and gets number 1, so FindAxis(2) below is the
            // vertical one.
            for (const std::uint32_t direction : {0u, AX_VERTICAL}) {
                old.InsertNew<tAxis>(tAxisSettings{.flags = direction | AX_FIXED_SCALE}, true, "Caption");
            }
            auto* vector = old.InsertNew<ChartVector>("V", "Sheet1", VEC_SYMBOLS, 1, 2);
            tVectorData& data = vector->Data();
            data.xColumn = data.firstRow = 0;
            data.yColumn = 1;
            data.lastRow = 2;
            auto* major = old.InsertNew<tMajorTitle>("Major title");
            auto* minor = old.InsertNew<tMinorTitle>("Minor");
            auto* callout = old.InsertNew<tCallout>("V");
            old.InsertNew<tLegend>()->SetAnchor(15500, 12000);
            tAxisCaption* yCaption = old.FindAxis(2)->Caption();

            tPageSettings settings = laidOut.Settings();
            settings.flags = orientation | PaperSizeFlag(kLargestPaper);
            laidOut.SetSettings(settings);
            // Without a paper size flag the size is A4 in the given orientation.
            const tPoint a4 = GetPaperSize(orientation);
            // The boxes read below exist only after a drawing, so this one has to come before the
            // moves.
            drawOwn(laidOut);
            if (halfOff) {
                // Brings the centre of the chart exactly onto the right edge of the A4 sheet.
                old.MoveBy(a4.x - (old.GetLeft() + old.Size().width / 2), 0, false);
            } else {
                // Puts the upper right corner of the callout's box 1 mm inside both edges.
                callout->MoveBy(a4.x - kMillimetre - callout->Box().x2,
                                a4.y - kMillimetre - callout->Box().y2, false);
                yCaption->MoveBy(a4.x - kMillimetre - yCaption->Box().x2, 0, false);
                // The titles stand above all that is drawn before them.
                drawOwn(laidOut);
                major->MoveBy(0, a4.y - kMillimetre - major->Box().y2, false);
                minor->MoveBy(a4.x - kMillimetre - minor->Box().x2, 0, false);
            }
            // The last drawing on the large paper fixes the boxes. The switch to A4 is then stored
            // without drawing again, so the file holds positions that took no notice of the A4
            // edges.
            drawOwn(laidOut);
            settings.flags = orientation;
            laidOut.SetSettings(settings);
            const tBytes file = Stored(laidOut);

            tInStream in(file);
            std::unique_ptr<tChartObject> opened = in.Get<tChartObject>();
            auto* reopened = opened ? opened->As<tChartPage>() : nullptr;
            ASSERT_TRUE(reopened);
            // The workbook is not part of the stored page, so it has to be attached before the
            // vectors can find their values.
            reopened->SetWorkbook(&book);
            drawOwn(*reopened);
            EXPECT_FALSE(reopened->IsModified());
            EXPECT_EQ(Stored(*reopened), file)
                << "orientation " << orientation << (halfOff ? ", half off" : "");
            const tChart* drawn = reopened->ChildrenOfType<tChart>().front();
            EXPECT_EQ(drawn->FindAxis(2)->Caption()->GetAngle(), 90) << "it still reads upwards";
            if (!halfOff) {
                // The byte comparison shows that nothing moved; this shows that the boxes really
                // were at the edge, so the case tests what it is meant to.
                EXPECT_NEAR(drawn->FirstOfType(tTypeId::MajorTitle)->Box().y2, a4.y - kMillimetre, 0.5);
                EXPECT_NEAR(drawn->FindAxis(2)->Caption()->Box().x2, a4.x - kMillimetre, 0.5);
            }
        }
    }
}

// An earlier build drew a text or legend larger than the paper where it stood, in one column, and stored the
// box of that drawing. Drawn now from the margin or in columns, the page still saves the boxes it was opened
// with until the user changes it; then it saves the boxes of the new drawing.
TEST_F(Chart, WhatIsLargerThanThePaperKeepsItsStoredBoxesUntilThePageChanges) {
    constexpr int kLargestPaper = 3;
    for (const int orientation : {0, PGS_PORTRAIT}) {
        tChartPage laidOut(&book, "Chart1");
        tChart& old = *laidOut.InsertNew<tChart>();
        old.SetAnchor(5000, 3000);
        old.SetSize(10000, 10000);
        // Forty entries make the legend taller than the sheet when it is set in one column.
        for (int i = 0; i < 40; ++i) {
            auto* vector = old.InsertNew<ChartVector>("Series " + std::to_string(i), "Sheet1", 0, 1, 2);
            tVectorData& data = vector->Data();
            data.xColumn = data.firstRow = 0;
            data.yColumn = 1;
            data.lastRow = 2;
        }
        old.InsertNew<tLegend>()->SetAnchor(18000, 15000);
        // Too long for the sheet in either direction, so the level text overruns its width and the
        // upright one its height.
        const std::string longText(400, 'w');
        laidOut.InsertNew<tNormalText>(longText)->SetAnchor(3000, 2000);
        auto* upright = laidOut.InsertNew<tNormalText>(longText);
        upright->SetAngle(90);
        upright->SetAnchor(1000, 1000);

        tPageSettings settings = laidOut.Settings();
        settings.flags = orientation | PaperSizeFlag(kLargestPaper);
        laidOut.SetSettings(settings);
        Draw(laidOut);
        // Returns to A4 without another drawing, so the file keeps the boxes of the layout on the
        // large paper.
        settings.flags = orientation;
        laidOut.SetSettings(settings);
        const tBytes file = Stored(laidOut);

        tInStream in(file);
        std::unique_ptr<tChartObject> opened = in.Get<tChartObject>();
        auto* reopened = opened ? opened->As<tChartPage>() : nullptr;
        ASSERT_TRUE(reopened);
        reopened->SetWorkbook(&book);
        Draw(*reopened);
        EXPECT_FALSE(reopened->IsModified());
        // The drawing above used new positions, yet an unmodified page has to save the boxes that
        // it was read with.
        EXPECT_EQ(Stored(*reopened), file) << "orientation " << orientation;

        tNormalText* wide = nullptr;
        // The pointers from before belong to the old page, so the level text is found again by its
        // angle.
        for (tNormalText* text : reopened->ChildrenOfType<tNormalText>())
            if (text->GetAngle() == 0) wide = text;
        ASSERT_TRUE(wide);
        // A copy, because the box changes with the move and the drawing that follow.
        const tBox drawn = wide->Box();
        EXPECT_LT(drawn.x1, 3000) << "it is drawn from the margin";
        // Moving up by 100 marks the page as modified, and from then on the boxes as drawn are the
        // ones saved.
        wide->MoveBy(0, 100, false);
        Draw(*reopened);
        const tBytes changed = Stored(*reopened);
        tInStream again(changed);
        std::unique_ptr<tChartObject> reread = again.Get<tChartObject>();
        ASSERT_TRUE(reread && reread->As<tChartPage>());
        tBox stored = kEmptyBox;
        // The page read again is not drawn, so this box is exactly what the file holds: the drawn
        // left edge, and the lower edge raised by 100.
        for (const tNormalText* text : reread->As<tChartPage>()->ChildrenOfType<tNormalText>())
            if (text->GetAngle() == 0) stored = text->Box();
        EXPECT_EQ(stored.x1, drawn.x1) << "after a change the page stores the box as drawn";
        EXPECT_EQ(stored.y1, drawn.y1 + 100);
    }
}

}  // namespace
}  // namespace zp::test
