// What the device that frames pictures finds that a drawing covers.
#include "chart/graphics/extent_device.h"

#include <functional>

#include <gtest/gtest.h>

#include "chart/graphics/graphics_port.h"
#include "tests/support/recording_device.h"

namespace zp::test {
namespace {

// The assertion leaves this helper before an empty extent is dereferenced, but the calling test
// goes on to its next case; the text in what tells which one failed.
void ExpectRect(const std::optional<tDeviceRect>& drawn, const tDeviceRect& expected, const char* what) {
    ASSERT_TRUE(drawn) << what;
    EXPECT_NEAR(drawn->left, expected.left, 0.5) << what;
    EXPECT_NEAR(drawn->top, expected.top, 0.5) << what;
    EXPECT_NEAR(drawn->right, expected.right, 0.5) << what;
    EXPECT_NEAR(drawn->bottom, expected.bottom, 0.5) << what;
}

TEST(ExtentDevice, PensReachHalfTheirWidthAndAClipCutsEverything) {
    const tRecordingDevice metrics;
    // Takes a new device for each drawing, as an extent grows with everything drawn on it.
    const auto extentOf = [&](const std::function<void(tDevice&)>& draw) {
        tExtentDevice device(metrics);
        draw(device);
        return device.Extent();
    };
    const tPolyline line = {{0, 0}, {1000, 400}};
    const std::span lines = {&line, 1};
    const tDevicePen thick = {.width = 20};
    const tShapeStyle pen = {.outline = tDevicePen{.width = 10}};
    const tDeviceRect oval = {400, 600, 600, 700};
    const std::optional<tDeviceClip> clip = tDeviceClip{{500, 300, 550, 2000}};

    // A width of 20 adds 10 on every side. The polygon has neither outline nor fill and still
    // counts with its bare points.
    ExpectRect(extentOf([&](tDevice& d) { d.DrawLines(lines, thick); }), {-10, -10, 1010, 410}, "line");
    ExpectRect(extentOf([&](tDevice& d) { d.DrawPolygons(lines, {}); }), {0, 0, 1000, 400}, "polygon");
    ExpectRect(extentOf([&](tDevice& d) { d.DrawEllipse(oval, pen); }), {395, 595, 605, 705}, "ellipse");
    // The size 100 reaches from the centre to each side, and half the pen adds 5: 1000 - 105 =
    // 895.
    ExpectRect(extentOf([&](tDevice& d) {
                   d.DrawSymbol({1000, 1000}, {0, 100, pen});
               }),
               {895, 895, 1105, 1105}, "symbol");
    // Top and bottom are given swapped, as for a mirrored picture, and must come out in order.
    ExpectRect(extentOf([&](tDevice& d) { d.DrawPixels({-5, 30, 5, 20}, {}); }), {-5, 20, 5, 30}, "pixels");
    // Clipped, the ellipse covers 500 to 550 across and 595 to 705 down. The line drawn after the
    // clip is lifted widens this to 0 to 1000 and up to 0, so only the bottom edge still comes
    // from the ellipse.
    ExpectRect(extentOf([&](tDevice& d) {
                   d.SetClip(clip);
                   d.DrawEllipse(oval, pen);
                   d.SetClip(std::nullopt);
                   d.DrawLines(lines, {.width = 0});
               }),
               {0, 0, 1000, 705}, "clipped, then not");
    // The result is the overlap of two boxes, not of the ink: between x 500 and 550 the line runs
    // at y 200 to 220, above the clip's top at 300.
    ExpectRect(extentOf([&](tDevice& d) {
                   d.SetClip(clip);
                   d.DrawLines(lines, thick);
               }),
               {500, 300, 550, 410}, "a line whose ends lie outside the clip");
    // Drawing nothing gives no extent, rather than an empty rectangle at the origin.
    EXPECT_FALSE(extentOf([](tDevice&) {}));
}

// The port measures a text itself, but the device knows only the start and the font that reach it.
TEST(ExtentDevice, ATextCoversTheBoxThatThePortGivesItAtAnyAngle) {
    const tRecordingDevice metrics;
    for (const int angle : {0, 30, 90, 200}) {
        tExtentDevice device(metrics);
        tBox box;
        {
            // With centred alignment the point given isn't where the text starts, and the start
            // moves with the angle. The port ends with this block, before the extent is read.
            tGraphicsPort port({}, device);
            port.SelectFontRecord({});
            port.SetFontAngle(angle);
            port.SetTextAlign(TXA_CENTRE | TXA_MIDDLE);
            box = port.DrawTextAt(5000, 5000, "abcd");
        }
        // The port's default mapping only turns y over.
        ExpectRect(device.Extent(), {box.x1, -box.y2, box.x2, -box.y1}, std::to_string(angle).c_str());
    }
}

}  // namespace
}  // namespace zp::test
