// Makes the records of pictures from metafile and bitmap files, and from what the clipboard holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "chart/graphics/device.h"
#include "chart/objects/pictures.h"
#include "engine/base/files.h"

namespace zp {

// These show their progress, and an error box when they fail. A metafile without a placeable header is read
// as ParseBareMetaFile reads it.
std::optional<tMetaFilePictRecord> ReadPlaceableMetaFile(const tPath& path);
std::optional<tBitmapRecord> ReadBitmapFile(const tPath& path);

// These are silent, and empty for what cannot be shown.
std::optional<tMetaFilePictRecord> ParsePlaceableMetaFile(std::span<const std::uint8_t> bytes);
// A metafile without a placeable header is as large as its window, taken in pixels of the screen.
std::optional<tMetaFilePictRecord> ParseBareMetaFile(std::span<const std::uint8_t> bytes);
std::optional<tBitmapRecord> BitmapToDib(const tPixels& pixels);

}  // namespace zp
