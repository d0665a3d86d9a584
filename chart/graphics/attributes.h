// The pen, brush and font records of chart objects, and the global defaults at the end of their inheritance.
#pragma once

#include <string>

#include "chart/graphics/colours.h"
#include "engine/base/stream_types.h"

namespace zp {

class tInStream;
class tOutStream;

// Dash styles.
inline constexpr int LS_SOLID = 0;
inline constexpr int LS_CLOSEDOTS = 1;
inline constexpr int LS_SPACEDDOTS = 2;
inline constexpr int LS_CLOSEDASHES = 3;
inline constexpr int LS_SPACEDDASHES = 4;
inline constexpr int LS_DASHDOT = 5;
inline constexpr int LS_DASHDOTDOT = 6;
inline constexpr int kLineStyleCount = 7;

// Fill patterns.
inline constexpr int FILL_TRANSPARENT = 0;
inline constexpr int FILL_BACKGROUND = 1;  // solid, in the page's colour
inline constexpr int FILL_SOLID = 2;
inline constexpr int FILL_VERTICAL = 3;
inline constexpr int FILL_HORIZONTAL = 4;
inline constexpr int FILL_FSLASH = 5;
inline constexpr int FILL_BSLASH = 6;
inline constexpr int FILL_CROSS = 7;
inline constexpr int FILL_TCROSS = 8;
inline constexpr int FILL_BITMAP1 = 9;  // the first of nine
inline constexpr int kFillPatternCount = 18;

// Font style bits.
inline constexpr int FS_BOLD = 0x01;
inline constexpr int FS_UNDERLINE = 0x02;
inline constexpr int FS_ITALIC = 0x04;
inline constexpr int FS_STRIKEOUT = 0x10;

struct tPenRecord {
    static constexpr tTypeId kTypeId = tTypeId::PenRecord;

    tColour colour;
    int width = 0;  // page units; 0 is the thinnest line that the device can draw
    int style = LS_SOLID;

    tPenRecord() = default;
    tPenRecord(tColour penColour, int penWidth, int penStyle = LS_SOLID)
        : colour(penColour), width(penWidth), style(penStyle) {}
    explicit tPenRecord(tInStream& in);
    void Store(tOutStream& out) const;

    // With these a line that is made white is drawn white; it does not become the pen that draws nothing.
    void SetColour(tRgb rgb) { colour = LineColour(MatchPaletteColour(rgb)); }
    void Contrast(tRgb background);

    bool operator==(const tPenRecord&) const = default;
};

struct tBrushRecord {
    static constexpr tTypeId kTypeId = tTypeId::BrushRecord;

    tPenRecord outline{tColour{}, 20};
    tPenRecord fill{kNoColour, 0};  // gives the fill its colour
    int spacing = 5;                // page units between the hatch lines of a large polygon
    int pattern = FILL_BACKGROUND;

    tBrushRecord() = default;
    explicit tBrushRecord(tInStream& in);
    void Store(tOutStream& out) const;

    bool operator==(const tBrushRecord&) const = default;
};

struct tFontRecord {
    static constexpr tTypeId kTypeId = tTypeId::FontRecord;

    std::string face = "ARIAL";  // a typeface, a PostScript font name or a stroke-font file name
    float size = 28;             // points
    int angle = 0;               // degrees, counter-clockwise
    tColour colour;
    int style = 0;

    tFontRecord() = default;
    explicit tFontRecord(tInStream& in);
    void Store(tOutStream& out) const;

    // The case of the face's letters does not count.
    bool operator==(const tFontRecord& other) const;
};

const tFontRecord& DefaultFont();
const tPenRecord& DefaultPen();
const tBrushRecord& DefaultBrush();

void SetDefaultFont(const tFontRecord& font);
void SetDefaultPen(const tPenRecord& pen);
void SetDefaultBrush(const tBrushRecord& brush);

// Gives the three defaults the values with which the program starts.
void InitDefaultAttributes();

// Font, pen and brush as three objects. A nil leaves its default as it is, and a failed stream all three.
void ReadDefaultAttributes(tInStream& in);
void WriteDefaultAttributes(tOutStream& out);

}  // namespace zp
