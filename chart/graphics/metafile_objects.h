// The pens, brushes, fonts and regions that a metafile creates and selects, in its own units.
#pragma once

#include <optional>
#include <variant>

#include "chart/graphics/attributes.h"
#include "chart/graphics/device.h"
#include "chart/graphics/metafile_format.h"

namespace zp {

struct tMetaPen {
    bool visible = true;
    int style = LS_SOLID;
    int width = 0;
    tRgb colour = kBlack;
};

struct tMetaBrush {
    tDeviceBrush brush{FILL_SOLID, kWhite};
    bool takesTextColours = false;  // a one-bit pattern is drawn in the text and background colours
};

struct tMetaFont {
    tTypeface typeface;
    double height = 0;  // ascent plus descent; 0 for the default
    double angle = 0;
    int style = 0;
    int characterSet = 0;
};

// What a more intricate clip would cut away besides stays visible.
inline constexpr std::size_t kMaxClipHoles = 64;

// A region is kept as the clip that it makes. An object that we cannot use still takes its place in the
// table.
using tMetaObject = std::variant<std::monostate, tMetaPen, tMetaBrush, tMetaFont, tDeviceClip>;

// Empty for a record that creates nothing.
std::optional<tMetaObject> ReadMetaObject(const tMetaRecord& record, const tDevice& device);

tRgb ReadMetaColour(tInStream& in);

}  // namespace zp
