/*
 * Runs an axis inside a plotted chart and compares what it stores, draws and asks with literal
 * expectations. A test changes the settings record directly or through a scripted dialog callback,
 * then calls Drawn, which returns the recorded lines, texts and symbols. Scales and text boxes are
 * worked out by drawing, so the checks on them come after that call. Questions and errors collect
 * in the fixture's host, where a test can also queue answers.
 */
#include "chart/objects/axis.h"

#include "chart/objects/hit_list.h"
#include "tests/chart/objects/plot_fixture.h"

namespace zp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum tChartPenStyle;

using Axis = tPlotTest;

// Offset of the axis's own record in the stored bytes: a two-byte type id, then 74 bytes that the
// test does not compare.
constexpr int kTypeIdAndBaseSize = 2 + 74;
constexpr tRgb kRed = MakeRgb(255, 0, 0);

TEST_F(Axis, StoresItsRecord) {
    // The values differ from one another, so two fields written in the wrong order would change
    // the bytes.
    xAxis.Settings() = {0x1000C, {0x12}, -3, 4, 5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7, true, 8.5, 9.5, 10};
    xAxis.SetPen(MajorTicks, tPenRecord({3, 0}, 77, LS_DASHDOT), false);

    tOutStream expected;
    expected.WriteU32(0x1000C);
    for (const int word : {0x12, -3, 4, 5}) expected.WriteI16(word);
    for (const double real : {1.5, 2.5, 3.5, 4.5, 5.5, 6.5}) expected.WriteReal(real);
    expected.WriteI16(7);
    expected.WriteU8(1);
    for (const double real : {8.5, 9.5}) expected.WriteReal(real);
    expected.WriteI16(10);
    expected.WriteZeros(30);
    // 4 for the flags, 8 for four words, 48 for six reals, 2 + 1 + 16 + 2 for the rest and 30
    // zeros make 111. This guards the expectation itself before more is appended.
    ASSERT_EQ(expected.Bytes().size(), 111u);
    // The number; no caption, no labels; the pens; the four distances.
    for (const int word : {1, 0, 0, 0, 9900, 3, 77, 5, 0, 0, 0}) expected.WriteI16(word);
    expected.WriteZeros(16);

    const tBytes stored = Stored(xAxis);
    EXPECT_EQ(stored[0] | stored[1] << 8, 9940);
    EXPECT_EQ(tBytes(stored.begin() + kTypeIdAndBaseSize, stored.end()), expected.Bytes());
}

TEST_F(Axis, LoadedAndClonedAxesEqualTheirSourceAndOwnTheirTexts) {
    tAxis& axis = AddAxis(AX_VERTICAL | AX_TICKS_INSIDE, true, "Depth");
    axis.SetPen(MinorTicks, tPenRecord({2, 0}, 11), false);
    Drawn(axis);
    const tBytes stored = Stored(axis);
    tInStream in(stored);

    // Bound by reference because the elements are unique pointers, which an initializer list does
    // not let go of.
    for (const auto& copy : {in.Get<tChartObject>(), axis.Clone()}) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(Stored(*copy), stored);
        // Equal bytes cannot show whom a text belongs to. A copy whose texts still pointed to the
        // source axis would pass the comparison above and fail here.
        EXPECT_EQ(copy->As<tAxis>()->Caption()->Owner(), copy.get());
        EXPECT_EQ(copy->As<tAxis>()->Labels()->Owner(), copy.get());
    }
}

TEST_F(Axis, DamagedRecordsAreRefusedOrDrawnSafely) {
    tAxis& axis = AddAxis(AX_FIXED_SCALE | AX_TICKS_INSIDE | AX_ARROW_AT_MAX, true, "Time");
    ChartVector& vector = AddVector(VEC_SYMBOLS | VEC_JOIN | VEC_POLYGON | VEC_ANY_CURVE, {1, 2, 3, 4, 5},
                                    {2, 4, 3, 5, 9}, axis.Number());
    vector.Data().yErrors = {.flags = tErrorBarSpec::kOn | tErrorBarSpec::kPercent, .percent = 50};
    Drawn(chart);

    for (const tChartObject* object : std::initializer_list<tChartObject*>{&axis, &vector}) {
        const tBytes sound = Stored(*object);
        // Starts behind the type id, so the reader still builds the same kind of object, and moves
        // one byte at a time to hit fields at every alignment. Read low byte first, the pair is
        // 0x7FFF or 0xFFFF, that is 32767 or -1 as a signed word.
        for (std::size_t position = 2; position + 1 < sound.size(); ++position) {
            for (const std::uint8_t highByte : {0x7F, 0xFF}) {
                tBytes bytes = sound;
                bytes[position] = 0xFF;
                bytes[position + 1] = highByte;
                tInStream in(bytes);
                auto loaded = in.Get<tChartObject>();
                // Refusing the record is a valid outcome; only an object that does load has to
                // draw within bounds.
                if (!loaded) continue;
                tChartObject* inserted = chart.Insert(std::move(loaded));
                // A damaged count or step must not turn into a near endless run of ticks or curve
                // pieces.
                EXPECT_LT(Drawn(*inserted).lines.size(), 6000u) << position;
                chart.Free(inserted);
            }
        }
    }
}

TEST_F(Axis, DrawsTicksGridAndArrowsWhereTheFlagsSay) {
    // The plot area spans x 2000 to 12000 and y 3000 to 13000, so the single major tick falls at
    // 7000, or at 8000 on a vertical axis. A tick is 450 long; with both sides set it is centred
    // on the axis, 2775 to 3225. Grid lines cross the whole area wherever the axis stands, and the
    // arrow reaches 500 beyond the end.
    const struct {
        std::uint32_t flags;
        tLineList lines;
    } kCases[] = {
        {0, {{2000, 3000, 12000, 3000}}},
        {AX_TICKS_INSIDE, {{2000, 3000, 12000, 3000}, {7000, 3000, 7000, 3450}}},
        {AX_TICKS_INSIDE | AX_TICKS_OUTSIDE | AX_TICK_AT_MAX,
         {{2000, 3000, 12000, 3000}, {7000, 2775, 7000, 3225}, {12000, 2775, 12000, 3225}}},
        {AX_TICKS_OUTSIDE | AX_CROSS_AT_CENTRE, {{2000, 8000, 12000, 8000}, {7000, 7550, 7000, 8000}}},
        {AX_MAJOR_GRID | AX_CROSS_AT_MAX | AX_INVERT_LABELS,
         {{2000, 13000, 12000, 13000}, {7000, 3000, 7000, 13000}}},
        {AX_MAJOR_GRID | AX_CROSS_AT_CENTRE, {{2000, 8000, 12000, 8000}, {7000, 3000, 7000, 13000}}},
        {AX_VERTICAL | AX_TICKS_OUTSIDE | AX_TICK_AT_MIN,
         {{2000, 3000, 2000, 13000}, {1550, 3000, 2000, 3000}, {1550, 8000, 2000, 8000}}},
        {AX_ARROW_AT_MAX,
         {{2000, 3000, 12000, 3000}, {12000, 3000, 12000, 3071, 12500, 3000, 12000, 2929, 12000, 3000}}},
    };
    for (const auto& c : kCases) {
        // Replaces the whole record, so no setting carries over from the case before.
        xAxis.Settings() = {.flags = c.flags, .majorTicks = 1};
        EXPECT_EQ(LinesOf(Drawn(xAxis)), c.lines) << std::hex << c.flags;
    }
}

TEST_F(Axis, LeavesOutLabelsThatWouldPrintOverOthers) {
    constexpr std::uint32_t kBothEnds = AX_TICK_AT_MIN | AX_TICK_AT_MAX;
    // Across, the latitude labels for 60 degrees give way to their neighbours; upwards, all seven
    // fit. On the log axis the limits are exponents, so 12 prints as 10 followed by 12. With 24
    // ticks on 0 to 100 the step is 100 / 25 = 4, and every second label remains: 4, 12, 20 up to
    // 92.
    const struct {
        tAxisSettings settings;
        std::string labels;
    } kCases[] = {
        {{.flags = AX_LATITUDE | kBothEnds}, "90oS30oS0o30oN90oN"},
        {{.flags = AX_LATITUDE | kBothEnds | AX_VERTICAL}, "90oS60oS30oS0o30oN60oN90oN"},
        {{.flags = AX_LOG | kBothEnds, .scaleMaximum = 12}, "110210410610810101012"},
        {{.flags = AX_VERTICAL, .majorTicks = 24}, "41220283644526068768492"},
    };
    tAxis& axis = AddAxis(0, true);
    for (const auto& c : kCases) {
        axis.Settings() = c.settings;
        std::string labels;
        // One label can be drawn as several runs, such as a power and its exponent, so the runs
        // are joined before comparing.
        for (const std::string& run : Drawn(axis).Strings()) labels += run;
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(Axis, PlacesLabelsAndCaptionOutsideTheTicks) {
    tAxis& axis = AddAxis(AX_VERTICAL | AX_TICKS_OUTSIDE | AX_CROSS_AT_CENTRE, true, "Depth");
    axis.MoveBy(500, 0, false);
    EXPECT_THAT(Drawn(axis).Strings(), ElementsAre("20", "40", "60", "80", "Depth"));
    // Held by reference, so both names show the new boxes after each later drawing.
    const tBox& labels = axis.Labels()->Box();
    const tBox& caption = axis.Caption()->Box();
    // The axis crosses at 7000 and was moved to 7500. The tick takes 450 and the gap 312.5, so the
    // labels end at 6737.5; the caption keeps the same gap from the labels.
    EXPECT_NEAR(labels.x2, 7500 - 450 - 312.5, 1);
    EXPECT_NEAR(caption.x2, labels.x1 - 312.5, 1);
    EXPECT_NEAR((caption.y1 + caption.y2) / 2, 8000, 1);
    EXPECT_EQ(axis.Caption()->GetAngle(), 90);
    EXPECT_EQ(axis.Box().x1, caption.x1);

    tHitList hits;
    axis.CollectHits(hits, {caption.x1 + 1, 8000}, false);
    EXPECT_EQ(hits.Current(), axis.Caption());

    // Only the labels are flipped, yet the caption's reading direction turns with them.
    axis.Labels()->Flip(OBJ_FLIP_H);
    Drawn(axis);
    EXPECT_NEAR(labels.x1, 7500 + 450 + 312.5, 1);
    EXPECT_EQ(axis.Caption()->GetAngle(), 270);

    axis.Settings().Set(AX_CAPTION_AT_MAX, true);
    Drawn(axis);
    EXPECT_NEAR(caption.x1, 7500, 1);
    EXPECT_NEAR(caption.y1, 13000, 1);
    EXPECT_EQ(axis.Caption()->GetAngle(), 0);
}

TEST_F(Axis, LeavesOutLabelsThatWouldPrintOverEachOther) {
    xAxis.InsertNew<tAxisLabels>();
    xAxis.Settings().scaleMinimum = 2451500;
    xAxis.Settings().scaleMaximum = 2451600;
    // The four ticks stand 2000 apart, too close for seven digits side by side, so every second
    // label is dropped. Turned by 90 degrees, all four fit.
    EXPECT_THAT(Drawn(xAxis).Strings(), ElementsAre("2451520", "2451560"));
    xAxis.Labels()->Rotate(90);
    EXPECT_EQ(Drawn(xAxis).texts.size(), 4u);
}

TEST_F(Axis, ACopySharesOneScaleWithItsSource) {
    tAxis& mirror = AddAxis(AX_CROSS_AT_MAX);
    mirror.Settings().copyOf = xAxis.Number();
    tAxis& copyOfMirror = AddAxis(AX_CROSS_AT_CENTRE);
    copyOfMirror.Settings().copyOf = mirror.Number();
    xAxis.Settings().Set(AX_LOG, true);
    AddVector(VEC_SYMBOLS, {0, 1}, {0, 1});
    ChartVector& onCopy = AddVector(VEC_SYMBOLS, {1, 4}, {0, 1}, copyOfMirror.Number());

    const tRecordingDevice drawn = Drawn(onCopy);
    // The 4 comes from the vector on the copy of the copy, so the source's range covers the
    // vectors of the whole chain.
    EXPECT_EQ(xAxis.Settings().scaleMaximum, 4);
    EXPECT_EQ(mirror.Settings().MinorTickPositions(), xAxis.Settings().MinorTickPositions());
    ASSERT_EQ(drawn.symbols.size(), 2u);
    // On the shared range 0 to 4 the value 1 lies at 2000 + 10000 / 4 = 4500.
    EXPECT_EQ(drawn.symbols[0].centre.x, 4500);

    // Closes a ring of copies. Looking up the scale must still end, draw both symbols and log
    // nothing.
    xAxis.Settings().copyOf = mirror.Number();
    EXPECT_EQ(Drawn(onCopy).symbols.size(), 2u);
    EXPECT_THAT(host.log, IsEmpty());

    mirror.Settings().copyOf = 99;
    Drawn(mirror);
    EXPECT_THAT(host.log, ElementsAre("tAxis.Scale: axis handle error."));
}

TEST_F(Axis, AsksBeforeDeletionOnlyWhenVectorsDependOnIt) {
    EXPECT_TRUE(xAxis.CanDelete());
    AddVector(VEC_SYMBOLS, {1}, {1});
    Drawn(chart);
    EXPECT_FALSE(xAxis.CanDelete());
    // An axis that copies another is not asked about, so the list below still holds the one
    // question from before.
    xAxis.Settings().copyOf = 2;
    EXPECT_TRUE(xAxis.CanDelete());
    EXPECT_THAT(host.questions, ElementsAre("Axis is used for vector scaling. Delete anyway?"));
}

TEST_F(Axis, ConfirmingTheDialogUntouchedChangesNothing) {
    tAxis& axis = AddAxis(AX_CROSS_AT_MAX, true, "Time");
    tFontRecord font;
    font.face = std::string(50, 'F');
    font.size = 12.3f;
    font.style = FS_STRIKEOUT | FS_ITALIC;
    axis.SetFont(tChartFontStyle::AxisCaption, font, false);
    axis.SetPen(MinorTicks, tPenRecord({10, 0}, 7, LS_CLOSEDOTS), false);
    // Taken from the whole page, so a change that landed in the chart's fonts or pens would show
    // too.
    const tBytes before = Stored(page);

    user.onAxis = [](dlg::tAxisOptions&) {};
    EXPECT_TRUE(axis.Edit());
    EXPECT_EQ(Stored(page), before);
}

TEST_F(Axis, WithoutVectorsItKeepsItsRangeWhenTheDialogScalesItUnasked) {
    const tAxisSettings before = xAxis.Settings();
    // The maximum changes but the fixed scale flag is not set, so the new value must not stick.
    user.onAxis = [](dlg::tAxisOptions& options) { options.maximum = 1.25; };
    EXPECT_TRUE(xAxis.Edit());
    EXPECT_EQ(xAxis.Settings(), before);
}

TEST_F(Axis, TakesWhatTheDialogReturns) {
    page.SetModified(false);
    user.onAxis = [](dlg::tAxisOptions& options) {
        options.flags = AX_FIXED_SCALE;
        options.minimum = 10;
        options.maximum = 50;
        options.majorTicks = 3;
        options.labelAxis = true;
        options.labelEvery = 1;
        options.caption = "Time";
        options.captionFont.style = dlg::tFontSpec::kItalic;
        options.labelFont.color = kRed;
        options.axisColor = kWhite;
        options.minorTickWidth = 5;
    };
    const tPenRecord chartPen = chart.GetPen(MinorTicks);
    ASSERT_TRUE(xAxis.Edit());
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(xAxis.GetPen(MinorTicks).width, 5);
    EXPECT_EQ(chart.GetPen(MinorTicks), chartPen);

    const tRecordingDevice drawn = Drawn(xAxis);
    // Three ticks between 10 and 50 fall on 20, 30 and 40; with labelEvery at 1 the 30 goes
    // without a label.
    ASSERT_THAT(drawn.Strings(), ElementsAre("20", "40", "Time"));
    EXPECT_EQ(drawn.texts[0].font.colour, kRed);
    EXPECT_TRUE(drawn.texts[2].font.italic);
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_EQ(drawn.lines[0].pen.colour, kWhite);

    user.onAxis = [](dlg::tAxisOptions& options) {
        options.caption = "";
        options.labelAxis = false;
    };
    ASSERT_TRUE(xAxis.Edit());
    EXPECT_EQ(xAxis.CountType(tTypeId::Nil), 1);
    // True because the axis had a minor tick pen of its own; afterwards it shows the chart's pen
    // again.
    EXPECT_TRUE(xAxis.RevertPens());
    EXPECT_EQ(xAxis.GetPen(MinorTicks), chartPen);
}

TEST_F(Axis, EditingACopyMakesItIndependentOnlyWithConsent) {
    tAxis& mirror = AddAxis(AX_CROSS_AT_MAX);
    mirror.Settings().copyOf = 1;
    user.onAxis = [](dlg::tAxisOptions&) {};
    EXPECT_FALSE(mirror.Edit());
    EXPECT_EQ(mirror.Settings().copyOf, 1);
    EXPECT_THAT(host.questions,
                ElementsAre("This axis is currently a copy of \"Axis 1\". Make it different?"));

    // Consent alone ends the copying, even though the dialog is confirmed untouched.
    host.answers = {tAnswer::Yes};
    EXPECT_TRUE(mirror.Edit());
    EXPECT_EQ(mirror.Settings().copyOf, 0);
}

}  // namespace
}  // namespace zp::test
