// The chart window's commands of the File, Edit, View and Insert menus.

#include <algorithm>
#include <utility>

#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/picture_import.h"
#include "shell/chart/chart_clipboard.h"
#include "shell/chart/chart_edits.h"
#include "shell/chart/chart_inserts.h"
#include "shell/chart/chart_metafile.h"
#include "shell/chart/chart_printout.h"
#include "shell/chart/chart_questions.h"
#include "shell/chart/chart_view.h"
#include "shell/chart/chart_window.h"
#include "shell/document/file_dialogs.h"
#include "shell/document/workbook.h"

namespace zp {
namespace {

const tFileFilter kMetaFiles{"Windows metafiles", "*.wmf"};
const tFileFilter kBitmapFiles{"Windows bitmaps", "*.bmp"};

// The user's last answers, from which the dialogs start in every workbook.
std::int16_t lastArrangement = static_cast<std::int16_t>(tAxisArrangement::LeftBottom);
// A position in the list, not a vector, so it may not fit the next chart. ChooseVector() checks it
// before use.
int lastVectorIndex = 0;

// Each step passes failure on: a cancelled dialog or a reader that returns nothing leads to a null
// picture, and HandleInsert() then keeps the selection. The reader has to return an optional
// record of the kind that Picture is built from.
template <class Picture, class Reader>
tChartObject* ImportPicture(tDrawing& target, const std::string& title, const tFileFilter& filter,
                            Reader read) {
    const std::optional<tPath> name = ChooseFileName({.title = title, .filters = {filter}});
    auto record = name ? read(*name) : std::nullopt;
    Picture* picture = record ? target.InsertNew<Picture>(std::move(*record)) : nullptr;
    const tChartPage* page = target.FindRoot();
    // The paper is known only through the page at the root of the target, which may itself be a
    // chart.
    if (picture && page) {
        const tPoint paper = GetPaperSize(page->Settings().flags);
        picture->FitOnPaper({0, 0, paper.x, paper.y});
    }
    return picture;
}

ChartVector* ChooseVector(const tChart& chart) {
    const std::vector<ChartVector*> vectors = chart.Vectors();
    // The user is asked only if there is a choice: no vector gives null, and a single one is taken
    // at once.
    if (vectors.size() < 2) return vectors.empty() ? nullptr : vectors.front();

    std::string names;
    for (const ChartVector* vector : vectors) names += ListItem(vector->GetName());
    // An index from a chart with more vectors starts over: 4 becomes 0 where there are three.
    // cmp_less() compares signed with unsigned without converting a negative index to a huge one.
    if (!std::cmp_less(lastVectorIndex, vectors.size())) lastVectorIndex = 0;
    if (!ChartDialogs().SelectItem("Select vector to edit", names, lastVectorIndex)) return nullptr;
    // Keeps the lookup below within the list, whatever index the dialog has left.
    lastVectorIndex = std::clamp(lastVectorIndex, 0, static_cast<int>(vectors.size()) - 1);
    return vectors[lastVectorIndex];
}

}  // namespace

// The page is marked stale even if the edit was cancelled or changed nothing, so edits need not
// report what they did.
void tChartWindow::HandleEdit(tCommand command, tRule enabled, std::function<void()> edit) {
    Handle(command, std::move(enabled), [this, edit = std::move(edit)] {
        view_->BringUpToDate();
        edit();
        view_->MarkStale();
    });
}

void tChartWindow::HandleInsert(tCommand command, tRule enabled, std::function<tChartObject*()> insert) {
    HandleEdit(command, std::move(enabled), [this, insert = std::move(insert)] {
        // A null object means that nothing was inserted, and the old selection stays. The insert
        // runs between the two steps of HandleEdit(), so the new object gets its box at the next
        // drawing.
        if (tChartObject* object = insert()) SelectObject(object);
    });
}

void tChartWindow::HandleFileCommands() {
    Handle(tCommand::Print, [this] { Print(); });
    Handle(tCommand::ExportMetafile, [this] { ExportMetafile(); });
    HandleInsert(tCommand::ImportMetafile, {}, [this] {
        // The target is looked up when the command runs, since the selection changes after this
        // registration.
        return ImportPicture<tMetaFilePicture>(selection_.InsertTarget(), "Load metafile", kMetaFiles,
                                               ReadPlaceableMetaFile);
    });
    HandleInsert(tCommand::ImportBitmap, {}, [this] {
        return ImportPicture<tBitmapPicture>(selection_.InsertTarget(), "Load bitmap", kBitmapFiles,
                                             ReadBitmapFile);
    });
}

void tChartWindow::Print() {
    // ExportMetafile() passes over an empty page in silence, while printing tells the user.
    if (ActivePage().IsEmpty()) return ErrorBox("Chart page is empty: nothing to print!");
    tChartPrintout printout(ActivePage());
    Frame().Printer().Print(this, printout);
}

void tChartWindow::ExportMetafile() {
    if (ActivePage().IsEmpty()) return;
    const std::optional<tPath> name = ChooseFileName({.use = tFileUse::Save,
                                                      .title = "Save metafile",
                                                      .filters = {kMetaFiles},
                                                      .defaultExtension = "wmf"});
    if (!name) return;
    const tBusyScope busy;
    // Export is registered with plain Handle(), so it has to bring the boxes up to date itself.
    view_->BringUpToDate();
    // A selected object is exported alone, and without a selection the whole page is.
    WriteMetaFileFile(Selected() ? *Selected() : ActivePage(), *name);
}

void tChartWindow::HandleEditCommands() {
    // CopySelection(), DeleteSelection() and the EditSelection edit dereference Selected() without
    // a test, so their commands must keep this rule.
    const auto hasSelection = [this] { return Selected() != nullptr; };
    // Copying changes nothing on the page, so it does without HandleEdit() and the redraw that
    // follows.
    Handle(tCommand::Copy, hasSelection, [this] { CopySelection(); });
    HandleEdit(tCommand::Cut, hasSelection, [this] {
        // If the copy fails, the object stays, or it would be lost.
        if (CopySelection()) DeleteSelection();
    });
    HandleEdit(
        tCommand::Paste, [this] { return Frame().Clipboard().HasAnything(); }, [this] { PasteObject(); });
    HandleEdit(tCommand::Delete, hasSelection, [this] { DeleteSelection(); });
    HandleEdit(tCommand::EditSelection, hasSelection, [this] {
        tChartObject& selected = *Selected();
        EditKeepingLegendsOnPaper(selected, [&] { return selected.Edit(); });
    });
    HandleEdit(
        tCommand::EditVector, [this] { return CurrentChart() != nullptr; }, [this] { EditVector(); });
    // Selects the page itself in place of its objects one by one. A copy of it is a page, which
    // Paste() takes apart into its objects again.
    Handle(
        tCommand::SelectAll, [this] { return !ActivePage().IsEmpty() && Selected() != &ActivePage(); },
        [this] { SelectObject(&ActivePage()); });
}

bool tChartWindow::CopySelection() {
    // Needed for Copy. For Cut, HandleEdit() has already done it, and a second call finds nothing
    // stale.
    view_->BringUpToDate();
    return CopyObject(*Selected(), Frame().Clipboard());
}

void tChartWindow::PasteObject() {
    if (auto object = ObjectToPaste(Frame().Clipboard())) selection_.Paste(std::move(object));
}

void tChartWindow::DeleteSelection() {
    // If DeleteObject() returns false, the selection is left as it was.
    if (DeleteObject(*Selected())) SelectObject(nullptr);
}

void tChartWindow::EditVector() {
    // CurrentChart() may be null in general, and the command's rule is what rules that out here.
    ChartVector* vector = ChooseVector(*CurrentChart());
    if (!vector) return;
    // The vector is selected before its dialog opens, and remains so if the user cancels.
    SelectObject(vector);
    EditKeepingLegendsOnPaper(*vector, [vector] { return vector->Edit(); });
}

void tChartWindow::HandleViewCommands() {
    using tCheck = bool (*)(const tPageSettings&);
    // Ties a command to a change of the page settings and to the check mark that shows it. The
    // check reads the active page each time it is asked, so the marks follow a change of page. As
    // a tCheck is a plain function pointer, the checks cannot capture anything.
    const auto handleSetting = [this](tCommand command, tCheck checked,
                                      std::function<void(tPageSettings&)> change) {
        Handle(command, [this, change = std::move(change)] { ChangeSettings(change); });
        CheckWhen(command, [this, checked] { return checked(ActivePage().Settings()); });
    };
    handleSetting(
        tCommand::Portrait, [](const tPageSettings& page) { return (page.flags & PGS_PORTRAIT) != 0; },
        [](tPageSettings& page) { page.flags |= PGS_PORTRAIT; });
    handleSetting(
        tCommand::Landscape, [](const tPageSettings& page) { return (page.flags & PGS_PORTRAIT) == 0; },
        [](tPageSettings& page) { page.flags &= ~PGS_PORTRAIT; });
    handleSetting(
        tCommand::FitInWindow, [](const tPageSettings& page) { return page.fitToWindow; },
        [](tPageSettings& page) {
            page.fitToWindow = true;
            page.offset = {};
        });
    handleSetting(
        tCommand::ActualSize, [](const tPageSettings& page) { return !page.fitToWindow && page.zoom == 1; },
        [](tPageSettings& page) {
            page.fitToWindow = false;
            page.zoom = 1;
            page.offset = {};
        });
    handleSetting(
        tCommand::Zoom, [](const tPageSettings& page) { return !page.fitToWindow && page.zoom != 1; },
        [](tPageSettings& page) {
            // For a fitted page the question starts from the zoom that the last drawing stored in
            // the settings, so the user can go on from what is on screen.
            const std::optional<float> zoom = AskZoom(page.zoom);
            if (!zoom) return;
            page.fitToWindow = false;
            page.zoom = *zoom;
        });

    // The command is captured by value, as the loop variable is gone when the handler runs.
    for (const tCommand command : {tCommand::NextObject, tCommand::PreviousObject}) {
        Handle(
            command, [this] { return !ActivePage().IsEmpty(); },
            [this, command] {
                // Works on the selection directly, so the view has to be updated here.
                selection_.NextObject(command == tCommand::NextObject);
                view_->update();
            });
    }
}

void tChartWindow::HandleInsertCommands() {
    const auto hasChart = [this] { return CurrentChart() != nullptr; };
    // For objects that a chart has at most once by these commands: the command is enabled only
    // while the current chart has none of the type. The same test guards the dereference in the
    // insert.
    const auto handleSingle = [this](tCommand command, tTypeId type, tChartObject* (*insert)(tChart&)) {
        HandleInsert(
            command, [this, type] { return CurrentChart() && !CurrentChart()->FirstOfType(type); },
            [this, insert] { return insert(*CurrentChart()); });
    };

    HandleInsert(tCommand::InsertChart, {}, [this] {
        // The dialog works on lastArrangement itself, so the arrangement chosen now is the one
        // offered next time.
        return DONEWCHARTDLG(lastArrangement) ? InsertChart(Workbook(), tAxisArrangement{lastArrangement})
                                              : nullptr;
    });
    HandleInsert(tCommand::InsertVector, hasChart,
                 [this] { return InsertVector(*CurrentChart(), Workbook()); });
    HandleInsert(tCommand::InsertAxis, hasChart, [this] {
        const std::optional<tAxisRequest> request = AskAxisType();
        // A cancelled question gives null, which HandleInsert() takes as nothing inserted.
        return request ? InsertAxis(*CurrentChart(), *request) : nullptr;
    });
    handleSingle(tCommand::InsertLegend, tTypeId::Legend, InsertLegend);
    handleSingle(tCommand::InsertMajorTitle, tTypeId::MajorTitle, InsertMajorTitle);
    handleSingle(tCommand::InsertMinorTitle, tTypeId::MinorTitle, InsertMinorTitle);
    // Unlike the titles, a text needs no chart, as InsertTarget() falls back to the page.
    HandleInsert(tCommand::InsertText, {}, [this] { return InsertText(selection_.InsertTarget()); });
    // A callout is made for a vector, so a selected chart or axis is not enough. The rule also
    // keeps the cast below from giving null.
    HandleInsert(
        tCommand::InsertCallout, [this] { return Selected() && Selected()->As<ChartVector>(); },
        [this] { return InsertCallout(*Selected()->As<ChartVector>()); });
}

}  // namespace zp
