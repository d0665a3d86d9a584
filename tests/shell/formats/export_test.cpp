/*
 * Enters cells into a test sheet, writes a block of it as DIF, CSV or text, or as the clipboard's
 * text, DIF and HTML, and compares the result byte by byte. Many tests then feed the output to the
 * matching importer and compare a second sheet's listing, so the two directions are held to one
 * format. Files go to a scratch directory, where Python and LibreOffice also read them if they are
 * installed. The columns here are 8 characters wide, which explains the padding in the expected
 * strings.
 */
#include "shell/formats/export.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/global_options.h"
#include "shell/formats/import.h"
#include "tests/support/cell_listing.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"
#include "tests/support/test_files.h"
#include "tests/support/test_sheets.h"

namespace zp {
namespace {

using tExporter = bool (*)(const tPath&, const tCellAddress&, const tWorksheet&);
using tImporter = bool (*)(tInputFile, tCellPosition, tWorksheet&);

// Each test gets its own fixture object, so sheet, directory and recorded messages start fresh.
// The host is declared first and so is constructed before the sheet and destroyed after it.
class Export : public testing::Test {
protected:
    // From column A on; an empty entry leaves its place without a cell.
    void EnterRow(int row, const std::vector<std::string>& entries) {
        // Entries are parsed as typed input: a leading quote makes a text, so "007 stays the text
        // 007, an equals sign starts a formula, and NAN gives a cell that is not available.
        for (int column = 0; column < std::ssize(entries); ++column) {
            if (!entries[column].empty()) sheet.ParseInput(column, row, entries[column]);
        }
    }

    std::string Exported(tExporter write, const char* name, std::string_view block) {
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a
        // failed write the comparison in the caller therefore still runs.
        EXPECT_TRUE(write(directory / name, test::Range(block), sheet));
        return test::ReadFile(directory / name);
    }

    // The command runs inside the scratch directory, so it can use bare file names, and its output
    // lands in the file log there. Only exit status 0 counts as success, which also serves to
    // probe whether a program is installed.
    bool Shell(const std::string& command) const {
        return std::system(("cd '" + directory.Path().native() + "' && " + command + " >log 2>&1").c_str()) ==
               0;
    }

    void EnterAwkwardCells() {
        // The texts try a separator, a quote, an overlong text and a byte above ASCII that must
        // become UTF-8. The second row adds a gap and numbers that are rounded or reshaped to fit.
        EnterRow(0, {"a,b", "5\" pipe", "a text wider than its column", "\xB5m"});
        EnterRow(1, {"-1234567", "", "0.125", "1e-100"});
    }

    test::tRecordingHost host;
    const test::tScratchDirectory directory;
    test::tTestSheet sheet;
};

TEST_F(Export, Dif) {
    // The file keeps the formula itself, as the string =B1*2, where the clipboard would carry its
    // value 30. An empty cell is written as an empty string, which the import turns back into no
    // cell, hence no A2 in the listing. VECTORS counts the 3 columns and TUPLES the 2 rows.
    EnterRow(0, {"\"abc", "15", "=B1*2"});
    EnterRow(1, {"", "-1.25e-300", "NAN"});
    const std::string expected =
        "TABLE\r\n0,1\r\n\"Zephyrplot\"\r\nVECTORS\r\n0,3\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nDATA\r\n0,"
        "0\r\n\"\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"abc\"\r\n0, 1.50000000000000E+0001\r\nV\r\n1,0\r\n\"=B1*2\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n0,-1.25000000000000E-0300\r\nV\r\n0,0\r\nNA\r\n-1,0\r\nEOD\r\n";
    EXPECT_EQ(Exported(ExportDIF, "out.dif", "A1..C2"), expected);

    test::tTestSheet copy;
    EXPECT_TRUE(ImportDIF({"copy", expected}, {}, copy));
    EXPECT_EQ(test::Listing(copy), "A1=<abc> B1=15 C1=<=B1*2> B2=-1.25e-300 C2=n/a");
}

TEST_F(Export, TheClipboardCarriesValues) {
    // The clipboard's text shows values as displayed: 1/3 is rounded to six digits, and a tab
    // inside a text becomes a blank so that it cannot split the column. The entry '- comes out
    // empty.
    EnterRow(0, {"\"abc", "15", "=B1*2", "=1/3", "a\ttab"});
    EnterRow(1, {"", "-1.25e-300", "NAN", "=1/0", "'-"});
    EXPECT_EQ(BlockAsText(test::Range("A1..E2"), sheet),
              "abc\t15\t30\t0.333333\ta tab\n"
              "\t-1.25e-300\t-\tERROR\t\n");

    // Unlike the text, the DIF form carries 1/3 with all its digits, so D1 survives the way back.
    // Unlike the saved file, it writes 15 plainly rather than in the fixed exponent form.
    const std::string dif = BlockAsDIF(test::Range("A1..E2"), sheet);
    EXPECT_EQ(
        dif,
        "TABLE\r\n0,1\r\n\"Zephyrplot\"\r\nVECTORS\r\n0,5\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nDATA\r\n0,"
        "0\r\n\"\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"abc\"\r\n0,15\r\nV\r\n0,30\r\nV\r\n0,0.3333333333333333\r\nV\r\n1,0\r\n"
        "\"a tab\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n0,-1.25E-300\r\nV\r\n0,0\r\nNA\r\n0,0\r\nERROR\r\n1,0\r\n\"\"\r\n"
        "-1,0\r\nEOD\r\n");
    test::tTestSheet copy;
    EXPECT_TRUE(ImportDIF({"copy", dif}, {}, copy));
    EXPECT_EQ(test::Listing(copy),
              "A1=<abc> B1=15 C1=30 D1=0.3333333333333333 E1=<a tab> B2=-1.25e-300 C2=n/a D2=error");
}

// A quote inside a string is doubled, as other programs write it, so that the string reads back whole.
TEST_F(Export, DifDoublesTheQuotesInsideAString) {
    // The first quote of an entry only marks it as text, so the second entry holds a single quote.
    // It is written as four: opening, two for the one inside, and closing.
    EnterRow(0, {"He said \"hi\"", "\"\"", "\"\"quoted\""});
    const std::string items =
        "1,0\r\n\"He said \"\"hi\"\"\"\r\n1,0\r\n\"\"\"\"\r\n1,0\r\n\"\"\"quoted\"\"\"\r\n";
    const std::string saved = Exported(ExportDIF, "out.dif", "A1..C1");
    const std::string copied = BlockAsDIF(test::Range("A1..C1"), sheet);
    for (const std::string& dif : {saved, copied}) {
        EXPECT_THAT(dif, testing::HasSubstr(items));
        test::tTestSheet copy;
        EXPECT_TRUE(ImportDIF({"copy", dif}, {}, copy));
        EXPECT_EQ(test::Listing(copy), "A1=<He said \"hi\"> B1=<\"> C1=<\"quoted\">");
    }
}

// Other spreadsheets paste the table before the text: its numbers carry every digit, its other cells are
// as in the text.
TEST_F(Export, TheClipboardsTableCarriesEveryDigit) {
    // The digits are the shortest that still name the stored double, so the typed ...567 comes
    // back as ...566. The plain text of the same row stops at six digits.
    EnterRow(0, {"0.12345678901234567", "=1/3", "123456789012345678", "-1.25e-300"});
    // Markup characters are escaped and the single bytes B5 and 80 become UTF-8. NAN and 1/0 carry
    // the text mark too, while an empty cell is a bare td.
    EnterRow(1, {"a<b & \"c\"", "", "NAN", "=1/0", "\xB5m \x80"});
    EXPECT_EQ(BlockAsHtml(test::Range("A1..E2"), sheet),
              "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>"
              "<body><table>\n"
              "<tr><td>0.12345678901234566</td><td>0.3333333333333333</td><td>123456789012345680</td>"
              "<td>-1.25E-300</td><td></td></tr>\n"
              "<tr><td sdnum=\"1033;0;@\">a&lt;b &amp; &quot;c&quot;</td><td></td>"
              "<td sdnum=\"1033;0;@\">-</td><td sdnum=\"1033;0;@\">ERROR</td>"
              "<td sdnum=\"1033;0;@\">\xC2\xB5m \xE2\x82\xAC</td></tr>\n"
              "</table></body></html>\n");
    EXPECT_EQ(BlockAsText(test::Range("A1..D1"), sheet), "0.123457\t0.333333\t1.23457e+17\t-1.25e-300\n");
}

// A text that another spreadsheet would read as a number, a formula or a truth value is marked as a text,
// as spreadsheets mark it in the tables they exchange.
TEST_F(Export, TheClipboardsTableKeepsTextsThatLookLikeValues) {
    // Taken as values, 007 would lose its zeros and 12% would turn into 0.12.
    EnterRow(0, {"\"007", "\"1e5", "\"=1+1", "\"12%", "\"TRUE", "\"-0"});
    std::string cells;
    for (const char* text : {"007", "1e5", "=1+1", "12%", "TRUE", "-0"})
        cells += std::string("<td sdnum=\"1033;0;@\">") + text + "</td>";
    EXPECT_THAT(BlockAsHtml(test::Range("A1..F1"), sheet), testing::HasSubstr("<tr>" + cells + "</tr>\n"));
}

TEST_F(Export, CsvQuotesAndNeverCuts) {
    EnterAwkwardCells();
    EnterRow(2, {"=1/0", "NAN", "=1/3"});
    // Unquoted fields keep their column's padding: \xB5m gets six blanks to make 8 characters,
    // counted before the conversion to UTF-8. Quoted fields and empty ones get none, and a number
    // or text wider than 8 is written whole. The empty fourth row still yields its three commas.
    EXPECT_EQ(Exported(ExportCSV, "out.csv", "A1..D4"),
              "\"a,b\",\"5\"\" pipe\",a text wider than its column,\xC2\xB5m      \r\n"
              "-1.23457e+6,,   0.125, 1.e-100\r\n"
              "#VALUE!,#N/A,0.333333,\r\n"
              ",,,\r\n");
}

TEST_F(Export, ADatFileIsTabSeparated) {
    // The same exporter as for columns; the .dat name selects tabs. A tab inside the text becomes
    // a blank, and the empty cell keeps its place between two tabs.
    EnterRow(0, {"a long\ttext", "", "-1234567", "2"});
    EXPECT_EQ(Exported(ExportText, "result.dat", "A1..D1"), "a long text\t\t-1.23457e+6\t 2\r\n");
}

TEST_F(Export, TextInColumns) {
    // A number that fills or overruns its column gets one blank in front, and later cells return
    // to the grid: the 3 after two long numbers still ends at character 24. A blank also parts 1
    // from 2nd, which would otherwise read as 12nd. A text running in from A1 shows only its part
    // from B1 on: "in from " takes the first 8 characters. The entry '- spreads over A and the
    // empty B.
    const struct {
        std::vector<std::string> entries;
        const char* block;
        const char* line;
    } cases[] = {
        {{"abc", "", "15"}, "A1..C1", "abc                   15"},
        {{"abcdefgh", "ij"}, "A1..B1", "abcdefghij      "},
        {{"1", "-123.456", "2"}, "A1..C1", "       1 -123.456      2"},
        {{"1", "2nd"}, "A1..B1", "       1 2nd    "},
        {{"1234567", "-1234567", "3"}, "A1..C1", "1.23457e+6 -1.23457e+6 3"},
        {{"a longer text", "1", "x"}, "A1..C1", "a longer text  1x       "},
        {{"1", "runs past the block"}, "A1..B1", "       1runs past the block     "},
        {{"stops at a cell", "1"}, "A1", "stops at a cell"},
        {{"in from 1234567890"}, "B1", "1234567890      "},
        {{"'-", "", "1"}, "A1", "----------------"},
    };
    for (const auto& [entries, block, line] : cases) {
        // All cases share the fixture's sheet, so cells of the last case must go first.
        sheet.Clear();
        EnterRow(0, entries);
        EXPECT_EQ(Exported(ExportText, "result.txt", block), line + std::string("\r\n"));
    }
}

// Whatever number an export writes, the import reads back as the value of that text. In DIF the values keep
// 15 digits, so most come back exactly; the largest double, rounded up there, means that double.
TEST_F(Export, WhatItWritesIsReadBack) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // fromDif is the value after rounding to 15 digits: 0.1 + 0.2 is stored as 0.30000000000000004
    // and comes back as 0.3.
    const struct {
        double value;
        double fromDif;  // Python: float("%.14e" % value), which overflows for the largest
    } kValues[] = {
        {1, 1},
        {1e308, 1e308},
        {5e-321, 5e-321},
        {-0.0, 0},
        {kLargest, kLargest},
        {-kLargest, -kLargest},
        {0.1 + 0.2, 0.3},
        {4.9406564584124654e-324, 4.9406564584124654e-324},
        {2.2250738585072014e-308, 2.2250738585072e-308},
        {1e-310, 1e-310},
        {-1.25e-300, -1.25e-300},
        {123456789.12345679, 123456789.123457},
        {-1234567, -1234567},
    };
    const int count = std::ssize(kValues);
    // SetNumber stores the double directly, so no parsing of typed input can alter it beforehand.
    for (int row = 0; const auto& [value, fromDif] : kValues) sheet.SetNumber(0, row++, value);
    const std::string block = "A1..A" + std::to_string(count);

    constexpr struct {
        const char* name;
        tExporter write;
        tImporter read;
    } kFormats[] = {
        {"out.dif", ExportDIF, ImportDIF},
        {"out.csv", ExportCSV, ImportCSV},
        {"out.txt", ExportText, ImportText},
        {"OUT.DAT", ExportText, ImportText},
    };
    for (const auto& format : kFormats) {
        SCOPED_TRACE(format.name);
        const std::string written = Exported(format.write, format.name, block);
        test::tTestSheet copy;
        ASSERT_TRUE(format.read(directory / format.name, {}, copy));
        std::istringstream lines(written);
        for (int row = 0; row < count; ++row) {
            SCOPED_TRACE(kValues[row].value);
            double expected = kValues[row].fromDif;
            // CSV and text hold the rounded display, so the expected value is taken from the
            // written line itself. Rounding up may push the largest double out of range, where
            // strtod gives infinity; the import is expected to give the largest double with the
            // same sign.
            if (format.read != ImportDIF) {
                std::string line;
                std::getline(lines, line);
                expected = std::strtod(line.c_str(), nullptr);
                if (std::isinf(expected)) expected = std::copysign(kLargest, expected);
            }
            // A cell read as a text has no value, and going on would dereference an empty result.
            ASSERT_TRUE(copy.GetValue(0, row)) << "read as a text: " << test::Listing(copy);
            EXPECT_EQ(*copy.GetValue(0, row), expected);
        }
    }
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST_F(Export, LeavesTheBackupOfTheWorkbookAlone) {
    const test::tScopedValue<tGlobalOptions> backups{GlobalOptions, {OPT_BACKUPFILES, 0}};
    // The workbook's backup shares its stem with the exports, so an export that replaced the
    // extension with .BAK would overwrite it. Exports append a tilde instead, as in data.csv~.
    test::WriteFile(directory / "data.ZP3", "workbook");
    test::WriteFile(directory / "data.BAK", "its backup");
    const std::pair<tExporter, const char*> exports[] = {
        {ExportCSV, "data.csv"}, {ExportDIF, "data.dif"}, {ExportText, "data.txt"}};
    for (const auto& [write, name] : exports) {
        sheet.ParseInput(0, 0, "1");
        const std::string first = Exported(write, name, "A1");
        sheet.ParseInput(0, 0, "2");
        // The second export must differ from the first; otherwise the check of the backup could
        // not tell old contents from new.
        EXPECT_NE(Exported(write, name, "A1"), first);
        EXPECT_EQ(test::ReadFile(directory / (name + std::string("~"))), first);
    }
    EXPECT_EQ(test::ReadFile(directory / "data.BAK"), "its backup");
}

TEST_F(Export, PythonReadsOurCsv) {
    if (!Shell("command -v python3")) GTEST_SKIP() << "no python3";
    // The script strips the texts because CSV fields are padded, and its "n and float(n)" passes
    // the empty field through unconverted. It expects -1234570 since the file holds the rounded
    // -1.23457e+6.
    EnterAwkwardCells();
    Exported(ExportCSV, "out.csv", "A1..D2");
    test::WriteFile(directory / "check.py", R"(
import csv
texts, numbers = csv.reader(open("out.csv", newline="", encoding="utf-8"), strict=True)
assert [t.strip() for t in texts] == ["a,b", '5" pipe', "a text wider than its column", "\u00b5m"], texts
assert [n and float(n) for n in numbers] == [-1234570, "", 0.125, 1e-100], numbers
)");
    EXPECT_TRUE(Shell("python3 check.py")) << test::ReadFile(directory / "log");
}

TEST_F(Export, LibreOfficeReadsOurDifAndCsv) {
    if (!Shell("command -v soffice")) GTEST_SKIP() << "no LibreOffice";
    // These values survive the rounding of both formats, so the listing can be compared with the
    // original sheet.
    EnterRow(0, {"a,b", "-123.456", "", "1e-100"});
    Exported(ExportDIF, "dif.dif", "A1..D1");
    Exported(ExportCSV, "csv.csv", "A1..D1");
    ASSERT_TRUE(
        Shell("LC_ALL=C.UTF-8 soffice \"-env:UserInstallation=file://$PWD/profile\" --headless --convert-to "
              "csv --outdir read dif.dif csv.csv"));
    for (const char* name : {"read/dif.csv", "read/csv.csv"}) {
        test::tTestSheet copy;
        EXPECT_TRUE(ImportCSV(directory / name, {}, copy));
        EXPECT_EQ(test::Listing(copy), test::Listing(sheet)) << name;
    }
}

}  // namespace
}  // namespace zp
