// The options that each worksheet keeps for entry, display and printing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/cell_format.h"

namespace zp {

class tInStream;
class tOutStream;

inline constexpr std::uint16_t SO_SHOWFORMULAS = 0x01;
inline constexpr std::uint16_t SO_MOVEAFTERENTER = 0x02;
inline constexpr std::uint16_t SO_AUTORECALC = 0x04;
inline constexpr std::uint16_t SO_RECALCCONSTANTS = 0x08;
inline constexpr std::uint16_t SO_SYNTAXCOLORS = 0x10;
inline constexpr std::uint16_t SO_GRIDLINES = 0x20;

inline constexpr std::uint16_t PF_CLIPROWS = 0x01;
inline constexpr std::uint16_t PF_CLIPCOLUMNS = 0x02;
inline constexpr std::uint16_t PF_PRINTGRID = 0x04;
inline constexpr std::uint16_t PF_HCENTRE = 0x08;
inline constexpr std::uint16_t PF_VCENTRE = 0x10;

// What a header or a footer shows, and where: on the left unless it is centred or on the right.
inline constexpr std::uint16_t HF_PAGENUM = 0x0001;
inline constexpr std::uint16_t HF_SHEETNAME = 0x0002;
inline constexpr std::uint16_t HF_FILENAME = 0x0004;
inline constexpr std::uint16_t HF_DATE = 0x0008;
inline constexpr std::uint16_t HF_CENTRE = 0x1000;
inline constexpr std::uint16_t HF_RIGHT = 0x2000;

// In characters.
inline constexpr int kMinColumnWidth = 1;
inline constexpr int kMaxColumnWidth = 255;

constexpr int ClampColumnWidth(int width) {
    return width < kMinColumnWidth ? kMinColumnWidth : width > kMaxColumnWidth ? kMaxColumnWidth : width;
}

// In millimetres.
struct tSheetMargins {
    int left = 20;
    int top = 20;
    int right = 10;
    int bottom = 20;

    bool operator==(const tSheetMargins&) const = default;
};

struct tSheetOptions {
    std::uint16_t flags = SO_MOVEAFTERENTER | SO_SYNTAXCOLORS | SO_GRIDLINES;
    tCellFormat defaultFormat = tCellFormat{}.WithDigits(6).With(tNumberAlign::Right);
    int defaultWidth = 8;
    std::string fontFace = "Arial";  // the font is the printer's
    int fontSize = 12;               // points
    int fontWeight = 400;
    bool fontItalic = false;
    std::uint16_t printFlags = PF_CLIPROWS | PF_CLIPCOLUMNS | PF_PRINTGRID | PF_HCENTRE | PF_VCENTRE;
    tSheetMargins margins;
    std::uint16_t headerFlags = HF_SHEETNAME | HF_FILENAME | HF_CENTRE;
    std::uint16_t footerFlags = HF_PAGENUM | HF_CENTRE;

    static tSheetOptions Load(tInStream& in);
    void Store(tOutStream& out) const;

    bool operator==(const tSheetOptions&) const = default;
};

// Every new worksheet starts with these.
inline tSheetOptions DefaultSheetOptions;

}  // namespace zp
