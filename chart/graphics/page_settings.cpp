/*
 * Reads and writes a page's settings as a record of fixed layout, and works out the page's size
 * from its flag bits. Read and Store must go through the same fields in the same order and widths,
 * or the fields after a mismatch are misread.
 */
#include "chart/graphics/page_settings.h"

#include <bit>
#include <cmath>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

namespace {

constexpr int kReservedBytes = 10;
constexpr int kPaperSizeShift = 8;

constexpr float kMinZoom = 0.001f;
constexpr float kMaxZoom = 100;
constexpr float kMaxOffset = 1e6;

// The long side of one size is the short side of the next.
constexpr float kMetricSides[] = {18900, 26700, 37800, 53460, 75690};
constexpr float kInchSides[] = {19440, 25110, 38880, 50310, 77760};

}  // namespace

tPageSettings tPageSettings::Read(tInStream& in) {
    tPageSettings settings;
    settings.flags = in.ReadU16();
    settings.fitToWindow = in.ReadBool();
    // The number leaves the stream even when it is refused, so the next field is still read from
    // its place. NaN fails the comparisons and leaves the default.
    if (const float zoom = in.ReadSingle(); IsUsableZoom(zoom)) settings.zoom = zoom;
    for (float* offset : {&settings.offset.x, &settings.offset.y}) {
        if (const float stored = in.ReadSingle(); std::abs(stored) <= kMaxOffset) *offset = stored;
    }
    settings.background.index = in.ReadI16();
    settings.background.rgb = in.ReadU32();
    in.Skip(kReservedBytes);
    return settings;
}

void tPageSettings::Store(tOutStream& out) const {
    out.WriteU16(flags);
    out.WriteBool(fitToWindow);
    out.WriteSingle(zoom);
    out.WriteSingle(offset.x);
    out.WriteSingle(offset.y);
    out.WriteI16(background.index);
    out.WriteU32(background.rgb);
    out.WriteZeros(kReservedBytes);
}

bool IsUsableZoom(float zoom) {
    return zoom >= kMinZoom && zoom <= kMaxZoom;
}

int PaperSizeIndex(int pageFlags) {
    // Mask and shift leave 0, 1, 2 or 4 for at most one bit, which bit_width turns into 0, 1, 2 or
    // 3. With several bits the highest wins: 0x0500 becomes 5 and then 3.
    return static_cast<int>(
        std::bit_width(static_cast<unsigned>(pageFlags & PGS_PAPERSIZE) >> kPaperSizeShift));
}

int PaperSizeFlag(int index) {
    // Index 4 would give 0x0800, which is PGS_SNAPRULERS, so an index outside 1 to 3 gives no bit.
    return index >= 1 && index <= 3 ? 1 << (kPaperSizeShift + index - 1) : 0;
}

tPoint GetPaperSize(int pageFlags) {
    // The index is at most 3, so sides[1] stays within the five entries.
    const float* sides = (pageFlags & PGS_USPAPER ? kInchSides : kMetricSides) + PaperSizeIndex(pageFlags);
    return pageFlags & PGS_PORTRAIT ? tPoint{sides[0], sides[1]} : tPoint{sides[1], sides[0]};
}

}  // namespace zp
