/*
 * Each command asks for a file name, picks a format from it, and hands the active worksheet to the
 * reader or writer of that format. Export writes plain text when the name tells nothing, while
 * import asks the user. Cancelling the file dialog ends either command before any cell is touched.
 */
#include "shell/sheet/data_files.h"

#include <cstdint>
#include <optional>

#include "dialogs/zpwdlgs.h"
#include "shell/document/workbook.h"
#include "shell/formats/export.h"
#include "shell/formats/file_type.h"
#include "shell/formats/import.h"
#include "shell/sheet/sheet_view.h"

namespace zp {
namespace {

constexpr struct {
    const char* extension;
    std::int16_t type;
} kImportTypes[] = {
    {".DIF", dlg::kImportDif}, {".CSV", dlg::kImportCsv}, {".WKS", dlg::kImportWks},
    {".WK1", dlg::kImportWks}, {".ZPS", dlg::kImportZps},
};

// Asks the user when the name does not tell.
std::int16_t ImportTypeOf(const tPath& name) {
    // The first match wins, and .WKS and .WK1 share a reader. The table has no .DAT, the default
    // extension of the import dialog, so a name with that extension alone leads to the question
    // below.
    for (const auto& [extension, type] : kImportTypes) {
        if (NameContains(name, extension)) return type;
    }
    return GETIMPORTFILETYPE();
}

}  // namespace

void ExportSelection(const tSheetView& view) {
    if (!view.HasSelection()) return;
    const std::optional<tPath> name = ChooseFileName({.use = tFileUse::Save,
                                                      .title = "Export to file",
                                                      .filters = {{"All files", "*.*"}},
                                                      .defaultExtension = "dif"});
    if (!name) return;

    // A copy, so that clipping it to the used cells leaves the user's selection as it was.
    tCellAddress block = view.Selection();
    view.ActiveSheet().ClipToUsed(block);
    const auto write = NameContains(*name, ".DIF")   ? ExportDIF
                       : NameContains(*name, ".CSV") ? ExportCSV
                                                     : ExportText;
    const tBusyScope busy;
    write(*name, block, view.ActiveSheet());
}

void ImportDataFile(tWorkbook& workbook) {
    const std::optional<tPath> name = ChooseFileName({.title = "Import from file",
                                                      .filters = {{"DAT Files", "*.dat"},
                                                                  {"DIF Files", "*.dif"},
                                                                  {"Zephyrplot 2 Files", "*.zps"},
                                                                  {"Lotus-123 WKS Files", "*.wks"},
                                                                  {"All files", "*.*"}},
                                                      .defaultExtension = "DAT"});
    if (!name || name->empty()) return;

    const std::int16_t type = ImportTypeOf(*name);
    tWorksheet& sheet = workbook.ActiveSheet();
    const tCellPosition start = sheet.View().current;
    // Begun after both questions to the user, so that it covers the import alone.
    const tBusyScope busy;
    // A type that is not listed here imports nothing. An old sheet is given the workbook, the
    // other types just the active worksheet.
    switch (type) {
    case dlg::kImportDif: ImportDIF(*name, start, sheet); break;
    case dlg::kImportCsv: ImportCSV(*name, start, sheet); break;
    case dlg::kImportWks: ImportLotus(*name, start, sheet); break;
    case dlg::kImportZps: ImportOldSheet(*name, start, std::nullopt, workbook); break;
    case dlg::kImportText: ImportText(*name, start, sheet); break;
    }
}

}  // namespace zp
