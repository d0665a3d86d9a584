/*
 * Checks the decoding of bitmaps and the playing of metafiles, first on small ones built in place
 * and then on sample files. Metafiles are assembled record by record with a builder and played
 * into a recording device, whose lines, clips and texts are compared with the expected ones.
 * Damaged input is part of the checks: bitmaps must be refused, and lines from mutated metafiles
 * must stay near the target box.
 */
#include <random>

#include <gtest/gtest.h>

#include "chart/graphics/dib.h"
#include "chart/graphics/metafile.h"
#include "chart/graphics/metafile_format.h"
#include "tests/support/recording_device.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

using enum tMetaFunction;

constexpr tBox kBox{0, 0, 1000, 1000};

// Drops the header in front of the picture, 14 bytes for a bitmap file and 22 for a placeable
// metafile. The file must be at least that long.
tBytes SampleAfter(std::size_t headerSize, std::string_view name) {
    const std::string file = ReadFile(SamplePath(name));
    return {file.begin() + headerSize, file.end()};
}

// Two pixels each way in two colours, behind which come the bits.
tBytes SmallDib(const std::string& height, const std::string& depthAndCoding, const std::string& bits) {
    // The twelve zero bytes cover the image size and the resolution. Palette entries are stored
    // blue first, so entry 0 is blue and entry 1 is red.
    return Hex("28000000 02000000" + height + "0100" + depthAndCoding + std::string(2 * 12, '0') +
               "02000000 00000000  FF000000 0000FF00" + bits);
}

TEST(Dib, EveryCodingGivesTheSamePixels) {
    // The rows run from the top: blue and red, then two reds. A positive height stores the bottom
    // row first, so in the first case C0 (bits 11) is the lower row and 40 (bits 01) the upper.
    // FEFFFFFF is the height -2, stored from the top. In the last run-length case 00020100 moves
    // one pixel to the right, and the pixel passed over must come out as entry 0.
    const std::vector<std::uint32_t> expected{0xFF0000FF, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000};
    for (const tBytes& dib : {
             SmallDib("02000000", "0100 00000000", "C0000000 40000000"),
             SmallDib("FEFFFFFF", "0400 00000000", "01000000 11000000"),
             SmallDib("02000000", "0400 02000000", "0211 0000 0201 0001"),
             SmallDib("02000000", "0800 01000000", "0201 0000 00020100 0101 0001"),
             EncodeDib({2, 2, expected}),
         }) {
        // A refused bitmap turns into an empty list here, so it fails the comparison instead of
        // throwing.
        EXPECT_EQ(DecodeDib(dib).value_or(tPixels{}).argb, expected);
    }
}

TEST(Dib, DamageIsRefused) {
    // In order: a missing second row, a height of -2147483648, which has no positive counterpart,
    // a depth of 3 bits, a run of 255 pixels in a row of 2, run-length data without its end mark,
    // and 32767 pixels each way backed by two bytes.
    for (const tBytes& dib : {
             SmallDib("02000000", "0100 00000000", "C0000000"),
             SmallDib("00000080", "0100 00000000", "C0000000 40000000"),
             SmallDib("02000000", "0300 00000000", "C0000000 40000000"),
             SmallDib("02000000", "0800 01000000", "FF01 0001"),
             SmallDib("02000000", "0800 01000000", "0201 0000"),
             Hex("28000000 FF7F0000 FF7F0000 0100 0800 01000000" + std::string(2 * 12, '0') +
                 "01000000 00000000 00000000 0001"),
         }) {
        EXPECT_FALSE(DecodeDib(dib));
    }
}

// The palette takes index 0 and the red pen 1. Deleting 0 frees it for the green pen, so selecting
// 0 after the state is saved gives green, and restoring the state brings back red and lifts the
// clip.
TEST(MetaFile, ObjectsTakeTheLowestFreeIndexAndStateIsRestored) {
    tMetaFileBuilder builder;
    builder.AddWords(CreatePalette);
    builder.AddWords(CreatePen, {0, 2, 0, 0x00FF, 0});
    builder.AddWords(DeleteObject, {0});
    builder.AddWords(CreatePen, {0, 0, 0, 0xFF00, 0});
    builder.AddWords(SelectObject, {1});
    builder.AddWords(SaveState);
    builder.AddWords(SelectObject, {0});
    builder.AddWords(IntersectClip, {60, 60, 10, 10});
    builder.AddWords(Polyline, {2, 10, 10, 60, 110});
    builder.AddWords(RestoreState, {-1});
    builder.AddWords(Polyline, {2, 10, 10, 60, 110});

    tRecordingDevice device;
    // The frame's 100 units map to the box's 1000, so the pen of width 2 becomes 20, while width 0
    // becomes 1. The clip's words run bottom, right, top, left.
    PlayMetaFile(FrameMetaFile(builder.Finish(2), 10, 10, 110, 110), device, {}, kBox);
    ASSERT_EQ(device.lines.size(), 2u);
    EXPECT_EQ(device.lines[0].points, (tPolyline{{0, 1000}, {500, 0}}));
    EXPECT_EQ(device.lines[0].pen, (tDevicePen{MakeRgb(0, 255, 0), 1}));
    EXPECT_EQ(device.lines[1].pen, (tDevicePen{MakeRgb(255, 0, 0), 20}));
    ASSERT_EQ(device.clips.size(), 3u);
    EXPECT_EQ(device.clips[0]->bounds, (tDeviceRect{0, -1000, 500, -500}));
    EXPECT_FALSE(device.clips[2]);
}

TEST(MetaFile, ARegionClipsByItsShape) {
    tMetaFileBuilder builder;
    // A bar along the top, and below a gap two legs.
    builder.AddWords(CreateRegion,
                     {0, 6, 0, 0, 0, 2, 4, 0, 0, 90, 90, 2, 0, 30, 0, 90, 2, 4, 40, 90, 0, 30, 60, 80, 4});
    builder.AddWords(SelectClipRegion, {0});
    builder.AddWords(Polyline, {2, 0, 0, 100, 100});

    tRecordingDevice device;
    PlayMetaFile(builder.Finish(1), device, {.offset = {0, 1000}}, kBox);
    // The clip holds its bounds and the rectangles cut out of them, not the parts of the region:
    // the gap between bar and legs, the space between the legs, and the strip to the right of the
    // second leg.
    EXPECT_EQ(device.clips.at(0),
              (tDeviceClip{{0, 0, 90, 90}, {{0, 30, 90, 40}, {30, 40, 60, 90}, {80, 40, 90, 90}}}));
}

TEST(MetaFile, SpacedTextKeepsCharactersOfTwoBytesWhole) {
    tMetaFileBuilder builder;
    builder.Add(CreateFont, Hex("6400 0000 0000 0000 9001 00 00 00 80 00 00 00 00 'Arial' 00"));  // Shift-JIS
    builder.AddWords(SelectObject, {0});
    // "A" and two characters of two bytes; the second byte of the last one is "{".
    builder.Add(SpacedText, Hex("F401 6400 0500 0000 'A' 93FA 96 '{' 00  1E00 3C00 0000 3C00 0000"));

    tRecordingDevice device;
    PlayMetaFile(builder.Finish(1), device, {.offset = {0, 1000}}, kBox);
    EXPECT_EQ(device.Strings(), (std::vector<std::string>{"A", "\x93\xFA", "\x96{"}));
    ASSERT_EQ(device.texts.size(), 3u);
    EXPECT_EQ(device.texts[0].font.characterSet, 128);
    EXPECT_DOUBLE_EQ(device.texts[1].start.x - device.texts[0].start.x, 30);
    EXPECT_DOUBLE_EQ(device.texts[2].start.x - device.texts[1].start.x, 60);
}

// Spacings come with the text of every character, but letters that join must be drawn together, and a tone
// mark with its letter.
TEST(MetaFile, SpacedTextKeepsLettersThatJoinOrTakeMarksTogether) {
    // Texts are in hex, with quoted parts taken as letters. Every byte has a spacing of 30, so the
    // Vietnamese letter with its mark takes 60, and "n" starts at 120.
    const struct {
        const char* charset;
        const char* text;
        std::vector<std::string> drawn;
        std::vector<double> starts;
    } kCases[] = {
        {"B2", "D3E1C7E3", {"\xD3\xE1\xC7\xE3"}, {0}},                                       // Arabic
        {"B1", "F9ECE5ED", {"\xF9\xEC\xE5\xED"}, {0}},                                       // Hebrew
        {"A3", "'Ti' EA EC 'ng'", {"T", "i", "\xEA\xEC", "n", "g"}, {0, 30, 60, 120, 150}},  // Vietnamese
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.charset);
        tMetaFileBuilder builder;
        builder.Add(CreateFont, Hex(std::string("6400 0000 0000 0000 9001 00 00 00 ") + c.charset +
                                    " 00 00 00 00 'Arial' 00"));
        builder.AddWords(SelectObject, {0});
        const tBytes text = Hex(c.text);
        // Writes the length as two hex digits, so a text may have at most 255 bytes; six bytes
        // give "06". An odd length gets a padding byte below, as the spacings must start on a
        // whole word.
        const std::string count = {"0123456789ABCDEF"[text.size() >> 4],
                                   "0123456789ABCDEF"[text.size() & 0xF]};
        std::string record = "F401 6400 " + count + "00 0000 " + c.text + (text.size() % 2 ? " 00" : "");
        for (std::size_t i = 0; i < text.size(); ++i) record += " 1E00";
        builder.Add(SpacedText, Hex(record));

        tRecordingDevice device;
        PlayMetaFile(builder.Finish(1), device, {.offset = {0, 1000}}, kBox);
        EXPECT_EQ(device.Strings(), c.drawn);
        ASSERT_EQ(device.texts.size(), c.starts.size());
        for (std::size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_DOUBLE_EQ(device.texts[i].start.x - device.texts[0].start.x, c.starts[i]) << i;
    }
}

// The checksum is the exclusive or of the ten words before it: CDD7, 9AC6, 0100, 0020 and 0240
// (576) give 5471, stored as 7154.
TEST(MetaFile, ThePlaceableHeaderEndsWithItsChecksum) {
    EXPECT_EQ(PlaceableMetaFile(Hex("AA"), 0x100, 0x20, 576),
              Hex("D7CDC69A 0000 0000 0000 0001 2000 4002 00000000 7154 AA"));
}

TEST(Samples, BitmapsAgreeAcrossCodingsAndDamagedFilesAreRefused) {
    SKIP_WITHOUT_SAMPLES();
    const auto pixels = [](const std::string& name) {
        return DecodeDib(SampleAfter(14, "bmp/" + name + ".bmp"));
    };
    for (const auto& [a, b] : {std::pair{"pal4", "pal4rle"}, {"pal8", "pal8rle"}, {"pal8", "pal8topdown"}}) {
        // Compares inside EXPECT_TRUE, so that a failure names the file instead of printing all
        // pixels.
        EXPECT_TRUE(pixels(a).value().argb == pixels(b).value().argb) << b;
    }
    for (const char* name : {"damaged/badrle", "damaged/shortfile", "damaged/reallybig"})
        EXPECT_FALSE(pixels(name)) << name;
    for (const std::string name : {"bitcount", "facename", "seek"}) {
        EXPECT_FALSE(IsSoundMetaFile(SampleAfter(22, "wmf/damaged/" + name + "-1.wmf"))) << name;
    }
}

// The generator has its default seed, so each run damages the same bytes and a failure can be
// repeated.
TEST(Samples, MutatedMetaFilesKeepTheirLinesNearTheBox) {
    SKIP_WITHOUT_SAMPLES();
    std::mt19937 random;
    for (const std::string name : {"fjftest", "testChart", "negApmText2"}) {
        const tBytes sound = SampleAfter(22, "wmf/" + name + ".wmf");
        for (int round = 0; round < 200; ++round) {
            // Every round starts from the sound file, so damage doesn't pile up; at most eight
            // bytes differ, as one may be hit twice.
            tBytes damaged = sound;
            for (int i = 0; i < 8; ++i)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            tRecordingDevice device;
            PlayMetaFile(damaged, device, {}, kBox);
            for (const auto& line : device.lines) {
                // The box reaches 1000 each way, so lines may leave it, but only by a limited
                // distance. A coordinate that is NaN fails too, as it compares as not less.
                for (const tDevicePoint point : line.points)
                    ASSERT_LT(std::abs(point.x) + std::abs(point.y), 3001);
            }
        }
    }
}

}  // namespace
}  // namespace zp::test
