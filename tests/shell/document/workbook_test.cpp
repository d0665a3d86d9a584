/*
 * Drives a workbook's two page lists, worksheets and chart pages, through the same operations and
 * checks names, active index, modified flag and page contents. Index errors show up as a false
 * result. Discarding contents may raise a question, so that test creates a recording host with
 * queued answers first. The last two tests follow a change outwards, from a renamed sheet into
 * formulas and vectors, and from global defaults into existing pages.
 */
#include "shell/document/workbook.h"

#include <gmock/gmock.h>

#include "engine/base/global_options.h"
#include "tests/support/full_workbook.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"

namespace zp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Names(const tPageList& pages) {
    std::vector<std::string> names;
    for (int index = 0; index < pages.Count(); ++index) names.push_back(pages.Name(index));
    return names;
}

TEST(Workbook, InsertsSwapsAndDeletesPagesOfBothKinds) {
    for (const tPageKind kind : {PAGE_SHEET, PAGE_CHART}) {
        const std::string stem = kind == PAGE_SHEET ? "Sheet" : "Chart";
        tWorkbook workbook;
        tPageList& pages = workbook.Pages(kind);
        // A new list holds one page, so index 1 and index -1 name no page, and Swap(0) has no
        // neighbour at 1 to trade with. One true among the five fails the line.
        EXPECT_FALSE(pages.Insert(1) || pages.Delete(-1) || pages.Erase(1) || pages.Swap(0) ||
                     pages.Select(1));
        // Refused calls must leave the modified flag clear.
        EXPECT_FALSE(workbook.IsModified());

        // Insert puts the new page behind the given one: 1 becomes 1,2, then 1,3,2, and Swap(0)
        // turns that into 3,1,2. Inserting in front would end as 2,3,1.
        ASSERT_TRUE(pages.Insert(0) && pages.Insert(0) && pages.Select(2) && pages.Swap(0));
        EXPECT_THAT(Names(pages), ElementsAre(stem + "3", stem + "1", stem + "2"));
        EXPECT_TRUE(workbook.IsModified());

        // Page 2 was active at index 2. Removing the page before it moves the active index down to
        // 1, so the same page stays active.
        ASSERT_TRUE(pages.Delete(1));
        EXPECT_EQ(pages.ActiveIndex(), 1);
        // The list is now 3,2. Deleting the only page left puts a fresh one in its place, numbered
        // from 1 again, so the list is not left empty.
        ASSERT_TRUE(pages.Delete(0) && pages.Delete(0));
        EXPECT_THAT(Names(pages), ElementsAre(stem + "1"));
        EXPECT_EQ(pages.Erase(0), kind == PAGE_CHART);
    }
}

TEST(Workbook, AsksBeforeDiscardingContents) {
    test::tRecordingHost host;
    const test::tScopedValue options(GlobalOptions, {.options = OPT_DELETEWARNING});
    const auto workbook = test::MakeFullWorkbook();

    // Answers are used up in the order of the calls: No and Cancel both keep the page, and the two
    // Yes go to the Erase calls.
    host.answers = {tAnswer::No, tAnswer::Cancel, tAnswer::Yes, tAnswer::Yes};
    EXPECT_FALSE(workbook->Sheets().Delete(0));
    EXPECT_FALSE(workbook->ChartPages().Delete(0));
    EXPECT_TRUE(workbook->Sheets().Erase(0) && workbook->ActiveSheet().IsEmpty());
    EXPECT_TRUE(workbook->ChartPages().Erase(0) && workbook->ActiveChartPage().IsEmpty());
    // Erase kept the page but emptied it, so this Delete raises no fifth question.
    EXPECT_TRUE(workbook->Sheets().Delete(0));
    SetOption(OPT_DELETEWARNING, false);
    EXPECT_TRUE(workbook->ChartPages().Delete(1));
    EXPECT_THAT(host.questions, ElementsAre("Worksheet Sheet1 is not empty. Delete anyway?",
                                            "Chart page Chart1 is not empty. Delete anyway?",
                                            "Worksheet Sheet1 is not empty. Erase anyway?",
                                            "Chart page Chart1 is not empty. Erase anyway?"));
}

TEST(Workbook, ChecksPageNames) {
    // Surrounding blanks and letter case do not count when a name is compared. Page 0 may take
    // SHEET1 because that is its own name, Chart1 is free because chart pages are a separate list,
    // and Alloys only begins with the reserved word all.
    constexpr struct {
        const char* typed;
        const char* complaint;  // null for a good name
    } kCases[] = {
        {"", "empty"},        {" \t", "empty"},     {"A1", "Ambiguous"},   {" B2:C4 ", "Ambiguous"},
        {"all", "Ambiguous"}, {"Sheet2", "in use"}, {" sheet2", "in use"}, {"SHEET1", nullptr},
        {"Chart1", nullptr},  {"Alloys", nullptr},
    };
    tWorkbook workbook;
    workbook.Sheets().Insert(0);
    for (const auto& [typed, complaint] : kCases) {
        const std::string message(workbook.Sheets().CheckName(0, typed));
        if (complaint) {
            EXPECT_THAT(message, HasSubstr(complaint)) << typed;
            EXPECT_FALSE(workbook.Sheets().Rename(0, typed)) << typed;
        } else {
            EXPECT_EQ(message, "") << typed;
        }
    }
    // Blanks are trimmed before the name is cut to 63 characters. Cutting first would leave only
    // 61 x.
    EXPECT_TRUE(workbook.ChartPages().Rename(0, "  " + std::string(70, 'x')));
    EXPECT_EQ(workbook.ChartPages().Name(0), std::string(63, 'x'));
}

TEST(Workbook, FormulasAndVectorsFollowARenamedSheet) {
    const auto workbook = test::MakeFullWorkbook();
    // The formula text shows the new name in capitals, while the vector keeps the trimmed
    // spelling, and FindSheet ignores case.
    ASSERT_TRUE(workbook->Sheets().Rename(1, " Casts "));
    EXPECT_EQ(workbook->ActiveSheet().CellEditText(0, 0), "=CASTS.A3*2");
    EXPECT_EQ(workbook->ActiveChartPage().ChildrenOfType<tChart>()[0]->Vectors()[0]->SheetName(), "Casts");
    EXPECT_EQ(workbook->FindSheet("casts"), workbook->Sheets().At(1));
}

TEST(Workbook, AppliesChangedDefaultsToItsPages) {
    const auto workbook = test::MakeFullWorkbook();
    const test::tScopedValue sheetOptions(DefaultSheetOptions, {.defaultWidth = 13});
    const test::tScopedValue pageSettings(DefaultPageSettings, {.flags = PGS_PORTRAIT, .zoom = 3});
    const test::tScopedValue chartSettings(DefaultChartSettings, {.symbolSize = 9});
    for (const auto apply :
         {&tWorkbook::ApplySheetDefaults, &tWorkbook::ApplyPageDefaults, &tWorkbook::ApplyChartDefaults}) {
        // Clearing the flag on each turn makes every one of the three calls set it by itself.
        workbook->SetModified(false);
        ASSERT_FALSE(workbook->IsModified());
        (*workbook.*apply)();
        EXPECT_TRUE(workbook->IsModified());
    }
    EXPECT_EQ(workbook->Sheets().At(1)->Options().defaultWidth, 13);
    // The expected value names the flags alone, so the zoom of 3 from the defaults is not expected
    // on the page.
    EXPECT_EQ(workbook->ChartPages().At(1)->Settings(), tPageSettings{.flags = PGS_PORTRAIT});
    EXPECT_EQ(workbook->ActiveChartPage().ChildrenOfType<tChart>()[0]->Settings().symbolSize, 9);
}

}  // namespace
}  // namespace zp
