// Reading pictures from files and from the clipboard, and showing them at their size.
#include "chart/objects/pictures.h"

#include "chart/objects/picture_import.h"
#include "tests/chart/objects/page_fixture.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Pictures = tPageFixture;

const std::string kEmptyMetaFile = "0100 0900 0003 0C000000 0000 03000000 0000 03000000 0000";

std::string Placeable(const std::string& boxAndUnits) {
    return "D7CDC69A 0000 " + boxAndUnits + " 00000000 0000 ";
}

TEST_F(Pictures, AMetaFileTakesItsSizeFromItsHeader) {
    const struct {
        const char* boxAndUnits;
        int width, height;
    } cases[] = {
        {"0000 0000 A005 D002 A005", 2540, 1270},   // 1440 by 720 at 1440 to the inch
        {"6400 D002 0406 0000 A005", 2540, 1270},   // away from the origin, and upside down
        {"0000 0000 A005 D002 0000", 2540, 1270},   // without units
        {"0000 0000 A00F E803 6000", 32767, 8192},  // over a metre wide
    };
    for (const auto& c : cases) {
        const auto record = ParsePlaceableMetaFile(Hex(Placeable(c.boxAndUnits) + kEmptyMetaFile));
        ASSERT_TRUE(record) << c.boxAndUnits;
        EXPECT_EQ(std::pair(record->xExtent, record->yExtent), std::pair(c.width, c.height)) << c.boxAndUnits;
    }
}

TEST_F(Pictures, AMetaFileFileWithoutAPlaceableHeaderTakesItsSizeFromItsWindow) {
    const tScratchDirectory directory;
    const tPath path = directory / "picture.wmf";
    const struct {
        std::string listing;
        int width, height;
    } cases[] = {
        // 640 by 480 pixels of the screen, at 96 to the inch
        {"0100 0900 0003 11000000 0000 05000000 0000 05000000 0C02 E001 8002 03000000 0000", 16933, 12700},
        // a placeable header with a wrong key
        {"00000000 0000 0000 0000 A005 D002 A005 00000000 0000 " + kEmptyMetaFile, 2540, 1270},
    };
    for (const auto& c : cases) {
        WriteFile(path, Hex(c.listing));
        const auto record = ReadPlaceableMetaFile(path);
        ASSERT_TRUE(record) << c.listing;
        EXPECT_EQ(std::pair(record->xExtent, record->yExtent), std::pair(c.width, c.height)) << c.listing;
    }
    EXPECT_THAT(host.errors, IsEmpty());
}

// One that sets no window draws in the pixels of the text mapping mode: the picture is what it draws, at 96
// to the inch. A line from (10, 20) to (330, 260) pixels, with its pen, is some 320 by 240 pixels, 85 by 64
// mm.
TEST_F(Pictures, AMetaFileWithoutAWindowTakesItsSizeFromWhatItDraws) {
    const std::string line =
        "0100 0900 0003 19000000 0000 05000000 0000 04000000 0301 0100 05000000 1402 1400 0A00 "
        "05000000 1302 0401 4A01 03000000 0000";
    const auto record = ParseBareMetaFile(Hex(line));
    ASSERT_TRUE(record);
    EXPECT_NEAR(record->xExtent, 320 * 2540 / 96.0, 60);
    EXPECT_NEAR(record->yExtent, 240 * 2540 / 96.0, 60);

    auto* picture = page.InsertNew<tMetaFilePicture>(*record);
    const tRecordingDevice device = Draw();
    ASSERT_EQ(device.lines.size(), 1u);
    const tBox box = picture->Box();
    // From the upper left corner to the lower right one, as the text mode counts y downwards.
    const tPolyline& drawn = device.lines[0].points;
    EXPECT_NEAR(drawn.front().x, box.x1, 60);
    EXPECT_NEAR(drawn.front().y, box.y2, 60);
    EXPECT_NEAR(drawn.back().x, box.x2, 60);
    EXPECT_NEAR(drawn.back().y, box.y1, 60);
    // Nothing drawn: still nothing to show.
    EXPECT_FALSE(ParseBareMetaFile(Hex(kEmptyMetaFile)));
}

// Texts alone give the size too, each as wide as half its height for each character, from the top of its cell
// as the text mode aligns it: 10, 9 and 20 characters 20 pixels high (some 22 with their leading) at
// (100, 100), (100, 300) and (400, 500) make a picture of 500 to 520 by some 420 pixels.
TEST_F(Pictures, AMetaFileOfTextsWithoutAWindowTakesItsSizeFromThem) {
    const std::string texts =
        "0100 0900 0003 4500 0000 0100 1000 0000 0000 0F00 0000 FB02 ECFF 0000 0000 0000 9001 0000 0000 0000 "
        "0000 4172 6961 6C00 0400 0000 2D01 0000 0B00 0000 2105 0A00 4162 736F 7262 616E 6365 6400 6400 0B00 "
        "0000 2105 0900 5469 6D65 2069 6E20 7300 2C01 6400 1000 0000 2105 1400 5477 656E 7479 2063 6861 7273 "
        "206F 6620 7465 7874 F401 9001 0300 0000 0000";
    const auto record = ParseBareMetaFile(Hex(texts));
    ASSERT_TRUE(record);
    constexpr double kPageUnitsPerPixel = 2540 / 96.0;
    EXPECT_GE(record->xExtent / kPageUnitsPerPixel, 499);
    EXPECT_LE(record->xExtent / kPageUnitsPerPixel, 524);
    EXPECT_GE(record->yExtent / kPageUnitsPerPixel, 419);
    EXPECT_LE(record->yExtent / kPageUnitsPerPixel, 426);
}

// A new picture larger than the paper shrinks to it, keeping its shape; every new one lands at the upper left
// of the paper's margin, wherever its owner stands.
TEST_F(Pictures, ANewPictureFitsThePaper) {
    const tPoint paper = GetPaperSize(page.Settings().flags);
    const tBox frame = {kPaperClearance, kPaperClearance, paper.x - kPaperClearance,
                        paper.y - kPaperClearance};
    const struct {
        int width, height;
        tDrawing* owner;
    } kCases[] = {{40800, 26800, &page}, {40800, 26800, chart}, {5000, 90000, &page}, {3000, 2000, chart}};
    for (const auto& c : kCases) {
        auto* picture = c.owner->InsertNew<tMetaFilePicture>(
            tMetaFilePictRecord{8, c.width, c.height, Hex(kEmptyMetaFile)});
        picture->FitOnPaper({0, 0, paper.x, paper.y});
        Draw();
        const tBox box = picture->Box();
        EXPECT_NEAR(box.x1, frame.x1, 1) << c.width;
        EXPECT_NEAR(box.y2, frame.y2, 1) << c.width;
        EXPECT_TRUE(box.x2 <= frame.x2 + 1 && box.y1 >= frame.y1 - 1) << c.width;
        EXPECT_NEAR(box.Width() / box.Height(), double(c.width) / c.height, 1e-3) << c.width;
        if (c.width < frame.Width() && c.height < frame.Height()) {
            EXPECT_NEAR(box.Width(), c.width, 1) << "a picture that fits keeps its size";
        }
        c.owner->Free(picture);
    }
}

TEST_F(Pictures, AFileThatCannotBeShownGivesOneErrorBox) {
    const tScratchDirectory directory;
    const tPath path = directory / "picture";
    EXPECT_FALSE(ReadBitmapFile(path));
    EXPECT_THAT(host.errors, ElementsAre("File \"" + path.string() + "\" not found."));

    const struct {
        bool bitmap;
        std::string listing;
        const char* message;
    } cases[] = {
        {true, "'BM' 00", "Error reading bitmap file header: "},
        {true, "'XX' 00000000 00000000 36000000 28000000", "Error reading bitmap file header: "},
        {true, "'BM' 1E000000 00000000 1A000000 0C000000 0100 0100 0100 1800 FFFFFF00", "bitmap file: "},
        {true, "'BM' 00000000 00000000 36000000 28000000", "Error reading bitmap file: "},
        {false, "D7CDC69A", "Error reading bitmap file header: "},
        {false, Placeable("0000 0000 0A00 0A00 A005") + "'not a metafile at all'", "picture"},
        {false, Placeable("0000 0000 0000 0A00 A005") + kEmptyMetaFile, "picture"},
        {false, kEmptyMetaFile,
         "The file is not a placeable metafile, nor a metafile that sets its own window: "},
        {false, "'GIF89a' 0100 0100", "The file is not a placeable metafile"},
    };
    for (const auto& c : cases) {
        host.errors.clear();
        WriteFile(path, Hex(c.listing));
        EXPECT_FALSE(c.bitmap ? ReadBitmapFile(path).has_value() : ReadPlaceableMetaFile(path).has_value());
        EXPECT_THAT(host.errors, ElementsAre(HasSubstr(c.message))) << c.listing;
        EXPECT_EQ(host.statusTexts.back(), "");
        EXPECT_EQ(host.progressTotal, 0);
    }
}

TEST_F(Pictures, ABitmapShowsAHundredPixelsToTheInchFromItsOwnersCorner) {
    const tPixels pixels{100, 50, std::vector<std::uint32_t>(5000, 0xFF336699)};
    auto* picture = chart->InsertNew<tBitmapPicture>(BitmapToDib(pixels).value());
    EXPECT_EQ(picture->Record().fileHeader.fileSize, 15058u);
    const auto image = Draw().images.at(0);
    EXPECT_THAT(image.corners, ElementsAre(IsAt(5000, 3000), IsAt(7540, 4270)));
    EXPECT_EQ(image.pixels.argb, pixels.argb);

    picture->ResizeBy(2540, 0, false);
    picture->MoveBy(100, 0, false);
    EXPECT_EQ(picture->Record().shownWidth, 200);
    EXPECT_THAT(Draw().images.at(0).corners, ElementsAre(IsAt(5100, 3000), IsAt(10180, 4270)));
}

TEST_F(Pictures, AResizedMetaFileKeepsItsNewSize) {
    auto* picture = page.InsertNew<tMetaFilePicture>(tMetaFilePictRecord{8, 2000, 1500, Hex(kEmptyMetaFile)});
    Draw();
    picture->ResizeBy(1234, 0, true);
    Draw();
    EXPECT_EQ(picture->Box(), (tBox{0, 0, 3200, 1500}));
}

TEST_F(Pictures, FilesOfOtherProgramsAreTakenUnlessDamaged) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* name : {"pal1", "pal4rle", "pal8topdown", "rgb24"}) {
        const auto record = ReadBitmapFile(SamplePath(std::string("bmp/") + name + ".bmp"));
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(std::pair(record->shownWidth, record->shownHeight), std::pair(127, 64)) << name;
    }
    for (const char* name : {"ant", "cell", "fjftest", "imageWMF", "negApmText2", "testChart"}) {
        EXPECT_TRUE(ReadPlaceableMetaFile(SamplePath(std::string("wmf/") + name + ".wmf"))) << name;
    }
    EXPECT_THAT(host.errors, IsEmpty());

    EXPECT_FALSE(ReadBitmapFile(SamplePath("bmp/damaged/reallybig.bmp")));
    EXPECT_FALSE(ReadPlaceableMetaFile(SamplePath("wmf/damaged/seek-1.wmf")));
    EXPECT_EQ(host.errors.size(), 2u);
}

}  // namespace
}  // namespace zp::test
