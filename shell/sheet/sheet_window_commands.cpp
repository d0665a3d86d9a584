// Which routine carries out each command of the worksheet window.

#include <algorithm>
#include <utility>

#include "shell/document/workbook.h"
#include "shell/panes/clipboard.h"
#include "shell/sheet/cell_commands.h"
#include "shell/sheet/cell_editor.h"
#include "shell/sheet/data_files.h"
#include "shell/sheet/format_commands.h"
#include "shell/sheet/sheet_clipboard.h"
#include "shell/sheet/sheet_printout.h"
#include "shell/sheet/sheet_window.h"

namespace zp {
namespace {

using enum tCommand;

constexpr tCommand kWithinEntry[] = {Cut,          Copy,        Paste,     EditSelection,
                                     ButtonBar,    StatusLine,  UsingHelp, PeriodicTable,
                                     HelpContents, TopicSearch, About};

struct tEdit {
    tCommand command;
    void (*run)(tSheetView& view);
};

// The commands that change the active worksheet and need nothing but the view.
constexpr tEdit kEdits[] = {
    {ClearContents, ClearBlock},
    {ClearFormats, ResetFormats},
    {ClearAll,
     [](tSheetView& view) {
         ResetFormats(view);
         ClearBlock(view);
         view.ClearSelection();
     }},
    {FillDown, [](tSheetView& view) { FillBlock(view, tOrientation::Vertical, tFillSource::First); }},
    {FillUp, [](tSheetView& view) { FillBlock(view, tOrientation::Vertical, tFillSource::Last); }},
    {FillRight, [](tSheetView& view) { FillBlock(view, tOrientation::Horizontal, tFillSource::First); }},
    {FillLeft, [](tSheetView& view) { FillBlock(view, tOrientation::Horizontal, tFillSource::Last); }},
    {Delete, DeleteBlock},
    {InsertCells, InsertBlock},
    {InsertRow, InsertCurrentRow},
    {InsertColumn, InsertCurrentColumn},

    {FormatCells, [](tSheetView& view) { EditFormat(view, tSelectionKind::Block); }},
    {FormatRows, [](tSheetView& view) { EditFormat(view, tSelectionKind::Rows); }},
    {FormatColumns, [](tSheetView& view) { EditFormat(view, tSelectionKind::Columns); }},
    {AlignTextLeft, [](tSheetView& view) { Align(view, tNumberAlign::Left, tTextAlign::Left); }},
    {AlignTextRight, [](tSheetView& view) { Align(view, tNumberAlign::Right, tTextAlign::Right); }},
    {AlignTextCentre, [](tSheetView& view) { Align(view, tNumberAlign::Centre, tTextAlign::Centre); }},
    {MoreDecimals, [](tSheetView& view) { StepDecimals(view, +1); }},
    {FewerDecimals, [](tSheetView& view) { StepDecimals(view, -1); }},

    {Convert, [](tSheetView& view) { ConvertFormulas(view.ActiveSheet(), view.SelectionOrCell()); }},
    {Sort, SortBlock},
    {SwapRows, [](tSheetView& view) { SwapWithNextRow(view.ActiveSheet(), view.Current().row); }},
    {SwapColumns, [](tSheetView& view) { view.ActiveSheet().SwapColumns(view.Current().column); }},
    {Transpose, TransposeBlock},
};

// The edits that may give cells other values, rather than change their formats: moving cells gives the
// places that the readers read other values.
constexpr tCommand kContentEdits[] = {ClearContents, ClearAll,  FillDown,     FillUp,     FillRight,
                                      FillLeft,      Cut,       Paste,        ImportData, Delete,
                                      InsertCells,   InsertRow, InsertColumn, Sort,       SwapRows,
                                      SwapColumns,   Transpose};

bool ChangesContents(tCommand command) {
    return std::ranges::find(kContentEdits, command) != std::end(kContentEdits);
}

}  // namespace

bool tSheetWindow::LeavesEntryOpen(tCommand command) {
    return std::ranges::find(kWithinEntry, command) != std::end(kWithinEntry);
}

void tSheetWindow::HandleCommands() {
    for (const tEdit& edit : kEdits) HandleEdit(edit.command, [this, run = edit.run] { run(view_); });
    HandleEdit(ImportData, [this] {
        ImportDataFile(Workbook());
        Frame().Post(tFrameMessage::PagesChanged);  // the file may have brought charts
    });

    Handle(ExportData, [this] { ExportSelection(view_); });
    Handle(Print, [this] { PrintWorksheet(this, Frame().Printer(), view_, Workbook().FileName()); });
    Handle(SelectAll, [this] { view_.SelectUsedRange(); });
    Handle(EditSelection, [this] { editor_->StartEdit(); });
    Handle(GoToCell, [this] { AskAndGoToCell(this, view_); });
    Handle(RecalcCells, [this] {
        view_.ActiveSheet().RecalcRange(view_.SelectionOrCell(), true);
        ShowStatus("Ready");
    });
    Handle(RecalcAll, [this] {
        view_.ActiveSheet().RecalcAll();
        ShowStatus("Ready");
    });
}

// During an entry these work on its text.
void tSheetWindow::HandleClipboardCommands() {
    tClipboard& clipboard = Frame().Clipboard();
    Handle(Copy, [this, &clipboard] {
        if (editor_->IsEditing()) return editor_->copy();
        CopyToClipboard(view_.ActiveSheet(), view_.SelectionOrCell(), clipboard);
        view_.ClearSelection();
    });
    HandleEdit(Cut, [this, &clipboard] {
        if (editor_->IsEditing()) return editor_->cut();
        CopyToClipboard(view_.ActiveSheet(), view_.SelectionOrCell(), clipboard);
        ClearBlock(view_);
        view_.ClearSelection();
    });
    const auto hasAnything = [&clipboard] { return clipboard.HasAnything(); };
    Handle(Paste, hasAnything, [this, &clipboard] {
        if (editor_->IsEditing()) return editor_->paste();
        PasteFromClipboard(clipboard, view_.Current(), view_.ActiveSheet());
        AnnounceEdit(true);
    });
}

void tSheetWindow::HandleEdit(tCommand command, std::function<void()> edit) {
    Handle(command, [this, command, edit = std::move(edit)] {
        edit();
        AnnounceEdit(ChangesContents(command));
    });
}

// Formulas that the edit has moved show their values at their new places; where the option asks for it, new
// contents and moved cells bring a recalculation of all, as an entry does. The charts that plot this
// worksheet hear of it too.
void tSheetWindow::AnnounceEdit(bool contentsChanged) {
    tWorksheet& sheet = view_.ActiveSheet();
    // The moved formulas agree with one another first, since one pass of the recalculation of all leaves a
    // formula that reads another further on with its old value.
    sheet.RecalcMovedFormulas();
    if (contentsChanged && !editor_->IsEditing() && sheet.HasOption(SO_AUTORECALC)) sheet.RecalcAll();
    ShowStatus("Ready");  // after the progress of a long edit
    NotifyCellsChanged(0, 0, kLastColumn, kLastRow, CHANGED_SEND);
    Refresh();
}

}  // namespace zp
