// The mapping from page coordinates to the units of a screen, a printer or a metafile.
#pragma once

#include "chart/graphics/device.h"
#include "chart/graphics/geometry.h"
#include "chart/graphics/page_settings.h"

namespace zp {

inline constexpr double kScreenDpi = 96;
inline constexpr int kMetaFileUnitsPerInch = 576;

// The default takes page units as they are, and only turns y over.
struct tMapping {
    double scale = 1;     // device units to the page unit
    tDevicePoint offset;  // where the origin lies on the device
    tPoint origin;        // y counts downwards, as the view's scroll position does
    double pixel = 1;     // the size of a screen's pixel on this device: the unit of dashes and patterns
    double hairline = 1;  // the thinnest line

    double PageToDeviceX(double x) const { return (x - origin.x) * scale + offset.x; }
    double PageToDeviceY(double y) const { return offset.y - (y + origin.y) * scale; }
    tDevicePoint PageToDevice(double x, double y) const { return {PageToDeviceX(x), PageToDeviceY(y)}; }
    tDevicePoint PageToDevice(tPoint point) const { return PageToDevice(point.x, point.y); }
    tDeviceRect PageToDevice(const tBox& box) const;
    tPoint DeviceToPage(tDevicePoint point) const;
};

// Centres the page in a view of this size, as far as it is smaller. With `fitToWindow` the page takes 90 % of
// the view, and the settings receive the zoom at which it would take all of it.
tMapping ScreenMapping(tPageSettings& settings, double width, double height, double dpi = kScreenDpi);

// Fits the page into a printable area of this size, and centres it.
tMapping PrinterMapping(int pageFlags, double width, double height, double dpi);

struct tMetaFileFrame {
    tMapping mapping;
    int width = 0;  // the extents in metafile units
    int height = 0;
};

// Frames the box with a margin.
tMetaFileFrame MetaFileMapping(const tBox& box);

}  // namespace zp
