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

TEST(Files, ShortensOnlyLongPaths) {
    EXPECT_EQ(ShortFileName("/data/cruise-12/run1.zp3"), "/data/cruise-12/run1.zp3");
    EXPECT_EQ(ShortFileName("/data/cruise-123/run1.zp3"), "/../run1.zp3");
}

}  // namespace
}  // namespace zp
