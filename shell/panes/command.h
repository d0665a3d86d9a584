// The commands of the menu, the keyboard, the button bar and the pop-up menus, and those who carry them out.
#pragma once

#include <functional>
#include <map>

namespace zp {

// Their texts, keys and icons are in shell/frame/command_table.cpp.
enum class tCommand {
    None = 0,

    New = 24331,
    Open = 24332,
    Recall = 100,
    Save = 24333,
    SaveAs = 24334,
    ExportData = 101,
    ExportMetafile = 102,
    ImportData = 103,
    ImportMetafile = 104,
    ImportBitmap = 105,
    Print = 106,
    PrinterSetup = 107,
    Exit = 24340,

    Cut = 24320,
    Copy = 24321,
    Paste = 24322,
    SelectAll = 201,
    EditSelection = 202,
    EditVector = 203,
    Delete = 207,
    ClearContents = 208,
    ClearFormats = 209,
    ClearAll = 210,
    ClearClipboard = 211,
    FillDown = 212,
    FillRight = 213,
    FillUp = 214,
    FillLeft = 215,
    ErasePage = 216,
    DeletePage = 217,
    RenamePage = 218,
    SwapPages = 219,
    GoToCell = 1200,

    Portrait = 301,
    Landscape = 302,
    FitInWindow = 303,
    ActualSize = 304,
    Zoom = 305,
    NextObject = 306,
    PreviousObject = 307,
    Redraw = 308,
    ToggleWindow = 309,
    FocusSheet = 320,
    FocusChart = 321,
    FocusMessages = 322,

    InsertCells = 401,
    InsertRow = 402,
    InsertColumn = 403,
    InsertChart = 404,
    InsertVector = 405,
    InsertAxis = 406,
    InsertLegend = 407,
    InsertMajorTitle = 408,
    InsertMinorTitle = 409,
    InsertText = 410,
    InsertCallout = 411,
    InsertPage = 412,

    FormatCells = 501,
    FormatRows = 502,
    FormatColumns = 503,
    MoreDecimals = 1511,
    FewerDecimals = 1512,
    Grow = 504,
    Shrink = 505,
    Resize = 536,
    AlignLeft = 506,
    AlignRight = 507,
    CentreHorizontally = 492,
    AlignTop = 493,
    AlignBottom = 494,
    CentreVertically = 495,
    AlignTextLeft = 488,
    AlignTextRight = 489,
    AlignTextCentre = 490,
    Rotate90 = 509,
    Rotate270 = 510,
    SetAngle = 511,
    FlipHorizontally = 512,
    FlipVertically = 513,
    ResetPosition = 514,
    Border = 515,
    BringToFront = 516,
    SendToBack = 517,
    AttachToPage = 518,
    Opaque = 519,
    Transparent = 520,
    IncreaseFontSize = 521,
    DecreaseFontSize = 522,
    ClearFonts = 556,
    EditFonts = 523,
    ClearPens = 560,
    EditPens = 524,
    EditPatterns = 525,
    EditColour = 550,
    WhiteOnBlue = 571,

    RecalcCells = 601,
    RecalcAll = 602,
    Convert = 603,
    Sort = 604,
    SwapRows = 605,
    SwapColumns = 606,
    Transpose = 607,

    WorksheetOptions = 702,
    ChartOptions = 703,

    Tile = 24336,
    Cascade = 24337,
    CloseAll = 24338,
    SaveDesktop = 801,
    RestoreDesktop = 802,
    ButtonBar = 803,
    StatusLine = 804,
    PeriodicTable = 825,

    HelpContents = 1001,
    TopicSearch = 1002,
    UsingHelp = 1003,
    About = 1004,
};

struct tCommandState {
    bool enabled = false;
    bool checked = false;
};

// A window that carries out commands. A command is enabled while the main window or the window of the current
// page kind has a handler for it whose rule holds.
class tCommandTarget {
public:
    using tRule = std::function<bool()>;

    bool Handles(tCommand command) const { return handlers_.contains(command); }
    tCommandState StateOf(tCommand command) const;

    // Does nothing unless the command is enabled.
    void Run(tCommand command);

protected:
    ~tCommandTarget() = default;

    void Handle(tCommand command, std::function<void()> run);
    void Handle(tCommand command, tRule enabled, std::function<void()> run);
    // For a command that is handled. The rule is asked even while the command is disabled.
    void CheckWhen(tCommand command, tRule checked);

private:
    struct tHandler {
        std::function<void()> run;
        tRule enabled;
        tRule checked;
    };

    std::map<tCommand, tHandler> handlers_;
};

}  // namespace zp
