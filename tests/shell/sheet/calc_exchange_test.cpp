// Cells exchanged with another spreadsheet, LibreOffice Calc, run headless. Skipped where it is not
// installed.

#include <cstdlib>

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

#include "shell/sheet/sheet_clipboard.h"
#include "tests/support/shell/worksheet_test.h"

namespace zp::test {
namespace {

class CalcExchange : public tWorksheetTest {
protected:
    static bool Has(const char* command) {
        return std::system((command + std::string(" >/dev/null 2>&1")).c_str()) == 0;
    }

    // Hands Calc what we offer, and the cells it is to copy for us, and keeps what it gives back.
    void Exchange(std::string_view theirCells) {
        const QMimeData& offered = *QGuiApplication::clipboard()->mimeData();
        QByteArray dif = offered.data(kDifMimeType);
        WriteFile(directory / "ours.dif", std::string_view(dif.constData(), dif.size()));
        WriteFile(directory / "ours.txt", offered.text().toStdString());
        WriteFile(directory / "theirs-in.txt", theirCells);
        const std::string command = "/usr/bin/python3 '" ZP_CALC_EXCHANGE "' '" + directory.Path().native() +
                                    "' <'" + (directory / "theirs-in.txt").native() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    void PasteTheirs(std::initializer_list<const char*> formats) {
        auto* data = new QMimeData;
        for (const char* format : formats) {
            const std::string bytes = ReadFile(
                directory / (std::string_view(format) == kDifMimeType ? "theirs.dif" : "theirs.txt"));
            data->setData(format, QByteArray(bytes.data(), std::ssize(bytes)));
        }
        QGuiApplication::clipboard()->setMimeData(data);
        Sheet().Clear();
        Press("Ctrl+Home, Ctrl+V");
    }
};

// The launcher starts the program and is gone; ending it alone would leave the program running.
TEST_F(CalcExchange, LeavesNoProcessBehind) {
    if (!Has("command -v soffice") || !Has("/usr/bin/python3 -c 'import uno'"))
        GTEST_SKIP() << "LibreOffice Calc with python3-uno is not installed";
    EXPECT_EQ(std::system("/usr/bin/python3 '" ZP_CALC_EXCHANGE "' --start-and-end"), 0);
}

// A run stopped from outside, as a time limit stops it, still ends Calc, which runs in a session of its own.
TEST_F(CalcExchange, LeavesNoProcessBehindWhenStopped) {
    if (!Has("command -v soffice") || !Has("/usr/bin/python3 -c 'import uno'"))
        GTEST_SKIP() << "LibreOffice Calc with python3-uno is not installed";
    // Calc's profile lies in the test's folder, and so every process of it names that folder; the bracket
    // keeps the search from finding itself.
    constexpr const char* kStopAndLook = R"sh(
        cd "$1"
        TMPDIR=$1 ZP_READY_SIGN=ready /usr/bin/python3 "$2" --start-and-wait >ready.txt &
        for i in $(seq 600); do [ -s ready.txt ] && break; sleep 0.1; done
        [ "$(cat ready.txt)" = ready ] || exit 2
        kill -TERM $!
        wait $!
        left=$(grep -lsE "file://$1/[t]mp" /proc/[0-9]*/cmdline | cut -d/ -f3)
        [ -z "$left" ] && exit 0
        kill -KILL $left
        exit 1)sh";
    const std::string command = "bash -c '" + std::string(kStopAndLook) + "' stop '" +
                                directory.Path().native() + "' '" ZP_CALC_EXCHANGE "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(CalcExchange, EachReadsTheOthersNumbers) {
    if (!Has("command -v soffice") || !Has("/usr/bin/python3 -c 'import uno'"))
        GTEST_SKIP() << "LibreOffice Calc with python3-uno is not installed";

    EnterCells(
        Sheet(),
        "1 2.5 =A1+B1 \xB5g =LN(0)/-0.5 1e-20 =A2*B2 =Sheet1.B2*2 NAN/123456789 x =SQRT(2) . =A3*0.001");
    Select("A1", "E3");
    Press("Ctrl+C");
    Exchange("1\t=A1+1\t\xC2\xB5g\n=1/0\t0.1\t=B1*3\n-2.5E-7\t\tx\n");

    // DIF carries every number exactly, and the formulas' values.
    EXPECT_EQ(ReadFile(directory / "pasted-dif.txt"),
              "A1 VALUE 1.0\nB1 VALUE 2.5\nC1 VALUE 3.5\nD1 TEXT \xC2\xB5g\nE1 TEXT ERROR\n"
              "A2 VALUE -0.5\nB2 VALUE 1e-20\nC2 VALUE -5e-21\nD2 VALUE 2e-20\nE2 TEXT NA\n"
              "A3 VALUE 123456789.0\nB3 TEXT x\nC3 VALUE 1.4142135623730951\nE3 VALUE 123456.789\n");
    // The text holds the cells as the grid shows them, with six digits.
    EXPECT_EQ(ReadFile(directory / "pasted-text.txt"),
              "A1 VALUE 1.0\nB1 VALUE 2.5\nC1 VALUE 3.5\nD1 TEXT \xC2\xB5g\nE1 TEXT ERROR\n"
              "A2 VALUE -0.5\nB2 VALUE 1e-20\nC2 VALUE -5e-21\nD2 VALUE 2e-20\nE2 TEXT -\n"
              "A3 VALUE 123457000.0\nB3 TEXT x\nC3 VALUE 1.41421\nE3 VALUE 123457.0\n");

    // Calc offers DIF and text; either brings its values here, and its error as an error.
    PasteTheirs({kDifMimeType, "text/plain"});
    EXPECT_EQ(Cells(), "1 2 \xB5g/ERROR 0.1 6/-0.00000025 . x");
    PasteTheirs({"text/plain"});
    EXPECT_EQ(Cells(), "1 2 \xB5g/ERROR 0.1 6/-0.00000025 . x");
}

}  // namespace
}  // namespace zp::test
