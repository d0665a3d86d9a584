/*
 * Runs chart window commands much as a user would and checks what they leave behind: objects on
 * the page, their settings and places, the selection, the status text and the modified flag. The
 * fixture starts with a chart in place; a test selects an object, calls Choose with a command and
 * reads the result back from Chart(), Page() or Selected(). Where a command opens dialogs, the
 * answers have to be ready beforehand: those queued with modal.Then come first, the one passed to
 * Choose after them. Some tests compare the stored bytes of the page, which also shows changes
 * that a single setting would not reveal.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "platform/measuring_device.h"
#include "shell/chart/chart_inserts.h"
#include "shell/chart/page_scroll_bar.h"
#include "tests/support/shell/chart_window_test.h"

namespace zp::test {
namespace {

using enum tCommand;
using testing::ElementsAre;

constexpr std::uint32_t kFarSide = AX_INVERT_LABELS | AX_CROSS_AT_MAX;

class ChartCommandsTest : public tChartWindowTest {
protected:
    ChartCommandsTest() { StartWithChart(); }

    // The newest comes first.
    tAxis& LabelledAxis(bool vertical) const {
        // Copies of an axis have no labels, so the search passes over them. The result is
        // dereferenced as it is: the chart must have a labelled axis in the wanted direction.
        const std::vector<tAxis*> axes = Chart().Axes();
        return **std::ranges::find_if(
            axes, [=](tAxis* axis) { return axis->IsVertical() == vertical && axis->Labels(); });
    }

    tBytes StoredPage() const {
        tOutStream out;
        Page().Store(out);
        return out.Bytes();
    }
};

TEST_F(ChartCommandsTest, ANewChartHasTheAxesOfItsArrangement) {
    const struct {
        const char* arrangement;
        std::size_t axes;
        // Expected flags of the labelled horizontal and vertical axis, after everything but the
        // two far-side flags and the inverted scale is masked out. For the left-top arrangement
        // the horizontal axis lies on the far side and the vertical one only has its scale
        // inverted.
        std::uint32_t x, y;
    } cases[] = {
        {"Box (all 4 axes)", 4, 0, 0},
        {"Left-Bottom axes", 2, 0, 0},
        {"Left-Top axes", 2, kFarSide, AX_INVERT_SCALE},
        {"Right-Bottom axes", 2, 0, kFarSide | AX_INVERT_SCALE},
        {"Right-Top axes", 2, kFarSide, kFarSide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrangement);
        AddChart(c.arrangement);
        EXPECT_EQ(Chart().PlotArea().Box(), (tBox{5000, 3000, 15000, 16000}));
        EXPECT_EQ(Chart().Axes().size(), c.axes);
        EXPECT_EQ(LabelledAxis(false).Settings().flags & (kFarSide | AX_INVERT_SCALE), c.x);
        EXPECT_EQ(LabelledAxis(true).Settings().flags & (kFarSide | AX_INVERT_SCALE), c.y);
        EXPECT_EQ(Chart().Vectors().at(0)->PointCount(), 5);
        for (const tAxis* axis : Chart().Axes()) {
            // A labelled axis is an original, with copyOf at 0. One without labels must hold the
            // number of the labelled axis in its own direction.
            EXPECT_EQ(axis->Settings().copyOf,
                      axis->Labels() ? 0 : LabelledAxis(axis->IsVertical()).Number());
        }
    }
}

TEST_F(ChartCommandsTest, ANewVectorPlotsTheNextColumn) {
    const auto insert = [&] {
        const ChartVector& vector = *Choose(InsertVector, Confirms)->As<ChartVector>();
        return std::tuple(vector.GetName(), vector.Data().xColumn, vector.Data().yColumn);
    };
    // The chart's own vector already plots column 1 against column 0, so the next two take columns
    // 2 and 3 while x stays the same.
    EXPECT_EQ(insert(), std::tuple("Vector 2", 0, 2));
    EXPECT_EQ(insert(), std::tuple("Vector 3", 0, 3));

    modal.Then([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "Select vector to edit");
        // End goes to the last entry of the list. The expected result is Vector 1, so the oldest
        // vector stands last. Cancels then answers the dialog that edits the chosen vector.
        form.Press(Qt::Key_End);
        form.Ok();
    });
    EXPECT_EQ(Choose(EditVector, Cancels), Chart().FindVector("Vector 1"));

    Select(&Chart().PlotArea());
    // Deleting with the plot area selected asks a question, answered here in advance. Afterwards
    // name and column start again at 1 instead of going on with 4.
    modal.answers = {QMessageBox::Ok};
    Choose(Delete);
    EXPECT_EQ(insert(), std::tuple("Vector 1", 0, 1));
}

TEST_F(ChartCommandsTest, APairOrACopyOfAnAxisLiesOnTheOppositeSide) {
    const auto asksFor = [](const char* direction, const char* kind) {
        return [=](tFormDriver form) {
            form.Click(direction);
            form.Click(kind);
            form.Ok();
        };
    };
    const auto expectMirror = [&](bool vertical, std::size_t axes) {
        ASSERT_EQ(Selected(), &LabelledAxis(vertical));
        ASSERT_EQ(Chart().Axes().size(), axes);
        // The newest axis comes first, so front() is the unlabelled mirror just made, while the
        // selection is the labelled axis that it copies.
        const tAxis& mirror = *Chart().Axes().front();
        EXPECT_EQ(mirror.Settings().copyOf, LabelledAxis(vertical).Number());
        EXPECT_EQ(mirror.Settings().flags & kFarSide, kFarSide);
        EXPECT_FALSE(mirror.Labels() || mirror.Caption());
    };
    // The chart starts with two axes. A copy adds one, which makes 3; a new pair adds a labelled
    // axis and its mirror, which makes 5.
    Choose(InsertAxis, asksFor("Horizontal", "Copy existing axis"));
    expectMirror(false, 3);
    modal.Then(asksFor("Vertical", "New Pair of axes"));
    Choose(InsertAxis, Confirms);
    expectMirror(true, 5);
}

TEST_F(ChartCommandsTest, AnInsertThatIsCancelledOrLeftEmptyChangesNothing) {
    Select(Chart().Vectors().front());
    Page().SetModified(false);
    const int count = Page().CountType(tTypeId::Nil);
    for (const tCommand command :
         {InsertChart, InsertVector, InsertAxis, InsertMajorTitle, InsertText, InsertCallout}) {
        Choose(command, Cancels);
    }
    for (const tCommand command : {InsertMinorTitle, InsertText}) Choose(command, Confirms);
    // Here the first dialog of the axis is confirmed and the second cancelled; giving up halfway
    // must leave no axis behind.
    modal.Then(Confirms);
    Choose(InsertAxis, Cancels);

    EXPECT_EQ(Page().CountType(tTypeId::Nil), count);
    EXPECT_EQ(Selected(), Chart().Vectors().front());
    EXPECT_FALSE(Page().IsModified());
}

// Wherever the program places a new object, all of it lands on the paper, and beside its chart where there is
// room. Here the labels are wide, the titles long and the chart is near the top of the paper.
TEST_F(ChartCommandsTest, NewChartsLegendsTitlesAndCaptionsLandWhollyOnThePaper) {
    // The values run from 1 to 1.000000001 in steps of 0.00000000025, so neighbouring labels
    // differ only far behind the decimal point and need many digits. They are set before the chart
    // is added.
    for (int row = 0; row < 5; ++row) Sheet().SetNumber(1, row, 1 + row * 2.5e-10);
    AddChart("Left-Bottom axes");
    const tPoint size = GetPaperSize(Page().Settings().flags);
    const auto onPaper = [&](const tChartObject& object) {
        const tBox& box = object.Box();
        return box.x1 >= 0 && box.y1 >= 0 && box.x2 <= size.x && box.y2 <= size.y && box.x1 < box.x2;
    };
    EXPECT_TRUE(onPaper(Chart()));
    for (const tAxis* axis : Chart().Axes()) {
        EXPECT_TRUE(onPaper(*axis->Labels()));
        EXPECT_TRUE(onPaper(*axis->Caption())) << axis->Caption()->GetText();
        const tBox& caption = axis->Caption()->Box();
        const tBox& labels = axis->Labels()->Box();
        EXPECT_TRUE(caption.x1 >= labels.x2 || caption.x2 <= labels.x1 || caption.y1 >= labels.y2 ||
                    caption.y2 <= labels.y1)
            << axis->Caption()->GetText() << " keeps clear of the labels";
    }

    // The y axis runs upwards, so this puts the chart's upper edge 1000 units below the top of the
    // paper, too close for two titles unless the chart gives way.
    Chart().MoveBy(0, size.y - 1000 - Chart().Box().y2, false);
    const std::string title = "Calibration of six standards against a reference";
    tChartObject* major = Choose(InsertMajorTitle, Enters("Enter new string:", title));
    tChartObject* minor = Choose(InsertMinorTitle, Enters("Enter new string:", "Six standards"));
    Choose(InsertLegend);
    tChartObject* legend = Selected();
    Settle();
    for (const tChartObject* object : {major, minor, legend}) {
        ASSERT_TRUE(object);
        EXPECT_TRUE(onPaper(*object)) << object->GetTypeName();
    }
    EXPECT_GE(major->Box().y1, minor->Box().y2 - 1) << "one title above the other";
    for (const tAxis* axis : Chart().Axes()) {
        EXPECT_GE(minor->Box().y1, axis->Box().y2) << "the chart makes room for its titles";
    }
    EXPECT_GT(legend->Box().x1, Chart().PlotArea().Box().x2) << "beside the chart";
    EXPECT_LT(legend->Box().y2, major->Box().y1) << "below the titles";
}

TEST_F(ChartCommandsTest, TheSelectionDecidesWhatIsEnabled) {
    tChartObject* text = AddText();
    Choose(InsertLegend);
    EXPECT_FALSE(IsEnabled(InsertLegend));

    const tCommand probes[] = {Copy,          SelectAll, InsertCallout, Grow,       Resize,
                               AlignTextLeft, Rotate90,  Border,        Opaque,     BringToFront,
                               EditFonts,     EditPens,  EditPatterns,  EditColour, FlipVertically};
    const struct {
        tChartObject* object;
        // The commands have to be listed in the order of probes, since copy_if keeps that order
        // and the vectors are compared element by element.
        std::vector<tCommand> enabled;
    } cases[] = {
        {nullptr, {SelectAll, EditColour}},
        {&Page(), {Copy, Grow, Opaque}},
        {&Chart(),
         {Copy, SelectAll, Grow, Resize, Opaque, BringToFront, EditFonts, EditPens, FlipVertically}},
        {&Chart().PlotArea(), {Copy, SelectAll, Grow, Resize, EditFonts, EditPens, EditPatterns}},
        {Chart().Vectors().front(),
         {Copy, SelectAll, InsertCallout, Grow, BringToFront, EditPens, EditColour}},
        {text,
         {Copy, SelectAll, Grow, Resize, AlignTextLeft, Rotate90, Border, Opaque, BringToFront, EditFonts,
          EditColour}},
    };
    for (const auto& c : cases) {
        Select(c.object);
        std::vector<tCommand> enabled;
        std::ranges::copy_if(probes, std::back_inserter(enabled),
                             [&](tCommand probe) { return IsEnabled(probe); });
        EXPECT_EQ(enabled, c.enabled) << (c.object ? c.object->GetTypeName() : "nothing");
    }

    AddChart("Left-Bottom axes");
    EXPECT_TRUE(IsEnabled(InsertLegend));
    Select(nullptr);
    EXPECT_FALSE(IsEnabled(InsertVector)) << "neither of two charts is the current one";
}

TEST_F(ChartCommandsTest, WhatChangesTheStoredPageMarksItModified) {
    tChartObject* text = AddText();
    tChartObject* vector = Chart().Vectors().front();
    // The order matters, because the steps run on one page. Portrait comes before Landscape, as
    // choosing the orientation already in effect would change nothing; Transparent likewise
    // precedes Opaque. Cut fills the clipboard for Paste and removes the text, so no later entry
    // may use that pointer; the vector is deleted last for the same reason.
    const std::pair<tChartObject*, tCommand> cases[] = {
        {nullptr, Portrait},
        {nullptr, Landscape},
        {nullptr, WhiteOnBlue},
        {text, Border},
        {text, Transparent},
        {text, Opaque},
        {text, Rotate90},
        {text, ResetPosition},
        {text, AlignTextRight},
        {text, IncreaseFontSize},
        {text, ClearFonts},
        {text, SendToBack},
        {text, BringToFront},
        {vector, Grow},
        {&Chart(), Shrink},
        {&Chart(), FlipHorizontally},
        {text, Cut},
        {nullptr, Paste},
        {vector, Delete},
    };
    for (const auto& [object, command] : cases) {
        SCOPED_TRACE(static_cast<int>(command));
        Select(object);
        // Selecting comes before the flag is cleared and the bytes are taken, so it cannot be
        // mistaken for an effect of the command.
        Page().SetModified(false);
        const tBytes before = StoredPage();
        Choose(command);
        EXPECT_NE(StoredPage(), before);
        EXPECT_TRUE(Page().IsModified());
    }
}

// The page may be saved before it is painted again, so a new legend must not wait for a paint to take its
// place: that would move it after the save, with nothing marked.
TEST_F(ChartCommandsTest, ANewLegendTakesItsPlaceBeforeThePageIsPainted) {
    // The qualified name is needed: using enum brings in a command called InsertLegend, which
    // would hide the function.
    const tChartObject& legend = *zp::InsertLegend(Chart());
    const tPoint placed = legend.Anchor();
    const tBox box = legend.Box();
    tMeasuringDevice device;
    {
        tGraphicsPort port(Page().Settings(), device);
        Page().Draw(port);
    }
    EXPECT_EQ(legend.Anchor(), placed);
    EXPECT_EQ(legend.Box(), box);
    EXPECT_GT(box.x1, Chart().PlotArea().Box().x2);
}

// A vector added or relabelled widens the legend; one that lay on the paper comes back onto it, while one
// that the user has put partly off the paper stays where it is.
TEST_F(ChartCommandsTest, ALegendThatAVectorWidensStaysOnThePaper) {
    const std::string label = "Counts \\Sl\\S=2 with an error of the counter's dead time";
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait);
        if (portrait) Choose(Portrait);
        tChartObject& legend = *zp::InsertLegend(Chart());
        const auto paper = [&] {
            tMeasuringDevice device;
            return tGraphicsPort(Page().Settings(), device).PaperBox();
        };
        const auto onPaper = [&](const tBox& box) {
            const tBox sheet = paper();
            return box.x1 >= sheet.x1 && box.y1 >= sheet.y1 && box.x2 <= sheet.x2 && box.y2 <= sheet.y2;
        };
        ASSERT_TRUE(onPaper(legend.Box()));
        Choose(InsertVector, Enters("Legend label", label));
        EXPECT_TRUE(onPaper(legend.Box())) << testing::PrintToString(legend.Box());

        Select(Chart().Vectors().front());
        Choose(EditSelection, Enters("Legend label", label + label));
        EXPECT_TRUE(onPaper(legend.Box())) << testing::PrintToString(legend.Box());

        // Puts the left edge of the legend 1000 units inside the right edge of the paper, so the
        // rest hangs over. The next edit must then leave the anchor alone.
        legend.MoveBy(paper().x2 - legend.Box().x1 - 1000, 0, false);
        const tPoint putOff = legend.Anchor();
        Choose(EditSelection, Enters("Legend label", label));
        EXPECT_EQ(legend.Anchor(), putOff);
        // Removes the legend so that the portrait pass begins without one; the reference is dead
        // from here on.
        Chart().Free(&legend);
    }
}

TEST_F(ChartCommandsTest, GrowingScalesWhatBelongsToTheSelection) {
    const tChartSettings start = Chart().Settings();
    Select(&LabelledAxis(false));
    Choose(Grow);
    EXPECT_FLOAT_EQ(Chart().Settings().majorTickLength, start.majorTickLength * 1.1f);
    EXPECT_EQ(Chart().Settings().symbolSize, start.symbolSize);

    Select(&Chart().PlotArea());
    Choose(Grow);
    EXPECT_FLOAT_EQ(Chart().Settings().symbolSize, start.symbolSize * 1.1f);

    ChartVector& vector = *Chart().Vectors().front();
    Select(&vector);
    Choose(Shrink);
    // Growing the plot area has also enlarged the vector's symbols by 1.1. Shrinking has to divide
    // by the same factor: 1.1 / 1.1 gives the start size, whereas multiplying by 0.9 would end at
    // 0.99 of it.
    EXPECT_NEAR(vector.Data().symbolSize, start.symbolSize, 1e-4);
}

TEST_F(ChartCommandsTest, OnlyAWholeAngleRotates) {
    const tChartObject& text = *AddText();
    for (const char* angle : {"abc", "1.5"}) {
        Choose(SetAngle, Enters("Enter angle of rotation:", angle));
        EXPECT_EQ(StatusText(), "Nothing was rotated: the angle must be a whole number of degrees.") << angle;
    }
    Choose(SetAngle, Enters("Enter angle of rotation:", "30"));
    EXPECT_EQ(text.GetAngle(), 30);
    EXPECT_EQ(StatusText(), "");
}

TEST_F(ChartCommandsTest, OnlyAUsableZoomChangesTheView) {
    const auto checks = [&] {
        return std::vector{IsChecked(FitInWindow), IsChecked(ActualSize), IsChecked(Zoom)};
    };
    const tPageSettings fitted = Page().Settings();
    // Refused are text, zero, negative values, magnitudes far outside the usable range and an
    // empty entry. The whole settings are compared, so a refused zoom may not switch off fitting
    // either.
    for (const char* zoom : {"abc", "0", "-2", "1e30", "1e-30", ""}) {
        Choose(Zoom, Enters("Enter new value:", zoom));
        EXPECT_EQ(Page().Settings(), fitted) << zoom;
        EXPECT_EQ(StatusText(), "The zoom is unchanged: that is not a usable zoom factor.") << zoom;
    }
    EXPECT_THAT(checks(), ElementsAre(true, false, false));

    for (const char* zoom : {"0.001", "100", "2.5"}) {
        Choose(Zoom, Enters("Enter new value:", zoom));
        EXPECT_FLOAT_EQ(Page().Settings().zoom, std::stof(zoom));
        EXPECT_EQ(StatusText(), "") << zoom;
    }
    EXPECT_THAT(checks(), ElementsAre(false, false, true));
    Choose(ActualSize);
    EXPECT_THAT(checks(), ElementsAre(false, true, false));
}

TEST_F(ChartCommandsTest, TheScrollBarsFollowThePaperAndEachPagesOffset) {
    QScrollBar& across = Window().ScrollBar(Qt::Horizontal);
    EXPECT_EQ(across.maximum(), 260);
    across.triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One step of the bar stands for 100 page units: a page step moves it by 26, which gives an
    // offset of 2600.
    EXPECT_EQ(Page().Settings().offset, (tPoint{2600, 0}));
    Choose(Portrait);
    EXPECT_EQ(across.maximum(), 180);

    Choose(InsertPage);
    // The offset belongs to the page, so the new page starts at 0, and going back to the first one
    // restores 26.
    EXPECT_EQ(across.value(), 0);
    Press("Shift+Tab");
    EXPECT_EQ(across.value(), 26);
    Choose(FitInWindow);
    EXPECT_EQ(across.value(), 0);
}

TEST_F(ChartCommandsTest, TheOptionsGoToThisPageOrToAll) {
    Choose(InsertPage);
    Press("Shift+Tab");
    tBrushRecord hatched;
    hatched.pattern = FILL_CROSS;
    Chart().PlotArea().SetBrush(hatched);

    Choose(ChartOptions, [](tFormDriver form) {
        form.Step("Data symbols", 1);
        form.Click("Increment Color");
        form.Page("Page Layout").Click("C    17x22 in");
        form.Page("Graphics Options").Click("Inches");
        form.Ok();
    });
    const int flags = PGS_USPAPER | PaperSizeFlag(2) | PGS_RULERINCHES;
    EXPECT_EQ(Page().Settings().flags, flags);
    EXPECT_EQ(Book().ChartPages().At(1)->Settings().flags, 0);
    EXPECT_FLOAT_EQ(Chart().Settings().symbolSize, 3.7f);
    // One click adds the colour to the two increments that were already on.
    EXPECT_EQ(Chart().Settings().incrementFlags, INC_COLOUR | INC_SYMBOL | INC_LINESTYLE);
    EXPECT_EQ(DefaultChartSettings, tChartSettings{});
    EXPECT_EQ(Chart().PlotArea().GetBrush().pattern, FILL_CROSS);

    Choose(ChartOptions, [](tFormDriver form) {
        form.Click("Default for all charts");
        form.Page("Page Layout").Click("Default for all pages");
        form.Ok();
    });
    EXPECT_EQ(Book().ChartPages().At(1)->Settings().flags, flags);
    EXPECT_EQ(DefaultChartSettings, Chart().Settings());
}

TEST_F(ChartCommandsTest, ChartOptionsThatAreOnlyConfirmedChangeNothing) {
    Window().SelectObject(&Chart());
    Choose(Shrink);  // to sizes that the dialog shows rounded
    // A form that wrote back every field would replace the exact sizes with the rounded ones on
    // display, so confirming must touch only what was edited.
    const tBytes before = StoredPage();
    Choose(ChartOptions, [](tFormDriver form) { form.Ok(); });
    EXPECT_EQ(StoredPage(), before);
}

}  // namespace
}  // namespace zp::test
