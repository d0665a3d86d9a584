// The setup of a chart page: its paper, its background and how it is shown.
#pragma once

#include "chart/graphics/colours.h"
#include "chart/graphics/geometry.h"

namespace zp {

class tInStream;
class tOutStream;

inline constexpr int PGS_PORTRAIT = 0x0001;
inline constexpr int PGS_GREYSCALE = 0x0002;
inline constexpr int PGS_USPAPER = 0x0004;      // the inch series in place of the A series
inline constexpr int PGS_CLIPSYMBOLS = 0x0010;  // the clip rectangle cuts shapes and texts, not only lines
inline constexpr int PGS_STROKEFONTS = 0x0020;
inline constexpr int PGS_RULERINCHES = 0x0080;
inline constexpr int PGS_PAPERSIZE = 0x0700;  // one bit each for the paper sizes 1, 2 and 3
inline constexpr int PGS_SNAPRULERS = 0x0800;

struct tPageSettings {
    int flags = 0;
    bool fitToWindow = true;
    float zoom = 1;
    tPoint offset;  // the view's scroll position
    tColour background = kNoColour;

    // The record of 31 bytes. A zoom or an offset that cannot be used is replaced by its default.
    static tPageSettings Read(tInStream& in);
    void Store(tOutStream& out) const;

    tRgb BackgroundColour() const { return background == kNoColour ? kWhite : PaletteColour(background); }

    bool operator==(const tPageSettings&) const = default;
};

// What a new page copies; kept in the configuration file.
inline tPageSettings DefaultPageSettings;

// False for a zoom at which a page cannot be drawn.
bool IsUsableZoom(float zoom);

// From 0 (A4 or letter) to 3 (A1 or 22 x 34 inches), and the flag bit that stands for such an index.
int PaperSizeIndex(int pageFlags);
int PaperSizeFlag(int index);

// The page's width and height, which are 90 % of the paper's.
tPoint GetPaperSize(int pageFlags);

}  // namespace zp
