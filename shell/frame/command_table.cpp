#include "shell/frame/command_table.h"

namespace zp {
namespace {

using enum tCommand;

constexpr tCommandRow kCommands[] = {
    {0, "&File"},
    {1, "&New\t^N", New, "Ctrl+N"},
    {1, "&Open...\t^O", Open, "Ctrl+O"},
    {1, "&Recall...\t^A", Recall, "Ctrl+A"},
    {1, "&Save\t^S", Save, "Ctrl+S"},
    {1, "Save &as...", SaveAs},
    {1},
    {1, "&Export"},
    {2, "&Data", ExportData},
    {2, "&Metafile", ExportMetafile},
    {1, "&Import"},
    {2, "&Data", ImportData},
    {2, "&Metafile", ImportMetafile},
    {2, "&BitMap", ImportBitmap},
    {1},
    {1, "&Print ...\t^P", Print, "Ctrl+P"},
    {1, "P&rinter setup...", PrinterSetup},
    {1},
    {1, "E&xit\tAlt+F4", Exit, "Alt+F4"},

    {0, "&Edit"},
    {1, "Cu&t\tShift+Del", Cut, "Shift+Del; Ctrl+X"},
    {1, "&Copy\tCtrl+Ins", Copy, "Ctrl+Ins; Ctrl+C"},
    {1, "&Paste\tShift+Ins", Paste, "Shift+Ins; Ctrl+V"},
    {1, "Select &all", SelectAll},
    {1},
    {1, "&Selection\tCtrl+Enter", EditSelection, "Ctrl+Return; Ctrl+Enter"},
    {1, "&Vector", EditVector},
    {1, "Dele&te\tCtrl+Del", Delete, "Ctrl+Del"},
    {1, "C&lear"},
    {2, "&Contents", ClearContents},
    {2, "&Formats", ClearFormats},
    {2, "&All\tDel", ClearAll},
    {2, "Cli&pboard", ClearClipboard},
    {1, "&Fill"},
    {2, "&Down", FillDown, "Ctrl+D"},
    {2, "&Right", FillRight, "Ctrl+R"},
    {2, "&Up", FillUp, "Ctrl+U"},
    {2, "&Left", FillLeft, "Ctrl+L"},
    {1},
    {1, "&Erase page", ErasePage},
    {1, "&Delete page", DeletePage},
    {1, "&Rename page", RenamePage},
    {1, "S&wap pages", SwapPages},

    {0, "&View"},
    {1, "&Portrait", Portrait, "", kCheckable},
    {1, "&Landscape", Landscape, "", kCheckable},
    {1},
    {1, "&Fit in window", FitInWindow, "", kCheckable},
    {1, "&Actual size", ActualSize, "", kCheckable},
    {1, "&Zoom", Zoom, "", kCheckable},
    {1},
    {1, "&Next object\tF7", NextObject, "F7"},
    {1, "Pre&v object\tShift+F7", PreviousObject, "Shift+F7"},
    {1},
    {1, "&Redraw", Redraw, "", kAlwaysEnabled},
    {1, "&Toggle\tF3", ToggleWindow, "F3"},

    {0, "&Insert"},
    {1, "&Cells", InsertCells},
    {1, "&Row", InsertRow},
    {1, "C&olumn", InsertColumn},
    {1},
    {1, "&Chart", InsertChart},
    {1, "&Vector", InsertVector},
    {1, "&Axis", InsertAxis},
    {1, "&Legend", InsertLegend},
    {1, "Ma&jor title", InsertMajorTitle},
    {1, "Mi&nor title", InsertMinorTitle},
    {1, "&Text", InsertText},
    {1, "Callou&t", InsertCallout},
    {1},
    {1, "&New page", InsertPage},

    {0, "For&mat"},
    {1, "&Cells", FormatCells},
    {1, "&Rows", FormatRows},
    {1, "C&olumns", FormatColumns},
    {1},
    {1, "&Grow", Grow},
    {1, "S&hrink", Shrink},
    {1, "Resi&ze", Resize},
    {1, "&Align"},
    {2, "&Left", AlignLeft},
    {2, "&Right", AlignRight},
    {2, "Centre &horizontally", CentreHorizontally},
    {2, "&Top", AlignTop},
    {2, "&Bottom", AlignBottom},
    {2, "Centre &vertically", CentreVertically},
    {1, "Align &text"},
    {2, "&Left", AlignTextLeft},
    {2, "&Right", AlignTextRight},
    {2, "&Centre", AlignTextCentre},
    {1, "&Rotate"},
    {2, "&90 degrees", Rotate90},
    {2, "&270 degrees", Rotate270},
    {2, "&Set angle", SetAngle},
    {1, "&Flip"},
    {2, "&Horizontally", FlipHorizontally},
    {2, "&Vertically", FlipVertically},
    {1, "Re&set position", ResetPosition},
    {1, "Bor&der", Border, "", kCheckable},
    {1},
    {1, "&Bring to front", BringToFront},
    {1, "Send to bac&k", SendToBack},
    {1, "Attach to pa&ge", AttachToPage},
    {1, "Back&ground"},
    {2, "&Opaque", Opaque, "", kCheckable},
    {2, "&Transparent", Transparent, "", kCheckable},
    {1},
    {1, "&Fonts"},
    {2, "&Increase size", IncreaseFontSize},
    {2, "&Decrease size", DecreaseFontSize},
    {2, "&Clear", ClearFonts},
    {2, "&Edit", EditFonts},
    {1, "&Pens"},
    {2, "&Clear", ClearPens},
    {2, "&Edit...", EditPens},
    {1, "Pa&tterns", EditPatterns},
    {1, "&White on blue", WhiteOnBlue, "", kCheckable},

    {0, "&Data"},
    {1, "Recalc &cell(s)", RecalcCells, "F9"},
    {1, "Recalc &all", RecalcAll, "Alt+F9"},
    {1, "&Convert", Convert, "Ctrl+F9"},
    {1},
    {1, "&Sort", Sort},
    {1, "Swap &rows", SwapRows},
    {1, "Swap c&olumns", SwapColumns},
    {1, "&Invert rows/columns", Transpose, "", kAlwaysEnabled},

    {0, "&Options"},
    {1, "&Worksheet...", WorksheetOptions},
    {1, "&Chart...", ChartOptions},

    {0, "&Window"},
    {1, "&Tile", Tile, "Shift+F4"},
    {1, "&Cascade", Cascade, "Shift+F5"},
    {1, "Cl&ose all", CloseAll},
    {1},
    {1, "&Save desktop", SaveDesktop},
    {1, "&Restore desktop", RestoreDesktop},
    {1},
    {1, "&Button bar", ButtonBar, "", kCheckable},
    {1, "&Status line", StatusLine, "", kCheckable},
    {1, "&Periodic table\tAlt+P", PeriodicTable, "Alt+P"},

    {0, "&Help"},
    {1, "&Contents", HelpContents},
    {1, "&Topic search\tCtrl+F1", TopicSearch, "Ctrl+F1"},
    {1, "&Using help", UsingHelp},
    {1},
    {1, "&About Zephyrplot", About},

    {kNoMenu, "Go to a Cell", GoToCell, "F5", kAlwaysEnabled},
    {kNoMenu, "Worksheet window", FocusSheet},
    {kNoMenu, "Chart window", FocusChart},
    {kNoMenu, "Messages window", FocusMessages},
    {kNoMenu, "More decimals", MoreDecimals, "", kAlwaysEnabled},
    {kNoMenu, "Fewer decimals", FewerDecimals, "", kAlwaysEnabled},
    {kNoMenu, "Colour", EditColour},
};

constexpr tCommand kGap = None;

std::vector<tCommand> WorkbookButtons(std::initializer_list<tCommand> own) {
    // clang-format off
    std::vector<tCommand> buttons = {
        TopicSearch, kGap,
        Open, Save, Print, kGap,
        FocusMessages, FocusSheet, FocusChart, kGap,
        Cut, Copy, Paste, kGap,
        AlignTextLeft, AlignTextCentre, AlignTextRight, kGap,
    };
    // clang-format on
    buttons.insert(buttons.end(), own);
    return buttons;
}

}  // namespace

std::span<const tCommandRow> CommandTable() {
    return kCommands;
}

tButtonLayout ButtonLayout(tPageKind kind) {
    switch (kind) {
    case PAGE_SHEET:
        return {"Sheet_ToolBar",
                WorkbookButtons({MoreDecimals, FewerDecimals, kGap, RecalcCells, RecalcAll})};
    case PAGE_CHART:
        return {"Chart_ToolBar",
                WorkbookButtons({Grow, Shrink, EditFonts, EditColour, kGap, NextObject, PreviousObject})};
    default: return {"Short_ToolBar", {TopicSearch, kGap, Open, kGap, FocusMessages}};
    }
}

}  // namespace zp
