/*
 * Drives the axis options dialog with scripted input and compares the record it leaves behind with
 * an expected one. A test states its start as a tScale, Axis turns that into a tAxisOptions, a
 * tModalScript holds the steps to perform, and RunDialog opens the dialog. The script has to be
 * built before RunDialog is called, because the steps run while that call is still waiting for the
 * dialog to close. ExpectScale then checks the scale fields, and SameBytes is used where the
 * record must come back untouched.
 */
#include <ostream>

#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

constexpr std::uint32_t kManual = tAxisOptions::kManualScale;
constexpr std::uint32_t kLog = tAxisOptions::kLogarithmic;
constexpr std::uint32_t kLatitude = tAxisOptions::kLatitude;

// The order of the fields is that of the literals in the tables below: {0, 0, 100, 3, 4} is an
// automatic scale from 0 to 100 with 3 major and 4 minor ticks.
struct tScale {
    std::uint32_t flags;
    double minimum;
    double maximum;
    int majorTicks;
    int minorTicks;

    // Compares the ends exactly, without a tolerance, so a table must give the very double that
    // the dialog stores.
    bool operator==(const tScale&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print both scales when
    // they differ.
    friend std::ostream& operator<<(std::ostream& out, const tScale& scale) {
        return out << "flags " << scale.flags << ", " << scale.minimum << " to " << scale.maximum
                   << ", ticks " << scale.majorTicks << " and " << scale.minorTicks;
    }
};

// Leaves the two intervals, the line widths and the caption at their defaults. The casts are
// needed because braces refuse to narrow an int to 16 bits.
tAxisOptions Axis(tScale scale, double dataStart = 0, double dataEnd = 87) {
    return {.flags = scale.flags,
            .minorTicks = static_cast<std::int16_t>(scale.minorTicks),
            .majorTicks = static_cast<std::int16_t>(scale.majorTicks),
            .minimum = scale.minimum,
            .maximum = scale.maximum,
            .dataStart = dataStart,
            .dataEnd = dataEnd};
}

constexpr tScale kAutomatic = {0, 0, 100, 3, 4};  // what the data from 0 to 87 get

bool RunDialog(tAxisOptions& options) {
    tCustomColors colors{};
    return DOAXISOPTIONSDLG(options, colors);
}

// The intervals are not part of tScale but follow from it, so they are computed here and checked
// against the record.
void ExpectScale(const tAxisOptions& options, const tScale& scale) {
    EXPECT_EQ(
        (tScale{options.flags, options.minimum, options.maximum, options.majorTicks, options.minorTicks}),
        scale);
    // Ticks at the two ends are not counted, hence the added one: 0 to 100 with 3 major ticks
    // gives 100 / 4 = 25, and 4 minor ticks split that into steps of 25 / 5 = 5. A reversed scale
    // gives a negative interval.
    const double interval = (scale.maximum - scale.minimum) / (scale.majorTicks + 1);
    EXPECT_DOUBLE_EQ(options.majorInterval, interval);
    EXPECT_DOUBLE_EQ(options.minorInterval, scale.minorTicks > 0 ? interval / (scale.minorTicks + 1) : 0);
}

TEST(AxisOptionsDialog, EachBoxEditsItsOwnBits) {
    // A row without a last number flips bit 0 of its byte. The page matters as much as the
    // caption: "Axis maximum" is bit 0x01 of byte 1 under Position but bit 0x80 of the same byte
    // under Caption.
    ExpectClicks(Axis(kAutomatic), RunDialog,
                 {
                     {"Tick Marks", nullptr, "Inside plot area", 0, 0x04},
                     {"Tick Marks", nullptr, "Outside plot area", 0, 0x08},
                     {"Tick Marks", nullptr, "At axis minimum", 0, 0x10},
                     {"Tick Marks", nullptr, "At axis maximum", 0, 0x20},
                     {"Tick Marks", nullptr, "Major grid lines", 1, 0x04},
                     {"Tick Marks", nullptr, "Minor grid lines", 1, 0x08},
                     {"Position", nullptr, "Axis maximum", 1, 0x01},
                     {"Position", nullptr, "Axis centre", 1, 0x02},
                     {"Labels & arrows", nullptr, "Invert about axis", 0, 0x80},
                     {"Labels & arrows", nullptr, "At minimum", 1, 0x10},
                     {"Labels & arrows", nullptr, "At maximum", 1, 0x20},
                     {"Labels & arrows", nullptr, "Label the axis", 56},
                     {"Caption", nullptr, "Axis minimum", 1, 0x40},
                     {"Caption", nullptr, "Axis maximum", 1, 0x80},
                     {"Scaling", nullptr, "Invert scale", 2, 0x02},
                 });
}

TEST(AxisOptionsDialog, OkAloneChangesNothing) {
    // Values that do not survive a trip through a text field unless the dialog leaves unedited
    // fields alone: a third has no finite decimal form, and the third record has data without any
    // extent (5 to 5).
    for (tAxisOptions given : {Axis(kAutomatic), Axis({kManual, 1.0 / 3, 2451545.123456789, 250, 70}),
                               Axis({kManual, 10, 20, 4, 0}, 5, 5), Axis({kManual | kLog, 0, 30, 5, 2})}) {
        given.axisWidth = 333;
        given.labelEvery = 999;
        given.caption = "\xB5g\t\x81";
        given.captionFont = UninstalledFont();
        tModalScript script([](tFormDriver form) {
            // Steps by zero and visits further pages, so that touching the form without altering a
            // value is covered too.
            form.Step("Maximum", 0);
            form.Page("Caption").Page("Linestyle").Ok();
        });
        tAxisOptions options = given;
        EXPECT_TRUE(RunDialog(options));
        // Axis never filled in the intervals, so this also demands that OK does not recompute them
        // when nothing was edited.
        EXPECT_TRUE(SameBytes(options, given));
    }
}

TEST(AxisOptionsDialog, ScalesTheDataAndStaysAutomatic) {
    constexpr tScale kFixed = {kManual, 1, 4, 9, 1};
    // The flags in the expected scale also decide which controls the step expects to be checked or
    // enabled while the dialog is open.
    constexpr struct {
        tScale given;
        double dataStart;
        double dataEnd;
        const char* click;
        tScale expected;
    } kCases[] = {
        {kAutomatic, 0, 100, "Linear", {0, 0, 125, 4, 4}},
        {{0, 0, 1, 1, 0}, 87, 0, "Linear", {0, 100, 0, 3, 0}},
        {kFixed, 10, 50, "Auto scaling", {0, 0, 60, 5, 4}},
        {kAutomatic, 0.2, 3.4, "Logarithmic", {kLog, 0, 4, 3, 8}},
        // Twenty decades, marked every second one.
        {kAutomatic, 0, 20, "Logarithmic", {kLog, 0, 20, 9, 8}},
        {kFixed, 0, 87, "Logarithmic", {kManual | kLog, 1, 4, 2, 8}},
        {kFixed, 0, 87, "Latitude (deg)", {kLatitude, -1, 1, 5, 0}},
        {kFixed, 5, 5, "Longitude (deg)", {kManual | tAxisOptions::kLongitude, 1, 4, 9, 1}},
    };
    for (const auto& scaling : kCases) {
        SCOPED_TRACE(scaling.click);
        tModalScript script([&](tFormDriver form) {
            form.Click(scaling.click);
            EXPECT_EQ(form.IsChecked("Auto scaling"), !(scaling.expected.flags & kManual));
            EXPECT_EQ(form.IsChecked("Logarithmic"), (scaling.expected.flags & kLog) != 0);
            EXPECT_EQ(form.IsEnabled("Number"), !(scaling.expected.flags & (kLog | kLatitude)));
            form.Ok();
        });
        tAxisOptions options = Axis(scaling.given, scaling.dataStart, scaling.dataEnd);
        EXPECT_TRUE(RunDialog(options));
        ExpectScale(options, scaling.expected);
    }
}

TEST(AxisOptionsDialog, ALatitudeScaleCannotBeFixed) {
    tModalScript script([](tFormDriver form) {
        // The click has no effect: the box stays checked, the range stays disabled, and no manual
        // flag reaches the record.
        form.Click("Auto scaling");
        EXPECT_TRUE(form.IsChecked("Auto scaling"));
        EXPECT_FALSE(form.IsEnabled("Minimum"));
        form.Ok();
    });
    tAxisOptions options = Axis({kLatitude, -1, 1, 5, 0});
    EXPECT_TRUE(RunDialog(options));
    EXPECT_EQ(options.flags, kLatitude);
}

TEST(AxisOptionsDialog, KeepsTheScaleFieldsConsistent) {
    // The group is needed because "Interval" exists both under "Range" and under "Minor ticks".
    // Edits of the range turn the manual flag on, while edits of the minor ticks leave the scale
    // automatic.
    constexpr struct {
        const char* group;
        const char* field;
        const char* typed;
        tScale expected;
    } kCases[] = {
        {"Range", "Minimum", " -2.5e1", {kManual, -25, 100, 3, 4}},
        {"Range", "Minimum", "100", {kManual, 100, 200, 3, 4}},
        {"Range", "Maximum", "0", {kManual, -100, 0, 3, 4}},
        {"Range", "Interval", "-10", {kManual, 0, -40, 3, 4}},
        {"Range", "Major ticks", "19", {kManual, 0, 100, 19, 4}},
        {"Minor ticks", "Number", "1", {0, 0, 100, 3, 1}},
        {"Minor ticks", "Interval", "2.6", {0, 0, 100, 3, 9}},
        {"Minor ticks", "Interval", "0", {0, 0, 100, 3, 0}},
        {"Minor ticks", "Interval", "80", {0, 0, 100, 3, 0}},
        {"Minor ticks", "Interval", "1e-300", {0, 0, 100, 3, 50}},
    };
    for (const auto& edit : kCases) {
        SCOPED_TRACE(edit.typed);
        tModalScript script([&](tFormDriver form) {
            form.Group(edit.group).Type(edit.field, edit.typed);
            // Return both commits the field that still has the focus and closes the dialog.
            form.Press(Qt::Key_Return);
        });
        tAxisOptions options = Axis(kAutomatic);
        EXPECT_TRUE(RunDialog(options));
        ExpectScale(options, edit.expected);
    }
}

TEST(AxisOptionsDialog, ABadNumberIsReportedOnceHoweverTheFieldIsLeftExceptByCancel) {
    constexpr struct {
        const char* typed;
        const char* message;
    } kCases[] = {{"0", "The axis major tick interval must be non-zero."},
                  {"1,500", "Input is not a valid real number \"1,500\"."},
                  {"nan", "Input is not a valid real number \"nan\"."},
                  {"1e308", "With \"1e308\" the scale is too wide to draw."}};
    const tModalScript::tStep waysOut[] = {
        &tFormDriver::Ok,
        [](tFormDriver form) { form.Press(Qt::Key_Return); },
        [](tFormDriver form) { form.Press(Qt::Key_Tab); },
        [](tFormDriver form) { form.Page("Caption"); },
    };
    for (const auto& entry : kCases) {
        tModalScript script([&](tFormDriver form) {
            const tFormDriver range = form.Group("Range");
            range.Type("Interval", entry.typed);
            // All the ways out are tried in one open dialog, which works only because a refused
            // value keeps both the page and the focus in place.
            for (const auto& leave : waysOut) {
                leave(form);
                EXPECT_TRUE(range.Widget()->isVisible() && range.HasFocus("Interval"));
            }
            form.Cancel();
        });
        tAxisOptions options = Axis(kAutomatic);
        EXPECT_FALSE(RunDialog(options));
        EXPECT_TRUE(SameBytes(options, Axis(kAutomatic)));
        // One message for each way out and none for Cancel, so a field that complained twice would
        // fail here as well.
        EXPECT_EQ(script.messages, std::vector<std::string>(std::size(waysOut), entry.message));
    }
}

TEST(AxisOptionsDialog, SaysWhyItRefusesEndsThatCannotBeDrawn) {
    constexpr struct {
        const char* minimum;
        const char* maximum;
        const char* message;
    } kCases[] = {
        {"1e-300", "1.000000000000001e-300",
         "With \"1.000000000000001e-300\" the scale is too narrow to draw."},
    };
    for (const auto& entry : kCases) {
        tModalScript script([&](tFormDriver form) {
            const tFormDriver range = form.Group("Range");
            range.Type("Minimum", entry.minimum);
            // This Tab must pass without a message, since 1e-300 to 100 is a usable range; the
            // list checked at the end has room for one message only.
            form.Press(Qt::Key_Tab);
            range.Type("Maximum", entry.maximum);
            form.Press(Qt::Key_Tab);
            EXPECT_TRUE(range.HasFocus("Maximum"));
            form.Cancel();
        });
        tAxisOptions options = Axis(kAutomatic);
        EXPECT_FALSE(RunDialog(options));
        EXPECT_EQ(script.messages, std::vector<std::string>{entry.message});
    }
}

TEST(AxisOptionsDialog, EditsTheCaptionTheLabelSpacingAndTheLines) {
    tModalScript script([](tFormDriver form) {
        form.Page("Caption").Type("Caption text", "°C");
        form.Page("Labels & arrows").Type("Label every", "3");
        for (int count = 1; const char* line : {"Axis line", "Major ticks", "Minor ticks"}) {
            form.Page("Linestyle").Step(line, count++);
        }
        form.Ok();
    });
    tAxisOptions options = Axis(kAutomatic);
    EXPECT_TRUE(RunDialog(options));
    // The text is typed as UTF-8 and stored in one byte per character: octal 260 is 0xB0, the
    // degree sign.
    EXPECT_EQ(options.caption.View(), "\260C");
    // The record holds one less than the form shows, so 3 is stored as 2.
    EXPECT_EQ(options.labelEvery, 2);
    // The lines were stepped up 1, 2 and 3 times, and each step adds 5.
    EXPECT_THAT((std::array{options.axisWidth, options.majorTickWidth, options.minorTickWidth}),
                ElementsAre(5, 10, 15));
}

}  // namespace
}  // namespace zp::dlg
