// The type ids and status codes of the object stream, the format of workbook, desktop and configuration
// files.
#pragma once

#include <cstdint>

namespace zp {

// An object is stored as its type id followed by its record. Files depend on these numbers.
enum class tTypeId : std::uint16_t {
    Nil = 0,
    Collection = 50,
    TextCollection = 69,

    CellEmpty = 1201,
    CellText = 1202,
    CellRepeating = 1203,
    CellConstant = 1204,
    CellFormula = 1205,
    Worksheet = 1210,
    FormatRun = 1211,
    SheetColumn = 1212,
    CellBlock = 1213,
    Workbook = 1220,

    // The ids between these belong to the panes, which a desktop file does not record.
    MsgLine = 1235,
    MsgWindow = 1236,
    StatusText = 1300,
    ProgressGauge = 1301,
    ChartWindow = 1310,
    SheetWindow = 1328,
    ButtonBar = 12301,

    PenRecord = 9900,
    BrushRecord = 9901,
    FontRecord = 9902,

    // A drawing keeps its children in this order, so it is also the order in which they are drawn.
    ChartPage = 9911,
    Chart = 9930,
    PlotArea = 9931,
    Axis = 9940,
    AxisCaption = 9941,
    AxisLabels = 9942,
    ChartVector = 9950,
    Legend = 9951,
    Callout = 9952,
    MinorTitle = 9988,
    MajorTitle = 9989,
    BitmapPicture = 9997,
    MetaFilePicture = 9998,
    NormalText = 9999,
};

// The user sees these numbers in the file error messages.
enum class tStreamStatus : int {
    Ok = 0,
    AccessError = -1,  // the system refused a read or a write
    OpenError = -2,
    ReadPastEnd = -3,
    WriteError = -4,   // a full disk, for example
    UnknownType = -5,  // a type id that is unknown, or that cannot stand in this place
    Damaged = -7,      // a value that no sound file holds
};

// A stored collection records its capacity and growth step. They mean nothing in memory, and are kept only so
// that a file is written back as it was read.
struct tCollectionShape {
    int limit = 20;
    int delta = 5;
};

}  // namespace zp
