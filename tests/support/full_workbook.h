// A workbook that has every kind of cell and of chart object.
#pragma once

#include <memory>

#include "chart/objects/axis.h"
#include "chart/objects/callout.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/picture_import.h"
#include "chart/objects/titles.h"
#include "shell/document/workbook.h"
#include "tests/support/test_files.h"

namespace zp::test {

// Sheet1 has formulas that read A1..B4 of Sheet2, which the vector on Chart1 plots. Chart2 has the pictures.
inline std::unique_ptr<tWorkbook> MakeFullWorkbook(const tPath& fileName = {}) {
    auto workbook = std::make_unique<tWorkbook>(fileName);
    // At(1) is used below for both, so a second sheet and a second chart page must exist first.
    workbook->Sheets().Insert(0);
    workbook->ChartPages().Insert(0);

    // Column A gets 1, 2, 3, 4 and column B gets 0, 0.5, 2, 4.5, so the two formulas on Sheet1
    // stand for 3 * 2 = 6 and 7 / 4 = 1.75.
    for (int row = 0; row < 4; ++row) {
        workbook->Sheets().At(1)->SetNumber(0, row, row + 1);
        workbook->Sheets().At(1)->SetNumber(1, row, 0.5 * row * row);
    }
    tWorksheet& sheet = workbook->ActiveSheet();
    int row = 0;
    // The entries fill A1 to A7. The third one ends in \x65 because a plain e would be read as one
    // more hex digit of the escape before it.
    for (const char* entry :
         {"=Sheet2!A3*2", "=mean(Sheet2.B1:B4)", "Gr\xF6\xDF\x65", "'-", "1.5", "NAN", "=1/0"})
        sheet.ParseInput(0, row++, entry);
    // A cell with a format but no content, in the farthest corner of the sheet.
    sheet.PutCell(kLastColumn, kLastRow, std::make_unique<tCellEmpty>(tCellFormat{3}));
    sheet.SetRangeFormat(tCellAddress::Block(1, 2, 1, 80), tCellFormat{2}.With(tNumberStyle::Fixed));
    sheet.SetColumnWidth(0, 20);

    tChart& chart = *workbook->ActiveChartPage().InsertNew<tChart>();
    // The axes are inserted before the vector, which is tied to them by their numbers.
    const int x = chart.InsertNew<tAxis>(tAxisSettings{}, true, "Time")->Number();
    const int y = chart.InsertNew<tAxis>(tAxisSettings{.flags = AX_VERTICAL}, true, "Depth")->Number();
    tVectorData& data =
        chart.InsertNew<ChartVector>("Cast", "Sheet2", VEC_SYMBOLS | VEC_SPLINE, x, y)->Data();
    // Rows and columns count from 0, and lastRow is included: 0 to 3 are the four rows filled
    // above.
    data.xColumn = data.firstRow = 0;
    data.yColumn = 1;
    data.lastRow = 3;
    chart.InsertNew<tLegend>();
    chart.InsertNew<tCallout>("Cast");
    chart.InsertNew<tMajorTitle>("Major");
    chart.InsertNew<tMinorTitle>("Minor");
    chart.InsertNew<tNormalText>("Two\r\nlines");

    tChartPage& pictures = *workbook->ChartPages().At(1);
    pictures.InsertNew<tBitmapPicture>(*BitmapToDib({2, 1, {0xFF102030, 0xFF405060}}));
    pictures.InsertNew<tMetaFilePicture>(tMetaFilePictRecord{
        .xExtent = 2000,
        .yExtent = 1000,
        .metafile =
            Hex("0100 0900 0003 11000000 0000 05000000 0000  05000000 1302 0A00 0A00  03000000 0000")});
    return workbook;
}

}  // namespace zp::test
