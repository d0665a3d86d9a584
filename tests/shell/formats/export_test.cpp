#include "shell/formats/export.h"

#include <cstdlib>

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

class Export : public testing::Test {
protected:
    // From column A on; an empty entry leaves its place without a cell.
    void EnterRow(int row, const std::vector<std::string>& entries) {
        for (int column = 0; column < std::ssize(entries); ++column) {
            if (!entries[column].empty()) sheet.ParseInput(column, row, entries[column]);
        }
    }

    std::string Exported(tExporter write, const char* name, std::string_view block) {
        EXPECT_TRUE(write(directory / name, test::Range(block), sheet));
        return test::ReadFile(directory / name);
    }

    bool Shell(const std::string& command) const {
        return std::system(("cd '" + directory.Path().native() + "' && " + command + " >log 2>&1").c_str()) ==
               0;
    }

    void EnterAwkwardCells() {
        EnterRow(0, {"a,b", "5\" pipe", "a text wider than its column", "\xB5m"});
        EnterRow(1, {"-1234567", "", "0.125", "1e-100"});
    }

    test::tRecordingHost host;
    const test::tScratchDirectory directory;
    test::tTestSheet sheet;
};

TEST_F(Export, Dif) {
    EnterRow(0, {"\"abc", "15", "=B1*2"});
    EnterRow(1, {"", "-1.25e-300", "NAN"});
    const std::string expected =
        "TABLE\r\n0,1\r\n\"Zephyrplot\"\r\nVECTORS\r\n0,3\r\n\"\"\r\nTUPLES\r\n0,2\r\n\"\"\r\nDATA\r\n0,"
        "0\r\n\"\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"abc\"\r\n0, 1.50000000000000E+0001\r\nV\r\n1,0\r\n\"=B1*2\"\r\n"
        "-1,0\r\nBOT\r\n1,0\r\n\"\"\r\n0,-1.25000000000000E-0300\r\nV\r\n0,0\r\nNA\r\n-1,0\r\nEOD\r\n";
    EXPECT_EQ(Exported(ExportDIF, "out.dif", "A1..C2"), expected);
    EXPECT_EQ(BlockAsDIF(test::Range("A1..C2"), sheet), expected);

    test::tTestSheet copy;
    EXPECT_TRUE(ImportDIF({"copy", expected}, {}, copy));
    EXPECT_EQ(test::Listing(copy), "A1=<abc> B1=15 C1=<=B1*2> B2=-1.25e-300 C2=n/a");
}

TEST_F(Export, CsvQuotesAndNeverCuts) {
    EnterAwkwardCells();
    EnterRow(2, {"=1/0", "NAN", "=1/3"});
    EXPECT_EQ(Exported(ExportCSV, "out.csv", "A1..D4"),
              "\"a,b\",\"5\"\" pipe\",a text wider than its column,\xC2\xB5m      \r\n"
              "-1.23457e+6,,   0.125, 1.e-100\r\n"
              "#VALUE!,#N/A,0.333333,\r\n"
              ",,,\r\n");
}

TEST_F(Export, ADatFileIsTabSeparated) {
    EnterRow(0, {"a long\ttext", "", "-1234567", "2"});
    EXPECT_EQ(Exported(ExportText, "result.dat", "A1..D1"), "a long text\t\t-1.23457e+6\t 2\r\n");
}

TEST_F(Export, TextInColumns) {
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
        sheet.Clear();
        EnterRow(0, entries);
        EXPECT_EQ(Exported(ExportText, "result.txt", block), line + std::string("\r\n"));
        EXPECT_EQ(BlockAsText(test::Range(block), sheet), line + std::string("\r\n"));
    }
}

TEST_F(Export, LeavesTheBackupOfTheWorkbookAlone) {
    const test::tScopedValue<tGlobalOptions> backups{GlobalOptions, {OPT_BACKUPFILES, 0}};
    test::WriteFile(directory / "data.ZP3", "workbook");
    test::WriteFile(directory / "data.BAK", "its backup");
    const std::pair<tExporter, const char*> exports[] = {
        {ExportCSV, "data.csv"}, {ExportDIF, "data.dif"}, {ExportText, "data.txt"}};
    for (const auto& [write, name] : exports) {
        sheet.ParseInput(0, 0, "1");
        const std::string first = Exported(write, name, "A1");
        sheet.ParseInput(0, 0, "2");
        EXPECT_NE(Exported(write, name, "A1"), first);
        EXPECT_EQ(test::ReadFile(directory / (name + std::string("~"))), first);
    }
    EXPECT_EQ(test::ReadFile(directory / "data.BAK"), "its backup");
}

TEST_F(Export, PythonReadsOurCsv) {
    if (!Shell("command -v python3")) GTEST_SKIP() << "no python3";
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
