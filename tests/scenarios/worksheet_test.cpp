// Whole pieces of work in the worksheet window, by keys and mouse alone.
#include "tests/support/shell/worksheet_test.h"

#include <QPrinter>

namespace zp::test {
namespace {

using WorksheetScenario = tWorksheetTest;

int PageCount(const tPath& pdf) {
    return static_cast<int>(QByteArray::fromStdString(ReadFile(pdf)).count("/Type /Page\n"));
}

TEST_F(WorksheetScenario, TypeFillSortFormatCopyPrintSaveAndReopen) {
    Type("Depth\n30\n10\n20\n");
    Click("B2");
    Type("=a2/4\n");
    Press("Up, Shift+Down, Shift+Down, Ctrl+D");
    EXPECT_EQ(Value("B4"), 5);

    Select("A2", "B4");
    modal.Then(Confirms());
    Choose(tCommand::Sort);

    QTest::mouseClick(&Grid(), Qt::RightButton, {}, CentreOf("B3"));
    modal.Then([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "Display Format of cells A2..B4");
        Confirms({"Fixed point"})(form);
    });
    ChooseFromPopup("Format cell(s)");

    Select("B2", "B4");
    Press("Ctrl+C, Right, Ctrl+V");

    modal.Then(PrintsTo(directory / "depths.pdf"));
    Press("Ctrl+P");
    EXPECT_EQ(PageCount(directory / "depths.pdf"), 1);

    Click("B1");
    Type("Quarter");
    modal.Then(ChoosesFile(directory / "depths.ZP3"));
    Press("Ctrl+S");

    Restart({(directory / "depths.ZP3").string()});
    EXPECT_EQ(Cells(), "Depth Quarter ./10 =A2/4 =B2/4/20 =A3/4 =B3/4/30 =A4/4 =B4/4");
    EXPECT_EQ(Value("C4"), 1.875);
    EXPECT_EQ(Sheet().CellFormat(2, 3).Style(), tNumberStyle::Fixed);
    EXPECT_EQ(Editor().text(), "Quarter");
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WorksheetScenario, PrintsARangeASelectionAndPagesWithoutRoom) {
    const tPath pdf = directory / "out.pdf";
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
    EXPECT_EQ(print(QPrinter::AllPages), 5);
}

}  // namespace
}  // namespace zp::test
