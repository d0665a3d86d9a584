/*
 * Puts loaded workbooks, sheets and chart objects through recalculation, display, drawing and
 * saving, so that bad data shows up as a crash or a broken promise. Exercise runs these steps in
 * order on a workbook, and Paste leads a single object into it. Require turns a wrong result into
 * an abort, which ends the process as a crash would.
 */
#include "tests/fuzz/targets/exercise.h"

#include <cstdio>
#include <cstdlib>

#include "chart/objects/hit_list.h"
#include "shell/document/workbook_file.h"
#include "tests/support/gui/render.h"

namespace zp::fuzz {
namespace {

// Draws once for the screen and once for export, then looks for objects in the middle of the
// paper. The results are dropped, as getting through is what counts.
void DrawPage(tChartPage& page) {
    constexpr QSize kSmallView(210, 150);
    const auto draw = [&](tGraphicsPort& port) { page.Draw(port); };
    test::RenderPage(page.Settings(), draw, kSmallView);
    test::ExportPage(page.Settings(), draw);

    const tPoint paper = GetPaperSize(page.Settings().flags);
    tHitList hits;
    page.CollectHits(hits, {paper.x / 2, paper.y / 2}, false);
}

}  // namespace

void Require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

tBytes Written(const tFileWriter& write) {
    tOutStream out;
    write(out);
    Require(out.Ok(), "what was read can be written");
    return out.Bytes();
}

tBytes Saved(const tWorkbook& workbook) {
    return Written([&](tOutStream& out) { WriteWorkbookFile(out, workbook); });
}

void ShowCells(const tWorksheet& sheet) {
    for (int column = 0; column <= sheet.LastUsedColumn(); ++column) {
        // Skips a column without cells at once instead of asking for each of its rows.
        if (sheet.ColumnAbsent(column)) continue;
        for (int row = 0; row <= sheet.LastUsedRow(); ++row) {
            if (!sheet.GetCell(column, row)) continue;
            sheet.CellText(column, row, true);
            sheet.CellEditText(column, row);
        }
    }
}

void SaveAndReopen(const tWorkbook& workbook) {
    const tBytes saved = Saved(workbook);
    const auto reopened = ReadWorkbookFile({"saved", saved});
    Require(reopened != nullptr, "a saved workbook opens");
    // The two saves are compared with each other and not with the bytes first read, because
    // loading may mend those.
    Require(Saved(*reopened) == saved, "a saved workbook opens unchanged");
}

void Exercise(tWorkbook& workbook) {
    for (const auto& sheet : workbook.Sheets()) {
        // Recalculating comes first, so the texts, drawings and saved bytes are made from the new
        // values.
        sheet->RecalcAll();
        ShowCells(*sheet);
    }
    for (const auto& page : workbook.ChartPages()) DrawPage(*page);
    SaveAndReopen(workbook);
}

void Paste(const tChartObject& object) {
    tWorkbook workbook;
    // The page takes ownership of what is inserted, so it gets a clone and the caller keeps its
    // object.
    workbook.ActiveChartPage().Insert(object.Clone());
    Exercise(workbook);
}

}  // namespace zp::fuzz
