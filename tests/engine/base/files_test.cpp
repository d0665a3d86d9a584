/*
 * Checks where files are found and written, how a path is made full and how it is shortened for
 * display. The SearchPath tests share a fixture that builds a scratch tree and makes one of its
 * folders current, because the lookups depend on the current directory, the environment and a
 * search path kept between calls. A test that looks for files therefore sets the search path
 * first, with BuildSearchPath or SetSearchPath.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/search_path.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// The order of the members matters. previousDirectory is read before the constructor's body
// changes the current directory, and the destructor's body goes back there before root is
// destroyed, so the scratch tree is not the current directory when it goes.
class SearchPath : public testing::Test {
protected:
    SearchPath() {
        for (const char* name : {"here", "first", "second"}) fs::create_directory(root / name);
        fs::current_path(root / "here");
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    ~SearchPath() override { fs::current_path(previousDirectory); }

    const tPath previousDirectory = fs::current_path();
    const test::tScratchDirectory root;
};

TEST_F(SearchPath, FindsTheNearestFileInAnyCase) {
    ::setenv("ZPW", ((root / "first").native() + ";:" + (root / "second").native()).c_str(), 1);
    // The variable set above separates folders by a semicolon and a colon at once, so both signs
    // and the empty entry between them have to be coped with. A directory that bears the file's
    // name must not be taken for the file.
    BuildSearchPath("ZPW");
    fs::create_directory(root / "first/A.FNT");
    EXPECT_EQ(LocateDataFile("A.FNT"), "");

    // The files appear from the farthest folder to the nearest, so each new one must win over
    // those before it. In the other order, the later files would never be returned.
    for (const char* name : {"second/a.fnt", "first/A.fnt", "here/a.FNT"}) {
        test::WriteFile(root / name, "");
        EXPECT_EQ(LocateDataFile("A.FNT"), root / name);
    }
}

// The program's directory, or one that others may write to, supplies settings but never takes them.
TEST_F(SearchPath, SettingsAreWrittenOnlyWhereTheyAreTheUsersOwn) {
    for (const char* name : {"program", "shared"}) fs::create_directory(root / name);
    fs::permissions(root / "shared", fs::perms::others_write, fs::perm_options::add);
    const struct {
        // Folders are tried in this order for writing. With missing, shared and first, the missing
        // one and the one open to others are passed over, and settings go to first. If none will
        // do, the place is under XDG_CONFIG_HOME.
        std::vector<const char*> userDirectories;
        const char* currentDirectory;
        std::vector<const char*> files;
        // The file read and the file written can differ: settings found in second are saved to
        // first when first is listed ahead of it. A file of the user's own in the current folder
        // is both read and written, under the spelling it has on disk.
        const char* read;
        const char* written;
    } cases[] = {
        {{}, "here", {"program/ZPW.CFG"}, "program/ZPW.CFG", "config/zephyrplot/ZPW.CFG"},
        {{"missing", "shared", "first"}, "here", {"program/ZPW.CFG"}, "program/ZPW.CFG", "first/ZPW.CFG"},
        {{"shared"}, "here", {"shared/ZPW.CFG"}, "shared/ZPW.CFG", "config/zephyrplot/ZPW.CFG"},
        {{"first"}, "here", {"here/zpw.cfg", "first/ZPW.CFG"}, "here/zpw.cfg", "here/zpw.cfg"},
        {{"first", "second"}, "here", {"second/ZPW.CFG"}, "second/ZPW.CFG", "first/ZPW.CFG"},
        {{"first"}, "program", {"program/ZPW.CFG"}, "program/ZPW.CFG", "first/ZPW.CFG"},
        {{"first"}, "program", {"program/ZPW.CFG", "first/ZPW.CFG"}, "first/ZPW.CFG", "first/ZPW.CFG"},
        // Settings left in a folder that others may write are neither taken nor saved as the user's.
        {{"first"}, "shared", {"shared/ZPW.CFG"}, "", "first/ZPW.CFG"},
        {{"first"}, "shared", {"shared/ZPW.CFG", "program/ZPW.CFG"}, "program/ZPW.CFG", "first/ZPW.CFG"},
        {{},
         "here",
         {"program/ZPW.CFG", "config/zephyrplot/ZPW.CFG"},
         "config/zephyrplot/ZPW.CFG",
         "config/zephyrplot/ZPW.CFG"},
    };
    for (const auto& [user, current, files, read, written] : cases) {
        SCOPED_TRACE(std::string(current) + ", " + files.front());
        // Each case has to start without the files and the config folder of the one before, or a
        // leftover would be found first.
        fs::remove_all(root / "config");
        for (const char* name : {"here", "first", "second", "program", "shared"}) {
            for (const char* file : {"ZPW.CFG", "zpw.cfg"}) fs::remove(root / name / file);
        }
        for (const char* file : files) {
            fs::create_directories((root / file).parent_path());
            test::WriteFile(root / file, "");
        }
        std::vector<tPath> userPaths;
        for (const char* name : user) userPaths.push_back(root / name);
        SetSearchPath(userPaths, {root / "program"});
        fs::current_path(root / current);

        EXPECT_EQ(LocateSettingsFile("ZPW.CFG"), *read ? root / read : tPath());
        EXPECT_EQ(SettingsPlace("ZPW.CFG"), root / written);
        // Asking for a place must not create it, so the config folder may exist here only if the
        // case itself put a file there. This check has to stay ahead of LocateFileForWrite, which
        // does create the folder.
        EXPECT_EQ(fs::exists(root / "config"),
                  files.size() > 1 && files[1] == std::string_view("config/zephyrplot/ZPW.CFG"));
        EXPECT_EQ(LocateFileForWrite("ZPW.CFG"), root / written);
        EXPECT_TRUE(fs::is_directory((root / written).parent_path()));
    }
}

TEST_F(SearchPath, NeverWritesSettingsIntoADirectoryOfAnotherUser) {
    constexpr uid_t kNobody = 65534;
    // The superuser may write anywhere, so a test of write access alone would accept the first
    // folder. Falling through to the second shows that the owner counts.
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a directory away";
    fs::create_directory(root / "theirs");
    ASSERT_EQ(::chown((root / "theirs").c_str(), kNobody, kNobody), 0);
    SetSearchPath({root / "theirs", root / "first"});
    EXPECT_EQ(LocateFileForWrite("ZPW.CFG"), root / "first/ZPW.CFG");
}

TEST_F(SearchPath, FullPathFollowsALinkBeforeGoingUp) {
    // The link lies in "here" and leads to "first", so going up from it ends in root. Working on
    // the text alone would cancel "link/.." and give "here". Without a step up, the link's name
    // stays in the path.
    fs::create_directory_symlink(root / "first", "link");
    EXPECT_EQ(FullPath("./link/../Run.zp3"), root / "Run.zp3");
    EXPECT_EQ(FullPath("link/Run.zp3"), root / "here/link/Run.zp3");
}

TEST(Files, ShowsTheNameBeforeItsFolder) {
    const char* const home = std::getenv("HOME");
    // The value is copied because the setenv below may overwrite the text that home points to.
    // Afterwards home serves only to tell whether the variable was set at all.
    const std::string previousHome = home ? home : "";
    ::setenv("HOME", "/home/ann", 1);
    constexpr struct {
        const char* path;
        // The home folder becomes ~ before the length is measured, and only as a whole name:
        // /home/anna is not inside /home/ann. A shortened part is 19 characters, the ellipsis and
        // 20 more, 40 in all.
        const char* shown;
    } kCases[] = {
        {"/data/cruise-123/run1.zp3", "run1.zp3 (/data/cruise-123)"},
        {"/run1.zp3", "run1.zp3 (/)"},
        {"run1.zp3", "run1.zp3"},
        {"/home/ann/run1.zp3", "run1.zp3 (~)"},
        {"/home/ann/data/run1.zp3", "run1.zp3 (~/data)"},
        {"/home/anna/run1.zp3", "run1.zp3 (/home/anna)"},
        // 40 characters of folder stand as they are; a longer one keeps its first 19 and its last 20.
        {"/data/campaign-2026/cruise-0123/stations/run1.zp3",
         "run1.zp3 (/data/campaign-2026/cruise-0123/stations)"},
        {"/data/campaign-2026/cruise-0123/stations2/run1.zp3",
         "run1.zp3 (/data/campaign-2026\u2026ruise-0123/stations2)"},
        {"/home/ann/data/campaign-2026/cruise-0123/stations/north/run1.zp3",
         "run1.zp3 (~/data/campaign-202\u2026-0123/stations/north)"},
        // Letters of two bytes count as one, and are never cut in two.
        {"/home/ann/"
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc/r.zp3",
         "r.zp3 "
         "(~/"
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u2026\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc)"},
        // A long name loses its middle as a folder does, and keeps its extension in sight.
        {"/d/campaign-2026-cruise-0123-station-12-cast-3-bottle-4-final.zp3",
         "campaign-2026-cruis\u20263-bottle-4-final.zp3 (/d)"},
        // Nothing breaks the text over lines or lets it run on unseen.
        {"/data/two\nlines/tab\there\r.zp3", "tab\\there\\r.zp3 (/data/two\\nlines)"},
        {"/data/\x1B[31mred\x7F/\xC2\x85next\xE2\x80\xA8line.zp3",
         "\\u0085next\\u2028line.zp3 (/data/\\x1B[31mred\\x7F)"},
        // Nor does a mark that turns what follows it, the folder among it, to run the other way.
        {"/data/\u202Bx/report\u202Egpj.exe\u2066\u200F.zp3",
         "report\\u202Egpj.exe\\u2066\\u200F.zp3 (/data/\\u202Bx)"},
        // Bytes that are no UTF-8, a surrogate and an overlong slash among them, are shown one by one.
        {"/data/\xFF\xC3(\xED\xA0\x80\xC0\xAF/r\xE2\x80.zp3",
         "r\\xE2\\x80.zp3 (/data/\\xFF\\xC3(\\xED\\xA0\\x80\\xC0\\xAF)"},
        // Escapes count as characters, and are never cut in two.
        {"/d/\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
         "\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\u2026"
         "\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n (/d)"},
    };
    for (const auto& [path, shown] : kCases) EXPECT_EQ(ShortFileName(path), shown) << path;
    home ? ::setenv("HOME", previousHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace zp
