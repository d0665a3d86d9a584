/*
 * Saves short texts in a scratch directory and compares the names and contents of what is found
 * there afterwards. A save writes to a companion file ending in .$$$, keeps the old content as a
 * backup where one is wanted, and then puts the companion in the target's place. The tests disturb
 * this order at different steps: a failed save must say so, by its result and through the host or
 * by its status, and must leave the old content in the target.
 */
#include "shell/document/safe_save.h"

#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/global_options.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using tFiles = std::map<std::string, std::string>;

class SafeSave : public testing::Test {
protected:
    bool Save(const tPath& name, std::string_view content, tBackup backup = tBackup::ByOption) {
        return SaveFile(name, backup, [&](tOutStream& out) { out.WriteChars(content); });
    }

    tFiles Files() const {
        // Reading an entry follows a link, so a link shows the content of its target. Tests
        // compare the whole map, so a temporary file left behind is noticed too.
        tFiles files;
        for (const auto& entry : fs::directory_iterator(directory.Path()))
            files[entry.path().filename()] = test::ReadFile(entry);
        return files;
    }

    test::tRecordingHost host;
    const test::tScopedValue<tGlobalOptions> options{GlobalOptions, {}};
    const test::tScratchDirectory directory;
    const tPath target = directory / "run.zp3";
};

TEST_F(SafeSave, KeepsOneBackupWhenAskedTo) {
    // After 1, 2 and 3 the only backup is 2. Saving 4 and 5 without a backup leaves it alone,
    // although the file has moved on.
    for (const char* content : {"1", "2", "3"}) ASSERT_TRUE(Save(target, content));
    EXPECT_EQ(Files(), (tFiles{{"run.zp3", "3"}, {"run.bak", "2"}}));

    ASSERT_TRUE(Save(target, "4", tBackup::Never));
    SetOption(OPT_BACKUPFILES, false);
    ASSERT_TRUE(Save(target, "5"));
    EXPECT_EQ(Files(), (tFiles{{"run.zp3", "5"}, {"run.bak", "2"}}));
}

TEST_F(SafeSave, AFullDiskLeavesTheFileAndItsBackup) {
    for (const char* content : {"older", "old"}) ASSERT_TRUE(Save(target, content));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // A file size limit of 100 bytes stands in for the full disk, and the save wants 1000. SIGXFSZ
    // has to be ignored, or it would end the process instead of letting the write fail. The limit
    // holds for the whole process, so it is lifted before anything is checked or printed.
    const rlimit full{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = Save(target, std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(host.errors, ElementsAre("Error -4 writing to output file: " + target.native()));
    EXPECT_EQ(Files(), (tFiles{{"run.zp3", "old"}, {"run.bak", "older"}}));
}

TEST_F(SafeSave, AFailedRenameIsAFailedSave) {
    ASSERT_TRUE(Save(target, "old"));
    // The writer removes the temporary file in the middle of the save, so nothing is left to
    // rename.
    EXPECT_FALSE(
        SaveFile(target, tBackup::ByOption, [&](tOutStream&) { fs::remove(directory / "run.$$$"); }));
    EXPECT_EQ(test::ReadFile(target), "old");

    fs::remove(directory / "run.bak");
    // A directory with something in it cannot be replaced by a rename, so this time it is the
    // backup that cannot be made.
    fs::create_directories(directory / "run.bak/in the way");
    EXPECT_FALSE(Save(target, "new"));
    fs::remove_all(directory / "run.bak");
    EXPECT_EQ(Files(), (tFiles{{"run.zp3", "old"}}));
    EXPECT_THAT(host.errors, testing::ElementsAreArray(
                                 std::vector(2, "Error -1 writing to output file: " + target.native())));
}

TEST_F(SafeSave, ReportsATargetThatCannotBeCreated) {
    for (const tPath& name : {directory / "missing/run.zp3", directory.Path()}) {
        EXPECT_FALSE(Save(name, "new"));
        EXPECT_THAT(std::exchange(host.errors, {}),
                    ElementsAre("Error creating output file: " + name.native()));
    }
}

TEST_F(SafeSave, RefusesAWriteProtectedFileOrDirectory) {
    using enum fs::perms;
    constexpr auto kWrite = owner_write | group_write | others_write;
    constexpr uid_t kNobody = 65534;

    test::WriteFile(target, "old");
    for (const tPath& closed : {target, directory.Path()}) {
        // Both are opened first, so that only one is closed in each round: a protected file in an
        // open directory, then an open file in a protected one.
        for (const tPath& path : {target, directory.Path()}) fs::permissions(path, all);
        fs::permissions(closed, all & ~kWrite);

        // Nothing is protected from the superuser.
        const bool isRoot = ::geteuid() == 0;
        // The saved user id stays 0; without it the process could not become the superuser again
        // below.
        if (isRoot && ::setresuid(kNobody, kNobody, 0) != 0) GTEST_SKIP() << "no other user";
        EXPECT_FALSE(Save(target, "new"));
        ASSERT_TRUE(!isRoot || ::setresuid(0, 0, 0) == 0);

        fs::permissions(closed, all);
        EXPECT_EQ(Files(), (tFiles{{"run.zp3", "old"}}));
        EXPECT_THAT(std::exchange(host.errors, {}),
                    ElementsAre("Error creating output file: " + target.native()));
    }
}

// As an editor leaves it, unless the user says otherwise; the superuser's right to write is no reason.
TEST_F(SafeSave, LeavesAFileThatItsOwnerMadeReadOnly) {
    using enum fs::perms;
    for (const fs::perms mode :
         {owner_read | group_read | others_read, owner_read | group_all | others_all}) {
        test::WriteFile(target, "old");
        fs::permissions(target, mode);
        EXPECT_FALSE(Save(target, "new"));
        EXPECT_EQ(test::ReadFile(target), "old");
        EXPECT_EQ(fs::status(target).permissions(), mode);
        fs::permissions(target, all);
    }
    EXPECT_EQ(host.errors, std::vector(2, "Error creating output file: " + target.native()));
}

// A file that the program keeps for itself is written in the directory where it is looked for, never through
// a link that somebody left there.
TEST_F(SafeSave, AFileOfTheProgramsOwnRefusesALink) {
    const test::tScratchDirectory elsewhere;
    test::WriteFile(elsewhere / "victim", "precious");
    fs::create_symlink(elsewhere / "victim", directory / "ZPW.CFG");
    fs::create_symlink(elsewhere / "new", directory / "ZPW.DSK");
    for (const char* name : {"ZPW.CFG", "ZPW.DSK"}) {
        const auto write = [](tOutStream& out) { out.WriteChars("new"); };
        EXPECT_EQ(TrySaveFile(directory / name, tBackup::Never, write, tLinks::Refuse),
                  tStreamStatus::OpenError);
    }
    EXPECT_EQ(test::ReadFile(elsewhere / "victim"), "precious");
    EXPECT_FALSE(fs::exists(elsewhere / "new"));
    // A rename onto the link would have left the victim intact as well, so the link itself must
    // still be there.
    EXPECT_TRUE(fs::is_symlink(directory / "ZPW.CFG"));
    EXPECT_EQ(TrySaveFile(
                  {}, tBackup::Never, [](tOutStream&) {}, tLinks::Refuse),
              tStreamStatus::OpenError);
}

TEST_F(SafeSave, AnyNameThatTheFileSystemTakesCanBeSavedWithABackup) {
    // NAME_MAX is 255 on Linux. The first name has exactly that length, and .bak is no longer than
    // .zp3, so its backup fits; so do 252 bytes and a ~. The third name also has 255 bytes, and a
    // ~ would make 256, so it is cut to 245. In the last name byte 245 is the first half of a
    // two-byte character, so only 244 are kept.
    const std::string x(NAME_MAX, 'x');
    const std::string e = "\u00e9";  // two bytes
    // Where the name of the backup would be too long, it keeps 245 bytes of the name, or fewer so as not to
    // cut a character, and a hash of the rest.
    const struct {
        std::string name;
        std::string backupStart;
    } cases[] = {
        {x.substr(0, 251) + ".zp3", x.substr(0, 251) + ".bak"},
        {x.substr(0, 252), x.substr(0, 252) + "~"},
        {x.substr(0, 251) + ".csv", x.substr(0, 245) + "~"},
        {x, x.substr(0, 245) + "~"},
        {x.substr(0, 254) + "y", x.substr(0, 245) + "~"},  // differs from the last only in its last byte
        {x.substr(0, 244) + e + e + e + e + e + "y", x.substr(0, 244) + "~"},
    };
    SetOption(OPT_BACKUPFILES, true);
    std::set<tPath> backups;
    for (const auto& [name, backupStart] : cases) {
        ASSERT_LE(name.size(), NAME_MAX);
        for (const char* content : {"old", "new"}) ASSERT_TRUE(Save(directory / name, content)) << name;
        const tPath kept = BackupName(directory / name);
        EXPECT_TRUE(kept.filename().native().starts_with(backupStart)) << kept;
        EXPECT_LE(kept.filename().native().size(), NAME_MAX);
        EXPECT_EQ(test::ReadFile(kept), "old");
        EXPECT_EQ(test::ReadFile(directory / name), "new");
        // Three of the names give backups that begin with the same 246 bytes, so only the hash
        // keeps them apart.
        EXPECT_TRUE(backups.insert(kept).second) << name;
    }
    EXPECT_EQ(Files().size(), 2 * std::size(cases));
}

// Workbooks whose names differ only in the case of the extension included.
TEST_F(SafeSave, NoTwoFilesShareABackup) {
    SetOption(OPT_BACKUPFILES, true);
    // Only the endings .zp3 and .ZP3 are replaced, by .bak and .BAK. The other names stay whole
    // and gain a ~, so data.Zp3 does not compete with data.zp3 for data.bak.
    const char* const names[] = {"data.ZP3",   "data.csv", "data",     "data.csv.ZP3", "data.1",
                                 "data.1.ZP3", "data.zp3", "data.Zp3", "data.zP3"};
    // Everything is saved before the first backup is read, so a backup shared by two names would
    // show the text of the later one.
    for (const char* name : names) {
        for (const char* content : {"old", "new"})
            ASSERT_TRUE(Save(directory / name, name + std::string(content)));
    }
    std::set<std::string> backups;
    for (const char* name : names) {
        EXPECT_EQ(test::ReadFile(BackupName(directory / name)), name + std::string("old"));
        backups.insert(BackupName(directory / name).filename());
    }
    EXPECT_THAT(backups,
                testing::UnorderedElementsAre("data.BAK", "data.csv~", "data~", "data.csv.BAK", "data.1~",
                                              "data.1.BAK", "data.bak", "data.Zp3~", "data.zP3~"));
}

TEST_F(SafeSave, KeepsLinksAndPermissionsAndNeverWritesThroughALeftover) {
    constexpr auto kPermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    test::WriteFile(target, "old");
    test::WriteFile(directory / "other", "precious");
    fs::permissions(target, kPermissions);
    fs::create_symlink("run.zp3", directory / "link.zp3");
    fs::create_symlink("other", directory / "run.$$$");

    // Saving through the link must replace run.zp3 and name the backup after it, not after the
    // link. The leftover run.$$$ points to other, whose content writing through it would destroy.
    // The permissions have to be carried over, because a new file takes the old one's place.
    ASSERT_TRUE(Save(directory / "link.zp3", "new"));
    EXPECT_EQ(Files(),
              (tFiles{{"link.zp3", "new"}, {"run.zp3", "new"}, {"run.bak", "old"}, {"other", "precious"}}));
    EXPECT_EQ(fs::status(target).permissions(), kPermissions);
}

TEST_F(SafeSave, ATargetMayHaveTheExtensionOfItsCompanions) {
    // One name ends like a temporary file and the other like a backup, so a companion made by just
    // changing the extension could be the target itself.
    for (const char* name : {"a.$$$", "b.BAK"}) {
        for (const char* content : {"old", "new"}) ASSERT_TRUE(Save(directory / name, content));
    }
    EXPECT_EQ(Files(), (tFiles{{"a.$$$", "new"}, {"a.$$$~", "old"}, {"b.BAK", "new"}, {"b.BAK~", "old"}}));
}

}  // namespace
}  // namespace zp
