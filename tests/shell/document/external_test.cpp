/*
 * Runs small shell scripts as external programs for a worksheet and checks the exchange from end
 * to end. The cells of a block go out as tab-separated text in EXTERNAL.DAT, in the folder where
 * the program itself lies; the user is asked; the program runs; and what it leaves in the file is
 * written back to the cells. The scripts show that they ran by leaving a marker file or an answer,
 * while a recording host supplies the user's answers and collects questions, errors and log lines.
 * A refusal or a failure must write no part of an answer to the cells.
 */
#include "shell/document/external.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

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
    // With an empty search path the scripts are still found, because the workbook's name lies in
    // the scratch directory. The cells are B2, D2, C3 and D3, with C2 and B3 left empty, so the
    // exchange has to carry gaps, a number that needs 17 digits, a text with a space and a value
    // that is not available.
    External() {
        SetSearchPath({});
        host.answers.assign(8, tAnswer::Yes);  // the user lets each program run
        sheet.SetNumber(1, 1, 0.1 + 0.2);
        sheet.SetNumber(3, 1, -1e-200);
        sheet.SetText(2, 2, "two words");
        sheet.SetNumber(3, 2, 0, CS_NOT_AVAILABLE);
        before = test::Listing(sheet);
    }

    // The interpreter line comes first because the system looks there for "#!". An empty one
    // leaves a blank first line: a file that may be executed but that the system cannot start by
    // itself.
    void Install(const std::string& name, const std::string& script,
                 const std::string& interpreter = "#!/bin/sh") {
        test::WriteFile(directory / name, interpreter + "\n" + script + "\n");
        std::filesystem::permissions(directory / name, std::filesystem::perms::owner_all);
    }

    // As a formula in A1 would.
    tExternalOutcome Run(std::string_view programText) {
        // Columns and rows count from 0, so the block is B2..J10. The callback is true for A1
        // alone, which lies outside the block.
        return workbook.RunExternal(sheet, tCellAddress::Block(1, 1, 9, 9), programText,
                                    [](tCellPosition at) {
                                        return at == tCellPosition{0, 0};
                                    });
    }

    std::string Failure(const std::string& what, const std::string& name) const {
        return what + " error trying to execute \"" + (directory / name).native() + "\".";
    }

    test::tRecordingHost host;
    const test::tScopedValue<tExternalPrograms> settings{ExternalPrograms};
    const test::tScratchDirectory directory;
    // Members are built in this order and destroyed in reverse: the host and the directory must
    // exist before the workbook and outlast it, and sheet refers into the workbook, so it has to
    // follow.
    tWorkbook workbook{directory / "run.zp3"};
    tWorksheet& sheet = workbook.ActiveSheet();
    std::string before;
};

TEST_F(External, AnUnchangedBlockComesBackExactly) {
    Install("same", "");
    Run("same");
    // The script changes nothing, so this is the text as it was handed over. The block reaches to
    // J10, but only the two rows and three columns in use are written: C2 and B3 become empty
    // fields, and the value that is not available becomes NaN.
    EXPECT_EQ(test::ReadFile(directory / "EXTERNAL.DAT"),
              "0.30000000000000004\t\t-1e-200\r\n\ttwo words\tNaN\r\n");
    EXPECT_EQ(test::Listing(sheet), before);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(External, ExtremeNumbersAndTextsWithDigitsComeBackInASingleColumn) {
    // With a single column no tab marks the fields, yet "Sample 1" must not be split at its space,
    // nor "007" turned into the number 7.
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
    // Only CALC.EXE exists at first, so the typed name calc has to be tried with that ending and
    // in capitals. The words first and $HOME>x make the argument count 2, and the second arrives
    // as typed, with neither the variable nor the > acted on. The first line of the answer fills
    // B2 and D2, the second B3 and C3; D3, which it does not reach, still shows n/a.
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
    // The block is A1..B1, but the six fields run from A1 to F1 and so cross E1, where the formula
    // stands. A1 and F1 are free and stay empty all the same, so the collision must be found
    // before the first cell is written.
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
    // The first script writes two lines that fit, "1 1" and "2 1", and then one of 700 fields; the
    // second writes 10000 lines of one number. The code tells which way the answer left the sheet:
    // 4011 for too many columns, 4010 for too many rows.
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

TEST_F(External, AsksOnceForEachProgramAndArgumentListBeforeItRuns) {
    Install("probe", "touch ran; echo 7 > EXTERNAL.DAT");
    Install("other", "echo 8 > EXTERNAL.DAT");
    const tPath probe = directory / "probe";
    // Two answers serve three refusals. The second run differs from the first only in spaces and
    // tabs, even between the quotes, so quotes do not hold a word together and the first No still
    // applies. The formula passes no arguments, which is a new question and takes the second No.
    host.answers = {tAnswer::No, tAnswer::No};
    EXPECT_EQ(Run("probe  -n 'x y'").kind, tExternalOutcome::tKind::Refused);
    EXPECT_EQ(Run("probe -n\t'x   y'").detail, probe.native()) << "the same words, so the answer holds";
    sheet.ParseInput(0, 0, "=external(B2..J10, probe)");
    EXPECT_FALSE(FileExists(directory / "ran"));
    EXPECT_FALSE(FileExists(directory / "EXTERNAL.DAT")) << "nothing is handed over";
    EXPECT_THAT(host.log,
                ElementsAre("Sheet1.A1: Unable to execute \"EXTERNAL\" program (" + probe.native() + ")."));

    host.answers = {tAnswer::Yes};
    Run("other");
    Run("other");
    EXPECT_THAT(host.questions,
                ElementsAre("Run the program \"" + probe.native() + "\" with the arguments \"-n 'x y'\"?",
                            "Run the program \"" + probe.native() + "\" without arguments?",
                            "Run the program \"" + (directory / "other").native() + "\" without arguments?"));
    EXPECT_EQ(sheet.GetValue(1, 1), 8);
}

// A Yes covers the program with the arguments that the user saw, from whichever workbook, and nothing wider.
TEST_F(External, AYesHoldsOnlyForTheArgumentsShown) {
    Install("probe", R"(echo "$@" >> ran; echo 7 > EXTERNAL.DAT)");
    tWorkbook other{directory / "other.zp3"};
    const auto runFromOther = [&](std::string_view text) {
        other.RunExternal(other.ActiveSheet(), tCellAddress::Block(0, 0, 1, 1), text,
                          [](tCellPosition) { return false; });
    };
    // The Yes goes to "-x 1" and is reused twice, from the other workbook and in the last run. The
    // other two lists each take a No, even "-x 1 2", which begins with the approved words. So the
    // script runs three times, after three questions.
    host.answers = {tAnswer::Yes, tAnswer::No, tAnswer::No};
    Run("probe -x 1");
    Run("probe --delete-everything now");
    runFromOther("probe -x 1");
    runFromOther("probe -x 1 2");
    Run("probe -x 1");
    EXPECT_EQ(test::ReadFile(directory / "ran"), "-x 1\n-x 1\n-x 1\n");
    EXPECT_EQ(host.questions.size(), 3);
    EXPECT_THAT(host.questions[1], testing::HasSubstr("\"--delete-everything now\""));
}

// What the question shows cannot hide a part of what runs.
TEST(ExternalQuestion, ShowsControlCharactersAsEscapes) {
    const std::string longWord(300, 'a');
    // The backslash is doubled so that typed text such as C:\n cannot pass for an escaped control
    // character. U+0085 and U+009B take two bytes in UTF-8, c2 85 and c2 9b, and are shown by
    // their code; the degree sign begins with the same c2 and must stay. Some literals are split
    // because a hex escape would otherwise swallow the 1 or the C that follows.
    constexpr struct {
        const char* text;
        const char* shown;
    } kCases[] = {
        {"-n 3", "-n 3"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[2J\x01\x7f", "\\x1b[2J\\x01\\x7f"},
        {"C:\\n", "C:\\\\n"},
        {"\xc2\x85line\xc2\x9b"
         "1m",
         "\\x85line\\x9b1m"},
        {"M\xc3\xbcller \xc2\xb0"
         "C",
         "M\xc3\xbcller \xc2\xb0"
         "C"},
    };
    for (const auto& [text, shown] : kCases) EXPECT_EQ(WithVisibleControls(text), shown) << text;
    EXPECT_EQ(WithVisibleControls(longWord + "x" + longWord), longWord + "x" + longWord);
    EXPECT_EQ(WithVisibleControls(std::string(190, '\n') + "rm"), [] {
        std::string all;
        for (int i = 0; i < 190; ++i) all += "\\n";
        return all + "rm";
    }());
}

TEST_F(External, TheQuestionShowsTheWholeArgumentText) {
    Install("probe", "");
    const std::string padding(100, 'x');
    host.answers = {tAnswer::No};
    // The command sits between two runs of 100 letters, where a question shortened at its end or
    // in its middle would lose it. The second program carries the escape in its own name, so the
    // path has to be treated like the arguments.
    Run("probe " + padding + "\n;rm -rf ~;\n" + padding);
    Install("probe\x1b[2K", "");
    Run("probe\x1b[2K");
    ASSERT_EQ(host.questions.size(), 2);
    EXPECT_THAT(host.questions[0], testing::HasSubstr(padding + "\\n;rm -rf ~;\\n" + padding + "\"?"));
    EXPECT_THAT(host.questions[1], testing::HasSubstr("/probe\\x1b[2K\" without"));
}

// The exchange file, and the answer read from it, stay in the program's directory.
TEST_F(External, TheExchangeFileIsNeverWrittenThroughALinkOrIntoASpecialFile) {
    Install("fit", "touch ran; echo 5 > EXTERNAL.DAT");
    const test::tScratchDirectory elsewhere;
    const tPath victim = elsewhere / ".bashrc";
    test::WriteFile(victim, "alias ls=ls\n");
    std::filesystem::permissions(victim,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const tPath exchange = directory / "EXTERNAL.DAT";
    // Four things that may stand in the file's place: a link to an existing file, a link to one
    // that writing would create, a pipe, where opening for writing would wait for a reader, and a
    // directory.
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_symlink(victim, exchange); },
        [&] { std::filesystem::create_symlink(elsewhere / "new", exchange); },
        [&] { ASSERT_EQ(::mkfifo(exchange.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directory(exchange); },
    };
    for (const auto& plant : plants) {
        std::filesystem::remove_all(exchange);
        plant();
        host.errors.clear();
        Run("fit -n 3");
        EXPECT_THAT(host.errors, ElementsAre("The exchange file \"" + exchange.native() +
                                             "\" is a link or a special file, and is left alone."));
    }
    // The place is checked before the user is asked, so not even the program's first question
    // comes up.
    EXPECT_THAT(host.questions, IsEmpty());
    EXPECT_FALSE(FileExists(directory / "ran") || std::filesystem::exists(elsewhere / "new"));
    EXPECT_EQ(test::ReadFile(victim), "alias ls=ls\n");

    // A program that leaves a link in the file's place has its answer refused.
    std::filesystem::remove_all(exchange);
    // The exchange file is an ordinary one when this program starts, and ln -sf then replaces it
    // by the link. A check made before the run cannot see that, so the place has to be looked at
    // again before reading.
    Install("swap", "ln -sf " + victim.native() + " EXTERNAL.DAT");
    host.answers = {tAnswer::Yes};
    host.errors.clear();
    Run("swap");
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_EQ(test::Listing(sheet), before);
    EXPECT_EQ(test::ReadFile(victim), "alias ls=ls\n");
}

// A link is named and judged by the file that it leads to.
TEST_F(External, ALinkToAProgramIsShownAndCheckedAsWhatItLeadsTo) {
    std::filesystem::create_directory(directory / "tools");
    test::WriteFile(directory / "tools/real", "#!/bin/sh\necho 6 > EXTERNAL.DAT\n");
    std::filesystem::permissions(directory / "tools/real", std::filesystem::perms::owner_all);
    std::filesystem::create_symlink("tools/real", directory / "fit");
    std::filesystem::create_symlink("/bin/sh", directory / "shell");
    // One Yes is enough, because only fit leads to a question: shell leads to /bin/sh, whose
    // folder is refused first. The exchange for fit takes place beside the real program, not
    // beside the link.
    host.answers = {tAnswer::Yes};
    Run("fit");
    Run("shell -c 'touch ran'");
    const tPath system = std::filesystem::canonical("/bin/sh").parent_path();
    EXPECT_THAT(host.questions, ElementsAre("Run the program \"" + (directory / "tools/real").native() +
                                            "\" without arguments?"));
    EXPECT_THAT(host.errors, ElementsAre("The program's folder \"" + system.native() +
                                         "\" is part of the system or of this program."));
    EXPECT_EQ(sheet.GetValue(1, 1), 6);
    EXPECT_TRUE(FileExists(directory / "tools/EXTERNAL.DAT"));
    EXPECT_FALSE(FileExists(directory / "EXTERNAL.DAT") || FileExists(directory / "ran"));
}

TEST_F(External, WritesTheExchangeFileOnlyWhereTheUserAloneMay) {
    constexpr uid_t kNobody = 65534;
    const auto prepare = [&](const char* name, std::filesystem::perms mode, uid_t owner) {
        const tPath folder = directory / name;
        std::filesystem::create_directory(folder);
        test::WriteFile(folder / "probe", "#!/bin/sh\ntouch ran\n");
        std::filesystem::permissions(folder / "probe", std::filesystem::perms::owner_all);
        std::filesystem::permissions(folder, mode);
        if (owner != ::geteuid()) {
            EXPECT_EQ(::chown(folder.c_str(), owner, owner), 0);
        }
        return folder;
    };
    using std::filesystem::perms;
    // Write access for the group is enough for a refusal. The sticky bit keeps others from
    // removing files that are not theirs, but they can still create new ones, so it changes
    // nothing.
    const struct {
        const char* name;
        perms mode;
        uid_t owner;
        const char* reason;
    } cases[] = {
        {"group", perms::owner_all | perms::group_all | perms::others_read | perms::others_exec, ::geteuid(),
         "may be changed by other users"},
        {"everybody", perms::all, ::geteuid(), "may be changed by other users"},
        {"sticky", perms::all | perms::sticky_bit, ::geteuid(), "may be changed by other users"},
        {"theirs", perms::owner_all, kNobody, "belongs to another user"},
    };
    for (const auto& [name, mode, owner, reason] : cases) {
        if (owner != ::geteuid() && ::geteuid() != 0) {
            std::cout << "only the superuser can give a folder away: " << name << " not tried\n";
            continue;
        }
        const tPath folder = prepare(name, mode, owner);
        SetSearchPath({folder});
        host.errors.clear();
        Run("probe");
        EXPECT_THAT(host.errors,
                    ElementsAre("The program's folder \"" + folder.native() + "\" " + reason + "."));
        EXPECT_FALSE(FileExists(folder / "ran") || FileExists(folder / "EXTERNAL.DAT")) << name;
    }
    SetSearchPath({"/usr/bin"});
    host.errors.clear();
    Run("true");
    EXPECT_THAT(host.errors,
                ElementsAre("The program's folder \"/usr/bin\" is part of the system or of this program."));
    EXPECT_THAT(host.questions, IsEmpty());
}

TEST_F(External, AFailureIsShownAndReadsNothing) {
    // This answer is complete before the script kills itself, so only the way the program ended
    // keeps the 1 out of the sheet.
    Install("crash", "echo 1 > EXTERNAL.DAT; kill -9 $$");
    Install("slow", "sleep 1");
    Install("bare", "touch ran", "");
    test::WriteFile(directory / "data", "");
    Run("missing");
    Run("data");
    Run("bare");
    Run("crash");
    // The limit is shortened only now, so that a slow machine cannot make the earlier runs fail by
    // time.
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
    // The break is reported only once busy exists, and by then the answer 1 has been written. The
    // unchanged listing thus shows that the answer is dropped, not that the program never began.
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
