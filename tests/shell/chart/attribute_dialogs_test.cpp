/*
 * Runs the pen, brush, font and colour dialogs for real and checks the records that they hand
 * back. The Run functions block until their dialog closes, so each test first queues its steps in
 * a tModalScript. A step that clicks "Color..." opens a second dialog inside the first, and the
 * next queued step answers that one. What the sample shows is judged by its pixels, and refusals
 * by the messages that the script has collected.
 */
#include "shell/chart/dialogs/attribute_dialogs.h"

#include <QFontDialog>
#include <gmock/gmock.h>

#include "tests/support/gui/chooser_steps.h"
#include "tests/support/scoped_value.h"

namespace zp::test {
namespace {

using testing::ElementsAre;

QImage SampleOf(const tFormDriver& form) {
    return form.Find("Sample")->grab().toImage();
}

// For a horizontal line this is its thickness in pixels. Only exact matches count, so blended edge
// pixels are left out.
int CountInMiddleColumn(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += image.pixelColor(image.width() / 2, y) == colour;
    return count;
}

TEST(PenDialog, OkWritesThePenAndCancelDoesNot) {
    // Both rounds make the same changes and differ only in the last key, so any difference in the
    // record comes from Return or Escape.
    for (const bool confirm : {true, false}) {
        tModalScript script([&](tFormDriver form) {
            EXPECT_EQ(form.Title(), "Set Pen Attributes");
            EXPECT_TRUE(form.IsChecked("Close dots"));
            EXPECT_EQ(form.Text("Width:"), "20");
            form.Click("Dash-dot");
            form.Click("Color...");
            form.Type("Width:", "999");
            form.Press(confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Queued second, so it answers the colour dialog that the first step opens.
        script.Then(PickColor(Qt::red));
        const tPenRecord before({}, 20, LS_CLOSEDOTS);
        tPenRecord pen = before;
        EXPECT_EQ(RunPenDialog(pen), confirm);
        EXPECT_EQ(pen, confirm ? tPenRecord({10, 0}, 999, LS_DASHDOT) : before);
    }
}

// Three bad values lead to exactly three messages: 1000 on Tab, -1 on OK and the empty field on
// Return. The -1 must not be reported twice, for leaving the field and for OK, and Cancel adds
// none although the field is still empty.
TEST(PenDialog, ABadWidthIsRefusedOnceOnLeavingAndOnOkButNotOnCancel) {
    constexpr const char* kRange = "Input must be in the range 0..999.";
    tModalScript script;
    script.Then([&](tFormDriver form) {
        form.Type("Width:", "1000");
        form.Press(Qt::Key_Tab);
        // The refused field takes the focus back, so the next value goes into it.
        EXPECT_TRUE(form.HasFocus("Width:"));
        form.Type("Width:", "-1");
        form.Ok();
        form.Type("Width:", "");
        form.Press(Qt::Key_Return);
        EXPECT_TRUE(form.IsOpen());
        form.Cancel();
    });
    tPenRecord pen;
    EXPECT_FALSE(RunPenDialog(pen));
    EXPECT_THAT(script.messages, ElementsAre(kRange, kRange, "Input is not a valid integer."));
}

TEST(PenDialog, TheSampleShowsTheTrueWidthAndEachStyle) {
    tModalScript script([](tFormDriver form) {
        form.Type("Width:", "254");
        form.Press(Qt::Key_Tab);
        // A width of 254 is drawn as a tenth of an inch, so one unit is 0.01 mm. At 96 dpi that is
        // 9.6, rounded to 10 pixels.
        EXPECT_EQ(CountInMiddleColumn(SampleOf(form), Qt::red), qRound(form.Widget()->logicalDpiX() / 10.0));

        // Starts with the pen's first style and grows, so each style must look different from all
        // earlier ones and not just from the last.
        QList<QImage> seen = {SampleOf(form)};
        for (const char* style :
             {"Close dots", "Spaced dots", "Close dashes", "Spaced dashes", "Dash-dot", "Dash-dot-dot"}) {
            form.Click(style);
            EXPECT_FALSE(seen.contains(SampleOf(form))) << style;
            seen += SampleOf(form);
        }
    });
    tPenRecord pen({10, 0}, 0);
    RunPenDialog(pen);
}

TEST(PenDialog, ALineThatIsMadeWhiteIsStillDrawn) {
    tModalScript script([](tFormDriver form) {
        form.Click("Color...");
        form.Ok();
    });
    script.Then(PickColor(Qt::white));
    tPenRecord pen;
    EXPECT_TRUE(RunPenDialog(pen));
    EXPECT_EQ(PaletteColour(pen.colour), kWhite);
    // White chosen by the user must not be stored as the value that stands for no colour, or the
    // line would vanish.
    EXPECT_NE(pen.colour, kNoColour);
}

TEST(BrushDialog, ChangesOnlyThePatternAndTheFillColour) {
    tModalScript script([](tFormDriver form) {
        EXPECT_TRUE(form.IsChecked("Background"));
        form.Click("Color...");
        form.Click("Solid fill");
        const int solid = CountInMiddleColumn(SampleOf(form), QColor(48, 32, 16));
        // Makes sure that the fill is really there. With a count near zero the comparison for the
        // hatch would pass on an empty sample.
        EXPECT_GT(solid, 90);
        form.Click("Horizontal hatch");
        // The hatch colours about one row in eight: if solid fill counts 96, then 10 to 14 pass.
        EXPECT_NEAR(CountInMiddleColumn(SampleOf(form), QColor(48, 32, 16)), solid / 8, 2);
        form.Click("Bitmap 9");
        form.Ok();
    });
    script.Then(PickColor({48, 32, 16}));
    tBrushRecord brush;
    // Spacing and outline get values of their own, so that a dialog which rebuilt the record from
    // defaults would be caught.
    brush.spacing = 77;
    brush.outline.width = 3;
    tBrushRecord expected = brush;
    expected.pattern = 17;
    // A colour given by value is stored as 1 with its RGB, unlike the red of the pen test, which
    // came back as {10, 0}.
    expected.fill.colour = {1, MakeRgb(48, 32, 16)};
    EXPECT_TRUE(RunBrushDialog(brush));
    EXPECT_EQ(brush, expected);
}

TEST(FontDialog, ChangesOnlyWhatTheUserChanges) {
    tFontRecord font;
    font.face = "SCRIPT.FNT";
    // A fractional size shows up any rounding on the way through the dialog, which must not happen
    // while the user leaves the size alone.
    font.size = 13.37f;
    font.angle = 90;
    tFontRecord expected = font;

    tModalScript script([](tFormDriver form) {
        form.Click("Strikeout");
        form.Click("Color...");
        form.Ok();
    });
    script.Then(PickColor(Qt::blue));
    EXPECT_TRUE(RunFontDialog(font));
    expected.style = FS_STRIKEOUT;
    expected.colour = {13, 0};
    EXPECT_EQ(font, expected);

    script.Then([](tFormDriver form) {
        // The new font replaces face, size and style together. It has no strikeout, so the one set
        // in the first run goes, while angle and colour stay.
        dynamic_cast<QFontDialog&>(*form.Widget()).setCurrentFont(QFont("Liberation Mono", 18, QFont::Bold));
        form.Ok();
    });
    EXPECT_TRUE(RunFontDialog(font));
    // The record names the face "Courier New", although the font chosen was "Liberation Mono".
    expected.face = "Courier New";
    expected.size = 18;
    expected.style = FS_BOLD;
    EXPECT_EQ(font, expected);
}

TEST(ColourDialog, CustomColoursAreThePaletteEvenWhenCancelled) {
    // The dialog writes to the global palette, so the test must hold its value and restore it.
    const tScopedValue palette(ChartPalette);
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(QColorDialog::customColor(2), QColor(128, 0, 0));
        // Changes slot 5 and then cancels: the palette keeps the new entry, while the colour being
        // chosen stays blue.
        QColorDialog::setCustomColor(5, QColor(1, 2, 3));
        form.Cancel();
    });
    tRgb colour = kBlue;
    EXPECT_FALSE(RunColourDialog(colour));
    EXPECT_EQ(colour, kBlue);
    EXPECT_EQ(ChartPalette[5], MakeRgb(1, 2, 3));
}

}  // namespace
}  // namespace zp::test
