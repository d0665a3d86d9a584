// A new user's road from two typed columns to a printed, exported and saved chart.

#include <gmock/gmock.h>

#include "chart/objects/picture_import.h"
#include "platform/qt_text.h"
#include "tests/support/shell/chart_window_test.h"

namespace zp::test {
namespace {

using enum tCommand;

// The helpers are stages of one session and depend on their order: the chart plots the typed
// columns, and the text and picture are placed on the page that holds it.
class FirstChartTest : public tChartWindowTest {
protected:
    // Every newline moves the cursor down a row, so after six numbers it takes six times Up to
    // return to the first row, and Right to reach column B.
    void TypeColumns() {
        Press("Ctrl+N");
        Type("1\n2\n3\n4\n5\n6\n");
        Press("Up, Up, Up, Up, Up, Up, Right");
        Type("2.1\n3.9\n6.4\n7.8\n10.3\n11.9\n");
    }

    void BuildChart() {
        AddChart("Box (all 4 axes)");
        Choose(EditVector, Enters("Legend label", "Measured"));
        Choose(InsertCallout, [](tFormDriver form) {
            form.Type("Text", "Third run");
            form.Type("Link to point #", "2");
            form.Click("Arrow pointer");
            form.Ok();
        });
        Choose(InsertVector, [](tFormDriver form) {
            // Plots the second typed column. The test finds this vector again by its label "Fit"
            // and checks the regression and the errors chosen here.
            form.Type("Y-Column", "B");
            form.Type("Legend label", "Fit");
            form.Page("Symbols").Click("Symbol at each point");
            form.Page("Curve Fitting").Click("Polynomial regression");
            form.Page("Y-Errors").Click("Fixed absolute error");
            form.Type("Value", "0.6");
            form.Ok();
        });
        Choose(InsertLegend);
        Choose(InsertMajorTitle, Enters("Enter new string:", "Calibration"));
        Choose(InsertMinorTitle, Enters("Enter new string:", "Six standards"));
    }

    void AddAndRemoveAnAxis() {
        // Inserting an axis takes two confirmations: this one is queued in addition to the one
        // passed to Choose.
        modal.Then(Confirms);
        Choose(InsertAxis, Confirms);
        EXPECT_EQ(Chart().Axes().size(), 5u);
        modal.answers = {QMessageBox::Ok};
        Press("Ctrl+Del");
        EXPECT_EQ(Chart().Axes().size(), 4u);
    }

    void ArrangeTextAndPicture() {
        const tChartObject& text = *AddText("Batch 7");
        Drag(Pixel(CentreOf(text.Box())), {5000, 0});

        QImage logo(120, 80, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        ASSERT_TRUE(logo.save(PathToQString(directory / "logo.bmp")));
        const tChartObject& picture = *Choose(ImportBitmap, ChoosesFile(directory / "logo.bmp"));
        const tBox imported = picture.Box();
        // Takes hold 3 pixels off the corner, not exactly on it. Dragging by 1000 must widen the
        // picture by about as much, with 70 to spare for rounding to pixels and the like.
        Drag(Pixel({imported.x2, imported.y2}) + QPointF(3, -3), {1000, 1000});
        EXPECT_NEAR(picture.Box().Width(), imported.Width() + 1000, 70);

        SetGuide(Qt::Horizontal, 19000);
        // The picture is still selected from the drag, so it is aligned first; the click then
        // selects the text for the second command.
        Choose(AlignLeft);
        Click(CentreOf(text.Box()));
        Choose(AlignLeft);
        EXPECT_NEAR(picture.Box().x1, 19000, 1);
        EXPECT_NEAR(text.Box().x1, 19000, 1);
        Mouse(Window().Ruler(Qt::Horizontal), QEvent::MouseButtonDblClick, {});
        Click({26000, 500});
    }
};

TEST_F(FirstChartTest, FromTypedColumnsToASavedPage) {
    TypeColumns();
    Press("F3");
    BuildChart();
    const ChartVector& fit = *Chart().FindVector("Fit");
    EXPECT_EQ(fit.PointCount(), 6);
    EXPECT_TRUE(fit.Has(VEC_REGRESSION) && fit.Data().yErrors.IsOn());
    AddAndRemoveAnAxis();
    ArrangeTextAndPicture();

    // The chart follows while the worksheet keeps the focus.
    Choose(FocusSheet);
    // Typing left the cursor in column B below the last number, so Up reaches 11.9. The 13.5 that
    // replaces it becomes the largest value of the column, and the vector must know it without
    // being told to update.
    Press("Up");
    const QImage before = Picture();
    Type("13.5\n");
    EXPECT_NE(Picture(), before);
    EXPECT_EQ(fit.Data().yMaximum, 13.5);
    Press("F3");

    Choose(Print, PrintsTo(directory / "chart.pdf"));
    EXPECT_THAT(ReadFile(directory / "chart.pdf"), testing::StartsWith("%PDF"));
    Choose(ExportMetafile, ChoosesFile(directory / "chart.wmf"));
    EXPECT_THAT(ReadFile(directory / "chart.wmf"), testing::HasSubstr("Calibration"));
    EXPECT_TRUE(ReadPlaceableMetaFile(directory / "chart.wmf"));

    // Taken before saving, to compare with what the restarted program draws from the file alone.
    const QImage page = Picture();
    Choose(Save, ChoosesFile(directory / "first.ZP3"));
    Choose(Exit);
    Restart({directory / "first.ZP3"});
    EXPECT_EQ(Picture(), page);
    EXPECT_FALSE(Book().IsModified());
    EXPECT_THAT(modal.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace zp::test
