// The document: worksheets and chart pages under one file name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/sheet/sheet_owner.h"
#include "shell/document/pages.h"

namespace zp {

class tWorkbook final : public tSheetOwner {
public:
    static constexpr tTypeId kTypeId = tTypeId::Workbook;

    // With one empty page of each kind.
    explicit tWorkbook(const tPath& fileName = {});
    // The file name is not stored; the reader sets it.
    explicit tWorkbook(tInStream& in);
    // Lists the workbook's file, if there is one, among the recent files.
    ~tWorkbook() override;

    void Store(tOutStream& out) const;

    // A full path. The file of that name is the workbook's own once the workbook has been read from it or
    // written to it. Until then it may be somebody else's, which no save replaces without asking.
    const tPath& FileName() const { return fileName_; }
    void SetFileName(const tPath& name, bool isOwnFile = false) {
        fileName_ = FullPath(name);
        isOwnFile_ = isOwnFile;
    }

    // Pages

    tPages<tWorksheet>& Sheets() { return sheets_; }
    const tPages<tWorksheet>& Sheets() const { return sheets_; }
    tPages<tChartPage>& ChartPages() { return chartPages_; }
    const tPages<tChartPage>& ChartPages() const { return chartPages_; }
    // For PAGE_SHEET or PAGE_CHART.
    tPageList& Pages(tPageKind kind);

    tWorksheet& ActiveSheet() const { return sheets_.Active(); }
    tChartPage& ActiveChartPage() const { return chartPages_.Active(); }
    tWorksheet* FindSheet(std::string_view name) const override { return sheets_.At(sheets_.Find(name)); }
    tChartPage* FindChartPage(std::string_view name) const { return chartPages_.At(chartPages_.Find(name)); }
    std::string GetSheetName(int index) const override { return sheets_.Name(index); }

    // The columns of the active worksheet that a new vector plots.
    tColumnPair FindDataColumns(int xStart, int yStart = -1) const {
        return ActiveSheet().FindColumnPair(xStart, yStart);
    }

    // The formulas and the chart vectors follow a worksheet's new name.
    void RenameSheetRefs(std::string_view oldName, std::string_view newName) override;
    tExternalOutcome RunExternal(tWorksheet& sheet, const tCellAddress& range, std::string_view programText,
                                 const std::function<bool(tCellPosition)>& isFormulaCell) override;

    // Each copies the program's defaults into all worksheets, all chart pages, or all charts.
    void ApplySheetDefaults();
    void ApplyPageDefaults();
    void ApplyChartDefaults();

    // Saving. Each is false when the user cancels, and after a failure, which has been shown.

    bool IsModified() const;
    void SetModified(bool modified);

    // Offers to save any changes; true when the workbook may be closed.
    bool QuerySave();
    // Asks for a name while the workbook has that of a new one, and writes nothing when nothing has changed.
    bool Save();
    bool SaveAs();
    // Under the present name, changed or not.
    bool SaveNow();
    // Onto a target that the user has chosen; the workbook takes its name.
    bool WriteFile(const tPath& target);

private:
    // Under a name that belongs to a file of somebody else's, a save goes through the dialog, which asks
    // before it replaces that file.
    bool IsNameTaken() const { return !isOwnFile_ && FileExists(fileName_); }

    tPath fileName_;
    bool isOwnFile_ = false;
    tPages<tWorksheet> sheets_{*this};
    tPages<tChartPage> chartPages_{*this};
    bool modified_ = false;
};

}  // namespace zp
