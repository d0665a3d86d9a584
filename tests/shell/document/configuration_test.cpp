/*
 * Checks how settings are written, read and located, together with the command line, the restoring
 * of the desktop and the list of recent files. The settings are globals, so CurrentSettings()
 * packs them into bytes and tests compare whole states at once. The fixture saves the state it
 * finds, works in a scratch directory with its own search path and user folder, and loads the
 * saved state again at the end. ReadConfig() and WriteConfig() choose their places from the search
 * path, the environment and the permissions of the folders, which the tests vary.
 */
#include "shell/document/configuration.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "chart/graphics/attributes.h"
#include "chart/graphics/page_settings.h"
#include "chart/objects/chart_styles.h"
#include "engine/base/global_options.h"
#include "engine/base/search_path.h"
#include "engine/sheet/sheet_options.h"
#include "shell/document/recent_files.h"
#include "shell/document/sheet_colours.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

tBytes CurrentSettings() {
    tOutStream out;
    StoreConfig(out);
    return out.Bytes();
}

// The values must differ from the defaults, or a setting that is not stored would go unnoticed.
// Several of them turn up again in the bytes that the next test expects.
void ChangeEverySetting() {
    GlobalOptions = {OPT_NAN, 25};
    DefaultPageSettings.flags = PGS_PORTRAIT;
    DefaultSheetOptions.defaultWidth = 12;
    DefaultChartSettings.symbolSize = 2;
    ChartPalette[0] = 0x123456;
    SheetColourPairs[16] = {3, 4};
    RecentFiles = {"/Data/Run.zp3"};
    SetDefaultPen({tColour{}, 77});
}

// The order of the members matters. The defaults and the previous directory are taken before the
// constructor body changes anything, and file is built from root. The destructor body runs before
// the members are destroyed, so the process has left the scratch directory by the time root goes.
class Configuration : public testing::Test {
protected:
    Configuration() {
        // The user folder is not created here, so tests start without a settings folder of the
        // user.
        for (const char* name : {"here", "program"}) fs::create_directory(root / name);
        fs::current_path(root / "here");
        SetSearchPath({root / "program"});
        ::setenv("XDG_CONFIG_HOME", (root / "user").c_str(), 1);
    }
    ~Configuration() override {
        fs::current_path(previousDirectory);
        Reset();
    }

    void Reset() {
        tInStream in(defaults);
        EXPECT_TRUE(LoadConfig(in));
    }

    test::tRecordingHost host;
    const tBytes defaults = CurrentSettings();
    const tPath previousDirectory = fs::current_path();
    const test::tScratchDirectory root;
    const tPath file = root / "program/ZPW.CFG";
};

TEST_F(Configuration, KeepsEverySettingInItsPlace) {
    ChangeEverySetting();
    const tBytes changed = CurrentSettings();
    WriteConfig();
    // Without this step the comparison after ReadConfig() would succeed even if nothing were read.
    Reset();
    ASSERT_EQ(CurrentSettings(), defaults);
    ReadConfig({});
    EXPECT_EQ(CurrentSettings(), changed);

    // Comparing a round trip alone would miss a field that is written and read at the same wrong
    // place, so the layout is pinned too. Numbers are little-endian: 25 is 1900, the width 12 is
    // 0C00, the size 2 is the float 00000040. A colour pair takes 4 bytes, so pair 16 lies at 227
    // + 16 * 4 = 291.
    constexpr struct {
        std::size_t offset;
        const char* bytes;
    } kFields[] = {
        {0, "1A 'ZPW 3.0 Configuration File' 0800 1900 0100"},
        {62, "3200 4600 0C00"},
        {141, "00000040"},
        {163, "56341200"},
        {227, "0F00 0100 0F00 0400"},
        {291, "0300 0400 4500 0100 2000 0800 0D00 '/Data/Run.zp3' 00 AE26"},
    };
    const std::string stored = test::ReadFile(file);
    for (const auto& [offset, bytes] : kFields) {
        const tBytes expected = test::Hex(bytes);
        EXPECT_EQ(stored.substr(offset, expected.size()), std::string(expected.begin(), expected.end()))
            << offset;
    }
}

TEST_F(Configuration, ADamagedFileLeavesTheDefaults) {
    ChangeEverySetting();
    const tBytes sound = CurrentSettings();
    Reset();

    std::vector<tBytes> files(3, sound);
    // Byte 0 holds the length of the header, 26, so byte 5 is the 3 of "3.0".
    files[0][5] = '4';   // the header
    // Many changed settings come before this byte and are valid, so the file must be refused as a
    // whole and not loaded up to the error.
    files[1][227] = 16;  // a colour index
    files[2].pop_back();
    for (const tBytes& bytes : files) {
        test::WriteFile(file, bytes);
        ReadConfig({});
        EXPECT_EQ(CurrentSettings(), defaults);
        // Taking the messages out leaves the list empty for the next file, which must report
        // exactly one of its own.
        EXPECT_THAT(std::exchange(host.errors, {}),
                    ElementsAre('"' + file.native() + "\" is not a valid Zephyrplot configuration file."));
    }
}

TEST_F(Configuration, TheCommandLineSetsOptionsAndNamesOneWorkbook) {
    const tPath longName = root / (std::string(100, 'x') + ".zps");
    for (const tPath& name : {tPath("Data.zp3"), tPath("-m"), longName}) test::WriteFile(name, "");
    const struct {
        std::vector<std::string> arguments;
        tPath workbook;
        // A switch may start with - or / and be of either case, and unknown or empty arguments are
        // passed over. Of several names the first that exists is taken, here longName ahead of
        // Data, and .zp3 is added where needed. A path that starts with /m is not the switch, nor
        // is -m when a file has that name.
        int options;
    } cases[] = {
        {{"-r", "/b", "Data"}, "Data.zp3", OPT_RESTOREDESKTOP | OPT_BACKUPFILES},
        {{"", "-", "-x", "/M"}, "", OPT_SWITCHM},
        {{"/m", "-Colour"}, "", 0},
        {{"/media/missing.zp3", longName, "Data"}, longName, 0},
        {{"-m"}, "-m", 0},
    };
    for (const auto& [arguments, workbook, options] : cases) {
        // ParseCommandLine() changes the global options, so each case starts from none.
        GlobalOptions.options = 0;
        EXPECT_EQ(ParseCommandLine(arguments), workbook);
        EXPECT_EQ(GlobalOptions.options, options) << arguments.back();
    }
}

TEST_F(Configuration, RestoresOnlyTheDesktopOfThisDirectoryOrThisUser) {
    const auto restores = [](const std::vector<std::string>& arguments) {
        return ReadConfig(arguments).restoreDesktop;
    };
    test::WriteFile("ZPW.DSK", "");
    // A desktop in the current directory needs -r, and naming a file to open does not bring it
    // back.
    EXPECT_FALSE(restores({}));
    EXPECT_TRUE(restores({"-r"}));
    EXPECT_FALSE(restores({"ZPW.DSK"}));

    // Wherever the desktop is saved, it is found again.
    fs::rename("ZPW.DSK", root / "program/ZPW.DSK");
    EXPECT_EQ(LocateFileForWrite("ZPW.DSK"), root / "program/ZPW.DSK");
    EXPECT_TRUE(restores({}));
    SetSearchPath({root / "closed"});
    // The target is worked out before the rename runs, and the rename throws unless the folder
    // exists by then.
    fs::rename(root / "program/ZPW.DSK", LocateFileForWrite("ZPW.DSK"));
    EXPECT_EQ(LocateSettingsFile("ZPW.DSK"), root / "user/zephyrplot/ZPW.DSK");
    EXPECT_TRUE(restores({}));

    fs::rename(root / "user/zephyrplot/ZPW.DSK", root / "program/ZPW.DSK");
    // The second list holds the program's own folders. A desktop found there belongs to no
    // particular user and stays unused.
    SetSearchPath({}, {root / "program"});
    EXPECT_FALSE(restores({}));
}

// A desktop that another user may have left is not restored, nor are settings written where others may write.
TEST_F(Configuration, NothingOfAFolderThatOthersMayWriteIsRestoredOrWritten) {
    const tPath shared = root / "shared";
    fs::create_directory(shared);
    // These are the rights usual for /tmp: everyone may create files, so whoever left the desktop
    // there is unknown, and even -r does not load it.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::current_path(shared);
    SetSearchPath({});
    test::WriteFile("ZPW.DSK", "");
    const std::vector<std::string> restore = {"-r"};
    EXPECT_FALSE(ReadConfig(restore).restoreDesktop);

    // Without a home that the user owns alone, there is no place for the settings at all.
    fs::create_directories(root / "user/zephyrplot");
    fs::permissions(root / "user", fs::perms::group_write, fs::perm_options::add);
    EXPECT_EQ(LocateFileForWrite("ZPW.CFG"), tPath());
    WriteConfig();
    EXPECT_FALSE(FileExists(shared / "ZPW.CFG") || FileExists(root / "user/zephyrplot/ZPW.CFG"));
    // Having no place to write to is not reported as an error here.
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

// A home that others may change keeps the settings out, and the user is told so once, as the run starts.
TEST_F(Configuration, SaysOnceWhySettingsAreNotSaved) {
    SetSearchPath({});
    const std::vector<std::string> none;
    ReadConfig(none);
    // A settings folder that does not exist yet is no reason for a message.
    EXPECT_THAT(host.log, testing::IsEmpty());

    fs::create_directories(root / "user/zephyrplot");
    // Write access to the parent is as bad as access to the folder itself, since it allows the
    // folder to be replaced. Each round takes its extra right away again, so the second tests the
    // parent alone.
    for (const auto& [folder, mode] :
         {std::pair("user/zephyrplot", fs::perms::group_write), std::pair("user", fs::perms::others_write)}) {
        fs::permissions(root / folder, mode, fs::perm_options::add);
        host.log.clear();
        ReadConfig(none);
        EXPECT_THAT(host.log,
                    ElementsAre(testing::AllOf(testing::HasSubstr("Settings are not saved"),
                                               testing::HasSubstr("may be changed by other users"))));
        WriteConfig();
        EXPECT_FALSE(FileExists(root / "user/zephyrplot/ZPW.CFG"));
        // Still one message: writing does not repeat what reading has said.
        EXPECT_THAT(host.log, testing::SizeIs(1));
        fs::permissions(root / folder, mode, fs::perm_options::remove);
    }
}

// With no home in the environment, the settings go to the home that the password database names, never to a
// path relative to where the program was started.
TEST_F(Configuration, WithoutAHomeTheSettingsStayOutOfTheCurrentFolder) {
    const char* const home = std::getenv("HOME");
    // The value is copied because a later setenv() may overwrite the string that getenv() points
    // to. Afterwards home is only tested for null.
    const std::string previous = home ? home : "";
    ::unsetenv("XDG_CONFIG_HOME");
    SetSearchPath({});
    for (const char* value : {"", "."}) {
        ::setenv("HOME", value, 1);
        const tPath place = SettingsPlace("ZPW.CFG");
        EXPECT_TRUE(place.empty() || !place.native().starts_with(root.Path().native())) << place;
        ::unsetenv("HOME");
        // An empty or relative HOME must give the same place as none at all.
        EXPECT_EQ(SettingsPlace("ZPW.CFG"), place);
    }
    home ? ::setenv("HOME", previous.c_str(), 1) : ::unsetenv("HOME");
}

// Even by the superuser, for whom the system's own test of the right to write always passes.
TEST_F(Configuration, ASettingsFileThatItsOwnerMadeReadOnlyIsLeftAlone) {
    SetSearchPath({root / "here"});
    test::WriteFile(root / "here/ZPW.CFG", "locked");
    fs::permissions(root / "here/ZPW.CFG",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ChangeEverySetting();
    WriteConfig();
    EXPECT_EQ(test::ReadFile(root / "here/ZPW.CFG"), "locked");
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST_F(Configuration, TheProgramsOwnCopySuppliesOnlyTheFirstSettings) {
    ChangeEverySetting();
    const tBytes changed = CurrentSettings();
    WriteConfig();
    Reset();
    SetSearchPath({}, {root / "program"});
    // The first WriteConfig() put this copy into the program folder through the ordinary search
    // path. From here on that folder is only a source of first settings, and the copy must keep
    // its bytes.
    const std::string programs = test::ReadFile(file);

    ReadConfig({});
    EXPECT_EQ(CurrentSettings(), changed);
    GlobalOptions.options = OPT_DELETEWARNING;
    WriteConfig();
    EXPECT_EQ(test::ReadFile(file), programs);

    // Both copies exist now, and the option read back shows that the user's copy comes first.
    Reset();
    ReadConfig({});
    EXPECT_EQ(GlobalOptions.options, OPT_DELETEWARNING);
    EXPECT_EQ(LocateSettingsFile("ZPW.CFG"), root / "user/zephyrplot/ZPW.CFG");
}

TEST_F(Configuration, RecentFilesKeepTheirPlacesUntilTheListIsFull) {
    // This adds 33 names, Run0 to Run32, to a list of 32, so Run0 drops out. Run5 is already
    // listed: it neither moves to the front nor pushes Run1 out. The empty name is not added.
    for (int n = 0; n <= kMaxRecentFiles; ++n) AddRecentFile("/Run" + std::to_string(n));
    AddRecentFile("/Run5");
    AddRecentFile("");
    ASSERT_EQ(RecentFiles.size(), 32u);
    EXPECT_EQ(RecentFiles.front(), "/Run32");
    EXPECT_EQ(RecentFiles.back(), "/Run1");
}

}  // namespace
}  // namespace zp
