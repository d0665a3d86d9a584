// Real chart objects, edited through the real forms that the main window installs.

#include <functional>

#include <QTabWidget>
#include <gmock/gmock.h>

#include "chart/objects/axis.h"
#include "chart/objects/callout.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/titles.h"
#include "tests/support/gui/render.h"
#include "tests/support/shell/program_test.h"
#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

// Visits every control on every page, so that each exit check runs.
void TabThroughAndConfirm(tFormDriver form) {
    const auto tabThrough = [&] {
        // Not every child widget takes the focus, so pressing Tab once per child goes at least
        // once round the page. Leaving a control is what sets off its check.
        for (auto stops = form.Widget()->findChildren<QWidget*>().size(); stops > 0; --stops)
            form.Press(Qt::Key_Tab);
    };
    auto* pages = form.Widget()->findChild<QTabWidget*>();
    // A form without tabs is treated as one page; the index is set only if there are tabs.
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages) pages->setCurrentIndex(page);
        tabThrough();
    }
    form.Ok();
}

// Nothing in this chart has a value that a dialog can show exactly.
class ChartForms : public tProgramTest {
protected:
    ChartForms() {
        book.Sheet().EnterColumn("A1", {0.123456789012, 51.5, 977.77});
        book.Sheet().EnterColumn("B1", {20, 40, 80});
        chart.SetAnchor(5037, 3061);
        chart.SetSize(10049, 9977);

        tFontRecord font;
        font.face = "A face whose name is too long for a font spec";
        font.size = 13.37f;
        font.colour = {1, MakeRgb(255, 0, 0)};
        font.style = FS_STRIKEOUT | FS_ITALIC;
        chart.SetFont(tChartFontStyle::AxisLabels, font, false);
        font.face = "Helvetica-Bold";
        text.SetFont(tChartFontStyle::NormalText, font, false);
        xAxis.SetPen(tChartPenStyle::AxisLine, tPenRecord(kNoColour, 1234, LS_DASHDOT), false);
        vector.SetPen(tChartPenStyle::Vector, tPenRecord({1, MakeRgb(0, 0, 255)}, 1003, LS_CLOSEDOTS), false);

        tVectorData& data = vector.Data();
        data.xColumn = data.firstRow = 0;
        data.yColumn = 1;
        data.lastRow = 2;
        data.symbolSize = 1.01f;
        data.yErrors.absolute = 1.0 / 3;
        // Drawn before a test takes its first snapshot, so anything that drawing settles is
        // already in the stored bytes.
        Draw();
    }

    void Draw() {
        RenderPage(page.Settings(), [&](tGraphicsPort& port) { page.Draw(port); }, {100, 70});
    }

    tBytes Stored() const {
        tOutStream out;
        out.Put(&page);
        return out.Bytes();
    }

    // Queues the confirming answer once per expected dialog, so dialogs must match the number that
    // edit opens. The bytes are compared inside EXPECT_TRUE, which reports the label when they
    // differ and not two long dumps. The empty message list shows that no exit check complained.
    void ExpectOkChangesNothing(const char* what, const std::function<void()>& edit, int dialogs = 1) {
        const tBytes before = Stored();
        for (int i = 0; i < dialogs; ++i) modal.Then(TabThroughAndConfirm);
        edit();
        EXPECT_TRUE(Stored() == before) << what;
        EXPECT_THAT(modal.messages, testing::IsEmpty()) << what;
    }

    // The order of the members counts: page needs book, the chart needs page, and the callout asks
    // vector for its name, so vector has to be constructed first. The references point to objects
    // inserted into the page or its chart.
    tTestBook book;
    tChartPage page{&book, "Page"};
    tChart& chart = *page.InsertNew<tChart>();
    tAxis& xAxis = *chart.InsertNew<tAxis>(tAxisSettings{}, true, "Depth");
    tAxis& yAxis = *chart.InsertNew<tAxis>(tAxisSettings{.flags = AX_VERTICAL}, false, "");
    ChartVector& vector = *chart.InsertNew<ChartVector>(std::string(255, 'v'), "Sheet1", VEC_SYMBOLS, 1, 2);
    tLegend& legend = *chart.InsertNew<tLegend>();
    tNormalText& text = *chart.InsertNew<tNormalText>("One\nTwo\xA0\x81\r\n" + std::string(600, 'x'));
    tCallout& callout = *chart.InsertNew<tCallout>(vector.GetName());
    tMinorTitle& title = *chart.InsertNew<tMinorTitle>("Tab\there");
};

TEST_F(ChartForms, OkAloneChangesNoObject) {
    for (tChartObject* object :
         std::initializer_list<tChartObject*>{&xAxis, &yAxis, &vector, &legend, &text, &callout, &title}) {
        ExpectOkChangesNothing(object->GetTypeName().c_str(), [&] { EXPECT_TRUE(object->Edit()); });
    }
    // The vector now refers to a sheet that the book does not have; its dialog must still keep
    // that name when confirmed.
    vector.RenameSheet("Sheet1", "Gone");
    ExpectOkChangesNothing("vector without its worksheet", [&] { vector.Edit(); });
}

TEST_F(ChartForms, OkAloneChangesNoAttributeAndNoPosition) {
    ExpectOkChangesNothing("pen beyond the range", [&] { EditPenRecord(&vector, tChartPenStyle::Vector); });
    ExpectOkChangesNothing("inherited pen", [&] { legend.EditPen(); });
    // The child that overrides the pen brings up a second dialog, so two answers have to be
    // queued.
    ExpectOkChangesNothing(
        "pen that a child overrides", [&] { chart.EditPen(); }, 2);
    ExpectOkChangesNothing("inherited brush", [&] { chart.PlotArea().EditBrush(); });
    ExpectOkChangesNothing("substituted font", [&] { text.EditFont(); });
    ExpectOkChangesNothing("inherited font", [&] { title.EditFont(); });
    ExpectOkChangesNothing("text colour", [&] { text.EditColour(); });
    ExpectOkChangesNothing("line colour", [&] { vector.EditColour(); });
    ExpectOkChangesNothing("chart position", [&] { chart.EditPosition(); });
    ExpectOkChangesNothing("legend position", [&] { legend.EditPosition(); });
}

TEST_F(ChartForms, OkAloneChangesNoScale) {
    for (const std::uint32_t flags : {AX_LOG, AX_INVERT_SCALE, AX_LATITUDE, AX_FIXED_SCALE,
                                      AX_FIXED_SCALE | AX_LOG, AX_FIXED_SCALE | AX_INVERT_SCALE}) {
        xAxis.Settings().flags = flags;
        // Neither 1/3 nor 1000/7, about 142.857, has a finite decimal form, so a dialog that wrote
        // back its displayed text would change the stored value.
        xAxis.Settings().scaleMinimum = 1.0 / 3;
        xAxis.Settings().scaleMaximum = 1000.0 / 7;
        Draw();
        SCOPED_TRACE(flags);
        ExpectOkChangesNothing("axis", [&] { xAxis.Edit(); });
    }
}

TEST_F(ChartForms, OneStepOfThePositionLeavesTheOtherLengthsExact) {
    modal.Then([](tFormDriver form) {
        form.Step("Left corner", 1);
        form.Ok();
    });
    chart.EditPosition();
    Draw();
    // One step takes the left edge from 5037 to 5100, not 5137, so it starts from the rounded
    // value on display. The other three lengths were not touched and keep 3061, 10049 and 9977.
    EXPECT_EQ(chart.PlotArea().Box(), (tBox{5100, 3061, 5100 + 10049, 3061 + 9977}));
}

TEST_F(ChartForms, TheLegendTakesTheListFromItsDialog) {
    modal.Then([](tFormDriver form) {
        form.Click("Exclude");
        form.Ok();
    });
    EXPECT_TRUE(legend.Edit());
    // Excluding does not remove the vector from the list: its entry stays, as two blanks, the name
    // and a bar.
    EXPECT_EQ(legend.GetText(), "  " + vector.GetName() + "|");
}

}  // namespace
}  // namespace zp::test
