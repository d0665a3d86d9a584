/*
 * Checks the stored form of the drawing attributes, the choice of colours, and the mapping between
 * page and device. Records are compared with bytes written out in hex, whose numbers have the low
 * byte first. The mapping tests pass page settings by reference, and ScreenMapping may write a new
 * zoom into them. The default pen, brush and font are shared state, so a test that changes them
 * has to put them back.
 */
#include "chart/graphics/attributes.h"

#include <gtest/gtest.h>

#include "chart/graphics/mapping.h"
#include "engine/base/out_stream.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

// Checks both directions against the same bytes, so that a mistake made alike in writing and
// reading still shows. Nothing may remain after reading, which catches a field that is stored but
// not read.
template <class T>
void ExpectLayout(const T& record, const tBytes& expected) {
    tOutStream out;
    out.Put(&record);
    EXPECT_EQ(out.Bytes(), expected);
    tInStream in(expected);
    const auto loaded = in.Get<T>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, record);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(Attributes, RecordsHaveTheirStoredLayouts) {
    // A colour's two parts are stored apart: after the tag come the index 3, the width 40 (2800)
    // and the line style, and only then the value 1, 2, 3.
    ExpectLayout(tPenRecord({3, MakeRgb(1, 2, 3)}, 40, LS_DASHDOT), Hex("AC26 0300 2800 0500 01020300"));
    ExpectLayout(tBrushRecord(),
                 Hex("AD26 A838 0100 1400 0000 00000000 A838 0000 0000 0000 00000000 0500 0100 00000000"));
    tFontRecord font;
    font.angle = 90;
    font.colour = {2, MakeRgb(4, 5, 6)};
    font.style = FS_BOLD | FS_STRIKEOUT;
    // Each pair of zeros is one byte: the name's 5 letters and 75 zeros fill 80 bytes. 5A00 is the
    // angle 90, and 1100 joins the two style bits.
    ExpectLayout(font, Hex("AE26 'ARIAL'" + std::string(2 * 75, '0') + "0000E041" + std::string(2 * 16, '0') +
                           "5A00 0200 0000 1100 04050600 00000000"));
}

TEST(Attributes, ANilDefaultKeepsItsValueAndTheNextIsStillRead) {
    tBrushRecord brush;
    brush.pattern = FILL_CROSS;
    tOutStream out;
    out.Put(&DefaultFont());
    out.Put<tPenRecord>(nullptr);
    out.Put(&brush);
    SetDefaultPen({{4, 0}, 7});

    const tBytes bytes = out.Bytes();
    tInStream in(bytes);
    // The order is font, pen, brush. The null pen leaves width 7 in place, and the brush behind it
    // must still arrive.
    ReadDefaultAttributes(in);
    EXPECT_EQ(DefaultPen().width, 7);
    EXPECT_EQ(DefaultBrush(), brush);
    // Keeps the changed pen and brush from reaching tests that run later in the same process.
    InitDefaultAttributes();
}

TEST(Colours, PairsFollowThePaletteOrKeepTheirValue) {
    EXPECT_EQ(MatchPaletteColour(kBlack), (tColour{1, 0}));
    EXPECT_EQ(MatchPaletteColour(kWhite), kNoColour);
    EXPECT_EQ(MatchPaletteColour(MakeRgb(48, 32, 16)), (tColour{1, MakeRgb(48, 32, 16)}));
    EXPECT_EQ(PaletteColour({16, 0}), kBlack);
    EXPECT_EQ(GreyColour(PaletteColour({3, 0})), MakeRgb(51, 51, 51));
    EXPECT_EQ(ContrastColour({1, 0}, kWhite), (tColour{1, 0}));
    EXPECT_EQ(ContrastColour({2, 0}, kBlue), (tColour{2, 0}));
    EXPECT_EQ(ContrastColour({13, 0}, kBlue), (tColour{12, 0}));
}

TEST(Colours, ALineMadeWhiteStillDrawsAndTurnsBlackAgain) {
    tPenRecord pen;
    pen.Contrast(kBlue);
    EXPECT_EQ(pen.colour, (tColour{0, kWhite}));
    pen.Contrast(kWhite);
    EXPECT_EQ(pen, tPenRecord());
    pen.SetColour(kWhite);
    EXPECT_EQ(pen.colour, (tColour{0, kWhite}));
}

TEST(PageSettings, UnusableZoomAndOffsetAreReplaced) {
    // The zoom is stored as 0 and the horizontal offset as NaN; they become 1 and 0, while the
    // sound vertical offset 10 stays. The ten zero bytes at the end are also consumed: 21 + 10 =
    // 31.
    const tBytes bytes = Hex("0402 00 00000000 0000C07F 00002041 0D00 00000000 00000000000000000000");
    tInStream in(bytes);
    const tPageSettings settings = tPageSettings::Read(in);
    EXPECT_EQ(settings, (tPageSettings{0x204, false, 1, {0, 10}, {13, 0}}));
    EXPECT_EQ(in.Position(), 31);
    EXPECT_EQ(GetPaperSize(settings.flags), (tPoint{50310, 38880}));
    EXPECT_EQ(GetPaperSize(PGS_PORTRAIT | PGS_PAPERSIZE), (tPoint{53460, 75690}));
}

TEST(Mapping, AFittedPageIsCentredInNineTenthsOfTheView) {
    tPageSettings settings;
    // The height limits the fit: 945 / 18900 is 0.05 pixels per unit. Nine tenths of 945 is 850.5,
    // which leaves 47.25 above and below. The zoom keeps the full 0.05, without the nine tenths.
    const tDeviceRect page = ScreenMapping(settings, 2670, 945).PageToDevice(tBox{0, 0, 26700, 18900});
    EXPECT_NEAR(page.top, 47.25, 1e-6);
    EXPECT_NEAR(page.Height(), 850.5, 1e-6);
    EXPECT_NEAR(page.left + page.right, 2670, 1e-6);
    EXPECT_NEAR(settings.zoom, 0.05 * 2540 / 96, 1e-6);
}

TEST(Mapping, AViewOfOnePixelLeavesAUsableZoom) {
    tPageSettings settings;
    ScreenMapping(settings, 1, 1);
    EXPECT_TRUE(IsUsableZoom(settings.zoom));
}

TEST(Mapping, AScrolledA1PageMapsBothWays) {
    tPageSettings settings{
        .flags = PaperSizeFlag(3), .fitToWindow = false, .zoom = 2, .offset = {70000, 50000}};
    const tMapping mapping = ScreenMapping(settings, 800, 600);
    // The vertical offset counts down from the top edge while page y runs up: 53460 - 50000 =
    // 3460. Across, 2540 units at zoom 2 make 2 * 96 = 192 pixels.
    EXPECT_EQ(mapping.DeviceToPage({0, 0}), (tPoint{70000, 3460}));
    EXPECT_NEAR(mapping.PageToDeviceX(72540), 192, 1e-6);
}

TEST(Mapping, AMetaFileHasAMarginAroundItsBox) {
    const tBox box{3000, 2000, 13000, 7000};
    const tMetaFileFrame frame = MetaFileMapping(box);
    // At 576 units to 2540 of the page, 10000 becomes 2268 and 5000 becomes 1134; 320 is the
    // margin of 160 on both sides.
    EXPECT_EQ(frame.width, 2268 + 320);
    EXPECT_EQ(frame.height, 1134 + 320);
    EXPECT_NEAR(frame.mapping.PageToDevice(box).left, 160, 1e-6);
    EXPECT_NEAR(frame.mapping.PageToDevice(box).top, 160, 1e-6);
}

}  // namespace
}  // namespace zp::test
