#include "engine/base/files.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/search_path.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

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
    BuildSearchPath("ZPW");
    fs::create_directory(root / "first/A.FNT");
    EXPECT_EQ(LocateDataFile("A.FNT"), "");
    EXPECT_EQ(LocateFileForWrite("ZPW.CFG"), root / "first/ZPW.CFG");

    for (const char* name : {"second/a.fnt", "first/A.fnt", "here/a.FNT"}) {
        test::WriteFile(root / name, "");
        EXPECT_EQ(LocateDataFile("A.FNT"), root / name);
        EXPECT_EQ(LocateFileForWrite("A.FNT"), root / name);
    }
}

TEST_F(SearchPath, KeepsSettingsWithTheUserWhenTheFirstDirectoryIsClosed) {
    SetSearchPath({root / "missing"});
    const tPath settings = LocateFileForWrite("ZPW.CFG");
    EXPECT_EQ(settings, root / "config/zephyrplot/ZPW.CFG");
    test::WriteFile(settings, "");
    EXPECT_EQ(LocateSettingsFile("ZPW.CFG"), settings);
}

TEST_F(SearchPath, FullPathFollowsALinkBeforeGoingUp) {
    fs::create_directory_symlink(root / "first", "link");
    EXPECT_EQ(FullPath("./link/../Run.zp3"), root / "Run.zp3");
    EXPECT_EQ(FullPath("link/Run.zp3"), root / "here/link/Run.zp3");
}

TEST(Files, ShowsTheNameBeforeItsFolder) {
    const char* const home = std::getenv("HOME");
    const std::string previousHome = home ? home : "";
    ::setenv("HOME", "/home/ann", 1);
    constexpr struct {
        const char* path;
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
    };
    for (const auto& [path, shown] : kCases) EXPECT_EQ(ShortFileName(path), shown) << path;
    home ? ::setenv("HOME", previousHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace zp
