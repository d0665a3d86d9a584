// The stored records of pages, charts, texts and pictures, and what happens when they are damaged.
#include <random>

#include "chart/objects/callout.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/picture_import.h"
#include "chart/objects/titles.h"
#include "tests/chart/objects/page_fixture.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

// Counts bytes, at two digits each: Zeros(2) gives 0000 and a space.
std::string Zeros(int count) {
    return std::string(2 * count, '0') + ' ';
}

// The type id and the base record of an object that has not been placed.
std::string Start(const std::string& idAndFlags) {
    // The two bytes of flags and the 72 listed here make the 74 of the base record; PlacedStart()
    // comes to the same length.
    return idAndFlags + " 00247449 00247449 002474C9 002474C9" + Zeros(16) + "F9021550 F9021550" + Zeros(8) +
           "00007A44 00007A44" + Zeros(16);
}

// The same for a new chart and its plot area, at (1000, 1000) and 8000 square.
std::string PlacedStart(const std::string& idAndFlags) {
    return idAndFlags + " 00007A44 00007A44 00A00C46 00A00C46 00007A44 00007A44" + Zeros(8) +
           "F9021550 F9021550 0000FA45 0000FA45 00007A44 00007A44" + Zeros(16);
}

// The child list comes before the plot area, which has a place of its own and is refused among the
// children.
std::string ChartListing(const std::string& children, const std::string& plotArea) {
    return PlacedStart("CA26 8C03") + children + "0000A040 00009040 00004040 00006040 0600" + Zeros(16) +
           plotArea + Zeros(2 * 7 + 2 * 6);
}

std::string PageListing(const std::string& children) {
    return Start("B726 0000") + children + "0000 01 0000803F" + Zeros(8 + 6 + 10 + 2) + "0200 'P1'";
}

// The second word is the number of children, 1 here and 0 in kNoChildren. The child follows with
// its own type id.
std::string OneChild(const std::string& child) {
    return "3200 0100 1400 0500 " + child;
}

// Constants at namespace scope are initialised from top to bottom, so kNewChart has to stay below
// the two it is built from.
const std::string kNoChildren = "3200 0000 1400 0500 ";
const std::string kPlotArea = PlacedStart("CB26 3C02") + "0000 ";
const std::string kNewChart = ChartListing(kNoChildren, kPlotArea);

struct tLoaded {
    std::unique_ptr<tChartObject> object;
    tStreamStatus status;
};

tLoaded Load(const tBytes& bytes) {
    tInStream in(bytes);
    // Braces evaluate from left to right, so the status is read after Get() has run.
    return {in.Get<tChartObject>(), in.Status()};
}

class Records : public tPageFixture {
protected:
    // Every type of object, most with records of their own.
    void FillPage() {
        AddAxes(true);
        AddVector("V", VEC_SYMBOLS | VEC_JOIN | VEC_SPLINE)->AssignDefaultStyle(2, INC_COLOUR);
        chart->InsertNew<tLegend>()->SetPen(tChartPenStyle::LegendBox, tPenRecord{}, false);
        chart->InsertNew<tCallout>("V")->Select();
        chart->InsertNew<tMajorTitle>("Major")->ScaleFonts(2, true);
        chart->InsertNew<tMinorTitle>("Minor");
        chart->InsertNew<tBitmapPicture>(*BitmapToDib({1, 1, {0xFF102030}}));
        chart->SetPen(tChartPenStyle::Callout, tPenRecord{}, false);
        chart->SetFont(tChartFontStyle::Legend, tFontRecord{}, false);
        chart->PlotArea().SetBrush(tBrushRecord{});
        page.InsertNew<tNormalText>("a\r\nb")->Rotate(30);
        page.InsertNew<tMetaFilePicture>(tMetaFilePictRecord{8, 10, 10, {1, 2, 3}});
        page.InsertNew<tLegend>();
        // Drawing binds the vector and scales the axes, which changes what is stored. Done here,
        // it keeps a later Draw() from altering bytes that a test has already taken.
        Draw();
    }
};

TEST_F(Records, MatchTheirLayouts) {
    tChartPage withChart(nullptr, "P1");
    withChart.InsertNew<tChart>();
    tNormalText text("Hi");
    // The two angles are kept apart: 5 is stored as 0500 and -90 as the word 0xFFA6, low byte
    // first, A6FF.
    text.SetAngle(5);
    text.Rotate(-90);
    tLegend legend;
    legend.SetPen(tChartPenStyle::LegendBox, tPenRecord({2, 0}, 35, LS_DASHDOT), false);
    const tMajorTitle major("T");
    const tMinorTitle minor;
    const tCallout callout("V");
    const tMetaFilePicture metafile({8, 2540, 1270, {0xAA, 0xBB}});
    // The file size of 16 is the 14 bytes of a bitmap file header and the two bytes of data.
    const tBitmapPicture bitmap({100, 50, {.fileSize = 16, .bitsOffset = 54}, {0xCC, 0xDD}});

    const std::pair<const tChartObject&, std::string> cases[] = {
        {withChart, PageListing(OneChild(kNewChart))},
        {text, Start("0F27 4C02") + "8100 0700 0500 A6FF 0000 0200 'Hi' 6666A63F"},
        {major, Start("0527 0C02") + "2400 0300 0000 0000 0000 0100 'T'"},
        {minor, Start("0427 0C02") + "2400 0400 0000 0000 0000 0000"},
        {legend, Start("DF26 4C0A") + "8100 0500 0000 0000 0000 0000 AC26 0200 2300 0500 00000000"},
        {callout,
         Start("E026 0C0A") + "2400 0600 0000 0000 0000 0100 'V' 0100 'V' 0000 0C00" + Zeros(16 + 2)},
        {metafile, Start("0E27 3C00") + "0800 EC09 F604 0100 02000000 AABB"},
        {bitmap, Start("0D27 3C00") + "6400 3200 02000000 'BM' 10000000 00000000 36000000 0100 CCDD"},
    };
    for (const auto& [object, listing] : cases) {
        SCOPED_TRACE(object.GetTypeName());
        EXPECT_EQ(Stored(object), Hex(listing));
        // Opening the listing and storing it again checks the reader too, which the comparison
        // above does not touch.
        const auto loaded = Load(Hex(listing)).object;
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Stored(*loaded), Hex(listing));
    }
}

TEST_F(Records, ASavedPageOpensToTheSameBytesAndTheSamePicture) {
    FillPage();
    const tBytes saved = Stored(page);
    const auto loaded = Load(saved).object;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Stored(*loaded), saved);

    auto& opened = *loaded->As<tChartPage>();
    // The stream carries no workbook, so the opened page needs one before its vector can find its
    // data.
    opened.SetWorkbook(&book);
    EXPECT_EQ(Draw(opened).Strings(), Draw().Strings());
    EXPECT_EQ(Stored(opened), saved);
    EXPECT_FALSE(opened.IsModified());
    // Opening, binding and drawing have left the page unmodified, but a change to the plot area,
    // two levels down, has to reach it.
    opened.ChildrenOfType<tChart>().at(0)->PlotArea().SetBrush(std::nullopt);
    EXPECT_TRUE(opened.IsModified());
}

TEST_F(Records, ACloneSharesNothingWithItsSource) {
    FillPage();
    const tBytes before = Stored(page);
    const auto clone = page.Clone();
    auto& copy = *clone->As<tChartPage>();
    EXPECT_EQ(Draw(copy).Strings(), Draw().Strings());

    page.SetModified(false);
    // Had the copied children kept the source as their parent, this would mark the source as
    // modified.
    copy.ChildrenOfType<tChart>().at(0)->PlotArea().MoveBy(500, 500, false);
    copy.ToggleBackground();
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(Stored(page), before);
}

TEST_F(Records, MissingPartsAreMadeGood) {
    // A zero word stands where an object is absent. Without child list and plot area the chart
    // gets an empty list and a default plot area, and so stores like a new one.
    EXPECT_EQ(Stored(*Load(Hex(ChartListing("0000", "0000"))).object), Hex(kNewChart));
}

TEST_F(Records, DamageFailsTheStream) {
    using enum tStreamStatus;
    const std::string title = "2400 0300 0000 0000 0000 0000";
    // UnknownType also covers a known type in the wrong place. The 200 zeros after the pen keep
    // the stream from running out first, and the 68 after the NaN complete the base record, so the
    // title behind it is where it belongs. The huge metafile announces 0x7FFFFFFF bytes and has
    // none.
    const struct {
        const char* what;
        std::string listing;
        tStreamStatus status;
    } cases[] = {
        {"page in a page", PageListing(OneChild(PageListing(kNoChildren))), UnknownType},
        {"chart in a chart", ChartListing(OneChild(kNewChart), kPlotArea), UnknownType},
        {"plot area as a child", ChartListing(OneChild(kPlotArea), kPlotArea), UnknownType},
        {"title as the plot area", ChartListing(kNoChildren, Start("0527 0C02") + title), UnknownType},
        {"pen as a font", Start("0527 0C02") + "2400 0300 0000 0000 AC26" + Zeros(200), UnknownType},
        {"font style 8", Start("0527 0C02") + "2400 0800 0000 0000 0000 0000", Damaged},
        {"NaN in a box", "0527 0C02 0000C07F" + Zeros(68) + title, Damaged},
        {"infinite line spacing", Start("0F27 4C02") + title + "0000807F", Damaged},
        {"huge metafile", Start("0E27 3C00") + "0800 0100 0100 0100 FFFFFF7F", ReadPastEnd},
        {"negative bitmap size", Start("0D27 3C00") + "0100 0100 FFFFFFFF" + Zeros(14) + "0100", Damaged},
    };
    for (const auto& c : cases) {
        const auto loaded = Load(Hex(c.listing));
        EXPECT_FALSE(loaded.object) << c.what;
        EXPECT_EQ(loaded.status, c.status) << c.what;
    }
}

TEST_F(Records, WhateverOpensCanBeDrawnSavedAndOpenedAgain) {
    FillPage();
    const tBytes sound = Stored(page);
    // The fixed seed gives the same damage in each run, so the round named by a failure can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        tBytes bytes = sound;
        for (int i = 0; i < 3; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        const auto loaded = Load(bytes).object;
        auto* opened = loaded ? loaded->As<tChartPage>() : nullptr;
        // Damage that is refused, or that turns the page into another type of object, ends the
        // round.
        if (!opened) continue;

        opened->SetWorkbook(&book);
        Draw(*opened);
        opened->ToggleBackground();
        // The bytes need not match the damaged ones, as the background has changed; they only have
        // to open without an error.
        ASSERT_EQ(Load(Stored(*opened)).status, tStreamStatus::Ok) << "round " << round;
    }
}

}  // namespace
}  // namespace zp::test
