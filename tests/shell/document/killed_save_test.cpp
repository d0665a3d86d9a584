// Kills a process at random moments while it saves. For a long run, add --gtest_repeat and --gtest_shuffle.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/global_options.h"
#include "engine/base/out_stream.h"
#include "shell/document/workbook_file.h"
#include "tests/support/full_workbook.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"

namespace zp {
namespace {

using tSeconds = std::chrono::duration<double>;

// Enough numbers that the file is written in several pieces.
std::unique_ptr<tWorkbook> MakeLargeWorkbook(const tPath& name) {
    auto workbook = test::MakeFullWorkbook(name);
    for (int column = 2; column < 10; ++column) {
        for (int row = 0; row < kRowCount; ++row) workbook->ActiveSheet().SetNumber(column, row, row / 7.0);
    }
    return workbook;
}

// The bytes that a whole save of this workbook must leave in the file, made in memory for
// comparison.
std::string FileContent(const tWorkbook& workbook) {
    tOutStream out;
    WriteWorkbookFile(out, workbook);
    const tBytes bytes = out.Bytes();
    return {bytes.begin(), bytes.end()};
}

// Saves in another process, which is killed this long after it begins. Gives that process's wait status.
std::optional<int> SaveUntilKilled(tWorkbook& workbook, tSeconds delay) {
    const pid_t saver = ::fork();
    if (saver < 0) return std::nullopt;
    // The child stops itself, and waitpid with WUNTRACED returns at that stop, so the delay counts
    // from the start of the save and not from the fork. _exit leaves out the exit handlers and the
    // buffered output copied from the parent.
    if (saver == 0) {
        ::raise(SIGSTOP);
        ::_exit(workbook.SaveNow() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    ::waitpid(saver, &status, WUNTRACED);
    ::kill(saver, SIGCONT);
    std::this_thread::sleep_for(delay);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, &status, 0);
    // A child that finished before the kill keeps its process number until the second waitpid, so
    // the signal can hit no other process, and the status is then the child's own exit code.
    return status;
}

class KilledSave : public testing::TestWithParam<bool> {
protected:
    test::tRecordingHost host;
    const test::tScopedValue<tGlobalOptions> options{GlobalOptions};
    const test::tScratchDirectory directory;
    const tPath file = directory / "run.zp3";
    const tPath backup = directory / "run.bak";
    const tPath temporary = directory / "run.$$$";
};

TEST_P(KilledSave, LeavesTheWholeOldFileOrTheWholeNewOne) {
    constexpr int kWantedKills = 25;
    constexpr int kMaxSaves = 1000;
    const bool backups = GetParam();
    SetOption(OPT_BACKUPFILES, backups);
    const auto workbook = MakeLargeWorkbook(file);
    ASSERT_TRUE(workbook->SaveNow() && workbook->SaveNow());

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    tSeconds longestDelay(0.01);
    int kills = 0, whileWriting = 0, afterReplacing = 0;
    // What a killed save leaves behind stays there for the next one to deal with.
    for (int save = 0; save < kMaxSaves && whileWriting < kWantedKills; ++save) {
        const std::string oldFile = test::ReadFile(file);
        const std::string oldBackup = test::ReadFile(backup);
        const std::string oldTemporary = test::ReadFile(temporary);
        // The child saves its own copy of the workbook, so the one here stays modified. The
        // changed number makes the new content differ from the old in every round.
        workbook->ActiveSheet().SetNumber(2, 0, save + 1);
        const std::string newFile = FileContent(*workbook);

        const auto status =
            SaveUntilKilled(*workbook, longestDelay * std::uniform_real_distribution()(random));
        ASSERT_TRUE(status);
        const bool killed = WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
        ASSERT_TRUE(killed || *status == 0) << "the save failed with status " << *status;

        const std::string left = test::ReadFile(file);
        const bool replaced = left == newFile;
        ASSERT_TRUE(replaced || (killed && left == oldFile))
            << left.size() << " of " << newFile.size() << " bytes";
        const std::string kept = test::ReadFile(backup);
        // With backups on, the backup must hold the old file as soon as the new one is in place;
        // before that, the previous backup may still be there.
        ASSERT_TRUE(backups ? kept == oldFile || (!replaced && kept == oldBackup) : !FileExists(backup));

        kills += killed;
        // A leftover that differs from the one before shows that this save had begun to write it.
        whileWriting += FileExists(temporary) && test::ReadFile(temporary) != oldTemporary;
        afterReplacing += killed && replaced;
        // The delays settle where they cover a whole save, however fast the machine is.
        longestDelay *= killed ? 1.1 : 0.75;
    }

    std::cout << kills << " kills: " << whileWriting << " while the new file was being written, "
              << afterReplacing << " once it was in place\n";
    EXPECT_EQ(whileWriting, kWantedKills) << "too few kills came during a save";
    EXPECT_TRUE(OpenWorkbookFile(file));
}

INSTANTIATE_TEST_SUITE_P(Backups, KilledSave, testing::Bool());

}  // namespace
}  // namespace zp
