/*
 * Works out the scale and offset that carry page coordinates to a screen, a printer or a metafile.
 * Screen and printer derive a scale from the space available and centre the page in it, while a
 * metafile has a fixed scale and a margin round its box. As y is turned over, the vertical offset
 * marks the lower edge of what is drawn.
 */
#include "chart/graphics/mapping.h"

#include <algorithm>
#include <cmath>

#include "chart/graphics/shapes.h"
#include "engine/base/maths.h"

namespace zp {

namespace {

constexpr double kFittedPart = 0.9;
constexpr int kMetaFileMargin = 160;
constexpr int kMaxMetaFileExtent = 32766;
// A single dot of a fine printer, or one unit of a metafile, is too faint to see; this is about a quarter of
// a point.
constexpr double kHairlinesPerInch = 300;

// The smaller ratio makes both sides fit. Sizes below 1 count as 1, so the scale stays above zero
// and DeviceToPage can divide by it.
double ScaleToFit(tPoint paper, double width, double height) {
    return std::min(std::max(width, 1.0) / paper.x, std::max(height, 1.0) / paper.y);
}

// A page drawn 600 by 800 in a view of 1000 by 900 gets the offset (200, 850). One larger than the
// view starts at its left and top edges.
tMapping Centred(tPoint paper, double scale, double width, double height) {
    const tDevicePoint drawn{paper.x * scale, paper.y * scale};
    return {
        .scale = scale,
        .offset = {std::max(0.0, (width - drawn.x) / 2), drawn.y + std::max(0.0, (height - drawn.y) / 2)}};
}

}  // namespace

tDeviceRect tMapping::PageToDevice(const tBox& box) const {
    return RectBetween(PageToDevice(box.x1, box.y1), PageToDevice(box.x2, box.y2));
}

tPoint tMapping::DeviceToPage(tDevicePoint point) const {
    return {ClampToSingle((point.x - offset.x) / scale + origin.x),
            ClampToSingle((offset.y - point.y) / scale - origin.y)};
}

tMapping ScreenMapping(tPageSettings& settings, double width, double height, double dpi) {
    const tPoint paper = GetPaperSize(settings.flags);
    const double naturalScale = dpi / kPageUnitsPerInch;
    double scale = naturalScale * settings.zoom;
    if (settings.fitToWindow) {
        const double fullScale = ScaleToFit(paper, width, height);
        // An unusable zoom, as a tiny view may give, leaves the stored one alone.
        if (const auto zoom = static_cast<float>(fullScale / naturalScale); IsUsableZoom(zoom))
            settings.zoom = zoom;
        scale = fullScale * kFittedPart;
    }
    tMapping mapping = Centred(paper, scale, width, height);
    mapping.origin = settings.offset;
    return mapping;
}

tMapping PrinterMapping(int pageFlags, double width, double height, double dpi) {
    const tPoint paper = GetPaperSize(pageFlags);
    tMapping mapping = Centred(paper, ScaleToFit(paper, width, height), width, height);
    mapping.pixel = dpi / kScreenDpi;
    mapping.hairline = dpi / kHairlinesPerInch;
    return mapping;
}

// The negated y1 cancels against the added origin in PageToDeviceY: the box's bottom lands at its
// scaled height plus 160, its top at 160. A width of 2540 gives 576 + 2 * 160 = 896 units.
tMetaFileFrame MetaFileMapping(const tBox& box) {
    constexpr double kScale = kMetaFileUnitsPerInch / kPageUnitsPerInch;
    const auto extent = [](double length) {
        return std::min(RoundLong(std::abs(length) * kScale) + 2 * kMetaFileMargin, kMaxMetaFileExtent);
    };
    return {.mapping = {.scale = kScale,
                        .offset = {kMetaFileMargin, box.Height() * kScale + kMetaFileMargin},
                        .origin = {box.x1, -box.y1},
                        .pixel = kMetaFileUnitsPerInch / kScreenDpi,
                        .hairline = kMetaFileUnitsPerInch / kHairlinesPerInch},
            .width = extent(box.Width()),
            .height = extent(box.Height())};
}

}  // namespace zp
