// The records of the metafile format, as far as we read or write them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

enum class tMetaFunction : std::uint16_t {
    End = 0x0000,

    SaveState = 0x001E,
    RestoreState = 0x0127,
    SetBackgroundColour = 0x0201,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SetMixMode = 0x0104,
    SetFillRule = 0x0106,
    SetTextColour = 0x0209,
    SetTextAlign = 0x012E,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    OffsetWindow = 0x020F,
    ScaleWindow = 0x0410,

    IntersectClip = 0x0416,
    ExcludeClip = 0x0415,
    SelectClipRegion = 0x012C,

    CreatePen = 0x02FA,
    CreateBrush = 0x02FC,
    CreateDibBrush = 0x0142,
    CreateBitmapBrush = 0x01F9,
    CreateFont = 0x02FB,
    CreatePalette = 0x00F7,
    CreateRegion = 0x06FF,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,

    MoveTo = 0x0214,
    LineTo = 0x0213,
    Polyline = 0x0325,
    Polygon = 0x0324,
    PolyPolygon = 0x0538,
    Rectangle = 0x041B,
    RoundedRectangle = 0x061C,
    Ellipse = 0x0418,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    SetPixel = 0x041F,
    Text = 0x0521,
    SpacedText = 0x0A32,
    FillBlock = 0x061D,
    CopyDib = 0x0940,
    StretchDibBlock = 0x0B41,
    StretchDib = 0x0F43,
    DibToDevice = 0x0D33,
};

// Values of the records' parameters.
namespace meta {

inline constexpr int kAnisotropic = 8;  // map mode
inline constexpr int kTransparent = 1;  // background mode
inline constexpr int kEvenOdd = 1;      // fill rules
inline constexpr int kWinding = 2;

inline constexpr int kSolidPen = 0;
inline constexpr int kNullPen = 5;
inline constexpr int kSolidBrush = 0;
inline constexpr int kNullBrush = 1;
inline constexpr int kHatchedBrush = 2;
inline constexpr int kDibPatternBrush = 5;
inline constexpr int kRgbColours = 0;  // a bitmap's colour table holds colours, not indexes of a palette

inline constexpr int kAlignCurrentPoint = 0x01;
inline constexpr int kAlignRight = 0x02;
inline constexpr int kAlignCentre = 0x06;
inline constexpr int kAlignBottom = 0x08;
inline constexpr int kAlignBaseline = 0x18;

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;
inline constexpr int kSymbolCharacterSet = 2;
inline constexpr int kFaceFieldSize = 32;

inline constexpr std::uint32_t kSourceCopy = 0x00CC0020;  // raster operation

}  // namespace meta

struct tMetaRecord {
    tMetaFunction function;
    std::span<const std::uint8_t> parameters;
};

struct tMetaRecords {
    std::vector<tMetaRecord> records;  // up to the end record or the first damaged one
    int objectCount = 0;
    bool isSound = false;
};

// The records refer to the bytes.
tMetaRecords SplitMetaFile(std::span<const std::uint8_t> metafile);

// Collects records, and puts the header and the end record around them.
class tMetaFileBuilder {
public:
    // Parameters of an odd length are padded.
    void Add(tMetaFunction function, std::span<const std::uint8_t> parameters);
    void AddWords(tMetaFunction function, std::initializer_list<int> words = {});
    // Has the parameters written in place, which saves a copy of many small records. They must come to the
    // count of bytes given.
    template <class tWriter>
    void AddWritten(tMetaFunction function, std::size_t byteCount, const tWriter& write) {
        AddHead(function, byteCount);
        write(records_);
        if (byteCount % 2 == 1) records_.WriteU8(0);
    }

    // The count is that of the pens, brushes and fonts that exist at one time.
    tBytes Finish(int objectCount) const;

private:
    void AddHead(tMetaFunction function, std::size_t byteCount);

    tOutStream records_;
    std::uint32_t largestRecord_ = 0;
};

}  // namespace zp
