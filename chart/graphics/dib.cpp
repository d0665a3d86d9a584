/*
 * Decodes packed bitmaps into opaque 32-bit pixels and encodes pixels as 24-bit bitmaps. DecodeDib
 * first has ReadFormat check the header and load masks and palette, then weighs the claimed size
 * against the bytes that remain, and only then allocates and lets ReadRows or ReadRuns fill the
 * pixels. Errors are gathered in the stream's state, which DecodeDib tests between these steps, so
 * the helpers may return early with partial results. RowStart turns the stored row order into rows
 * from the top.
 */
#include "chart/graphics/dib.h"

#include <algorithm>

#include "engine/base/out_stream.h"

namespace zp {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// The values are those of the header field. Any other number can be held too, and Suits turns it
// down.
enum class tCompression : std::uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The second byte of a run-length pair that begins with 0. Any other counts pixels that follow as they are.
constexpr int kEndOfLine = 0;
constexpr int kEndOfBitmap = 1;
// Moves right and on by whole rows without drawing; the pixels passed over keep the colour they
// were filled with.
constexpr int kJump = 2;

// Runs give at most 128 pixels to the byte; the rest allows for skipped areas.
constexpr std::int64_t kMaxRlePixelsPerByte = 256;
// About four million pixels, such as 2048 by 2048, are allowed however few bytes there are.
constexpr std::int64_t kFreeRlePixels = 4 << 20;

struct tDibFormat {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int depth = 0;
    tCompression compression = tCompression::None;
    std::array<std::uint32_t, 256> palette{};
    std::array<std::uint32_t, 3> masks{0xFF0000, 0xFF00, 0xFF};  // red, green, blue

    bool IsRle() const { return compression == tCompression::Rle8 || compression == tCompression::Rle4; }
    // Where the row that is stored at this position begins among the pixels.
    std::int64_t RowStart(int row) const { return std::int64_t{width} * (topDown ? row : height - 1 - row); }
};

bool Suits(tCompression compression, int depth) {
    switch (compression) {
    case tCompression::None: return depth == 1 || depth == 4 || (depth % 8 == 0 && depth >= 8 && depth <= 32);
    case tCompression::Rle8: return depth == 8;
    case tCompression::Rle4: return depth == 4;
    case tCompression::BitFields: return depth == 16 || depth == 32;
    }
    return false;
}

// Leaves the stream behind the colour table.
tDibFormat ReadFormat(tInStream& in) {
    tDibFormat format;
    const std::int64_t headerSize = in.ReadU32();
    format.width = in.ReadI32();
    // Held in 64 bits, as the absolute value of -2147483648 does not fit in an int.
    const std::int64_t height = in.ReadI32();
    in.Skip(2);
    format.depth = in.ReadU16();
    format.compression = tCompression{in.ReadU32()};
    in.Skip(12);
    std::int64_t colours = in.ReadU32();
    in.Skip(4);
    if (!in.Check(headerSize >= kDibHeaderSize && format.width > 0 && format.width <= kMaxDibSide &&
                  height != 0 && std::abs(height) <= kMaxDibSide &&
                  Suits(format.compression, format.depth))) {
        return format;
    }
    format.height = static_cast<int>(std::abs(height));
    format.topDown = height < 0;

    if (format.depth == 16) format.masks = {0x7C00, 0x3E0, 0x1F};
    if (format.compression == tCompression::BitFields) {
        for (std::uint32_t& mask : format.masks) mask = in.ReadU32();
    }
    // Masks lie behind a 40-byte header, so the position is then 52 and wins. A header of 108
    // bytes contains them, and its size wins.
    in.Seek(std::max(headerSize, in.Position()));

    // A count of 0 means a full table: 16 colours at 4 bits.
    if (colours == 0 && format.depth <= 8) colours = 1 << format.depth;
    if (!in.Check(colours <= std::ssize(format.palette))) return format;
    // Indices beyond a short colour table show as opaque black.
    format.palette.fill(kOpaque);
    for (int i = 0; i < colours; ++i) format.palette[i] |= in.ReadU32();
    return format;
}

// The palette index of a pixel among packed ones.
int IndexAt(std::span<const std::uint8_t> bytes, int pixel, int depth) {
    const int bit = pixel * depth;
    // The leftmost pixel sits in the highest bits: at 4 bits, pixel 2 is the upper half of byte 1
    // and pixel 3 the lower half.
    return bytes[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
}

std::uint32_t PixelAt(std::span<const std::uint8_t> row, int x, const tDibFormat& format) {
    if (format.depth <= 8) return format.palette[IndexAt(row, x, format.depth)];
    const int size = format.depth / 8;
    std::uint32_t value = 0;
    // The lowest byte is stored first, so the bytes are gathered from the last to the first.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | row[x * size + i];
    if (format.depth == 24) return kOpaque | value;

    std::uint32_t colour = 0;
    // Scales each channel to 0..255 without shifting it down: 0x4000 under the mask 0x7C00 gives
    // 131, and the full mask 255. The product takes 64 bits because a mask such as 0xFF000000
    // would overflow 32, and an empty mask gives 0 where it would divide by zero.
    for (const std::uint32_t mask : format.masks) {
        colour =
            colour << 8 | (mask ? static_cast<std::uint32_t>(std::uint64_t{value & mask} * 255 / mask) : 0);
    }
    return kOpaque | colour;
}

void ReadRows(tInStream& in, const tDibFormat& format, tPixels& pixels) {
    // Includes the padding to four bytes: three pixels of 24 bits take 9 bytes but fill 12.
    tBytes row(DibRowBytes(format.width * format.depth));
    for (int y = 0; y < format.height; ++y) {
        in.Read(row);
        std::uint32_t* target = pixels.argb.data() + format.RowStart(y);
        for (int x = 0; x < format.width; ++x) target[x] = PixelAt(row, x, format);
    }
}

void ReadRuns(tInStream& in, const tDibFormat& format, tPixels& pixels) {
    // Some writers code a row's padding too.
    const std::int64_t paddedWidth = DibRowBytes(format.width * format.depth) * 8 / format.depth;
    int x = 0;
    int y = 0;
    // The bytes repeat when the run is longer than they are.
    const auto put = [&](int count, std::span<const std::uint8_t> bytes) {
        if (!in.Check(x + count <= paddedWidth)) return;
        // One byte holds two pixels at 4 bits, so a run alternates between two colours. Literal
        // pixels bring enough bytes never to repeat.
        const int period = static_cast<int>(bytes.size()) * 8 / format.depth;
        // Pixels in the padding move x on but are not drawn, as they would land in a neighbouring
        // row.
        for (int i = 0; i < count && x + i < format.width; ++i) {
            pixels.argb[format.RowStart(y) + x + i] =
                format.palette[IndexAt(bytes, i % period, format.depth)];
        }
        x += count;
    };

    // Tested again after each pair, so a jump beyond the last row ends the loop before anything is
    // drawn there.
    while (y < format.height && in.Check(x <= paddedWidth)) {
        const int count = in.ReadU8();
        const std::uint8_t value = in.ReadU8();
        if (count > 0) {
            put(count, {&value, 1});
        } else if (value == kEndOfLine) {
            x = 0;
            ++y;
        } else if (value == kEndOfBitmap) {
            return;
        } else if (value == kJump) {
            x += in.ReadU8();
            y += in.ReadU8();
        } else {
            // Literal pixels are padded to 16 bits: five at 4 bits take 20 bits, hence 4 bytes.
            put(value, in.ReadBytes((value * format.depth + 15) / 16 * 2));
        }
    }
}

}  // namespace

std::optional<tPixels> DecodeDib(std::span<const std::uint8_t> dib, std::int64_t bitsOffset) {
    tInStream in(dib);
    const tDibFormat format = ReadFormat(in);
    if (bitsOffset != 0 && in.Check(bitsOffset >= kDibHeaderSize)) in.Seek(bitsOffset);
    if (!in.Ok()) return std::nullopt;

    const std::int64_t count = std::int64_t{format.width} * format.height;
    // Comes before the allocation, since a small header can claim over a billion pixels. Plain
    // rows need all their bytes present; run-length data has no fixed size, so its pixel count is
    // limited in proportion to the bytes left.
    const bool isBacked = format.IsRle()
                              ? count <= kFreeRlePixels + kMaxRlePixelsPerByte * in.Remaining()
                              : in.Require(DibRowBytes(format.width * format.depth) * format.height);
    if (!isBacked) return std::nullopt;

    // Run-length data may skip pixels or end early, and those keep palette entry 0.
    tPixels pixels{format.width, format.height, std::vector<std::uint32_t>(count, format.palette[0])};
    (format.IsRle() ? ReadRuns : ReadRows)(in, format, pixels);
    if (!in.Ok()) return std::nullopt;
    return pixels;
}

tBytes EncodeDib(const tPixels& pixels, int spareBytes) {
    constexpr int kDepth = 24;
    const int rowBytes = static_cast<int>(DibRowBytes(pixels.width * kDepth));
    tOutStream out;
    out.WriteU32(kDibHeaderSize);
    out.WriteI32(pixels.width);
    out.WriteI32(pixels.height);
    out.WriteU16(1);  // planes
    out.WriteU16(kDepth);
    out.WriteU32(static_cast<std::uint32_t>(tCompression::None));
    out.WriteU32(static_cast<std::uint32_t>(rowBytes) * pixels.height);
    // Sixteen zeros complete the 40-byte header. With spare bytes, DecodeDib needs 40 plus their
    // number as its offset to find the bits.
    out.WriteZeros(16 + spareBytes);
    // The positive height written above means that the bottom row comes first.
    for (std::int64_t y = pixels.height - 1; y >= 0; --y) {
        for (const std::uint32_t pixel : std::span(pixels.argb).subspan(y * pixels.width, pixels.width)) {
            const std::uint32_t shown = pixel & kOpaque ? pixel : kWhite;
            for (const int shift : {0, 8, 16}) out.WriteU8(shown >> shift & 0xFF);
        }
        // Five pixels take 15 bytes, so one more fills the row to 16.
        out.WriteZeros(rowBytes - pixels.width * kDepth / 8);
    }
    return out.Bytes();
}

}  // namespace zp
