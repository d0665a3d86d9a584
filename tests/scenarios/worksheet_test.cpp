// Whole pieces of work in the worksheet window, by keys and mouse alone.
#include "tests/support/shell/worksheet_test.h"

#include <QPrinter>
#include <gmock/gmock.h>

#include "shell/document/external.h"
#include "tests/support/scoped_value.h"

namespace zp::test {
namespace {

using WorksheetScenario = tWorksheetTest;

// Counts page objects in the raw PDF. The newline in the pattern keeps out the page tree's "/Type
// /Pages".
int PageCount(const tPath& pdf) {
    return static_cast<int>(QByteArray::fromStdString(ReadFile(pdf)).count("/Type /Page\n"));
}

TEST_F(WorksheetScenario, TypeFillSortFormatCopyPrintSaveAndReopen) {
    Type("Depth\n30\n10\n20\n");
    Click("B2");
    Type("=a2/4\n");
    // Goes back up to B2, selects down to B4 and fills the formula down. B4 then holds A4/4 = 20/4
    // = 5.
    Press("Up, Shift+Down, Shift+Down, Ctrl+D");
    EXPECT_EQ(Value("B4"), 5);

    Select("A2", "B4");
    // The answer must be queued before the command, since the dialog opens while the command runs.
    modal.Then(Confirms());
    Choose(tCommand::Sort);

    // B3 lies within the selection, and the title checked below shows that a right click there
    // leaves A2..B4 selected.
    QTest::mouseClick(&Grid(), Qt::RightButton, {}, CentreOf("B3"));
    modal.Then([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "Display Format of cells A2..B4");
        Confirms({"Fixed point"})(form);
    });
    ChooseFromPopup("Format cell(s)");

    Select("B2", "B4");
    // Pasting one column to the right moves the references along, so C2 becomes =B2/4.
    Press("Ctrl+C, Right, Ctrl+V");

    modal.Then(PrintsTo(directory / "depths.pdf"));
    Press("Ctrl+P");
    EXPECT_EQ(PageCount(directory / "depths.pdf"), 1);

    // No newline follows: the entry is still being edited when Ctrl+S arrives, and saving must
    // take it in.
    Click("B1");
    Type("Quarter");
    modal.Then(ChoosesFile(directory / "depths.ZP3"));
    Press("Ctrl+S");

    Restart({(directory / "depths.ZP3").string()});
    // The numbers stand sorted, and each formula refers to its own row. The dot is the empty C1.
    EXPECT_EQ(Cells(), "Depth Quarter ./10 =A2/4 =B2/4/20 =A3/4 =B3/4/30 =A4/4 =B4/4");
    // After the sort A4 is 30, so B4 is 7.5 and C4 is 7.5/4 = 1.875.
    EXPECT_EQ(Value("C4"), 1.875);
    // Column 2, row 3, counted from zero, is C4: the format set on column B came along with the
    // copy.
    EXPECT_EQ(Sheet().CellFormat(2, 3).Style(), tNumberStyle::Fixed);
    // The editor shows B1 and not A1, so the cursor's place was restored as well.
    EXPECT_EQ(Editor().text(), "Quarter");
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WorksheetScenario, PrintsARangeASelectionAndPagesWithoutRoom) {
    const tPath pdf = directory / "out.pdf";
    // Prints with the given range and counts the pages. Pages 2 to 3 are set every time, but only
    // PageRange may heed them: it gives 2 pages where AllPages gives 4.
    const auto print = [&](QPrinter::PrintRange range) {
        modal.Then([&](tFormDriver form) {
            PrintsTo(pdf)(form);
            Main().Printer().Device().setPrintRange(range);
            Main().Printer().Device().setFromTo(2, 3);
        });
        Press("Ctrl+P");
        return PageCount(pdf);
    };
    for (const int row : {0, 1, 200, 400, 600}) Sheet().SetNumber(0, row, row);
    Select("A1", "B3");
    EXPECT_EQ(print(QPrinter::AllPages), 4);
    EXPECT_EQ(print(QPrinter::PageRange), 2);
    EXPECT_EQ(print(QPrinter::Selection), 1);

    Sheet().SetColumnWidth(0, kMaxColumnWidth);
    Sheet().SetOptions({.fontSize = 500, .margins = {100, 100, 100, 100}});
    // With the widest column, a huge font and wide margins, printing must still come to an end. It
    // gives five pages, as many as there are filled cells.
    EXPECT_EQ(print(QPrinter::AllPages), 5);
}

// A workbook from elsewhere may name any program: each one is shown to the user before it first runs.
TEST_F(WorksheetScenario, AsksBeforeAFormulaRunsAProgram) {
    // Holds the settings for the length of the test, so that the answers given here do not reach
    // other tests.
    const tScopedValue<tExternalPrograms> settings(ExternalPrograms);
    for (const char* name : {"probe", "other"}) {
        // Each script writes its first argument to EXTERNAL.DAT and leaves a ".ran" file behind,
        // which proves that it ran.
        WriteFile(directory / name,
                  "#!/bin/sh\necho $1 > EXTERNAL.DAT; touch " + std::string(name) + ".ran\n");
        std::filesystem::permissions(directory / name, std::filesystem::perms::owner_all);
    }
    const std::string probe = FullPath(directory / "probe").native();

    Type("1\n=external(A1, probe 4)\n");  // no answer: Escape
    EXPECT_THAT(modal.messages,
                testing::ElementsAre("Run the program \"" + probe + "\" with the arguments \"4\"?"));
    EXPECT_FALSE(FileExists(directory / "probe.ran"));
    EXPECT_THAT(LoggedLines(),
                testing::Contains("Sheet1.A2: Unable to execute \"EXTERNAL\" program (" + probe + ")."));
    EXPECT_EQ(Sheet().GetCell(0, 1)->GetState(), CS_ERROR);

    Click("A2");
    // Neither a second question nor a run may follow, since the refusal of probe is remembered.
    Press("Alt+F9");
    EXPECT_EQ(modal.messages.size(), 1) << "the answer holds";
    EXPECT_FALSE(FileExists(directory / "probe.ran"));

    // Permission goes by program: other has not been asked about yet, so a second message appears.
    // Once allowed, it writes 5, which replaces the 1 in A1.
    modal.answers = {QMessageBox::Yes};
    Click("B2");
    Type("=external(A1, other 5)\n");
    EXPECT_EQ(modal.messages.size(), 2);
    EXPECT_TRUE(FileExists(directory / "other.ran"));
    EXPECT_EQ(Value("A1"), 5);
}

}  // namespace
}  // namespace zp::test
