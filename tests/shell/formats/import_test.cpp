/*
 * Feeds the text, CSV, DIF and Lotus importers with strings held in memory or with files, and
 * compares a listing of the resulting cells. Problems surface in two ways, and the tests keep them
 * apart: an error that ends the import makes it return false and appears in the host's errors,
 * while an item that is merely altered or left out is noted in the host's log and the import still
 * succeeds. Each test creates its recording host before importing.
 */
#include "shell/formats/import.h"

#include <limits>

#include <gmock/gmock.h>

#include "shell/formats/exchange_file.h"
#include "tests/support/cell_listing.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using tImporter = bool (*)(tInputFile, tCellPosition, tWorksheet&);

// An error of 0 means the import must succeed. Otherwise cells lists what was read before it
// stopped, since those cells stay on the sheet.
struct tCase {
    std::string input;
    std::string cells;
    int error = 0;
    const char* start = "A1";
};

// Host and sheet are new for each case, so neither cells nor messages carry over to the next.
void Check(tImporter import, const std::string& name, const std::vector<tCase>& cases) {
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.input);
        test::tRecordingHost host;
        test::tTestSheet sheet;
        EXPECT_EQ(import({name, c.input}, test::At(c.start), sheet), c.error == 0);
        EXPECT_EQ(test::Listing(sheet), c.cells);
        const std::string message = "Error " + std::to_string(c.error) + " reading input file: " + name;
        // The vector holds the message once or not at all, so a successful import must report
        // nothing and a failed one must report exactly once.
        EXPECT_EQ(host.errors, std::vector(c.error ? 1 : 0, message));
        EXPECT_EQ(host.progressTotal, 0);
    }
}

TEST(Import, FreeText) {
    // A single blank joins words into one text, but a number always starts its own cell, as in "x
    // 4". Several blanks or a tab part two texts, leading ones skip no column, and a blank line
    // skips a row. Empty quotes leave a place free, so the 3 lands in C1. The s suffix keeps the
    // null character in the string, and the import drops it. Going past row 9999 gives error 4010,
    // past column WB error 4011.
    Check(ImportText, "in.txt",
          {
              {"1  2   abc def", "A1=1 B1=2 C1=<abc def>"},
              {"abc     def\n\n\t-1e3\tx 4\r\n", "B2=<abc> C2=<def> B4=-1000 C4=<x> D4=4", 0, "B2"},
              {"\"2.5\" \"\" 3", "A1=2.5 C1=3"},
              {"1" + std::string(300, ' ') + "2", "A1=1 B1=2"},
              {"from the clipboard\0"s, "A1=<from the clipboard>"},
              {"1\n2\n", "A9999=1", 4010, "A9999"},
              {"1 x\n2", "WB1=1", 4011, "WB1"},
          });
    // The name changes the reading: in notes.doc a line is taken as text, so 3 becomes the text
    // <3> and not a number.
    Check(ImportText, "notes.doc", {{"\"1 2\"\n\n3", "A1=<1 2> A3=<3>"}});
}

TEST(Import, Csv) {
    // A quoted field is a text even if it looks like a number, and a line break inside it becomes
    // a blank. A quote that is never closed ends at the next comma, so "open,1 still gives two
    // cells. Blanks before a number are ignored, but " #N/A" with one stays a text. Input that is
    // not valid UTF-8 is kept byte for byte. Empty fields past column WB do no harm; only the 3
    // there causes error 4011.
    Check(ImportCSV, "in.csv",
          {
              {"1,,#N/A,#VALUE!,\"word\",", "A1=1 C1=n/a D1=error E1=<word>"},
              {" 2.5, #N/A\r\n\r\n\"7\"", "A1=2.5 B1=< #N/A> A3=<7>"},
              {"\"a,b\",\"5\"\" pipe\",\"two\r\nlines\",\"\",9\n8",
               "A1=<a,b> B1=<5\" pipe> C1=<two lines> E1=9 A2=8"},
              {"\"\"\"hi\"\" there\"", "A1=<\"\"hi\" there>"},
              {"\"open,1\n2,\"x\"", "A1=<open> B1=1 A2=2 B2=<x>"},
              {"\xEF\xBB\xBF"
               "1,\xC2\xB5m \xE2\x82\xAC",
               "A1=1 B1=<\xB5m \x80>"},
              {"\xB5m", "A1=<\xB5m>"},
              {"1,,,\n2,3", "WB1=1 WB2=2", 4011, "WB1"},
              {"1\n2", "A9999=1", 4010, "A9999"},
          });
}

// A number beyond the doubles is kept as the text it was, however large, and one too small for them is 0.
TEST(Import, KeepsANumberBeyondTheDoublesAsText) {
    const std::string numbers[] = {"1e5000", "-1e5000", "1e99999999999999999999",
                                   "1e309",  "1e-400",  "-1.8e308"};
    // -1.8e308 lies just past the range and is taken as the largest negative double, which a
    // rounded export may have produced; 1e309 is too far out for that and stays a text.
    const std::string cells =
        "A1=<1e5000> B1=<-1e5000> C1=<1e99999999999999999999> D1=<1e309> E1=0 "
        "F1=-1.7976931348623157e+308";
    const auto joined = [&](const std::string& separator) {
        std::string line;
        for (const std::string& number : numbers) line += (line.empty() ? "" : separator) + number;
        return line;
    };
    // Free text gives a run of words one cell.
    Check(
        ImportText, "in.txt",
        {{joined(" "), "A1=<1e5000 -1e5000 1e99999999999999999999 1e309> B1=0 C1=-1.7976931348623157e+308"}});
    Check(ImportCSV, "in.csv", {{joined(","), cells}});
    // DIF declares these items as numbers, so the four too large ones are left out with a message
    // each instead of becoming texts. They still use up their columns, which is why 0 stands in
    // E1.
    std::string dif = "TABLE\n0,1\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n";
    for (const std::string& number : numbers) dif += "0," + number + "\nV\n";
    test::tRecordingHost host;
    test::tTestSheet sheet;
    EXPECT_TRUE(ImportDIF({"in.dif", dif + "-1,0\nEOD\n"}, {}, sheet));
    EXPECT_EQ(test::Listing(sheet), "E1=0 F1=-1.7976931348623157e+308");
    EXPECT_EQ(host.log.size(), 4U);

    // The exchange file separates by tabs, so unlike free text with blanks it gives every number
    // its own cell, as CSV does. The function passed in accepts every position.
    test::tTestSheet answer;
    EXPECT_TRUE(ReadExchangeFile({"EXTERNAL.DAT", joined("\t") + "\n"}, {}, answer,
                                 [](tCellPosition) { return true; }));
    EXPECT_EQ(test::Listing(answer), cells);
}

TEST(Import, Dif) {
    const std::string head = "TABLE\n0,1\n\"t\"\nTUPLES\n0,1\n\"\"\ndata\n0,0\n\"\"\n";
    const std::string row = "-1,0\nBOT\n";
    const std::string end = "-1,0\nEOD\n";
    const std::string one = "0,1\nV\n";
    // The topic is recognised in lower case, and the two rows are read although TUPLES announces
    // one. An empty string makes no cell but takes its column, so ERROR lands in C3. A value
    // before the first BOT goes into the starting row. Without the closing EOD the import fails
    // with 4000 but keeps A1.
    Check(ImportDIF, "in.dif",
          {
              {head + row + "0,1.5\nV\n1,0\n\"x\"\n0,0\nNA\n" + row + "1,0\n\"\"\n0,0\nERROR\n" + end,
               "B2=1.5 C2=<x> D2=n/a C3=error", 0, "B2"},
              {head + one + end, "B2=1", 0, "B2"},
              {"", "", 4000},
              {head + row + one, "A1=1", 4000},
              {"TABLE\n0,x\n\"\"\n", "", 4000},
          });
}

// An item that cannot be read costs that item alone, and the messages window names its place in the file.
TEST(Import, LeavesOutADifItemThatCannotBeRead) {
    // Most bad items still take their column: the spoiled date leaves C2 empty and 3 goes to D2.
    // The unknown END takes none, so 5 follows in C3. A bad number in the header or beside a
    // string does no harm. In the last row 1.9e308 is left out, while 1.8e308 counts as the
    // largest double.
    const std::string file =
        "TABLE\n0,1\n\"\"\nTUPLES\n0,x\n\"\"\nDATA\n0,0\n\"\"\n"
        "-1,0\nBOT\n0,1\nV\n0,10/11/x\nV\n0,3\nV\n"
        "-1,0\nBOT\n2,0\nV\n-1,0\nEND\n0,5\nV\nx,0\nV\n1,x\n\"seven\"\n"
        "-1,0\nBOT\n0, 1.00000000000000E+0308\nV\n0,-1.79769313486232E+0308\nV\n"
        "0, 4.99994433591342E-0321\nV\n0,1e-400\nV\n0,1.9e308\nV\n0,1.8e308\nV\n-1,0\nEOD\n";
    test::tRecordingHost host;
    test::tTestSheet sheet;
    EXPECT_TRUE(ImportDIF({"in.dif", file}, test::At("B2"), sheet));
    EXPECT_EQ(test::Listing(sheet),
              "B2=1 D2=3 C3=5 E3=<seven> B4=1e+308 C4=-1.7976931348623157e+308 D4=5e-321 E4=0 "
              "G4=1.7976931348623157e+308");
    EXPECT_EQ(sheet.GetValue(2, 3), -std::numeric_limits<double>::max());
    // Row and column count from 1 within the file, not on the sheet: the date meant for C2 is
    // reported as row 1, column 2.
    const auto line = [](int error, int row, int column) {
        return "Error " + std::to_string(error) + " reading input file: in.dif (row " + std::to_string(row) +
               ", column " + std::to_string(column) + "); the item is left out.";
    };
    EXPECT_THAT(host.log, ElementsAre(line(4001, 1, 2), line(4003, 2, 1), line(4002, 2, 2), line(4000, 2, 3),
                                      line(4001, 3, 5)));
    EXPECT_THAT(host.errors, testing::IsEmpty());
    // Five messages, but the window is shown only once.
    EXPECT_EQ(host.showMessagesCount, 1);
}

// The DIF that the other spreadsheet saves: a line break inside a string, doubled quotes, a date, a
// percentage and a truth value where numbers stand, and Windows-1252.
TEST(Import, DifAsTheOtherSpreadsheetSavesIt) {
    test::tRecordingHost host;
    test::tTestSheet sheet;
    EXPECT_TRUE(ImportDIF(test::TestDataPath("calc/cells-saved.dif"), test::At("B2"), sheet));
    // The date and TRUE stay texts while the percentage becomes 0.125. The literal is split after
    // \xDF because the following e would otherwise be read as part of the hex escape.
    EXPECT_EQ(test::Listing(sheet),
              "B2=<Run 3 at 25 C> C2=0.123456789012346 D2=0.333333333333333 "
              "B3=<line one line two> C3=<He said \"hi\"> D3=123456789012346000 "
              "B4=<2024-03-15> C4=0.125 D4=<TRUE> "
              "B5=<\x80 5> C5=<Stra\xDF"
              "e> D5=-2.5e-07 "
              "B6=<quoted, field> D6=<last>");
    EXPECT_THAT(host.log, testing::IsEmpty());
}

// Strings in quotes over lines, and the words that stand for values.
TEST(Import, DifStringsAndSpelledValues) {
    const std::string head = "TABLE\n0,1\n\"\"\nDATA\n0,0\n\"\"\n-1,0\nBOT\n";
    const std::string end = "-1,0\nEOD\n";
    // Each line break inside a string becomes one blank, so a blank line leaves two. A lone quote
    // inside a string is kept. A string that is never closed ends with its line, and the item
    // after it is still read. Dates, times and truth values stay as spelled, while 50% is turned
    // into 0.5.
    Check(ImportDIF, "in.dif",
          {
              {head + "1,0\n\"a\r\nb\r\n\r\nc\"\r\n0,1\nV\n" + end, "A1=<a b  c> B1=1"},
              {head + "1,0\n\"x\"\"\ny\"\"\"\n1,0\n\"\"\"\"\n" + end, "A1=<x\" y\"> B1=<\">"},
              {head + "1,0\n\"old \"style\"\n1,0\nplain\n" + end, "A1=<old \"style> B1=<plain>"},
              {head + "1,0\n\"say \"hi\"\"\n0,1\nV\n1,0\n\"x\"\n" + end, "A1=<say \"hi\"> B1=1 C1=<x>"},
              {head + "1,0\n\"open\n0,1\nV\n" + end, "A1=<open> B1=1"},
              {head + "0,50%\nV\n0,-1.5E+2%\nV\n0,false\nV\n0,12:30:05\nV\n0,3/15/24\nV\n" + end,
               "A1=0.5 B1=-1.5 C1=<false> D1=<12:30:05> E1=<3/15/24>"},
              // A percentage whose number lies beyond the doubles may itself be one.
              {head + "0,2e308%\nV\n0,-1e309%\nV\n0,1.797693134862316e308%\nV\n0,1e-400%\nV\n" + end,
               "A1=2e+306 B1=-1e+307 C1=1.797693134862316e+306 D1=0"},
          });
}

// A block that reaches past the worksheet's edge keeps the cells that are on it.
TEST(Import, ADifBlockOverTheEdgeKeepsTheCellsOnTheSheet) {
    // Only the first of the four values fits at WB9999, the last cell of the sheet, so three are
    // counted. Here the edge costs only the cells beyond it, where free text and CSV would stop
    // with an error.
    const std::string row = "-1,0\nBOT\n0,1\nV\n0,2\nV\n";
    test::tRecordingHost host;
    test::tTestSheet sheet;
    EXPECT_TRUE(
        ImportDIF({"in.dif", "DATA\n0,0\n\"\"\n" + row + row + "-1,0\nEOD\n"}, test::At("WB9999"), sheet));
    EXPECT_EQ(test::Listing(sheet), "WB9999=1");
    EXPECT_THAT(host.log, ElementsAre("Import: cells left out because they lie outside the worksheet: 3"));
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST(Import, Lotus) {
    const auto file = [](const std::string& listing) {
        const tBytes bytes = test::Hex(listing);
        // Building the string from a range keeps its zero bytes; from a plain character pointer it
        // would end at the first one.
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string integer = "0D00 0700 FF 0000 0000 FEFF";
    // Records after the end record are ignored, so the first case reads nothing although a cell
    // follows. A record of unknown kind is skipped whole: 2048 hex digits make its 1024 bytes, and
    // the integer behind it is still read. The starting cell shifts all positions. A record cut
    // short gives error -3 and leaves earlier cells in place.
    Check(ImportLotus, "in.wk1",
          {
              {file("0100 0000" + integer), ""},
              {file("0E00 0D00 FF 0200 0300 000000000000F83F  9900 0004" + std::string(2048, '1') + integer),
               "B2=-2 D5=1.5", 0, "B2"},
              {file("0F00 0900 FF 0000 0000 '^ab' 00  0F00 0700 FF 0100 0000 '^' 00"), "A1=<ab>"},
              {file("1000 0F00 FF 0000 0000 0000000000000040 0000"), "A1=2"},
              {file("0E00 0D00 FF 0000 0000 000000000000F07F  0E00 0D00 FF 0100 0000 000000000000F0FF"
                    "0E00 0D00 FF 0200 0000 010000000000F87F"),
               "A1=error B1=n/a C1=n/a"},
              {file(integer + "0E00 0D00 FF 0100 0000 0000"), "A1=-2", -3},
              {file("0E00 0700 FF 0100 0000 0000"), "", -3},
          });
}

TEST(Import, SaysWhatItCouldNotKeep) {
    test::tRecordingHost host;
    test::tTestSheet sheet;
    // The Greek letter has no place in the cells' character set and becomes a question mark. The
    // real one after it is not counted, hence 1. The second field has 300 characters and loses 45.
    EXPECT_TRUE(ImportCSV({"in.csv", "\xCE\xB1?," + std::string(300, 'x')}, {}, sheet));
    const tBytes outside = test::Hex("0D00 0700 FF 0000 1027 0100");
    EXPECT_TRUE(ImportLotus({"in.wk1", outside}, {}, sheet));
    // Both imports write to the same host: the first two lines come from the CSV, the third from
    // the Lotus file.
    EXPECT_THAT(host.log, ElementsAre("Import: texts cut to 255 characters: 1",
                                      "Import: characters that a cell cannot hold, replaced by \"?\": 1",
                                      "Import: cells left out because they lie outside the worksheet: 1"));
}

TEST(Import, ReportsAFileThatCannotBeOpened) {
    for (const tImporter import : {ImportText, ImportCSV, ImportDIF, ImportLotus}) {
        // Created inside the loop, since errors add up and each importer must report exactly one.
        test::tRecordingHost host;
        test::tTestSheet sheet;
        EXPECT_FALSE(import(tPath("/no/such"), {}, sheet));
        EXPECT_THAT(host.errors, ElementsAre("Error opening input file: /no/such"));
    }
}

// The samples' own lists of values have their own words for the cells without a number.
std::string ExpectedContent(const tCellEmpty* cell) {
    // A missing cell counts as empty content, the same as on the side of the import under test.
    const std::string content = cell ? test::Content(*cell) : "";
    if (content == "<ERROR>" || content == "<#NUM!>") return "error";
    return content == "<NA>" ? "n/a" : content;
}

TEST(Import, ReadsWhatOtherProgramsWrote) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* name;
        tImporter import;
        std::vector<std::string> asSpelled;  // the cells that hold a date as the file spells it
    } kSamples[] = {
        {"lotus/KSBASE.WK1", ImportLotus},
        {"lotus/PF.WK1", ImportLotus},
        {"lotus/testLotus123.wks", ImportLotus},
        {"dif/write_.dif", ImportDIF},
        {"dif/ErrorTypes.dif", ImportDIF, {"A12", "D12", "E12"}},  // dates where numbers stand
    };
    for (const auto& sample : kSamples) {
        const tPath path = test::SamplePath(sample.name);
        test::tTestSheet read, expected;
        EXPECT_TRUE(sample.import(path, {}, read)) << path;
        // The expected values come from a CSV beside each sample. ASSERT stops here because,
        // without them, there would be nothing to compare.
        ASSERT_TRUE(ImportCSV(ChangeFileExt(path, ".csv"), {}, expected));
        for (int row = 0; row <= expected.LastUsedRow(); ++row) {
            for (int column = 0; column <= expected.LastUsedColumn(); ++column) {
                const tCellEmpty* cell = read.GetCell(column, row);
                // For these three cells the DIF spells out a date, so the literal 10/11/14 is
                // expected in place of what the CSV holds.
                const bool isSpelled =
                    std::ranges::count(sample.asSpelled, FormatCellAddress(column, row)) > 0;
                EXPECT_EQ(cell ? test::Content(*cell) : "",
                          isSpelled ? "<10/11/14>" : ExpectedContent(expected.GetCell(column, row)))
                    << path << ' ' << FormatCellAddress(column, row);
            }
        }
    }
}

}  // namespace
}  // namespace zp
