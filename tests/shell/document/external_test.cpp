#include "shell/document/external.h"

#include <gmock/gmock.h>

#include "engine/base/search_path.h"
#include "engine/calc/eval_context.h"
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
        host.answers.assign(8, tAnswer::Yes);  // the user lets each program run
        sheet.SetNumber(1, 1, 0.1 + 0.2);
        sheet.SetNumber(3, 1, -1e-200);
        sheet.SetText(2, 2, "two words");
        sheet.SetNumber(3, 2, 0, CS_NOT_AVAILABLE);
        before = test::Listing(sheet);
    }

    void Install(const std::string& name, const std::string& script,
                 const std::string& interpreter = "#!/bin/sh") {
        test::WriteFile(directory / name, interpreter + "\n" + script + "\n");
        std::filesystem::permissions(directory / name, std::filesystem::perms::owner_all);
    }

    // As a formula in A1 would.
    void Run(std::string_view programText) {
        tEvalContext context{sheet};
        workbook.RunExternal(context, sheet, tCellAddress::Block(1, 1, 9, 9), programText);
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

TEST_F(External, AnAnswerOverItsOwnFormulaIsRefusedWhole) {
    Install("wide", R"(printf '1\t2\t3\t4\t5\t6\n' > EXTERNAL.DAT)");
    sheet.View().current = {4, 0};
    sheet.ParseInput(4, 0, "=external(A1..B1, wide)");
    EXPECT_EQ(sheet.CellEditText(4, 0), "=EXTERNAL(A1..B1, wide)");
    EXPECT_EQ(sheet.GetCell(4, 0)->GetState(), CS_ERROR);
    EXPECT_THAT(host.log, ElementsAre("Sheet1.E1: Procedure would overwrite input data (E1)."));
    EXPECT_FALSE(sheet.GetCell(0, 0) || sheet.GetCell(5, 0));

    Install("calc", "echo 5 > EXTERNAL.DAT");
    sheet.View().current = {0, 0};
    sheet.ParseInput(0, 0, "=external(A1..D3, calc)");
    EXPECT_EQ(sheet.CellEditText(0, 0), "=EXTERNAL(A1..D3, calc)");
}

// The reader stops at the first line that leaves the worksheet, and the lines before it are not written.
TEST_F(External, AnAnswerLargerThanTheSheetIsRefusedWhole) {
    const struct {
        const char* name;
        const char* script;
        int error;
    } cases[] = {
        {"wide", "seq 2 | sed 's/.*/& 1/' > EXTERNAL.DAT; seq 700 | paste -sd '\t' >> EXTERNAL.DAT", 4011},
        {"long", "seq 10000 > EXTERNAL.DAT", 4010},
    };
    for (const auto& [name, script, error] : cases) {
        Install(name, script);
        host.errors.clear();
        Run(name);
        EXPECT_THAT(host.errors, ElementsAre("Error " + std::to_string(error) + " reading input file: " +
                                             (directory / "EXTERNAL.DAT").native()));
        EXPECT_EQ(test::Listing(sheet), before) << name;
    }
}

TEST_F(External, AsksOnceForEachProgramBeforeItRuns) {
    Install("probe", "touch ran; echo 7 > EXTERNAL.DAT");
    Install("other", "echo 8 > EXTERNAL.DAT");
    const tPath probe = directory / "probe";
    host.answers = {tAnswer::No, tAnswer::Yes};
    Run("probe  -n 'x y'");
    Run("probe");
    EXPECT_FALSE(FileExists(directory / "ran"));
    EXPECT_FALSE(FileExists(directory / "EXTERNAL.DAT")) << "nothing is handed over";
    EXPECT_THAT(host.log,
                testing::Each("Sheet1.A1: Unable to execute \"EXTERNAL\" program (" + probe.native() + ")."));
    EXPECT_EQ(host.log.size(), 2);

    Run("other");
    Run("other");
    EXPECT_THAT(host.questions,
                ElementsAre("Run the program \"" + probe.native() + "\" with the arguments \"-n 'x y'\"?",
                            "Run the program \"" + (directory / "other").native() + "\" without arguments?"));
    EXPECT_EQ(sheet.GetValue(1, 1), 8);
    EXPECT_EQ(host.log.size(), 2);
}

TEST_F(External, WritesTheExchangeFileOnlyWhereTheUserMay) {
    const tPath shared = directory / "shared";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::all);
    test::WriteFile(shared / "probe", "#!/bin/sh\ntouch ran\n");
    std::filesystem::permissions(shared / "probe", std::filesystem::perms::owner_all);
    SetSearchPath({shared, "/usr/bin"});
    Run("probe");
    Run("true");
    EXPECT_THAT(host.errors, ElementsAre("Error creating output file: " + (shared / "EXTERNAL.DAT").native(),
                                         "Error creating output file: /usr/bin/EXTERNAL.DAT"));
    EXPECT_THAT(host.questions, IsEmpty());
    EXPECT_FALSE(FileExists(shared / "ran") || FileExists(shared / "EXTERNAL.DAT"));
    EXPECT_TRUE(IsUsersDirectory(directory.Path()));
    EXPECT_FALSE(IsUsersDirectory("/"));
}

TEST_F(External, AFailureIsShownAndReadsNothing) {
    Install("crash", "echo 1 > EXTERNAL.DAT; kill -9 $$");
    Install("slow", "sleep 1");
    Install("bare", "touch ran", "");
    test::WriteFile(directory / "data", "");
    Run("missing");
    Run("data");
    Run("bare");
    Run("crash");
    ExternalPrograms.timeLimit = std::chrono::milliseconds(100);
    Run("slow");
    EXPECT_THAT(host.errors,
                ElementsAre("External program " + (directory / "MISSING.EXE").native() + " not found.",
                            Failure("Access denied", "data"), Failure("Invalid EXE format", "bare"),
                            Failure("Abnormal termination", "crash"), Failure("Time-out", "slow")));
    EXPECT_EQ(test::Listing(sheet), before);
    EXPECT_FALSE(FileExists(directory / "ran")) << "a program that is no program is not given to a shell";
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
