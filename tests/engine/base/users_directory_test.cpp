/*
 * Builds folders with chosen modes, owners, links and access lists and checks which ones count as
 * the user's alone. WhyNotUsersDirectory gives an empty text for a good folder and otherwise the
 * reason, judging the folder itself and those above it; IsUsersDirectory and MakeUsersDirectory
 * are checked against the same rules. The list of program directories, the umask and HOME belong
 * to the whole process, so tests that change them put them back. Some cases need the superuser or
 * a file system with access lists and are skipped or left out elsewhere.
 */
#include "engine/base/users_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/support/scoped_value.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using enum fs::perms;

constexpr const char* kShared = "may be changed by other users";

// Each test gets a scratch directory of its own and leaves the process-wide list of program
// directories as it found it.
class UsersDirectory : public testing::Test {
protected:
    // Sets the mode in a second step because the umask would take bits away from a folder at its
    // creation. Missing parents are made too, with the mode the umask leaves, so a parent whose
    // mode matters has to be made first.
    tPath Make(const char* name, fs::perms mode) const {
        const tPath path = root / name;
        fs::create_directories(path);
        fs::permissions(path, mode);
        return path;
    }

    // Read when the fixture is built, before a test body can call SetProgramDirectories, so that
    // the destructor can restore it.
    const std::vector<tPath> programs_ = ProgramDirectories();
    const test::tScratchDirectory root;
    ~UsersDirectory() override { SetProgramDirectories(programs_); }
};

// A folder that others may write to fails even with the sticky bit, since they could still add
// files. As a parent it passes with that bit, because others can then neither rename nor remove
// the user's folder in it; "open/mine" fails for want of the bit.
TEST_F(UsersDirectory, IsTheUsersAloneAllTheWayUp) {
    Make("shared", all | sticky_bit);
    Make("open", all);
    Make("closed", owner_all);
    const struct {
        const char* name;
        fs::perms mode;
        const char* reason;
    } cases[] = {
        {"own", owner_all, ""},
        {"group", owner_all | group_all, kShared},
        {"others", owner_all | others_write | others_exec, kShared},
        {"everybody", all, kShared},
        {"sticky", all | sticky_bit, kShared},
        {"read-only", owner_read | owner_exec, "is write-protected"},
        {"shared/mine", owner_all, ""},  // as a private folder in /tmp
        {"open/mine", owner_all, kShared},
        {"closed/deep/mine", owner_all, ""},
    };
    for (const auto& [name, mode, reason] : cases) {
        EXPECT_EQ(WhyNotUsersDirectory(Make(name, mode)), reason) << name;
    }
    // The link lies in the scratch directory but points to a group-writable folder, so the reason
    // has to come from the target.
    fs::create_directory_symlink(root / "group", root / "link");
    test::WriteFile(root / "file", "");
    EXPECT_EQ(WhyNotUsersDirectory(root / "link"), kShared) << "a link is judged by where it leads";
    EXPECT_EQ(WhyNotUsersDirectory(root / "file"), "is not a folder");
    EXPECT_EQ(WhyNotUsersDirectory(root / "missing"), "is not a folder");
    EXPECT_TRUE(IsUsersDirectory(root / "own/."));
}

// These folders are refused for where they are: "program" has the same mode as "other", which
// passes. What lies below a program directory is refused with it.
TEST_F(UsersDirectory, NeverTheSystemsOrTheProgramsOwn) {
    SetProgramDirectories({Make("program", owner_all)});
    Make("program/share", owner_all);
    for (const tPath& path :
         {tPath("/"), tPath("/usr/bin"), tPath("/etc"), root / "program", root / "program/share"})
        EXPECT_EQ(WhyNotUsersDirectory(path), "is part of the system or of this program") << path;
    EXPECT_TRUE(IsUsersDirectory(Make("other", owner_all)));
}

// Only the user's own folders, and no tree of the system as such: /var/tmp holds them as /tmp does.
TEST_F(UsersDirectory, AFolderOfTheUsersOwnUnderVarIsTheUsers) {
    // mkdtemp writes the name it chose over the X's, so the string must be writable, and it
    // creates the folder for its owner alone.
    std::string name = "/var/tmp/zpw-XXXXXX";
    if (!fs::is_directory("/var/tmp") || !::mkdtemp(name.data())) GTEST_SKIP() << "no /var/tmp to write to";
    EXPECT_EQ(WhyNotUsersDirectory(name), "");
    fs::permissions(name, group_write, fs::perm_options::add);
    EXPECT_EQ(WhyNotUsersDirectory(name), kShared);
    // Lies outside the scratch directory, so it has to be removed here.
    fs::remove_all(name);
}

// The access list as the file system stores it: a version word, then a tag, the rights and an id for each.
TEST_F(UsersDirectory, AnAccessListThatLetsAnotherUserWriteCounts) {
    // The mask limits what a named user gets: rights 7 under mask 7 allow writing, rights 5 under
    // mask 7 do not. With such a list the group bits of the mode show the mask, so in the second
    // case the folder looks group-writable although nobody but the owner may write. Looking at the
    // mode alone would give the wrong answer.
    const tPath folder = Make("listed", owner_all);
    const auto setList = [&](std::uint16_t namedRights, std::uint16_t maskRights) {
        constexpr std::uint32_t kOtherUser = 12345;
        // Two words of version, then five entries of four words: tag, rights, and the low and high
        // half of the id. Entries without an id of their own carry 0xffff twice.
        const std::array<std::uint16_t, 2 + 5 * 4> list = {2,
                                                           0,  // version
                                                           0x01,
                                                           7,
                                                           0xffff,
                                                           0xffff,  // the owner
                                                           0x02,
                                                           namedRights,
                                                           kOtherUser & 0xffff,
                                                           kOtherUser >> 16,  // another user
                                                           0x04,
                                                           0,
                                                           0xffff,
                                                           0xffff,  // the owning group
                                                           0x10,
                                                           maskRights,
                                                           0xffff,
                                                           0xffff,  // the mask
                                                           0x20,
                                                           0,
                                                           0xffff,
                                                           0xffff};  // everybody else
        return ::setxattr(folder.c_str(), "system.posix_acl_access", list.data(), sizeof list, 0) == 0;
    };
    // The first attempt also finds out whether lists are supported; errno is read before another
    // call can change it.
    if (!setList(7, 7)) GTEST_SKIP() << "the file system keeps no access lists: " << std::strerror(errno);
    EXPECT_EQ(WhyNotUsersDirectory(folder), kShared);
    ASSERT_TRUE(setList(5, 7));
    EXPECT_EQ(WhyNotUsersDirectory(folder), "");
}

TEST_F(UsersDirectory, EveryFolderAboveBelongsToRootOrTheUser) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder away";
    const tPath theirs = Make("theirs", owner_all | group_read | group_exec | others_read | others_exec);
    // Made before the chown, which does not reach into subfolders, so "mine" stays with the
    // superuser while its parent changes hands. The owner of the parent could replace it, hence a
    // reason of its own.
    const tPath mine = Make("theirs/mine", owner_all);
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(WhyNotUsersDirectory(mine), "lies in a folder of another user");
    EXPECT_EQ(WhyNotUsersDirectory(theirs), "belongs to another user");
}

TEST_F(UsersDirectory, MadeForTheUserAlone) {
    // With no umask to hide it, a folder created with too wide a mode would show. The old value
    // returns before the first check.
    const mode_t previous = ::umask(0);
    const bool made = MakeUsersDirectory(root / "a/b/c");
    ::umask(previous);
    EXPECT_TRUE(made);
    // The folders made on the way must be as private as the last one.
    for (const char* name : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(fs::status(root / name).permissions(), owner_all);
    EXPECT_FALSE(MakeUsersDirectory(Make("group", owner_all | group_all) / "inside"));
}

// Nothing is made in a folder that is not the user's alone, such as another user's home seen by the
// superuser, nor in one that a link leads to.
TEST_F(UsersDirectory, NothingIsMadeInAFolderOfAnotherOrThroughALink) {
    constexpr uid_t kNobody = 65534;
    const tPath group = Make("group", owner_all | group_all);
    const tPath target = Make("target", owner_all | group_all);
    // "mine" itself would pass, so a refusal can come only from following the link to the
    // group-writable target.
    fs::create_directory_symlink(target, Make("mine", owner_all) / ".config");
    std::vector<tPath> wanted = {group / ".config/zephyrplot", root / "mine/.config/zephyrplot"};
    // The superuser could write here without an error from the system, so the refusal has to come
    // from the check of the owner.
    if (::geteuid() == 0) {
        const tPath theirs = Make("theirs", owner_all | group_read | group_exec | others_read | others_exec);
        ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
        wanted.push_back(theirs / ".config/zephyrplot");
    }
    for (const tPath& directory : wanted) {
        SCOPED_TRACE(directory.native());
        EXPECT_FALSE(MakeUsersDirectory(directory));
        // The missing parent must not be left behind either. In the link case the parent exists
        // already, as the link, which the second half allows for.
        EXPECT_FALSE(fs::exists(directory.parent_path()) && !fs::is_symlink(directory.parent_path()));
    }
    EXPECT_TRUE(fs::is_empty(target));
}

TEST(HomeDirectory, ComesFromThePasswordDatabaseWithoutAnAbsoluteHome) {
    const char* const home = std::getenv("HOME");
    // Copied because a later setenv may invalidate what getenv returned; afterwards the pointer
    // serves only to tell an unset HOME from an empty one.
    const std::string previous = home ? home : "";
    const struct passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // Copied as well, since getpwuid may reuse its storage at the next lookup.
    const tPath fromDatabase = user->pw_dir;

    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(HomeDirectory(), "/home/ann");
    for (const char* relative : {"", ".", "home/ann"}) {
        ::setenv("HOME", relative, 1);
        EXPECT_EQ(HomeDirectory(), fromDatabase) << relative;
    }
    ::unsetenv("HOME");
    EXPECT_EQ(HomeDirectory(), fromDatabase);
    home ? ::setenv("HOME", previous.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace zp
