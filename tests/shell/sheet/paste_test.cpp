// What another program puts on the clipboard, pasted as a user pastes it: with Ctrl+V into the current cell.

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

#include "shell/sheet/sheet_clipboard.h"
#include "tests/support/cell_listing.h"
#include "tests/support/shell/worksheet_test.h"

namespace zp::test {
namespace {

constexpr const char* kText = "text/plain";

class PasteTest : public tWorksheetTest {
protected:
    void Offer(std::initializer_list<std::pair<const char*, std::string>> formats) {
        auto* data = new QMimeData;
        for (const auto& [format, bytes] : formats)
            data->setData(format, QByteArray(bytes.data(), std::ssize(bytes)));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // Pastes into a cleared sheet at the cell.
    std::string Pasted(const char* at) {
        Sheet().Clear();
        modal.Then([at](tFormDriver form) {
            form.Type("Enter cell address:", at);
            form.Ok();
        });
        Press("F5, Ctrl+V");
        return Listing(Sheet());
    }
};

// DIF as the other spreadsheet puts it on its clipboard: a line break inside a cell, doubled quotes, a date,
// a percentage, a truth value, the euro sign and a character of code page 850 above 0x7F.
TEST_F(PasteTest, ReadsTheOtherSpreadsheetsDifAsItWritesIt) {
    Offer({{kDifMimeType, ReadFile(TestDataPath("calc/cells.dif"))}});
    EXPECT_EQ(Pasted("B2"),
              "B2=<Run 3 at 25 C> C2=0.123456789012346 D2=0.333333333333333 "
              "B3=<line one line two> C3=<He said \"hi\"> D3=123456789012346000 "
              "B4=<2024-03-15> C4=0.125 D4=<TRUE> "
              "B5=<\x80 5> C5=<Stra\xDF"
              "e> D5=-2.5e-07 "
              "B6=<quoted, field> D6=<last>");
    EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("rror"))));
}

// Its text, as it saves it with tabs between the cells, which quotes what needs it.
TEST_F(PasteTest, ReadsTheOtherSpreadsheetsQuotedText) {
    Offer({{kText, ReadFile(TestDataPath("calc/cells.txt"))}});
    EXPECT_EQ(Pasted("A1"),
              "A1=<Run 3 at 25 C> B1=0.123456789012346 C1=0.333333333333333 "
              "A2=<line one line two> B2=<He said \"hi\"> C2=123456789012346000 "
              "A3=<2024-03-15> B3=<12.50%> C3=<TRUE> "
              "A4=<\x80 5> B4=<Stra\xDF"
              "e> C4=-2.5e-07 "
              "A5=<quoted, field> C5=<last>");
}

// Pasted text is a row a line and a cell a field between tabs, whatever blanks or quotes the fields hold.
TEST_F(PasteTest, TextIsACellAFieldAndARowALine) {
    constexpr struct {
        const char* text;
        const char* cells;
    } kCases[] = {
        {"Run 3 at 25 C\n12 mg\nSample    A\n", "A20=<Run 3 at 25 C> A21=<12 mg> A22=<Sample    A>"},
        {"42\n-1e-300\r\n  7  \n", "A20=42 A21=-1e-300 A22=7"},
        {"\"quoted, field\"\ty", "A20=<quoted, field> B20=<y>"},
        {"\"He said \"\"hi\"\"\"", "A20=<He said \"hi\">"},
        {"\"two\nlines\"\t\"a\ttab\"\t3\nnext", "A20=<two lines> B20=<a tab> C20=3 A21=<next>"},
        {"\"two\r\nlines\"\r\n\"\"\tx", "A20=<two lines> B21=<x>"},
        {"\"1.5\"\t\"x\" after", "A20=1.5 B20=<x after>"},
        {"a \"b\" c\t\"x\"\"\"", "A20=<a \"b\" c> B20=<x\">"},
        {"\"never closed\n2\t3", "A20=<\"never closed> A21=2 B21=3"},
        {"1\t\t3\n\t5\n\n\t\t7", "A20=1 C20=3 B21=5 C23=7"},
        // The words that spreadsheets write for a cell without a value.
        {"#N/A\t#DIV/0!\t #VALUE! \t#NUM!\t#n/a\t#DIV/0",
         "A20=n/a B20=error C20=error D20=error E20=<#n/a> "
         "F20=<#DIV/0>"},
    };
    for (const auto& [text, cells] : kCases) {
        SCOPED_TRACE(text);
        Offer({{kText, text}});
        EXPECT_EQ(Pasted("A20"), cells);
    }
}

// An empty field keeps its place, and leaves what the cell held.
TEST_F(PasteTest, EmptyFieldsOfTabSeparatedTextKeepTheirPlaces) {
    Offer({{kText, "1\t\t3\n\t\t\n\tx\t\n"}});
    Sheet().Clear();
    EnterCells(Sheet(), ". old ./. . ./keep . .");
    Press("Ctrl+Home, Ctrl+V");
    EXPECT_EQ(Listing(Sheet()), "A1=1 B1=<old> C1=3 A3=<keep> B3=<x>");
}

// Cells beyond the sheet's last column or row are left out, the others pasted, as with the program's own.
TEST_F(PasteTest, ABlockOverTheEdgeKeepsTheCellsOnTheSheet) {
    const std::string dif =
        "TABLE\r\n0,1\r\n\"\"\r\nDATA\r\n0,0\r\n\"\"\r\n"
        "-1,0\r\nBOT\r\n0,1\r\nV\r\n0,2\r\nV\r\n0,3\r\nV\r\n"
        "-1,0\r\nBOT\r\n0,4\r\nV\r\n1,0\r\n\"five\"\r\n0,6\r\nV\r\n-1,0\r\nEOD\r\n";
    for (const auto& offered :
         {std::pair(kDifMimeType, dif), std::pair(kText, std::string("1\t2\t3\n4\tfive\t6\n"))}) {
        SCOPED_TRACE(offered.first);
        Offer({offered});
        EXPECT_EQ(Pasted("WA9998"), "WA9998=1 WB9998=2 WA9999=4 WB9999=<five>");
        EXPECT_EQ(LoggedLines().back(), "Cells that fall outside the worksheet were not pasted.");
    }
}

// Our DIF goes out in the code page that the other spreadsheets read it in, the euro sign included.
TEST_F(PasteTest, CopiedDifCarriesTheEuroSign) {
    EnterCells(Sheet(), "\x80 \xB5g");
    Select("A1", "B1");
    Press("Ctrl+C");
    const QByteArray dif = QGuiApplication::clipboard()->mimeData()->data(kDifMimeType);
    EXPECT_THAT(dif.toStdString(), testing::HasSubstr("\"\xD5\"\r\n1,0\r\n\"\xE6g\""));

    Offer({{kDifMimeType, dif.toStdString()}});
    EXPECT_EQ(Pasted("A2"), "A2=<\x80> B2=<\xB5g>");
}

}  // namespace
}  // namespace zp::test
