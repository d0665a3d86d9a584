/*
 * Plays scripted users against the vector options dialog and checks the record that comes back. A
 * tModalScript is set up first, because RunDialog blocks until the dialog closes; the script
 * drives the form through a tFormDriver while that call is waiting. The expected record is the
 * starting one plus the fields that the script should have changed, and comparing the two with
 * SameBytes also catches a control that writes to a field not its own.
 */
#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

// Columns and rows count from zero here, but from A and 1 on the form: column 52 shows as BA,
// after 26 columns A to Z and 26 columns AA to AZ, and rows 0 to 19 show as 1..20. A bar ends each
// list entry.
const tVectorOptions kVector = {.xColumn = 0,
                                .yColumn = 52,
                                .firstRow = 0,
                                .lastRow = 19,
                                .sheetList = "Sheet1|",
                                .xAxisList = "Depth|Time|",
                                .yAxisList = "",
                                .useSymbols = true,
                                .xErrors = {.kind = tErrorBarOptions::kAbsolute}};

// Gives the dialog the one-argument shape that ExpectClicks is handed, with fresh custom colors
// for each run so that none carry over.
bool RunDialog(tVectorOptions& options) {
    tCustomColors colors{};
    return DOVECTOROPTIONSDLG(options, colors);
}

TEST(VectorOptionsDialog, EachBoxEditsItsOwnField) {
    // The offsets below assume 4-byte list pointers. Three lists lie ahead of these fields, so
    // wider pointers push each field back by three times the extra size: with 8 bytes that is 12,
    // and "Symbol at each point" edits byte 282 + 12 = 294.
    constexpr std::size_t kPointerGrowth = 3 * (sizeof(tItemList) - 4);
    ExpectClicks(kVector, RunDialog,
                 {
                     {"Symbols", nullptr, "Symbol at each point", kPointerGrowth + 282},
                     {"Symbols", nullptr, "Circle + dot", kPointerGrowth + 283, 9},
                     {"Symbols", nullptr, "Solid fill", kPointerGrowth + 297, 2},
                     {"Linestyle", nullptr, "Dash-dot-dot", kPointerGrowth + 305, 6},
                     {"Curve Fitting", nullptr, "Join points with line segments", kPointerGrowth + 307},
                     {"Curve Fitting", nullptr, "Link gaps in data", kPointerGrowth + 308},
                     {"Curve Fitting", nullptr, "Cubic spline curve", kPointerGrowth + 309},
                     {"Curve Fitting", nullptr, "Locally-weighted regression", kPointerGrowth + 310},
                     {"Curve Fitting", nullptr, "Polynomial regression", kPointerGrowth + 311},
                     {"Curve Fitting", nullptr, "Moving average", kPointerGrowth + 312},
                     {"Curve Fitting", nullptr, "Fast Fourier transform", kPointerGrowth + 313},
                     {"Curve Fitting", nullptr, "Polygon outline", kPointerGrowth + 314},
                     {"X-Errors", nullptr, "Bars across each end", kPointerGrowth + 325},
                     {"Y-Errors", nullptr, "Errors in column", kPointerGrowth + 344, 3},
                 });
}

// Axis names are chart texts, and show their Greek letters; a worksheet's name is shown as it stands.
TEST(VectorOptionsDialog, ShowsTheAxesAsTheirNamesWereTyped) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Text("X-Axis"), "λ (µm)");
        EXPECT_EQ(form.Items("X-Axis"), (std::vector<std::string>{"λ (µm)", "Σ"}));
        EXPECT_EQ(form.Text("Y-Axis"), "σ² fit \\\\ ξ");
        EXPECT_EQ(form.Text("Worksheet"), "Run\\Sa\\S");
        form.Ok();
    });
    tVectorOptions options = kVector;
    options.sheetList = "Run\\Sa\\S|";
    // \S or \s starts a run of Greek letters and the next \S ends it, so \Sl\S shows as λ, while a
    // doubled backslash stays doubled. The bytes 0xB5 and 0xB2 are the single-byte µ and ², which
    // the form shows as Unicode.
    options.xAxisList = "\\Sl\\S (\xB5m)|\\SS\\S|";
    options.yAxisList = "\\ss\\S\xB2 fit \\\\ \\Sx\\S|";
    EXPECT_TRUE(RunDialog(options));
}

TEST(VectorOptionsDialog, OkAloneChangesNothingHoweverOddTheValues) {
    for (const int filler : {0x7B, 0xEE}) {
        tVectorOptions given;
        // The lists have to be set after the fill, which would otherwise leave them pointing
        // nowhere. Taken as signed bytes the two fillers are 123 and -18, so both signs are tried.
        std::memset(static_cast<void*>(&given), filler, sizeof given);
        given.sheetList = "Sheet1|";
        given.xAxisList = "Depth|Time|";
        given.yAxisList = nullptr;
        tModalScript script([](tFormDriver form) { form.Page("Symbols").Page("Linestyle").Ok(); });
        tVectorOptions options = given;
        EXPECT_TRUE(RunDialog(options));
        EXPECT_TRUE(SameBytes(options, given));
    }
}

TEST(VectorOptionsDialog, EditsTheDataAndTheErrors) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Text("Y-Column") + " " + form.Text("Row Range"), "BA 1..20");
        EXPECT_EQ(form.Text("Worksheet"), "Sheet1");
        EXPECT_FALSE(form.IsEnabled("Worksheet") || form.IsEnabled("Y-Axis"));
        // The column field drops the digit and ignores case, so a1z becomes AZ, which is 26 + 25 =
        // 51 from zero. The row range likewise drops its x, and row 5 is stored as 4.
        form.Type("X-Column", "a1z");
        form.Type("Row Range", "5x..9999");
        form.Choose("X-Axis", "Time");
        // A typed σ is stored in chart notation, as \Ss\S.
        form.Type("Legend label", "pH \u03C3");
        form.Page("X-Errors").Type("Value", "0.1234567890123");
        form.Page("Y-Errors").Click("Errors in column");
        form.Type("Column", "c");
        form.Ok();
    });
    tVectorOptions options = kVector;
    EXPECT_TRUE(RunDialog(options));

    tVectorOptions expected = kVector;
    expected.xColumn = 51;
    expected.firstRow = 4;
    expected.lastRow = 9998;
    expected.xAxisIndex = 1;
    expected.legendLabel = "pH \\Ss\\S";
    expected.xErrors.absolute = 0.1234567890123;
    expected.yErrors = {.kind = tErrorBarOptions::kInColumn, .column = 2};
    EXPECT_TRUE(SameBytes(options, expected));
    EXPECT_THAT(script.messages, IsEmpty());
}

TEST(VectorOptionsDialog, ABadFieldKeepsItOpen) {
    // Forty rounds of ten digits give a number near 1.2e399, beyond the largest double of about
    // 1.8e308, so the entry is refused although it holds nothing but digits. The quotes count
    // towards the 39 and 40 characters that its echo keeps.
    std::string fourHundredDigits;
    for (int i = 0; i < 40; ++i) fourHundredDigits += "1234567890";
    const struct {
        const char* page;
        const char* field;
        const char* typed;
        std::vector<std::string> messages;
    } cases[] = {
        {"Data", "X-Column", "", {"Column entry cannot be empty."}},
        {"Data", "Y-Column", "WC", std::vector<std::string>(2, "\"WC\" is not a valid column name.")},
        {"Data", "Row Range", "5..4", {"Invalid row range coordinates."}},
        {"Data", "Row Range", "0..4", {"Invalid row coordinate (.0)."}},
        {"Data", "Row Range", "1..10000", {"Invalid row coordinate (.10000)."}},
        {"Data", "Row Range", "1..99999999999", {"'99999999999' is not a valid integer value"}},
        {"Data", "Row Range", "..4", {"'' is not a valid integer value"}},
        {"Data", "Row Range", "15", {}},
        {"X-Errors", "Value", "1.5x", {"'1.5x' is not a valid floating point value"}},
        // The echo of a long entry loses its middle, and keeps the 39 characters before and the 40 after it.
        {"X-Errors",
         "Value",
         fourHundredDigits.c_str(),
         {"'12345678901234567890123456789012345678\u2026234567890123456789012345678901234567890' is not a "
          "valid "
          "floating point value"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        tModalScript script([&](tFormDriver form) {
            form.Page(entry.page).Type(entry.field, entry.typed);
            form.Ok();
            // A refused OK has to leave the form up with the focus in the field at fault. Escape
            // then cancels, so the run returns false.
            EXPECT_TRUE(form.IsOpen() && form.HasFocus(entry.field));
            form.Press(Qt::Key_Escape);
        });
        tVectorOptions options = kVector;
        EXPECT_FALSE(RunDialog(options));
        EXPECT_EQ(script.messages, entry.messages);
    }
}

TEST(VectorOptionsDialog, SizesTakeTypedDigitsCheckedWhenTheFieldIsLeft) {
    const struct {
        const char* size;
        const char* border;
        int symbolSize, borderWidth;
    } kCases[] = {
        {"20", "7", 20, 7}, {"1", "200", 2, 200},  // below the least size, which it becomes
    };
    for (const auto& c : kCases) {
        tModalScript script([&](tFormDriver form) {
            form.Page("Symbols").Type("Relative Size", c.size);
            form.Type("Border width", c.border);
            // Typing in Border width took the focus out of Relative Size, and that is the moment
            // when a typed 1 is raised to 2.
            EXPECT_EQ(form.Text("Relative Size"), std::to_string(c.symbolSize)) << "once left";
            form.Ok();
        });
        tVectorOptions options = kVector;
        options.symbolSize = 10;
        EXPECT_TRUE(RunDialog(options));
        EXPECT_EQ(options.symbolSize, c.symbolSize) << c.size;
        EXPECT_EQ(options.borderWidth, c.borderWidth) << c.border;
    }
}

TEST(VectorOptionsDialog, EnablesOnlyTheControlsThatHaveAnEffect) {
    tModalScript script([](tFormDriver form) {
        // Gives one mark per control, in the order of the list. Each call also turns to the
        // Symbols page and leaves it in front for the clicks that follow.
        const auto enabled = [&] {
            std::string marks;
            for (const char* control : {"Relative Size", "Border width", "Solid fill", "Fill Color..."}) {
                marks += form.Page("Symbols").IsEnabled(control) ? '+' : '-';
            }
            return marks;
        };
        EXPECT_EQ(enabled(), "+++-");
        form.Click("Solid fill");
        EXPECT_EQ(enabled(), "++++");
        form.Click("Plus (+)");
        EXPECT_EQ(enabled(), "++--");
        form.Click("Square");
        form.Click("Symbol at each point");
        EXPECT_EQ(enabled(), "----");
        form.Page("Curve Fitting").Click("Polygon outline");
        form.Click("Moving average");
        // This has to come before enabled(), which turns away from Curve Fitting. With the symbols
        // off, the choices made there bring back the border and fill controls but not the size.
        EXPECT_TRUE(form.IsEnabled("Loops") && !form.IsEnabled("Order"));
        EXPECT_EQ(enabled(), "-+++");
    });
    tVectorOptions options = kVector;
    RunDialog(options);
}

TEST(VectorOptionsDialog, TheLineFollowsTheBorderColorUntilItGetsItsOwn) {
    for (const bool ownColor : {false, true}) {
        tModalScript script([&](tFormDriver form) {
            if (ownColor) form.Page("Linestyle").Click("Color...");
            EXPECT_NE(form.Page("Linestyle").IsChecked("Same color as symbol border"), ownColor);
            form.Page("Symbols").Click("Border color...");
            form.Ok();
        });
        // The color replies are queued in the order of the clicks: the line's blue, if it is
        // picked at all, comes before the border's red.
        if (ownColor) script.Then(PickColor(Qt::blue));
        script.Then(PickColor(Qt::red));
        tVectorOptions options = kVector;
        EXPECT_TRUE(RunDialog(options));
        // Colors keep red in the lowest byte, so red is 0x0000FF and blue is 0xFF0000.
        EXPECT_EQ(options.borderColor, 0x0000FFu);
        EXPECT_EQ(options.lineColor, ownColor ? 0xFF0000u : 0x0000FFu);
    }
}

}  // namespace
}  // namespace zp::dlg
