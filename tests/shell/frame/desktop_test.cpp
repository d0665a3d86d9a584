/*
 * Saves the desktop, that is the workbook's name, the window places, the bars, the messages and
 * the copied cells, and checks what a restore makes of it. The fixture starts each test with a new
 * workbook that has 42 in A1, so a test can tell it from any other. The first test makes the full
 * round through a restart. The others spoil the desktop file, the workbook or the folder and
 * expect a message, or at least a usable window, with the open workbook left alone where the
 * restore is refused.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "shell/chart/chart_window.h"
#include "shell/frame/message_window.h"
#include "shell/sheet/sheet_window.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DesktopTest : public tProgramTest {
protected:
    // The base class is constructed first, so the program already runs and can carry out commands
    // here.
    DesktopTest() {
        Choose(tCommand::New);
        Sheet().SetNumber(0, 0, 42);
    }

    const tPath desktopFile = directory / "ZPW.DSK";
    // BOOK1 is the name of the first new workbook in a run, so this holds as long as the
    // constructor makes the first one.
    const tPath bookFile = directory / "BOOK1.ZP3";
};

TEST_F(DesktopTest, ComesBackAtStartUpAsItWasSaved) {
    // The é takes two bytes in UTF-8, so the file name has 120 + 2 + 4 = 126 bytes and is not
    // plain ASCII.
    const tPath longName = directory / (std::string(120, 'x') + "é.ZP3");
    // The answer has to be queued first, because the dialog opens and closes inside the command.
    modal.Then(ChoosesFile(longName));
    Choose(tCommand::SaveAs);

    auto cells = std::make_unique<tWorksheet>(nullptr, "");
    // Differs from the 42 in the worksheet, so the copied cells cannot be mistaken for the
    // workbook's.
    cells->SetNumber(0, 0, 7);
    Main().Clipboard().Put(std::make_unique<QMimeData>(), tClipboardObjects(std::move(cells)));
    const QRect sheetPlace(30, 40, 500, 300);
    // The window's place belongs to the frame around it, which is the parent widget.
    Main().SheetWindow()->parentWidget()->setGeometry(sheetPlace);
    Choose(tCommand::StatusLine);
    Choose(tCommand::FocusChart);
    Main().ChartWindow()->parentWidget()->showMaximized();
    // The literal is split because the C would otherwise be read as a further hex digit of the
    // escape. The single byte 0xB0 has to come back as the degree sign.
    LogMessage(
        "25 \xB0"
        "C");
    Choose(tCommand::SaveDesktop);

    Restart({"-r"});
    ASSERT_NE(Main().Workbook(), nullptr);
    EXPECT_EQ(Book().FileName(), longName);
    EXPECT_EQ(Sheet().GetValue(0, 0), 42);
    EXPECT_EQ(Main().SheetWindow()->parentWidget()->geometry(), sheetPlace);
    EXPECT_TRUE(Main().ChartWindow()->parentWidget()->isMaximized());
    EXPECT_TRUE(Main().Messages().parentWidget()->isMinimized());
    EXPECT_EQ(Main().PageKind(), PAGE_CHART);
    EXPECT_TRUE(IsChecked(tCommand::ButtonBar) && !IsChecked(tCommand::StatusLine));
    // Exactly the two saved lines: the restore adds none of its own.
    EXPECT_THAT(LoggedLines(), ElementsAre("Creating new workbook BOOK1.ZP3", "25 °C"));
    ASSERT_NE(Main().Clipboard().Objects().cells, nullptr);
    EXPECT_EQ(Main().Clipboard().Objects().cells->GetValue(0, 0), 7);
}

TEST_F(DesktopTest, AnUntitledWorkbookOverwritesOnlyItsOwnFileUnasked) {
    // A file of the same name that this workbook has not written leads to a question. When it is
    // cancelled, neither the workbook nor the desktop is saved.
    WriteFile(bookFile, "last week's work");
    modal.Then([](tFormDriver form) { form.Cancel(); });
    Choose(tCommand::SaveDesktop);
    EXPECT_EQ(ReadFile(bookFile), "last week's work");
    EXPECT_FALSE(FileExists(desktopFile));

    EraseFile(bookFile);
    Choose(tCommand::SaveDesktop);
    // The second save replaces the file that the first one made, which by now is the workbook's
    // own.
    Choose(tCommand::SaveDesktop);
    EXPECT_TRUE(FileExists(bookFile));
    EXPECT_TRUE(ReadFile(desktopFile).starts_with("ZPW 3.0 Desktop File"));
}

TEST_F(DesktopTest, IsNotSavedWhenTheWorkbookCannotBe) {
    // The folder does not exist, so saving the workbook fails. A desktop file written all the same
    // would name a workbook that is not on the disk.
    Book().SetFileName(directory / "gone/data.ZP3");
    Choose(tCommand::SaveDesktop);
    EXPECT_THAT(modal.messages, ElementsAre(HasSubstr("Error creating output file")));
    EXPECT_FALSE(FileExists(desktopFile));
}

TEST_F(DesktopTest, AFailedRestoreSaysWhyAndLeavesTheWorkbookOpen) {
    Choose(tCommand::SaveDesktop);
    // The intact contents, from which a case can rebuild the file after an earlier one has spoilt
    // it.
    const std::string sound = ReadFile(desktopFile);
    const struct {
        std::function<void()> spoil;
        const char* message;
    } cases[] = {
        {[&] { EraseFile(desktopFile); }, "Desktop file \"ZPW.DSK\" not found."},
        {[&] { WriteFile(desktopFile, "ZPW 2.0 Desktop File"); }, "not a valid desktop file."},
        {[&] { WriteFile(desktopFile, sound.substr(0, 100)); }, "Error -3 reading input file"},
        {[&] { WriteFile(desktopFile, sound), EraseFile(bookFile); }, "BOOK1.ZP3\" not found."},
        // It names a workbook to open, and another user could have left it.
        {[&] {
             // The workbook file erased by the case before is still gone, yet the message is about
             // the folder: the folder is judged before the workbook is looked for. The changed
             // permission is not taken back, so this case has to stay last.
             WriteFile(desktopFile, sound);
             std::filesystem::permissions(directory.Path(), std::filesystem::perms::group_write,
                                          std::filesystem::perm_options::add);
         },
         "\" is not restored: its folder may be changed by other users."},
    };
    for (const auto& [spoil, message] : cases) {
        SCOPED_TRACE(message);
        spoil();
        modal.answers = {QMessageBox::No};
        Choose(tCommand::New);
        Sheet().SetNumber(0, 0, 5);

        // Answers the question about saving the changes. Even after No, the workbook with its 5
        // must survive the failed restore.
        modal.answers = {QMessageBox::No};
        Choose(tCommand::RestoreDesktop);
        EXPECT_THAT(modal.messages.back(), HasSubstr(message));
        ASSERT_NE(Main().Workbook(), nullptr);
        EXPECT_EQ(Sheet().GetValue(0, 0), 5);

        // Once more without changes, so that no question stands in the way. The same pointer shows
        // that the workbook was kept and not opened anew.
        Book().SetModified(false);
        const tWorkbook* saved = Main().Workbook();
        Choose(tCommand::RestoreDesktop);
        EXPECT_EQ(Main().Workbook(), saved);
    }
}

// One left in a folder that everybody may write to is named, and refused before it is opened; a pipe there is
// not taken for a file.
TEST_F(DesktopTest, OneLeftInASharedFolderIsRefusedUnopened) {
    Choose(tCommand::SaveDesktop);
    const std::string sound = ReadFile(desktopFile);
    EraseFile(desktopFile);
    const tPath shared = directory / "shared";
    std::filesystem::create_directory(shared);
    // Mode 1777, as on a common temporary folder. Set separately because the umask limits the
    // rights that create_directory gives.
    std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::current_path(shared);
    // Opening the pipe for reading would wait for a writer that does not come, so a hang in the
    // second case means that the file was opened before it was checked.
    const struct {
        std::function<void()> plant;
        std::string message;
    } cases[] = {
        {[&] { WriteFile(shared / "ZPW.DSK", sound); },
         "Desktop file \"" + (shared / "ZPW.DSK").native() +
             "\" is not restored: its folder may be changed by other users."},
        {[&] { ASSERT_EQ(::mkfifo((shared / "ZPW.DSK").c_str(), 0666), 0); },
         "Desktop file \"ZPW.DSK\" not found."},
    };
    for (const auto& [plant, message] : cases) {
        // The pipe cannot be made while the file of the first case still has the name.
        std::filesystem::remove(shared / "ZPW.DSK");
        plant();
        modal.messages.clear();
        Choose(tCommand::RestoreDesktop);
        EXPECT_THAT(modal.messages, ElementsAre(message));
        EXPECT_EQ(Sheet().GetValue(0, 0), 42);
    }
}

TEST_F(DesktopTest, NoDamagedByteLeavesTheProgramUnusable) {
    Choose(tCommand::SaveDesktop);
    const std::string sound = ReadFile(desktopFile);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        std::string damaged = sound;
        // Flips two bits, one of them the highest, so an ASCII character leaves the ASCII range:
        // Z, 0x5A, becomes 0xD8.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x82);
        WriteFile(desktopFile, damaged);
        Main().Execute(tCommand::RestoreDesktop);
        const QWidget* frame = Main().Messages().parentWidget();
        // The messages window exists with or without a workbook, so it can be checked whatever the
        // restore did. Its frame must at least overlap the workspace, or a damaged position would
        // put it out of the user's reach.
        EXPECT_TRUE(frame->isVisible() && frame->parentWidget()->rect().intersects(frame->geometry())) << i;
    }
}

}  // namespace
}  // namespace zp::test
