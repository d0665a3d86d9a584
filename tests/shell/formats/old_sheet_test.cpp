/*
 * Feeds an old-format sheet file, held in memory as bytes, to the workbook reader and checks the
 * workbook that comes out: cells, formats, column widths, chart pages, axes and vectors. The
 * fixture owns the bytes, so a test can alter them before it opens them, and a recording host
 * collects the errors reported on the way. Further tests import parts of the file through scripted
 * dialogs, damage the bytes, or convert the text markup by itself.
 */
#include <gmock/gmock.h>

#include "shell/document/workbook_file.h"
#include "shell/formats/import.h"
#include "shell/formats/old_chart.h"
#include "tests/support/cell_listing.h"
#include "tests/support/full_workbook.h"
#include "tests/support/old_sheet_file.h"
#include "tests/support/recording_host.h"
#include "tests/support/scripted_file_dialogs.h"

namespace zp {
namespace {

using testing::ElementsAre;

class OldSheet : public testing::Test {
protected:
    // Reads the bytes as they stand at the call, so a test that changes them first gets the result
    // for the changed file. The path goes along as a name: it comes back in the workbook's file
    // name and in the text of a read error. The result is null when the file is refused.
    std::unique_ptr<tWorkbook> Open() { return ReadWorkbookFile({"/data/Cruise.zps", file}); }

    // GoogleTest builds a new fixture for every test, so the errors seen here come from the
    // running test alone.
    test::tRecordingHost host;
    tBytes file = test::OldSheetFile();
};

TEST_F(OldSheet, OpensAsAWorkbookWithItsCells) {
    const auto workbook = Open();
    ASSERT_TRUE(workbook);
    // The conversion swaps the extension and leaves the workbook modified, although nobody has
    // edited it yet.
    EXPECT_EQ(workbook->FileName(), "/data/Cruise.ZP3");
    EXPECT_TRUE(workbook->IsModified());
    EXPECT_THAT(host.errors, testing::IsEmpty());

    const tWorksheet& sheet = workbook->ActiveSheet();
    EXPECT_EQ(test::Listing(sheet),
              "A1=<x^P2^P> B1=<Depth> A2=1.5 B2=<=A2*2> A3=<=A2+1> B3=<1+> A4=<'=> B4=n/a C4=error");
    // B2 is =A2*2 and A2 is 1.5, so a recalculation on opening would give 3. The 9 can only come
    // from the file.
    EXPECT_EQ(sheet.GetValue(1, 1), 9) << "the stored value, not a new one";
    EXPECT_THAT(
        (std::array{sheet.CellFormat(0, 0).word, sheet.CellFormat(0, 1).word, sheet.CellFormat(1, 1).word}),
        ElementsAre(0x100, 0x52, 0x23));
    EXPECT_THAT((std::array{sheet.ColumnWidth(0), sheet.ColumnWidth(1), sheet.ColumnWidth(2)}),
                ElementsAre(12, 5, 8));
}

TEST_F(OldSheet, ChartsBecomePages) {
    const auto workbook = Open();
    ASSERT_TRUE(workbook);
    const auto& pages = workbook->ChartPages();
    ASSERT_EQ(pages.Count(), 2);
    // The order matters to the checks below: page 0 holds the chart with contents, page 1 the bare
    // one.
    EXPECT_THAT((std::array{pages.Name(0), pages.Name(1)}), ElementsAre("Plot", "Plot #2"));
    EXPECT_EQ(pages.At(0)->Settings().flags, PGS_PORTRAIT);

    const tChart& bare = *pages.At(1)->ChildrenOfType<tChart>().at(0);
    // A chart with nothing in it still gets its page and its chart object, with the default
    // settings.
    EXPECT_TRUE(bare.IsEmpty());
    EXPECT_EQ(bare.Settings(), DefaultChartSettings);

    const tChart& chart = *pages.At(0)->ChildrenOfType<tChart>().at(0);
    EXPECT_EQ(chart.Anchor(), (tPoint{800, 400}));
    EXPECT_EQ(chart.Size(), (tSize{8000, 6400}));
    EXPECT_EQ(chart.Settings(), (tChartSettings{10, 5, 2.5, 2.5}));
    EXPECT_THAT((std::array{chart.GetPen(tChartPenStyle::AxisLine).width,
                            chart.GetPen(tChartPenStyle::MajorTicks).width,
                            chart.GetPen(tChartPenStyle::MinorTicks).width}),
                ElementsAre(26, 20, 14));
    EXPECT_EQ(chart.GetPen(tChartPenStyle::LegendBox).colour.index, 4);
    using enum tChartFontStyle;
    EXPECT_THAT((std::array{chart.GetFont(AxisLabels).size, chart.GetFont(AxisCaption).size,
                            chart.GetFont(MajorTitle).size, chart.GetFont(Legend).size}),
                ElementsAre(18, 45, 54, 9));

    // The title has the same kind of markup as cell A1. The cell keeps the carets as they were
    // typed, while the chart text has them converted to backslash escapes.
    EXPECT_EQ(chart.ChildrenOfType<tMajorTitle>().at(0)->GetText(), "x\\P2\\P");
    EXPECT_EQ(chart.ChildrenOfType<tLegend>().at(0)->Anchor(), (tPoint{4000, 3200}));
    const auto texts = chart.ChildrenOfType<tNormalText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetText(), "Depth");
    EXPECT_EQ(texts[0]->Anchor(), (tPoint{240, 80}));
    EXPECT_EQ(texts[0]->GetFont(NormalText).size, 90);
}

TEST_F(OldSheet, AxesAndVectorsKeepTheirOptions) {
    const auto workbook = Open();
    ASSERT_TRUE(workbook);
    const tChart& chart = *workbook->ActiveChartPage().ChildrenOfType<tChart>().at(0);
    ASSERT_EQ(chart.Axes().size(), 3u);
    // Axes 1 and 2 have these three flags in common. Axis 1 names axis 2 in copyOf, yet its own
    // flags stay without the two that axis 2 has in addition.
    constexpr auto kX = AX_TICKS_OUTSIDE | AX_CAPTION_AT_MAX | AX_INVERT_SCALE;
    EXPECT_EQ(chart.FindAxis(1)->Settings().flags, kX);
    EXPECT_EQ(chart.FindAxis(1)->Settings().copyOf, 2);
    EXPECT_EQ(chart.FindAxis(2)->Settings().flags, kX | AX_INVERT_LABELS | AX_CROSS_AT_MAX);
    EXPECT_EQ(chart.FindAxis(2)->Name(), "Depth");
    EXPECT_EQ(chart.FindAxis(3)->Settings().flags, AX_VERTICAL | AX_TICKS_OUTSIDE | AX_ARROW_AT_MAX | AX_LOG);

    ASSERT_EQ(chart.VectorCount(), 2);
    const ChartVector* first = chart.FindVector("Depth");
    // The chart holds two vectors, yet this one is called Vector 3: the number in the name is not
    // the position in the list.
    const ChartVector* third = chart.FindVector("Vector 3");
    // Both pointers are used from here on, so a vector that is not found has to end the test.
    ASSERT_TRUE(first && third);
    EXPECT_EQ(std::tuple(first->SheetName(), first->XAxisNumber(), first->YAxisNumber()),
              std::tuple("Sheet1", 2, 3));
    EXPECT_EQ(first->Data(), (tVectorData{.symbolType = 1,
                                          .regressionOrder = 2,
                                          .xColumn = 0,
                                          .yColumn = 1,
                                          .firstRow = 1,
                                          .lastRow = 2,
                                          .yErrors = {.flags = 3, .column = 2}}));
    EXPECT_EQ(first->GetPen(tChartPenStyle::Vector), tPenRecord({}, 8, 1));
    EXPECT_EQ(first->GetBrush().pattern, FILL_SOLID);
    EXPECT_EQ(third->Data().symbolType, 9);
    // The two loops check opposite sets of flags, so a flag given to the wrong vector fails as
    // well as one that is lost.
    for (const auto flag : {VEC_SYMBOLS, VEC_JOIN, VEC_REGRESSION})
        EXPECT_TRUE(first->Has(flag) && !third->Has(flag));
    for (const auto flag : {VEC_SPLINE, VEC_LINK_GAPS}) EXPECT_TRUE(third->Has(flag) && !first->Has(flag));
}

TEST_F(OldSheet, TheUserChoosesWhatToImport) {
    test::tScriptedFileDialogs dialogs;
    // Runs through all four choices. With neither part chosen the import returns false and leaves
    // the workbook empty.
    for (const bool cells : {false, true}) {
        for (const bool charts : {false, true}) {
            dialogs.importMode = {cells, charts};
            tWorkbook workbook;
            EXPECT_EQ(ImportOldSheet({"old.zps", file}, {2, 3}, std::nullopt, workbook), cells || charts);
            EXPECT_EQ(workbook.ActiveSheet().IsEmpty(), !cells);
            // The import starts at column 2, row 3, so A2 of the old sheet, column 0 and row 1,
            // arrives at column 2, row 4. A2 is asked for because it holds a number, whereas A1
            // holds text.
            EXPECT_EQ(workbook.ActiveSheet().GetValue(2, 4).has_value(), cells);
            // A new workbook has one chart page already, and the two from the file are added to
            // it: 1 + 2 = 3.
            EXPECT_EQ(workbook.ChartPages().Count(), charts ? 3 : 1);
        }
    }
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST_F(OldSheet, ATruncatedRecordIsAReadError) {
    // One byte missing at the end is enough to refuse the file: what was read up to there is not
    // handed out as a workbook.
    file.pop_back();
    EXPECT_FALSE(Open());
    EXPECT_EQ(host.errors.at(0), "Error -3 reading input file: /data/Cruise.zps");
}

TEST_F(OldSheet, WhatADamagedFileGivesCanBeSavedAndOpened) {
    for (std::uint8_t& byte : file) {
        // Inverts all bits of one byte, and the same operation at the end of the round restores
        // it: 0x41 becomes 0xBE and then 0x41 again. So each round has exactly one damaged byte.
        byte ^= 0xFF;
        // The reader may refuse the damaged file. If it accepts it, the workbook must survive
        // being written and read again.
        if (const auto workbook = Open()) {
            tOutStream out;
            WriteWorkbookFile(out, *workbook);
            const tBytes saved = out.Bytes();
            // The byte is a reference into the file, so the difference of the addresses is the
            // offset of the damage.
            EXPECT_TRUE(ReadWorkbookFile({"saved", saved})) << &byte - file.data();
        }
        byte ^= 0xFF;
    }
}

TEST(OldText, MarkupBecomesEscapes) {
    // The letter after a caret counts in either case: ^b and ^B both give \B. A caret with the
    // letter x is dropped together with it, and a caret at the end is dropped alone, so a^xb^
    // gives ab.
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"H^b2^BO", "H\\B2\\BO"},
        {"^gq^gq", "\\Sr\\Sq"},
        {"^GFa^RF", "\\SZaF"},
        {"a^xb^", "ab"},
    };
    for (const auto& [old, converted] : kCases) EXPECT_EQ(ConvertOldText(old), converted);
}

}  // namespace
}  // namespace zp
