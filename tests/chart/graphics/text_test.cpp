/*
 * Draws text with escapes through a graphics port and checks the runs that reach the recording
 * device: their place, size, face and enclosing box. Further tests map font names to typefaces and
 * stroke fonts, and draw glyphs as lines from font files found on the search path. Loaded stroke
 * fonts and reported errors outlast a single port, so the stroke font fixture frees the fonts
 * after each test.
 */
#include <gmock/gmock.h>

#include "chart/graphics/font_names.h"
#include "chart/graphics/graphics_port.h"
#include "chart/graphics/stroke_font.h"
#include "engine/base/search_path.h"
#include "tests/support/recording_device.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Of the default font on the recording device.
constexpr double kHeight = 28 * 35.278;
// The unit for the rise of raised and lowered text and for the size of stroke glyphs; it is
// smaller than the font height.
constexpr double kTextHeight = 0.65 * kHeight;

struct Text : testing::Test {
    Text() { port.SelectFontRecord({}); }

    tRecordingDevice device;
    tGraphicsPort port{{}, device};
};

TEST_F(Text, BackslashesThatBeginNoEscapeAreDrawn) {
    // The doubled backslash shows as one and makes the b after it plain text, although \b alone is
    // an escape. The unknown \x and the lone backslash at the end are drawn as they stand.
    port.DrawText(R"(a\\b\x\)");
    EXPECT_THAT(device.Strings(), ElementsAre("a", "\\b", "\\x", "\\"));
}

// Each character on the recording device is half its font's height wide. The two of "10" take 1,
// the raised 3 takes 0.5 * 0.75 = 0.375 and so does the lowered i, which puts the symbol at 1.75;
// at 1.07 of the size it takes 0.535 and the last letter starts at 2.285.
TEST_F(Text, EscapesRaiseLowerAndChangeTheFace) {
    port.SetTextAlign(TXA_LEFT);
    const tBox box = port.DrawTextAt(0, 0, R"(10\p3\Bi\b\sm\sg)");
    const struct {
        double x, rise, size;
        const char* face;
    } kRuns[] = {{0, 0, 1, "Arial"},
                 {1, 0.45, 0.75, "Arial"},
                 {1.375, -0.225, 0.75, "Arial"},
                 {1.75, 0, 1.07, "Symbol"},
                 {2.285, 0, 1, "Arial"}};
    ASSERT_EQ(device.texts.size(), std::size(kRuns));
    for (std::size_t i = 0; i < std::size(kRuns); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(device.texts[i].start.x, kRuns[i].x * kHeight, 0.01);
        EXPECT_NEAR(device.texts[i].start.y, kRuns[i].rise * kTextHeight, 0.01);
        EXPECT_NEAR(device.texts[i].font.height, kRuns[i].size * kHeight, 0.01);
        EXPECT_EQ(device.texts[i].font.face, kRuns[i].face);
    }
    // A run reaches 0.8 of its height above its baseline and 0.2 below. The raised 3 sets the top
    // and the lowered i the bottom, since both pass the larger symbol.
    EXPECT_NEAR(box.y2, 0.45 * kTextHeight + 0.75 * 0.8 * kHeight, 0.01);
    EXPECT_NEAR(box.y1, -0.225 * kTextHeight - 0.75 * 0.2 * kHeight, 0.01);
    // The current point is left at the right end of the text.
    EXPECT_FLOAT_EQ(port.GetCurrentPoint().x, box.x2);
}

// Four characters are 2 font heights wide. TXA_MIDDLE centres the text height and not the box: the
// baseline drops by 0.65 / 2 = 0.325, giving -0.525 to 0.475. With both TXA_BOTTOM and TXA_TOP set
// the bottom wins, and at 90 degrees the box then lies to the left of the point.
TEST_F(Text, AlignmentAndAnglePlaceTheBox) {
    const struct {
        int align, angle;
        tBox box;  // in font heights
    } kCases[] = {
        {TXA_LEFT, 0, {0, -0.2f, 2, 0.8f}},
        {TXA_RIGHT | TXA_TOP, 0, {-2, -1, 0, 0}},
        {TXA_CENTRE | TXA_MIDDLE, 0, {-1, -0.525f, 1, 0.475f}},
        {TXA_CENTRE | TXA_BOTTOM | TXA_TOP, 90, {-1, -1, 0, 1}},
    };
    for (const auto& c : kCases) {
        port.SetTextAlign(c.align);
        port.SetFontAngle(c.angle);
        const tBox box = port.DrawTextAt(0, 0, "abcd");
        for (const auto side : {&tBox::x1, &tBox::y1, &tBox::x2, &tBox::y2}) {
            EXPECT_NEAR(box.*side / kHeight, c.box.*side, 1e-5) << &c - kCases;
        }
    }
}

// Case does not matter, but the .fnt ending does: "romani.fnt" names a stroke font, while "ROMANI"
// is an unknown name and falls back to Arial.
TEST_F(Text, NamesMapToTypefacesAndStrokeFonts) {
    const struct {
        const char *name, *typeface;
        int style, strokeFont;
    } kCases[] = {
        {"times new roman", "Times New Roman", 0, 2},
        {"Times-Italic", "Times New Roman", FS_ITALIC, 9},
        {"COURIER-BOLD", "Courier New", FS_BOLD, 2},
        {"romani.fnt", "Times New Roman", FS_ITALIC, 7},
        {"ROMANI", "Arial", 0, 2},
        {"symbol", "Symbol", 0, 1},
    };
    for (const auto& c : kCases) {
        int style = 0;
        // The call also writes the style it reads from the name, and the stroke font below is
        // chosen with that style, so the order of the calls matters.
        EXPECT_EQ(MapToTypeface(c.name, style, device).name, c.typeface) << c.name;
        EXPECT_EQ(style, c.style) << c.name;
        EXPECT_EQ(MapToStrokeFont(c.name, style), c.strokeFont) << c.name;
    }
}

struct StrokeFonts : testing::Test {
    // Only the scratch folder is searched, so a test finds just the font files it has written.
    StrokeFonts() { SetSearchPath({folder.Path()}); }
    ~StrokeFonts() override { FreeStrokeFonts(); }

    // A grid 10 high with its baseline at 2.
    void WriteFont(std::string_view name, const std::string& glyphs) {
        // Two hex digits make a byte, so 64 zero bytes stand before the four of the grid and the
        // glyphs.
        WriteFile(folder / name, Hex(std::string(2 * 64, '0') + "0A 02 01 04" + glyphs));
    }

    void Draw(const char* face, std::string_view text) {
        // The port lives only for this call, so each Draw starts with a new one and its lines are
        // with the device on return.
        tGraphicsPort port({.flags = PGS_STROKEFONTS}, device);
        tFontRecord font;
        font.face = face;
        font.colour = kNoColour;
        port.SelectFontRecord(font);
        port.SetTextAlign(TXA_LEFT);
        port.DrawTextAt(0, 0, text);
    }

    tScratchDirectory folder;
    tRecordingHost host;
    tRecordingDevice device;
};

TEST_F(StrokeFonts, GlyphsAreDrawnFromTheirFileAndTheFaceReturnsAfterASymbol) {
    WriteFont("SYMBOL.FNT", "'m' 00 01 15");
    // The file is written in lower case and asked for in capitals, and must still be found.
    WriteFont("roman.fnt", "'A' 05 01 0B  0102 010C 0000 0602 0B02");
    // Neither file has a glyph for the question mark, which must not stop the text or report an
    // error.
    Draw("ROMAN.FNT", R"(\sm\s?A)");
    ASSERT_EQ(device.lines.size(), 2u);
    EXPECT_NEAR(device.lines[0].points[1].x, (2 + 0.3) * kTextHeight, 0.01);
    EXPECT_NEAR(device.lines[0].points[1].y, kTextHeight, 0.01);
    EXPECT_EQ(device.lines[0].pen.colour, kWhite);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(StrokeFonts, MissingAndDamagedFilesAreReportedOnceAndTheTextStillShows) {
    // The glyph starts like the complete one in the test above but breaks off after its first
    // pair.
    WriteFont("SANS.FNT", "'A' 05 01 0B  0102");
    Draw("Arial", "A");
    Draw("Arial", "A");
    // SYMBOL.FNT is looked for although the text holds no symbol. The second Draw uses a new port
    // and still adds no message, and both texts reach the device as strings in place of strokes.
    EXPECT_THAT(host.errors, ElementsAre("Font file \"SYMBOL.FNT: not found.", HasSubstr("SANS.FNT")));
    EXPECT_THAT(device.Strings(), ElementsAre("A", "A"));
}

TEST_F(StrokeFonts, AllFourteenAreBuiltWithLettersDigitsAndUnits) {
    // The scratch folder is empty in this test, so the fonts have to come from the path built
    // here.
    BuildSearchPath("ZPW");
    // Stroke fonts are numbered from 1, so the last number equals the size of the table.
    for (int number = 1; number <= std::ssize(StrokeFontFiles); ++number) {
        const tStrokeFont* font = FindStrokeFont(number);
        ASSERT_TRUE(font) << number;
        for (const char c : std::string_view("AZaz09-.\xB0\xB1\xB4\xB5\xC5")) {
            // Only the symbol font is excused, and only from this character.
            if (number == kSymbolStrokeFont && c == '\xC5') continue;
            EXPECT_FALSE(font->Strokes({&c, 1}).empty()) << number << c;
        }
    }
}

}  // namespace
}  // namespace zp::test
