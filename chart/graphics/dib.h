// Packed device-independent bitmaps: an info header, a colour table and the bits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "chart/graphics/device.h"
#include "engine/base/in_stream.h"

namespace zp {

inline constexpr int kDibHeaderSize = 40;
inline constexpr int kMaxDibSide = 32767;

constexpr std::int64_t DibRowBytes(std::int64_t bitsPerRow) {
    return (bitsPerRow + 31) / 32 * 4;
}

// Reads 1, 4, 8, 16, 24 and 32 bits to the pixel, run-length coding and top-down rows. The bits lie at the
// offset, or behind the colour table when that is 0. Empty for a bitmap that is damaged or has a side beyond
// 32767, so it also serves to check one on import.
std::optional<tPixels> DecodeDib(std::span<const std::uint8_t> dib, std::int64_t bitsOffset = 0);

// With 24 bits to the pixel, behind the header and so many spare bytes. Transparent pixels become white.
tBytes EncodeDib(const tPixels& pixels, int spareBytes = 0);

}  // namespace zp
