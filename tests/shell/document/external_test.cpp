#include "shell/document/external.h"

#include <gmock/gmock.h>

#include "engine/base/search_path.h"
#include "shell/document/workbook.h"
#include "tests/support/cell_listing.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class External : public testing::Test {
protected:
    External() {
        SetSearchPath({});
        sheet.SetNumber(1, 1, 0.1 + 0.2);
        sheet.SetNumber(3, 1, -1e-200);
        sheet.SetText(2, 2, "two words");
        sheet.SetNumber(3, 2, 0, CS_NOT_AVAILABLE);
        before = test::Listing(sheet);
    }

    void Install(const std::string& name, const std::string& script) {
        test::WriteFile(directory / name, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(directory / name, std::filesystem::perms::owner_all);
    }

    void Run(std::string_view programText) {
        workbook.RunExternal(sheet, tCellAddress::Block(1, 1, 9, 9), programText);
    }

    std::string Failure(const std::string& what, const std::string& name) const {
        return what + " error trying to execute \"" + (directory / name).native() + "\".";
    }

    test::tRecordingHost host;
    const test::tScopedValue<tExternalPrograms> settings{ExternalPrograms};
    const test::tScratchDirectory directory;
    tWorkbook workbook{directory / "run.zp3"};
    tWorksheet& sheet = workbook.ActiveSheet();
    std::string before;
};

TEST_F(External, AnUnchangedBlockComesBackExactly) {
    Install("same", "");
    Run("same");
    EXPECT_EQ(test::ReadFile(directory / "EXTERNAL.DAT"),
              "0.30000000000000004\t\t-1e-200\r\n\ttwo words\tNaN\r\n");
    EXPECT_EQ(test::Listing(sheet), before);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(External, ExtremeNumbersAndTextsWithDigitsComeBackInASingleColumn) {
    sheet.Clear();
    sheet.SetText(1, 1, "Sample 1");
    sheet.SetText(1, 2, "007");
    sheet.SetNumber(1, 3, 1.5e308);
    sheet.SetNumber(1, 4, -3e-310);
    Install("same", "");
    Run("same");
    EXPECT_EQ(test::Listing(sheet), "B2=<Sample 1> B3=<007> B4=1.5e+308 B5=-3e-310");
}

TEST_F(External, AFormulaRunsTheProgramWithItsWordsAndNoShell) {
    Install("CALC.EXE", "printf '%s\\t\\t%s\\n7 8\\n' $# \"$2\" > EXTERNAL.DAT");
    sheet.ParseInput(0, 0, "=external(B2..D3, calc  first $HOME>x)");
    EXPECT_THAT(test::Listing(sheet), testing::EndsWith("B2=2 D2=<$HOME>x> B3=7 C3=8 D3=n/a"));
    EXPECT_TRUE(std::ranges::any_of(host.changes,
                                    [](const tChangedRange& range) { return range.lastRow == kLastRow; }));

    Install("calc", "echo 5 > EXTERNAL.DAT");
    Run("calc");
    EXPECT_EQ(sheet.GetValue(1, 1), 5) << "the name as typed comes first";
}

TEST_F(External, TheAnswerMayReplaceTheFormulaThatAskedForIt) {
    Install("calc", "echo 5 > EXTERNAL.DAT");
    sheet.ParseInput(0, 0, "=external(A1..D3, calc)");
    EXPECT_EQ(test::Listing(sheet), "A1=5 " + before);
}

TEST_F(External, AFailureIsShownAndReadsNothing) {
    Install("crash", "echo 1 > EXTERNAL.DAT; kill -9 $$");
    Install("slow", "sleep 1");
    test::WriteFile(directory / "data", "");
    Run("missing");
    Run("data");
    Run("crash");
    ExternalPrograms.timeLimit = std::chrono::milliseconds(100);
    Run("slow");
    EXPECT_THAT(host.errors,
                ElementsAre("External program " + (directory / "MISSING.EXE").native() + " not found.",
                            Failure("Access denied", "data"), Failure("Abnormal termination", "crash"),
                            Failure("Time-out", "slow")));
    EXPECT_EQ(test::Listing(sheet), before);
}

TEST_F(External, CtrlBreakEndsTheWait) {
    Install("slow", "echo 1 > EXTERNAL.DAT; touch busy; sleep 1");
    host.onPollBreak = [&] { return FileExists(directory / "busy"); };
    Run("slow");
    EXPECT_EQ(test::Listing(sheet), before);
}

TEST_F(External, CanBeSwitchedOff) {
    Install("same", "");
    ExternalPrograms.enabled = false;
    Run("same");
    EXPECT_FALSE(FileExists(directory / "EXTERNAL.DAT"));
}

}  // namespace
}  // namespace zp
