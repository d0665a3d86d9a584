// Metafiles as a picture holds them: the 18-byte header and the records, without a placeable header.
#pragma once

#include <cstdint>
#include <span>

#include "chart/graphics/device.h"
#include "chart/graphics/mapping.h"
#include "engine/base/in_stream.h"

namespace zp {

// The check on import: the header is one, and every record lies within the bytes.
bool IsSoundMetaFile(std::span<const std::uint8_t> metafile);

// A sound metafile that sets no window of its own gets the bounding box of its placeable header as one, so
// that it fills its picture at any size. Any other is returned as it is.
tBytes FrameMetaFile(tBytes metafile, int left, int top, int right, int bottom);

// Puts the 22-byte header of a metafile file in front.
tBytes PlaceableMetaFile(std::span<const std::uint8_t> metafile, int width, int height, int unitsPerInch);

// Plays the records into the box, up to the first that is damaged, and leaves the device without a clip.
// Until the metafile sets a window its units are page units.
void PlayMetaFile(std::span<const std::uint8_t> metafile, tDevice& device, const tMapping& mapping,
                  const tBox& box);

}  // namespace zp
