/*
 * Takes a data series of a chart through its stored record, its binding to worksheet rows, its
 * choice of axes, hit testing, default styles and its dialogs. AddVector() fills the next two free
 * worksheet columns and makes a vector on them. Drawn() then draws the whole chart, which binds
 * and scales the vector, and returns what the given object alone has drawn. Expectations about
 * extents, points or VEC_HAS_DATA therefore follow a Drawn() or a Bind(). Dialogs are answered by
 * the fixture's user, through onVector or colour.
 */
#include "chart/objects/chart_vector.h"

#include "tests/chart/objects/plot_fixture.h"

namespace zp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Vector = tPlotTest;

constexpr int kTypeIdAndBaseSize = 2 + 74;
constexpr tChartPenStyle kLine = tChartPenStyle::Vector;
constexpr tRgb kRed = MakeRgb(255, 0, 0);
const double kGap = std::nan("");

TEST_F(Vector, StoresItsRecordAndLoadsItUnbound) {
    ChartVector& vector = AddVector(VEC_JOIN, {1, 3}, {-2, 4});
    vector.Data().symbolType = 7;
    vector.Data().symbolSize = 1.25f;
    vector.Data().yErrors = {0x0B, 6, 0.5, 12};
    vector.SetPen(kLine, tPenRecord({3, 0}, 77, LS_DASHDOT), false);
    vector.Bind();

    tOutStream expected;
    expected.WriteU32(0x1002);
    for (const int word : {2, 1, 2, 7, 1, 2, 1, 10}) expected.WriteI16(word);
    for (const float single : {1.25f, 0.5f}) expected.WriteSingle(single);
    for (const int word : {0, 1, 0, 1}) expected.WriteI16(word);
    for (const double extent : {1, 3, -2, 4}) expected.WriteReal(extent);
    expected.WriteZeros(32 + 27);
    expected.WriteU8(0x0B);
    expected.WriteI16(6);
    for (const double error : {0.5, 12.0}) expected.WriteReal(error);
    expected.WriteZeros(8);
    // The part of fixed length ends here. With the 74 base bytes it is 228 long, which leaves 154:
    // 4 + 16 + 8 + 8 + 32 + 59 + 19 + 8.
    ASSERT_EQ(expected.Bytes().size(), 228u - 74);
    expected.WriteStreamString("Data");
    expected.WriteStreamString("Sheet1");
    for (const int word : {0, 9900, 3, 77, 5, 0, 0}) expected.WriteI16(word);

    const tBytes stored = Stored(vector);
    EXPECT_EQ(stored[0] | stored[1] << 8, 9950);
    EXPECT_EQ(tBytes(stored.begin() + kTypeIdAndBaseSize, stored.end()), expected.Bytes());

    tInStream in(stored);
    const auto loaded = in.Get<ChartVector>();
    ASSERT_TRUE(loaded);
    // Loading drops VEC_HAS_DATA, as no worksheet is bound yet. With the flag put back, equal
    // bytes show that nothing else was lost.
    EXPECT_FALSE(loaded->Has(VEC_HAS_DATA));
    loaded->SetFlag(VEC_HAS_DATA, true);
    EXPECT_EQ(Stored(*loaded), stored);
}

TEST_F(Vector, BindsTheRowsThatHaveBothValues) {
    // Rows 0 and 3 alone count, as (5, 1) and (2, 8). Row 1 has no y, row 2 no x, and row 4 gets
    // an error cell below; their 900, 700 and 800 would show in the maxima.
    ChartVector& vector = AddVector(VEC_SYMBOLS, {5, 900, kGap, 2, 800}, {1, kGap, 700, 8, 600});
    book.Sheet().SetNumber(1, 4, 600, CS_ERROR);
    AddVector(VEC_SYMBOLS, {-1}, {3});
    Drawn(chart);
    EXPECT_EQ(vector.PointCount(), 2);
    EXPECT_EQ(xAxis.Settings().dataMinimum, -1);
    EXPECT_EQ(xAxis.Settings().dataMaximum, 5);
    EXPECT_EQ(yAxis.Settings().dataMaximum, 8);

    vector.Data().firstRow = 5;
    EXPECT_THAT(Drawn(vector).symbols, IsEmpty());
    EXPECT_FALSE(vector.Has(VEC_HAS_DATA));
    EXPECT_EQ(vector.Data().xMaximum, 1);
}

TEST_F(Vector, FollowsItsWorksheetToANewNameAndSurvivesItsLoss) {
    ChartVector& vector = AddVector(VEC_SYMBOLS, {1}, {1});
    book.Sheet().Rename("Cruise");
    // The worksheet and the vector's reference to it are renamed separately. Case is ignored, so
    // SHEET1 reaches a vector on Sheet1.
    page.RenameSheet("SHEET1", "Cruise");
    page.RenameSheet("Sheet2", "Other");
    EXPECT_EQ(Drawn(vector).symbols.size(), 1u);

    book.Sheet().Rename("Gone");
    EXPECT_THAT(Drawn(vector).symbols, IsEmpty());
    EXPECT_EQ(vector.SheetName(), "Cruise");
}

TEST_F(Vector, TurnsToAnotherAxisWhenItsOwnIsDeleted) {
    ChartVector& vector = AddVector(VEC_SYMBOLS, {1}, {1});
    tAxis& other = AddAxis(AX_CROSS_AT_MAX);
    Drawn(chart);
    chart.Free(&xAxis);
    int offset = 0;
    // Until the next drawing picks another axis there is no scale to place a point with, so the
    // distance is a far 1e6.
    EXPECT_FALSE(vector.PointPosition(offset));
    EXPECT_EQ(vector.DistanceTo({}), 1e6f);
    EXPECT_EQ(Drawn(vector).symbols.size(), 1u);

    chart.Free(&other);
    Drawn(chart);
    EXPECT_FALSE(vector.Has(VEC_HAS_DATA));
    EXPECT_THAT(host.log,
                ElementsAre("Re-assigning Data to horizontal axis #3", "No horizontal axis to scale Data"));
}

TEST_F(Vector, FindsPointsForCalloutsAndClicks) {
    FixScales();
    // With fixed scales row 0 lies at (3000, 4000) and row 3 at (6000, 7000). Row 1 has no x, and
    // rows 2 and 4, at x 200 and 300, are off the scale.
    ChartVector& vector = AddVector(VEC_SYMBOLS, {10, kGap, 200, 40, 300}, {10, 20, 30, 40, 50});
    Drawn(chart);
    EXPECT_EQ(vector.DistanceTo({6030, 7040}), 50);

    // The offset is changed to the row really used: 1 moves on to 3, past the two rows without a
    // position, and 12, beyond the end, comes back to 3.
    const struct {
        int asked, found;
        tPoint position;
    } kCases[] = {{0, 0, {3000, 4000}}, {1, 3, {6000, 7000}}, {12, 3, {6000, 7000}}};
    for (const auto& c : kCases) {
        int offset = c.asked;
        EXPECT_EQ(vector.PointPosition(offset), c.position);
        EXPECT_EQ(offset, c.found);
    }
}

TEST_F(Vector, DefaultStylesCycle) {
    constexpr int kAll = INC_COLOUR | INC_SYMBOL | INC_LINESTYLE;
    // Colours repeat after 15, so 17 gives 2 again, but with dash style 2 where 2 itself had 1.
    // What the flags leave out stays at its first value: 4 with INC_SYMBOL alone keeps colour 1
    // and dash style 0.
    const struct {
        int n, flags, symbol, colour, dashes, fill;
    } kCases[] = {
        {1, kAll, 0, 1, 0, FILL_BACKGROUND},  {2, kAll, 0, 2, 1, FILL_SOLID},
        {9, kAll, 4, 9, 1, FILL_BACKGROUND},  {12, kAll, 6, 12, 4, FILL_BACKGROUND},
        {16, kAll, 0, 1, 0, FILL_BACKGROUND}, {17, kAll, 0, 2, 2, FILL_SOLID},
        {4, INC_SYMBOL, 1, 1, 0, FILL_SOLID}, {3, INC_COLOUR, 0, 3, 0, FILL_BACKGROUND},
    };
    for (const auto& c : kCases) {
        ChartVector& vector = AddVector(0, {}, {});
        vector.AssignDefaultStyle(c.n, c.flags);
        const tPenRecord pen = vector.GetPen(kLine);
        const tBrushRecord brush = vector.GetBrush();
        EXPECT_EQ(std::tuple(vector.Data().symbolType, pen.colour.index, pen.style, brush.pattern),
                  std::tuple(c.symbol, c.colour, c.dashes, c.fill))
            << c.n;
        EXPECT_EQ(brush.outline, tPenRecord(pen.colour, c.fill == FILL_SOLID ? 20 : pen.width));
    }
}

TEST_F(Vector, WhiteLinesAreDrawn) {
    page.ToggleBackground();
    ChartVector& vector = AddVector(VEC_JOIN, {1, 2}, {1, 2});
    const auto lineColour = [&] { return Drawn(vector).lines.at(0).pen.colour; };
    vector.AssignDefaultStyle(2, INC_LINESTYLE);
    EXPECT_EQ(lineColour(), kWhite);
    page.ToggleBackground();
    EXPECT_EQ(lineColour(), kBlack);

    // White picked by the user stays white where the default is drawn black. Picking it again is
    // confirmed too, yet returns false, as nothing changes.
    user.colour = kWhite;
    EXPECT_TRUE(vector.EditColour());
    EXPECT_EQ(lineColour(), kWhite);
    EXPECT_FALSE(vector.EditColour());
}

TEST_F(Vector, ConfirmingTheDialogUntouchedChangesNothing) {
    ChartVector& plain = AddVector(VEC_SYMBOLS, {1}, {1});
    for (int i = 0; i < 10; ++i) AddAxis(0);
    // Values that a dialog could shorten or round: the last of twelve axes, a very long name, and
    // a size of 3.33, which is no whole number of sixteenths.
    ChartVector& odd = AddVector(VEC_POLYGON, {1}, {1}, chart.NextAxisNumber() - 1);
    odd.SetName(std::string(300, 'n'));
    odd.Data().symbolSize = 3.33f;
    tBrushRecord hatched;
    hatched.pattern = FILL_CROSS;
    hatched.outline.colour = kNoColour;
    odd.SetBrush(hatched);
    const tBytes before = Stored(page);

    user.onVector = [](dlg::tVectorOptions&) {};
    EXPECT_TRUE(plain.Edit());
    EXPECT_TRUE(odd.Edit());
    EXPECT_EQ(Stored(page), before);
}

TEST_F(Vector, TakesWhatTheDialogReturns) {
    // Listed first although it is axis 3: list indexes are not axis numbers, and index 0 must come
    // back as 3.
    AddAxis(0, false, "Top");
    ChartVector& vector = AddVector(VEC_SYMBOLS, {1}, {1});
    page.SetModified(false);
    EXPECT_FALSE(vector.Edit());
    EXPECT_FALSE(page.IsModified());

    user.onVector = [](dlg::tVectorOptions& options) {
        EXPECT_STREQ(options.sheetList, "Sheet1|Sheet2|");
        EXPECT_STREQ(options.xAxisList, "Top|Axis 1|");
        EXPECT_EQ(options.xAxisIndex, 1);
        EXPECT_EQ(options.symbolSize, 56);
        options.sheetIndex = 1;
        options.xAxisIndex = 0;
        options.legendLabel = "Salinity";
        options.lastRow = 20;
        options.useSymbols = false;
        options.lowess = true;
        // In sixteenths, so 40 is stored as 2.5.
        options.symbolSize = 40;
        options.lineColor = kRed;
        options.yErrors = {dlg::tErrorBarOptions::kPercent, true, 3, 0.0, 5.0};
    };
    ASSERT_TRUE(vector.Edit());
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(vector.SheetName(), "Sheet2");
    EXPECT_EQ(vector.XAxisNumber(), 3);
    EXPECT_EQ(vector.GetTypeName(), "Chart Vector Salinity");
    EXPECT_TRUE(vector.Has(VEC_LOWESS) && !vector.Has(VEC_SYMBOLS));
    EXPECT_EQ(vector.Data().lastRow, 20);
    EXPECT_EQ(vector.Data().symbolSize, 2.5f);
    EXPECT_EQ(vector.Data().yErrors, (tErrorBarSpec{0x0B, 3, 0, 5}));
    EXPECT_EQ(PaletteColour(vector.GetPen(kLine).colour), kRed);
    EXPECT_EQ(PaletteColour(vector.GetBrush().outline.colour), kBlack);
}

}  // namespace
}  // namespace zp::test
