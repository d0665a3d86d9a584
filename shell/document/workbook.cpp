/*
 * Ties worksheets and chart pages to one file name, and settles when and where they are saved.
 * QuerySave leads to Save, and Save, SaveNow and SaveAs write through WriteFile, which then takes
 * over the new name and clears the modified flags. An existing file that is not the workbook's own
 * sends Save and SaveNow to the dialog. The stream constructor and Store mirror each other field
 * by field.
 */
#include "shell/document/workbook.h"

#include "chart/objects/chart.h"
#include "engine/base/host.h"
#include "engine/base/text.h"
#include "shell/document/external.h"
#include "shell/document/file_dialogs.h"
#include "shell/document/recent_files.h"
#include "shell/document/safe_save.h"
#include "shell/document/workbook_file.h"

namespace zp {
namespace {

// Reader and writer share this size: with the two 16-bit indexes before it, the worksheets start
// 36 bytes into the record.
constexpr int kReservedBytes = 32;

}  // namespace

tWorkbook::tWorkbook(const tPath& fileName) : fileName_(FullPath(fileName)) {}

tWorkbook::tWorkbook(tInStream& in) {
    const int activeSheet = in.ReadI16();
    const int activeChartPage = in.ReadI16();
    in.Skip(kReservedBytes);
    sheets_.Load(in, activeSheet);
    chartPages_.Load(in, activeChartPage);
}

tWorkbook::~tWorkbook() {
    if (FileExists(fileName_)) AddRecentFile(fileName_);
}

void tWorkbook::Store(tOutStream& out) const {
    out.WriteI16(sheets_.ActiveIndex());
    out.WriteI16(chartPages_.ActiveIndex());
    out.WriteZeros(kReservedBytes);
    sheets_.Store(out);
    chartPages_.Store(out);
}

tPageList& tWorkbook::Pages(tPageKind kind) {
    // Any other kind, PAGE_NONE included, gets the worksheets.
    if (kind == PAGE_CHART) return chartPages_;
    return sheets_;
}

void tWorkbook::RenameSheetRefs(std::string_view oldName, std::string_view newName) {
    for (const auto& sheet : sheets_) sheet->RenameSheetRefs(oldName, newName);
    for (const auto& page : chartPages_) page->RenameSheet(oldName, newName);
}

tExternalOutcome tWorkbook::RunExternal(tWorksheet& sheet, const tCellAddress& range,
                                        std::string_view programText,
                                        const std::function<bool(tCellPosition)>& isFormulaCell) {
    // Without zp:: the name would find this member function instead of the free one.
    return zp::RunExternal(sheet, range, programText, fileName_.parent_path(), isFormulaCell);
}

void tWorkbook::ApplySheetDefaults() {
    for (const auto& sheet : sheets_) sheet->SetOptions(DefaultSheetOptions);
}

void tWorkbook::ApplyPageDefaults() {
    for (const auto& page : chartPages_) {
        // Starting from the page's own settings keeps everything but the flags and the background.
        tPageSettings settings = page->Settings();
        settings.flags = DefaultPageSettings.flags;
        settings.background = DefaultPageSettings.background;
        page->SetSettings(settings);
    }
}

void tWorkbook::ApplyChartDefaults() {
    for (const auto& page : chartPages_) {
        for (tChart* chart : page->ChildrenOfType<tChart>()) chart->SetSettings(DefaultChartSettings);
    }
}

bool tWorkbook::IsModified() const {
    return modified_ || sheets_.IsModified() || chartPages_.IsModified();
}

void tWorkbook::SetModified(bool modified) {
    modified_ = modified;
    // Setting true marks the workbook alone; false must also clear the pages, since IsModified
    // asks them too.
    if (modified) return;
    sheets_.ClearModified();
    chartPages_.ClearModified();
}

bool tWorkbook::QuerySave() {
    if (!IsModified()) return true;
    const tAnswer answer = QueryCancelBox("Save changes made to \"" + ShortFileName(fileName_) + "\"?");
    // Yes counts only if the save succeeds, so cancelling the file dialog gives false too.
    return answer == tAnswer::Yes ? Save() : answer == tAnswer::No;
}

bool tWorkbook::Save() {
    const bool isUntitled = fileName_.empty() || UpperCaseStr(FileBaseName(fileName_)).starts_with("BOOK");
    if (isUntitled || IsNameTaken()) return SaveAs();
    return !IsModified() || WriteFile(fileName_);
}

bool tWorkbook::SaveNow() {
    return IsNameTaken() ? SaveAs() : WriteFile(fileName_);
}

bool tWorkbook::SaveAs() {
    const auto target = ChooseFileName({.use = tFileUse::Save,
                                        .title = "Save file",
                                        .filters = WorkbookFileFilters(),
                                        .defaultExtension = "ZP3",
                                        .initialName = fileName_});
    return target && WriteFile(*target);
}

bool tWorkbook::WriteFile(const tPath& target) {
    const tBusyScope busy;
    // Named after the old file, so this must come before SetFileName.
    const tPath autosave = FindFileNoCase(ChangeFileExt(fileName_, ".ASV"));
    // A failure leaves the name, the ownership and the modified flags as they were, so the save
    // can be tried again.
    if (!SaveFile(target, tBackup::ByOption, [this](tOutStream& out) { WriteWorkbookFile(out, *this); }))
        return false;

    // Changes have overtaken an autosave copy, unless that is the very file that the user is working on. One
    // beside a file that is not the workbook's own belongs to that file.
    const bool isOwnCopy = isOwnFile_ && !HasFileExt(fileName_, ".ASV") && !HasFileExt(target, ".ASV");
    // IsModified is asked before SetModified clears it; with no changes, the autosave copy stays.
    if (isOwnCopy && IsModified()) EraseFile(autosave);
    SetFileName(target, true);
    AddRecentFile(fileName_);
    SetModified(false);
    return true;
}

}  // namespace zp
