/*
 * Draws through a graphics port into a recording device and compares the lines, polygons, symbols
 * and clips that arrive there with worked figures. The port gathers lines that meet into one
 * polyline, so a test ends the path, or lets the port go, before it reads the record. The last
 * tests go round the port: they call the base device's symbol drawing and the dash and hatch
 * functions directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/patterns.h"
#include "chart/graphics/symbols.h"
#include "tests/support/recording_device.h"

namespace zp::test {
namespace {

constexpr tBox kClip{1000, 1000, 2000, 2000};

// The port draws into the device beside it, so the device is declared first: it is built before
// the port and destroyed after it.
struct Port : testing::Test {
    tRecordingDevice device;
    tGraphicsPort port{{}, device};
};

// Corners of a regular polygon on a circle of radius 1000 round (5000, 5000), starting at (6000,
// 5000). The first corner is not repeated at the end.
tPointList Disc(int pointCount) {
    tPointList list;
    for (int i = 0; i < pointCount; ++i) {
        const double angle = Radians(360.0 * i / pointCount);
        list.points.push_back({float(5000 + 1000 * std::cos(angle)), float(5000 + 1000 * std::sin(angle))});
    }
    return list;
}

// The line from (0, 1500) to (1500, 4000) passes x = 1000 at about y = 3167, above the rectangle,
// so nothing is drawn although the bounding boxes overlap. An end that is not finite drops the
// whole line.
TEST_F(Port, LinesAreCutByTheClipRectangle) {
    const struct {
        tDevicePoint from, to;
        tPolyline drawn;
    } kCases[] = {
        {{0, 1500}, {3000, 1500}, {{1000, 1500}, {2000, 1500}}},
        {{0, 0}, {4000, 4000}, {{1000, 1000}, {2000, 2000}}},
        {{1500, 3e36}, {1500, 1500}, {{1500, 2000}, {1500, 1500}}},
        {{0, 1500}, {1500, 4000}, {}},
        {{1500, 1500}, {NAN, 0}, {}},
        {{1500, 1500}, {INFINITY, INFINITY}, {}},
    };
    EXPECT_FALSE(port.SetClipRect(std::nullopt));
    EXPECT_TRUE(port.SetClipRect(kClip));
    for (const auto& c : kCases) {
        device.lines.clear();
        port.Line(c.from.x, c.from.y, c.to.x, c.to.y);
        port.EndPath();
        // A line that is cut away entirely leaves no record, which counts here as an empty
        // polyline. The number printed on failure is the index of the case.
        EXPECT_EQ(device.lines.empty() ? tPolyline() : device.lines[0].points, c.drawn) << &c - kCases;
    }
    // The port did the cutting itself and never set a clip on the device.
    EXPECT_TRUE(device.clips.empty());
}

TEST_F(Port, LinesThatMeetAreJoinedAndKeepThePenTheyWereDrawnWith) {
    port.BeginPath();
    port.Line(0, 0, 10, 0);
    port.Line(10, 0, 10, 10);
    port.ClosePath();
    // A pen without colour leaves no line of its own, and changing to it must not alter the path
    // already gathered, which still arrives black and 1 wide.
    port.SetPenRecord({kNoColour, 0});
    port.Line(5, 5, 6, 6);
    port.EndPath();
    ASSERT_EQ(device.lines.size(), 1u);
    EXPECT_EQ(device.lines[0].points, (tPolyline{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    EXPECT_EQ(device.lines[0].pen, (tDevicePen{kBlack, 1}));
}

TEST(PortSettings, AGreyPageDrawsBlackLinesAndGreyFillsWithinTheDevicesClip) {
    tRecordingDevice device;
    {
        tGraphicsPort port({.flags = PGS_GREYSCALE | PGS_CLIPSYMBOLS}, device);
        tBrushRecord brush;
        brush.outline.colour = {3, 0};
        brush.fill.colour = {10, 0};
        brush.pattern = FILL_SOLID;
        port.SetClipRect(kClip);
        // The rectangle lies wholly outside kClip and still reaches the device, because in this
        // mode the cutting is left to the device's clip.
        port.Rectangle(0, 0, 10, 10, brush);
    }
    EXPECT_EQ(device.polygons.at(0).style.outline->colour, kBlack);
    EXPECT_EQ(device.polygons[0].style.brush.colour, MakeRgb(102, 102, 102));
    // The recorded clip has y negated and its ends swapped to stay in order: 1000 to 2000 becomes
    // -2000 to -1000. The empty entry shows that the clip is lifted again by the time the port is
    // gone.
    EXPECT_EQ(device.clips, (decltype(device.clips){tDeviceClip{{1000, -2000, 2000, -1000}}, std::nullopt}));
}

TEST_F(Port, LargePolygonsAreHatchedButFilledSolidAndLoseNoPoint) {
    tBrushRecord brush;
    brush.pattern = FILL_HORIZONTAL;
    brush.spacing = 300;
    port.FillPointList(Disc(65), brush);
    EXPECT_EQ(device.polygons.size(), 1u);

    // One corner more than 65 turns the hatching into single lines at multiples of the spacing. At
    // y = 4200, 800 below the centre, half the chord is sqrt(1000² - 800²) = 600, hence 4400 to
    // 5600; the tolerance of 3 allows for straight sides in place of the arc.
    port.FillPointList(Disc(66), brush);
    ASSERT_EQ(device.lines.size(), 6u + 1);  // from 4200 to 5700, and the outline
    EXPECT_EQ(device.lines[0].points[0].y, 4200);
    EXPECT_NEAR(device.lines[0].points[0].x, 4400, 3);
    EXPECT_NEAR(device.lines[0].points[1].x, 5600, 3);

    brush.pattern = FILL_SOLID;
    port.FillPointList(Disc(9999), brush);
    EXPECT_EQ(device.polygons.back().points.size(), 9999u);
    // The outline repeats the first corner to close itself, so it has one point more than the
    // polygon.
    EXPECT_EQ(device.lines.back().points.size(), 10000u);
}

TEST_F(Port, ACrossAtTheEdgeIsCutLikeALine) {
    port.SetClipRect(kClip);
    // The circle goes to the device as a symbol, but the cross is drawn as lines. A size of -100
    // gives arms 100 long, from 950 to 1150, and the left one is cut at 1000.
    port.Marker(1050, 1500, -100, kCircledPlusSymbol, {});
    EXPECT_EQ(device.symbols.at(0).symbol.type, kCircleSymbol);
    EXPECT_EQ(device.lines.at(1).points, (tPolyline{{1000, 1500}, {1150, 1500}}));
}

TEST(Symbols, PolygonsHaveTheirCentroidOnThePoint) {
    const struct {
        int type;
        tDevicePoint lastCorner;
    } kCases[] = {{kSquareSymbol, {-84, 84}},
                  {kDiamondSymbol, {0, 118.8}},
                  {kTriangleUpSymbol, {0, 112}},
                  {kTriangleDownSymbol, {0, -112}}};
    for (const auto& c : kCases) {
        tRecordingDevice device;
        // The qualified call runs the base class version even if the recording device overrides
        // it, so the symbol arrives as a polygon.
        device.tDevice::DrawSymbol({}, {c.type, 100});
        const tPolyline& corners = device.polygons.at(0).points;
        // The corners are taken relative to the centre, so they must add up to zero. A triangle
        // with its tip at 112 therefore has its base at -56.
        tDevicePoint sum;
        for (const tDevicePoint corner : corners) sum = sum + corner;
        EXPECT_NEAR(std::hypot(sum.x, sum.y), 0, 1e-9) << c.type;
        EXPECT_NEAR(corners.back().x, c.lastCorner.x, 0.1) << c.type;
        EXPECT_NEAR(corners.back().y, c.lastCorner.y, 0.1) << c.type;
    }
}

// The pattern is a dash of 7, a gap of 5, a dot of 1 and a gap of 5. The first dash takes 4 along
// the bottom and 3 up the side; the second starts at length 18 and is cut off at the line's end at
// 20.
TEST(Patterns, DashesRunOnAroundCorners) {
    const std::vector<tPolyline> line{{{0, 0}, {4, 0}, {4, 16}}};
    EXPECT_EQ(Dashes(line, {.style = LS_DASHDOT}),
              (std::vector<tPolyline>{{{0, 0}, {4, 0}, {4, 3}}, {{4, 8}, {4, 9}}, {{4, 14}, {4, 16}}}));
    // A style past the last one gives no dashes at all.
    EXPECT_TRUE(Dashes(line, {.style = kLineStyleCount}).empty());
}

TEST(Patterns, AHatchLineThroughACornerCrossesOnce) {
    const std::vector<tPolyline> diamond{{{0, 10}, {10, 0}, {20, 10}, {10, 20}}};
    // The hatch line at y = 10 runs through two corners, where two sides meet each time. Counting
    // both sides would spoil the pairing of crossings into one line from 0 to 20.
    EXPECT_EQ(HatchLines(diamond, {0, 10}, -180, 100), (std::vector<tPolyline>{{{0, 10}, {20, 10}}}));
}

}  // namespace
}  // namespace zp::test
