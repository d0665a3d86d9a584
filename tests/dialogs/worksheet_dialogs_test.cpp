/*
 * Drives the cell format, sort and worksheet options dialogs with scripted input and checks what
 * each leaves in the value passed to it. The tModalScript has to exist before the dialog call,
 * which blocks while the script types and clicks; steps queued with Then play on the dialogs
 * opened from the first one. Results are compared as packed words, column indexes or whole
 * records, so the tests also pin down bit layouts and the fields that must stay as they were. Key
 * presses go to whatever has the focus, so their order within a script matters.
 */
#include <QAbstractButton>
#include <QFontDialog>
#include <QLineEdit>
#include <QTest>

#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

TEST(CellFormatDialog, UnpacksTheWordShowsSamplesAndPacksItAgain) {
    tModalScript script([](tFormDriver form) {
        // The sample number is shown with the current settings. General counts significant digits,
        // so 6 give 1234.57, and 3 are too few for the four digits before the point and force
        // 1.23E+3. Fixed point counts decimals instead, and 3 of them give 1234.568.
        EXPECT_TRUE(form.IsChecked("General") && form.IsChecked("Right") && form.Shows("1234.57"));
        form.Type("Precision", "3");
        EXPECT_TRUE(form.Shows("1.23E+3"));
        form.Click("Fixed point");
        EXPECT_TRUE(form.Shows("1234.568"));
        form.Click("Scientific notation");
        // Two steps up from 3 make 5 digits, hence 1.2346E+3.
        form.Step("Precision", 2);
        EXPECT_TRUE(form.Shows("1.2346E+3"));
        form.Click("On decimal point");
        EXPECT_TRUE(form.Page("Text cells").IsChecked("Centred over columns"));
        // The Text cells page is in front by now, so this sets the alignment of text and leaves
        // the numbers aligned on the decimal point.
        form.Click("Right");
        form.Ok();
    });
    // Bits 0 to 3 hold the digits, bits 4 and 5 the notation, bits 6 and 7 the alignment of
    // numbers, and the high byte that of text. 0xFE46 thus starts with 6 digits, General (0) and
    // Right (1). The result 0x01E5 has 5 digits, scientific (2), decimal point (3) and Right (1)
    // for text, with the stray high bits gone.
    std::uint16_t format = 0xFE46;
    EXPECT_TRUE(DOCELLFORMATDLG(format, tString("Format")));
    EXPECT_EQ(format, 0x01E5);
}

TEST(CellFormatDialog, TabLeadsIntoEachRadioGroupAtItsCheckedItem) {
    tModalScript script([](tFormDriver form) {
        // Names the control with the focus by its caption, so that a failed comparison shows where
        // Tab really led.
        const auto focused = [&] {
            for (const char* caption :
                 {"Left", "Right", "Centred", "General", "Scientific notation", "Precision"})
                if (form.HasFocus(caption)) return std::string(caption);
            return std::string("elsewhere");
        };
        // Typing puts the focus in Precision, the starting point for the key presses below. Two
        // steps back reach the checked items of the two radio groups in front of it, and two steps
        // forward return to Precision.
        form.Type("Precision", "4");
        std::vector<std::string> steps;
        for (const auto& [key, modifiers] : {std::pair(Qt::Key_Backtab, Qt::ShiftModifier),
                                             {Qt::Key_Backtab, Qt::ShiftModifier},
                                             {Qt::Key_Tab, Qt::NoModifier},
                                             {Qt::Key_Tab, Qt::NoModifier}}) {
            form.Press(key, modifiers);
            steps.push_back(focused());
        }
        EXPECT_THAT(steps, ElementsAre("Scientific notation", "Right", "Scientific notation", "Precision"));

        // The arrows still move the choice within the group, and Tab follows it.
        form.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        // From Precision, the second step back lands on Right, and Down then moves the choice to
        // Centred. Leaving the group and coming back must find Centred, not the item that was
        // checked at the start.
        form.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        form.Press(Qt::Key_Down);
        EXPECT_TRUE(form.IsChecked("Centred") && form.HasFocus("Centred"));
        form.Press(Qt::Key_Tab);
        form.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(form.HasFocus("Centred"));
        form.Ok();
    });
    std::uint16_t format = 0x0062;  // right aligned, scientific, two digits
    EXPECT_TRUE(DOCELLFORMATDLG(format, tString("Format")));
    // The low digit is the typed 4. In the high digit, 0xA0 is scientific (2 in bits 4 and 5)
    // together with Centred (2 in bits 6 and 7).
    EXPECT_EQ(format, 0x00A4);
}

// The block runs from column B (1) to F (5). A key of -1 means none, and key 9 lies outside the
// block, so the dialog shows its field empty.
constexpr tSortSpec kBlockBToF = {
    .firstColumn = 1, .lastColumn = 5, .keys = {1, -1, 9}, .ascending = {1, 0, 1}};

TEST(SortDialog, MovesTheKeysToTheFrontWithTheirDirections) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Group("Sort first on").Text("Column"), "B");
        EXPECT_EQ(form.Group("Finally sort on").Text("Column"), "");
        form.Group("Sort first on").Type("Column", "");
        form.Group("Then sort on").Type("Column", "f");
        form.Group("Finally sort on").Type("Column", "b");
        form.Press(Qt::Key_Return);
    });
    tSortSpec spec = kBlockBToF;
    EXPECT_TRUE(DOSORTCELLSDLG(spec));
    // The first group has lost its key, so F (5) and B (1) move up and the unused place goes last.
    // Each key brings its own direction along: F the 0 of the second group, B the 1 of the third.
    EXPECT_THAT(spec.keys, ElementsAre(5, 1, -1));
    EXPECT_THAT(spec.ascending, ElementsAre(0, 1, 1));
    EXPECT_THAT(script.messages, IsEmpty());
}

TEST(SortDialog, TypingAtOnceReplacesTheFirstKey) {
    tModalScript script([](tFormDriver form) {
        // No field is clicked first. The dialog has to open with the focus in the first key and
        // its text selected, or the letter would be added to the B already there.
        form.Press(Qt::Key_C);
        form.Press(Qt::Key_Return);
    });
    tSortSpec spec = kBlockBToF;
    EXPECT_TRUE(DOSORTCELLSDLG(spec));
    EXPECT_EQ(spec.keys[0], 2);
}

// Column names count from A = 0, so AB is 26 + 1 = 27 and wb, in either case, is 23 * 26 + 1 =
// 599. Without a key there is nothing to sort by: the dialog returns false, shows no message and
// keys[0] reads -1.
TEST(SortDialog, NeedsOneKeyWhichMayBeAnyColumnOfTheBlock) {
    constexpr struct {
        std::int16_t first;
        std::int16_t last;
        const char* typed;
        std::int16_t key;
    } kCases[] = {{0, 3, "A", 0}, {0, 3, "", -1}, {26, 30, "AB", 27}, {0, 599, "wb", 599}};
    for (const auto& block : kCases) {
        tModalScript script([&](tFormDriver form) {
            form.Type("Column", block.typed);
            form.Ok();
        });
        tSortSpec spec = {.firstColumn = block.first, .lastColumn = block.last};
        EXPECT_EQ(DOSORTCELLSDLG(spec), block.key >= 0);
        EXPECT_EQ(spec.keys[0], block.key);
        EXPECT_THAT(script.messages, IsEmpty());
    }
}

TEST(SortDialog, ABadKeyKeepsItOpen) {
    // B is a good name that merely repeats the first key, which is found out on OK and reported
    // once. G is outside B..F, so it is reported while being typed and again on OK.
    constexpr struct {
        const char* typed;
        const char* message;
        std::size_t times;  // a bad name is also reported as it is typed
    } kCases[] = {{"B", "Duplicate column names.", 1},
                  {"G", "Column coordinates \"G\" are outside the selected column range \"B..F\".", 2}};
    for (const auto& key : kCases) {
        tModalScript script([&](tFormDriver form) {
            form.Group("Then sort on").Type("Column", key.typed);
            form.Press(Qt::Key_Return);
            EXPECT_TRUE(form.IsOpen() && form.Group("Then sort on").HasFocus("Column"));
            form.Cancel();
        });
        tSortSpec spec = kBlockBToF;
        EXPECT_FALSE(DOSORTCELLSDLG(spec));
        // A cancelled dialog must leave the caller's record untouched, the out-of-range key 9
        // included.
        EXPECT_TRUE(SameBytes(spec, kBlockBToF));
        EXPECT_EQ(script.messages, std::vector<std::string>(key.times, key.message));
    }
}

TEST(SortDialog, OfTwoBadKeysOnlyTheFirstIsReported) {
    tModalScript script([](tFormDriver form) {
        for (const char* group : {"Sort first on", "Then sort on"}) {
            auto* edit = form.Group(group).Find<QLineEdit>("Column");
            // Blocking the signals puts a bad name in the field without the check that typing sets
            // off. The blocker ends with each pass of the loop, so both fields are live again
            // before Enter is pressed.
            const QSignalBlocker notTyped(edit);
            edit->setText("G");
        }
        // The focus starts in the second bad field, so finding it in the first afterwards shows
        // that OK checks the keys in order and stops at the first bad one.
        form.Group("Then sort on").Find("Column")->setFocus();
        form.Press(Qt::Key_Return);
        EXPECT_TRUE(form.Group("Sort first on").HasFocus("Column"));
        form.Cancel();
    });
    tSortSpec spec = kBlockBToF;
    EXPECT_FALSE(DOSORTCELLSDLG(spec));
    EXPECT_THAT(script.messages, testing::SizeIs(testing::Le(2)));  // on leaving it, and on OK
}

TEST(WorksheetOptionsDialog, EachBoxEditsItsOwnBits) {
    // Each row gives the page, the group if the caption needs one, the caption and the byte that
    // the click changes. Boxes that share a byte also name their bit: five printing choices are
    // packed into byte 12. A field added or moved in tWorksheetOptions shifts the offsets after
    // it.
    ExpectClicks<tWorksheetOptions>({}, DOWORKSHEETOPTIONSDLG,
                                    {
                                        {"Options", nullptr, "Restore desktop on startup", 0},
                                        {"Options", nullptr, "Warn if deleting whole sheet", 1},
                                        {"Options", nullptr, "Backup files on saving", 2},
                                        {"Options", nullptr, "NaN for unavailable numbers", 3},
                                        {"Options", nullptr, "Display formulae in cells", 8},
                                        {"Options", nullptr, "Auto-move after cell entry", 9},
                                        {"Options", nullptr, "Auto-recalculate after cell entry", 10},
                                        {"Options", nullptr, "Recalculate constant formulae", 11},
                                        {"Options", nullptr, "Default for all worksheets", 138},
                                        {"Display", nullptr, "Show Grid Lines", 66},
                                        {"Display", nullptr, "Syntax colors", 67},
                                        {"Printing", nullptr, "Clip empty margin rows", 12, 0x01},
                                        {"Printing", nullptr, "Clip empty margin columns", 12, 0x02},
                                        {"Printing", nullptr, "Print cell grid lines", 12, 0x04},
                                        {"Printing", nullptr, "Centre page horizontally", 12, 0x08},
                                        {"Printing", nullptr, "Centre page vertically", 12, 0x10},
                                        {"Printing", "Header", "Page No.", 22, 0x01},
                                        {"Printing", "Header", "Sheet Name", 22, 0x02},
                                        {"Printing", "Header", "Centred", 23, 0x10},
                                        {"Printing", "Footer", "Filename", 24, 0x04},
                                        {"Printing", "Footer", "Date", 24, 0x08},
                                        {"Printing", "Footer", "Right", 25, 0x20},
                                    });
}

TEST(WorksheetOptionsDialog, OkAloneChangesNothingHoweverOddTheValues) {
    tWorksheetOptions given;
    // The filler makes the autosave interval at least 123, above its upper limit of 120. A stored
    // value out of range must survive as long as nobody edits the field, even when its page is
    // shown.
    std::memset(static_cast<void*>(&given), 0x7B, sizeof given);
    tModalScript script([](tFormDriver form) { form.Page("Display").Page("Printing").Ok(); });
    tWorksheetOptions options = given;
    EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
    EXPECT_TRUE(SameBytes(options, given));
}

// The autosave interval runs from 0 to 120, the column width from 1 to 200.
TEST(WorksheetOptionsDialog, KeepsATypedNumberUntilTheFieldIsLeftAndThenBringsItIntoRange) {
    constexpr struct {
        const char* typed;
        int minutes;
    } kCases[] = {{"150", 120},
                  {"999", 120},
                  {"120", 120},
                  {"121", 120},
                  {"1200000", 120},
                  {"0", 0},
                  {"-5", 0},
                  {"007", 7},
                  {"45", 45},
                  // Left without a number, the field keeps the interval that it showed.
                  {"", 30},
                  {"-", 30},
                  {" + ", 30}};
    for (const auto& [typed, minutes] : kCases) {
        SCOPED_TRACE(typed);
        // The init capture copies the pointer into a variable of the lambda's own, since typed is
        // a structured binding and not every compiler captures those directly.
        tModalScript script([typed = typed](tFormDriver form) {
            form.Type("Autosave interval (min)", typed);
            EXPECT_EQ(form.Text("Autosave interval (min)"), typed) << "while the field has the focus";
            form.Press(Qt::Key_Tab);
            // A width of 0 is below the least one, so leaving the field raises it to 1.
            form.Page("Display").Type("Width", "0");
            form.Press(Qt::Key_Tab);
            form.Ok();
        });
        tWorksheetOptions options = {.autosaveMinutes = 30, .defaultColumnWidth = 9};
        EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
        EXPECT_EQ(options.autosaveMinutes, minutes);
        EXPECT_EQ(options.defaultColumnWidth, 1);
    }
}

// Enter takes the dialog's default button, but the number typed counts as if the field had been left.
TEST(WorksheetOptionsDialog, BringsATypedNumberIntoRangeWhenEnterClosesTheDialog) {
    tModalScript script([](tFormDriver form) {
        // No Tab follows, so the field still has the focus when Enter arrives and 500 has not yet
        // been cut to 120.
        form.Type("Autosave interval (min)", "500");
        form.Press(Qt::Key_Return);
    });
    tWorksheetOptions options = {.autosaveMinutes = 30, .defaultColumnWidth = 9};
    EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
    EXPECT_EQ(options.autosaveMinutes, 120);
}

TEST(WorksheetOptionsDialog, EditsNumbersByTypingOrByTheArrowsAndAppliesToAllWithoutAWorksheet) {
    tModalScript script([](tFormDriver form) {
        EXPECT_FALSE(form.IsEnabled("Default for all worksheets"));
        // Five steps up from 118 would give 123, but the arrows stop at 120.
        form.Step("Autosave interval (min)", 5);
        form.Page("Display").Type("Width", "77");
        // Left is zero in the header's alignment bits. Choosing it clears the whole high byte,
        // stray bits included, and keeps the content boxes in the low byte: 0x2F0F becomes 0x000F.
        form.Page("Printing").Group("Header").Click("Left");
        // The count makes each margin differ, 1 to 4, so two margins stored in each other's place
        // would show up.
        for (int count = 1; const char* margin : {"Left", "Top", "Right", "Bottom"}) {
            form.Group("Margins (mm)").Step(margin, count++);
        }
        form.Ok();
    });
    tWorksheetOptions options = {
        .autosaveMinutes = 118, .headerFlags = 0x2F0F, .defaultColumnWidth = 9, .applyTo = kApplyUnavailable};
    EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
    EXPECT_TRUE(SameBytes(options, {.autosaveMinutes = 120,
                                    .leftMargin = 1,
                                    .topMargin = 2,
                                    .rightMargin = 3,
                                    .bottomMargin = 4,
                                    .headerFlags = 0x000F,
                                    .defaultColumnWidth = 77,
                                    .applyTo = kApplyToAll}));
}

TEST(WorksheetOptionsDialog, WithoutSyntaxColorsAllCellsShareOnePair) {
    tModalScript script([](tFormDriver form) {
        form.Page("Display").Choose("Display Item", "Error cells");
        QWidget* grid = form.Find("Colors");
        // The grid has four colors to a row. The right button sets the background to the last
        // color of the top row, 3; Down moves one row on to 3 + 4 = 7, and F makes that the
        // foreground.
        QTest::mouseClick(grid, Qt::RightButton, {}, {grid->width() * 7 / 8, grid->height() / 8});
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_F);
        EXPECT_TRUE(form.Shows("FG 7   BG 3"));
        // While syntax colors were off, the edit went to the shared pair 16 although Error cells
        // was chosen. Ticking the box brings up the item's own pair 7, which must still be 9 and
        // 15.
        form.Click("Syntax colors");
        EXPECT_TRUE(form.Shows("FG 9   BG 15"));
        form.Ok();
    });
    tWorksheetOptions options;
    options.colorPairs[7] = {9, 15};
    tWorksheetOptions expected = options;
    expected.syntaxColors = true;
    expected.colorPairs[16] = {7, 3};
    EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
    EXPECT_TRUE(SameBytes(options, expected));
}

TEST(WorksheetOptionsDialog, TheInnerFormatDialogCountsOnlyWithTheOuterOk) {
    for (const bool confirm : {false, true}) {
        tModalScript script([&](tFormDriver form) {
            // The click opens the inner dialog, whose OK is played by the step queued below. Its
            // choice reaches the caller's record, as 0x10 for fixed point, only if the outer
            // dialog is confirmed too.
            form.Click("Default cell format...");
            form.Click(confirm ? "OK" : "Cancel");
        });
        script.Then([](tFormDriver form) {
            EXPECT_EQ(form.Title(), "Default Cell Display Format");
            form.Click("Fixed point");
            form.Ok();
        });
        tWorksheetOptions options;
        EXPECT_EQ(DOWORKSHEETOPTIONSDLG(options), confirm);
        EXPECT_EQ(options.defaultFormat, confirm ? 0x10 : 0);
    }
}

// The worksheet prints with a face, a size, a weight and a slant, so the chooser offers nothing else.
TEST(WorksheetOptionsDialog, TheFontChooserOffersOnlyWhatTheWorksheetKeeps) {
    tModalScript script([](tFormDriver form) {
        form.Page("Printing").Click("Font...");
        form.Ok();
    });
    script.Then([](tFormDriver chooser) {
        // The search also returns hidden buttons, so a caption counts against the chooser only if
        // its button is visible. The ampersands that mark shortcut keys are removed before
        // comparing.
        for (const QAbstractButton* button : chooser.Widget()->findChildren<QAbstractButton*>()) {
            const QString caption = button->text().remove('&');
            EXPECT_FALSE(button->isVisible() &&
                         (caption == "Underline" || caption == "Strikeout" || caption.startsWith("Color")))
                << caption.toStdString();
        }
        dynamic_cast<QFontDialog&>(*chooser.Widget())
            .setCurrentFont(QFont("Liberation Serif", 13, QFont::Bold, true));
        chooser.Ok();
    });
    tWorksheetOptions options = {.printerFont = UninstalledFont()};
    // Underline is set on purpose: the chooser offers no such choice, so it must be gone from the
    // result, while the color, which the chooser does not offer either, is carried over.
    options.printerFont.style = tFontSpec::kBold | tFontSpec::kUnderline;
    EXPECT_TRUE(DOWORKSHEETOPTIONSDLG(options));
    EXPECT_TRUE(SameBytes(options.printerFont, {.name = tShortString<31>("Liberation Serif"),
                                                .size = 13,
                                                .color = UninstalledFont().color,
                                                .style = tFontSpec::kBold | tFontSpec::kItalic}));
}

}  // namespace
}  // namespace zp::dlg
