/*
 * Drives the chart options dialog and compares the whole tChartOptions record afterwards, byte by
 * byte. Some steps open a colour or font chooser from within the dialog, and the script's later
 * steps, added with Then, serve those choosers in the order in which they open. The custom colours
 * travel separately from the record, which is why one test calls the library directly instead of
 * through RunDialog.
 */
#include <QFontDialog>

#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

bool RunDialog(tChartOptions& options) {
    tCustomColors colors{};
    return DOCHARTOPTIONSDLG(options, colors);
}

TEST(ChartOptionsDialog, EachBoxEditsItsOwnField) {
    // The record type is spelled out because it cannot be deduced from empty braces. For radio
    // buttons the last number is the exclusive or of the default value and the chosen one, so it
    // can span several bits, as the 5 of the paper size does.
    ExpectClicks<tChartOptions>({}, RunDialog,
                                {
                                    {"Appearance", nullptr, "Solid fill", 12, 2},
                                    {"Page Layout", nullptr, "B    11x17 in", 54, 5},
                                    {"Page Layout", nullptr, "Portrait", 56},
                                    {"Page Layout", nullptr, "Default for all pages", 57},
                                    {"Graphics Options", nullptr, "Clip chart symbols inside plot area", 59},
                                    {"Graphics Options", nullptr, "Use external stroke fonts", 60},
                                    {"Graphics Options", nullptr, "Print colors as gray scale", 61},
                                    {"Graphics Options", nullptr, "Snap to Rulers", 62},
                                    {"Graphics Options", nullptr, "Millimeters", 63},
                                    {"Chart Options", nullptr, "Increment Symbol type", 72},
                                    {"Chart Options", nullptr, "Increment Linestyle", 73},
                                    {"Chart Options", nullptr, "Increment Color", 74},
                                    {"Chart Options", nullptr, "Default for all charts", 75},
                                });
}

TEST(ChartOptionsDialog, OkAloneChangesNothingHoweverOddTheValues) {
    tChartOptions given;
    // Fills every field with values that no caller would normally set, a 16-bit one with 0x7B7B =
    // 31611, for example. The cast to void* keeps the compiler from warning about overwriting a
    // class object.
    std::memset(static_cast<void*>(&given), 0x7B, sizeof given);
    tModalScript script([](tFormDriver form) { form.Page("Appearance").Ok(); });
    tChartOptions options = given;
    EXPECT_TRUE(RunDialog(options));
    EXPECT_TRUE(SameBytes(options, given));
}

TEST(ChartOptionsDialog, EditsSizesColorsAndTheFontButNeverItsSize) {
    tModalScript script([](tFormDriver form) {
        for (int count = 1;
             const char* size : {"Data symbols", "Major ticks", "Minor ticks", "Axis arrows"}) {
            // The counts run from 1 to 4, so that a size written to the wrong field shows up in
            // the result.
            form.Step(size, count++);
        }
        EXPECT_FALSE(form.Page("Appearance").IsEnabled("Plot Area Color..."));
        // The click returns only after the chooser has closed, so the two choosers need their
        // steps in this same order.
        form.Click("Background Color...");
        form.Click("Default Font...");
        form.Ok();
    });
    script.Then(PickColor(QColor(1, 2, 3))).Then([](tFormDriver chooser) {
        // Asks for 20 points, which the dialog must ignore. The reference cast throws if the
        // window is not Qt's own font dialog.
        dynamic_cast<QFontDialog&>(*chooser.Widget())
            .setCurrentFont(QFont("Liberation Serif", 20, QFont::Bold));
        chooser.Ok();
    });
    tChartOptions options = {.defaultFont = UninstalledFont(),
                             .applyToPage = kApplyUnavailable,
                             .symbolSize = 15,
                             .majorTickLength = 15,
                             .minorTickLength = 15,
                             .arrowLength = 15};
    EXPECT_TRUE(RunDialog(options));
    EXPECT_TRUE(SameBytes(
        options, {.backgroundColor = 0x030201,
                  .defaultFont = {tShortString<31>("Liberation Serif"), 13, 0x102030, tFontSpec::kBold},
                  .applyToPage = kApplyToAll,
                  .symbolSize = 17,
                  .majorTickLength = 19,
                  .minorTickLength = 21,
                  .arrowLength = 23}));
}

TEST(ChartOptionsDialog, CustomColorsComeBackFromACancelledDialog) {
    tModalScript script([](tFormDriver form) {
        form.Page("Appearance").Click("Default Line Color...");
        form.Cancel();
    });
    script.Then([](tFormDriver chooser) {
        // Shows that the caller's colours reach Qt's shared custom colours before the chooser
        // opens; 0xFF0000 is blue here.
        EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::blue));
        QColorDialog::setCustomColor(3, Qt::red);
        // PickColor returns a step, which is called at once on the same chooser after the custom
        // colour has been set.
        PickColor(Qt::green)(chooser);
    });
    tChartOptions options;
    tCustomColors colors{};
    colors[15] = 0xFF0000;
    tCustomColors expected = colors;
    expected[3] = 0x0000FF;
    EXPECT_FALSE(DOCHARTOPTIONSDLG(options, colors));
    // Cancel discards the green line colour but not the custom colour, so the array changes while
    // the function returns false.
    EXPECT_EQ(colors, expected);
    EXPECT_TRUE(SameBytes(options, {}));
}

}  // namespace
}  // namespace zp::dlg
