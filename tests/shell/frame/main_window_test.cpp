/*
 * Drives the main window through commands, keys, dialogs and the mouse, and checks what becomes of
 * the workbook and of its windows. The first half follows the workbook: making, opening, saving
 * and closing it, with the questions and errors on the way. The rest is about the worksheet, chart
 * and messages windows in the shared workspace: who has the focus, which is in front and what can
 * be reached. A dialog runs inside the command that opens it, so a test queues its answers before
 * the command. Settle comes between an action and a check where the windows need time to follow.
 */
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>

#include "engine/base/global_options.h"
#include "shell/chart/chart_window.h"
#include "shell/document/workbook_file.h"
#include "shell/frame/message_window.h"
#include "shell/panes/tab_strip.h"
#include "shell/sheet/sheet_window.h"
#include "tests/support/old_sheet_file.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MainWindowTest : public tProgramTest {
protected:
    // Leaves a modified workbook with 42 in A1, the value by which a test sees that it is still
    // the same work.
    void StartUnsavedWork() {
        Choose(tCommand::New);
        Sheet().SetNumber(0, 0, 42);
    }

    // Writes a workbook file without touching the one open in the main window, and returns its
    // full name. A file of that name is replaced, and a folder in the name has to exist already.
    tPath SavedWorkbook(std::string_view name, double a1) {
        tWorkbook book(directory / name);
        book.ActiveSheet().SetNumber(0, 0, a1);
        EXPECT_TRUE(book.WriteFile(book.FileName()));
        return book.FileName();
    }

    // Empty without a workbook, so a comparison with a number then fails instead of reaching for a
    // worksheet that is not there.
    std::optional<double> A1() const { return Main().Workbook() ? Sheet().GetValue(0, 0) : std::nullopt; }
};

TEST_F(MainWindowTest, NewWorkbooksAreNumberedThroughTheRun) {
    EXPECT_EQ(Main().Workbook(), nullptr);
    Press("Ctrl+N");
    Choose(tCommand::CloseAll);
    EXPECT_EQ(Main().PageKind(), PAGE_NONE);
    Press("Ctrl+N");

    // BOOK1 was closed without being saved, and still its number is not used again.
    EXPECT_EQ(Book().FileName().filename(), "BOOK2.ZP3");
    EXPECT_TRUE(Main().SheetWindow()->hasFocus());
    EXPECT_THAT(LoggedLines(),
                ElementsAre("Creating new workbook BOOK1.ZP3", "Creating new workbook BOOK2.ZP3"));
}

TEST_F(MainWindowTest, EveryWayOfClosingAsksAboutChangesAndCanBeCancelled) {
    const tPath other = SavedWorkbook("other.ZP3", 7);
    // Six ways that end the open workbook, among them closing one of its two windows. No answer is
    // queued for them, and the workbook has to be there after every one, so the same unsaved work
    // serves for all.
    const std::function<void()> ways[] = {
        [&] { Choose(tCommand::New); },
        [&] { Choose(tCommand::CloseAll); },
        [&] { Choose(tCommand::Exit); },
        [&] { Main().OpenWorkbook(other); },
        [&] { Main().SheetWindow()->parentWidget()->close(); },
        [&] { Main().ChartWindow()->parentWidget()->close(); },
    };
    StartUnsavedWork();
    for (const auto& close : ways) {
        modal.messages.clear();
        close();
        Settle();
        EXPECT_THAT(modal.messages, ElementsAre(HasSubstr("Save changes made to")));
        // Ends the test when the work is lost, because the remaining ways would have nothing left
        // to ask about.
        ASSERT_EQ(A1(), 42);
        EXPECT_TRUE(Main().SheetWindow()->isVisible() && Main().ChartWindow()->isVisible());
    }

    // With No the changes are given up, and closing the chart window takes the worksheet window
    // with it. The one window left is that of the messages.
    modal.answers = {QMessageBox::No};
    Main().ChartWindow()->parentWidget()->close();
    Settle();
    EXPECT_EQ(Main().Workbook(), nullptr);
    EXPECT_EQ(Main().findChildren<QMdiSubWindow*>().size(), 1);
}

TEST_F(MainWindowTest, AFileThatCannotBeOpenedLeavesTheWorkbookAsItWas) {
    const tPath mine = SavedWorkbook("mine.ZP3", 1);
    WriteFile(directory / "junk.ZP3", "not a workbook");
    // The first 60 bytes of a good file: it is recognised as a workbook and fails later, while it
    // is read, hence another message than for the junk.
    WriteFile(directory / "cut.ZP3", ReadFile(mine).substr(0, 60));
    const struct {
        const char* file;
        const char* message;
    } failures[] = {
        {"junk.ZP3", "not correct Zephyrplot 3 format"},
        {"cut.ZP3", "reading input file"},
        {"missing.ZP3", "not found"},
    };
    // Without a change there is no question, so that row carries no button. The other two rows
    // cover both ways of going on to the failing file.
    const struct {
        bool modified;
        QMessageBox::StandardButton answer;  // to "Save changes"
    } states[] = {{false, QMessageBox::NoButton}, {true, QMessageBox::No}, {true, QMessageBox::Yes}};
    for (const auto& [file, message] : failures) {
        for (const auto& [modified, answer] : states) {
            SCOPED_TRACE(std::string(file) + (modified ? " after a change" : ""));
            // Starts the round from A1 = 1 on the disk and an unmodified workbook, which the end
            // of the round before has to provide.
            Main().OpenWorkbook(mine);
            ASSERT_EQ(A1(), 1);
            if (modified) Sheet().SetNumber(0, 0, 2);
            const tWorkbook* before = Main().Workbook();

            modal.messages.clear();
            if (modified) modal.answers = {answer};
            Main().OpenWorkbook(directory / file);
            // The last message, because after a change the question about saving may come before
            // it.
            EXPECT_THAT(modal.messages.back(), HasSubstr(message));
            // Compares the objects: a copy read again from the disk would not do, since it would
            // have lost the change.
            ASSERT_EQ(Main().Workbook(), before);
            EXPECT_EQ(A1(), modified ? 2 : 1);
            // Yes has saved the change before the opening fails, so the workbook is clean. After
            // No the change is still unsaved, and the mark must stay although the user was ready
            // to give it up. In the row without a change the answer is NoButton, which gives false
            // as well.
            EXPECT_EQ(Book().IsModified(), answer == QMessageBox::No);
            EXPECT_TRUE(Main().SheetWindow()->isVisible() && Main().ChartWindow()->isVisible());

            // Clears the mark so that opening the file in the next round asks nothing, and writes
            // 1 back, since Yes has put 2 into the file.
            Book().SetModified(false);
            SavedWorkbook("mine.ZP3", 1);
        }
    }
}

TEST_F(MainWindowTest, TheFirstSaveOfAConvertedSheetAsksBeforeItReplacesAFile) {
    WriteFile(directory / "OLD.ZPS", OldSheetFile());
    // Has the very name that the converted sheet will take, but is not its file.
    WriteFile(directory / "OLD.ZP3", "unrelated");
    Restart({"OLD.ZPS"});
    ASSERT_EQ(Book().FileName(), directory / "OLD.ZP3");
    Sheet().SetNumber(0, 0, 5);

    // No comes first, because the file must still be the unrelated one when Yes is tried.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        modal.messages.clear();
        modal.answers = {answer};
        modal.Then(ChoosesFile(directory / "OLD.ZP3"));
        Press("Ctrl+S");
        EXPECT_THAT(modal.messages, ElementsAre(HasSubstr("already exists")));
        // Compares two truth values: after No the old contents must still be there, after Yes they
        // must be gone.
        EXPECT_EQ(ReadFile(directory / "OLD.ZP3") == "unrelated", answer == QMessageBox::No);
    }
    EXPECT_FALSE(Book().IsModified());
    Sheet().SetNumber(0, 0, 6);
    // By now the file is the workbook's own, so this save goes through with no file name or answer
    // queued. The result is read back from the disk.
    Press("Ctrl+S");
    EXPECT_EQ(ReadWorkbookFile(directory / "OLD.ZP3")->ActiveSheet().GetValue(0, 0), 6);
}

// An error shows the messages, but the keys typed after it still go where the user was typing.
TEST_F(MainWindowTest, ShowsTheMessagesWithoutTakingTheKeyboard) {
    Choose(tCommand::New);
    for (const tCommand focused : {tCommand::FocusSheet, tCommand::FocusChart}) {
        Choose(focused);
        Settle();
        // Remembered before the messages appear, to be compared afterwards with the widget that
        // has the focus then.
        QWidget* const typing = QApplication::focusWidget();
        ASSERT_NE(typing, nullptr);
        // The first pass opens the messages from their minimised state, the second finds them
        // shown already.
        for (const bool minimised : {true, false}) {
            if (minimised) Main().Messages().parentWidget()->showMinimized();
            ShowMessages();
            Settle();
            EXPECT_FALSE(Main().Messages().parentWidget()->isMinimized());
            const auto* workspace = Main().findChild<QMdiArea*>();
            // The stacking order runs from the bottom to the top, so the last one is the window in
            // front.
            EXPECT_EQ(workspace->subWindowList(QMdiArea::StackingOrder).back()->widget(), &Main().Messages())
                << "the messages are in front";
            EXPECT_EQ(QApplication::focusWidget(), typing);
        }
    }
}

// A name that the system allows may still be too long for a menu, or hold a line break.
TEST_F(MainWindowTest, TheCaptionAndTheWindowMenuShowEveryNameShortAndOnOneLine) {
    std::filesystem::create_directory(directory / "two\nlines");
    // The name has 196 + 4 = 200 characters, twice what the menu text is allowed below.
    const tPath name = SavedWorkbook("two\nlines/" + std::string(196, 'n') + ".zp3", 1);
    Main().OpenWorkbook(name);
    ASSERT_EQ(A1(), 1);
    const QString caption = Main().SheetWindow()->windowTitle();
    // Looks for a backslash and an n: the line break is shown as these two characters.
    EXPECT_TRUE(caption.contains("two\\nlines")) << caption.toStdString();

    const QList<QAction*> menus = Main().findChild<QMenuBar*>()->actions();
    const auto window = std::ranges::find(menus, "&Window", &QAction::text);
    ASSERT_NE(window, menus.end());
    QMenu& menu = *(*window)->menu();
    // Makes the program fill the menu as it would before showing it, without a popup to close
    // again.
    Q_EMIT menu.aboutToShow();
    const QList<QAction*> items = menu.actions();
    const auto listed =
        std::ranges::find_if(items, [](const QAction* item) { return item->text().contains("nnn"); });
    ASSERT_NE(listed, items.end());
    const QString text = (*listed)->text();
    // A line break is a control character, so this also covers the one in the folder's name.
    EXPECT_FALSE(std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; }));
    EXPECT_LT(text.size(), 100) << text.toStdString();
    EXPECT_LT(menu.sizeHint().width(), 800);
}

// Shown over a maximised window, the messages keep their own place when the user clicks them, as on their
// button that minimises them, rather than filling the workspace and taking the keyboard.
TEST_F(MainWindowTest, TheMessagesShownOverAMaximisedWindowKeepTheirPlaceWhenClicked) {
    Choose(tCommand::New);
    auto* const workspace = Main().findChild<QMdiArea*>();
    QWidget& messages = *Main().Messages().parentWidget();
    for (const tCommand focused : {tCommand::FocusSheet, tCommand::FocusChart}) {
        SCOPED_TRACE(focused == tCommand::FocusSheet ? "worksheet" : "chart");
        messages.showMinimized();
        Choose(focused);
        Settle();
        // Taken before the messages appear, while the worksheet or chart window is still the
        // current one.
        QMdiSubWindow* const maximised = workspace->currentSubWindow();
        maximised->showMaximized();
        Settle();
        ShowMessages();
        Settle();
        ASSERT_FALSE(messages.isMaximized());
        // The click activates the messages. By default QMdiArea maximises a window that is
        // activated after a maximised one, which must not happen here.
        QTest::mouseClick(Main().Messages().viewport(), Qt::LeftButton);
        Settle();
        EXPECT_FALSE(messages.isMaximized());
        EXPECT_TRUE(maximised->isMaximized());
        // With the messages out of the way, the window underneath must be current again, and still
        // maximised.
        messages.showMinimized();
        Settle();
        EXPECT_EQ(workspace->currentSubWindow(), maximised);
        EXPECT_TRUE(maximised->isMaximized());

        // Another window that the user turns to with Ctrl+F6 fills the workspace, as it would without the
        // messages.
        ShowMessages();
        Settle();
        // The two windows are of different classes, so one side is cast to give the conditional a
        // common type.
        QWidget* const otherWindow = focused == tCommand::FocusSheet
                                         ? static_cast<QWidget*>(Main().ChartWindow())
                                         : Main().SheetWindow();
        auto* const other = qobject_cast<QMdiSubWindow*>(otherWindow->parentWidget());
        workspace->setActiveSubWindow(other);
        Settle();
        EXPECT_EQ(workspace->currentSubWindow(), other);
        EXPECT_TRUE(other->isMaximized());
        // Takes every window out of the maximised state, so that the next round begins as the
        // first did.
        for (QMdiSubWindow* frame : workspace->subWindowList()) frame->showNormal();
        Settle();
    }
}

TEST_F(MainWindowTest, SavesWhileTheMessagesWindowHasTheFocus) {
    StartUnsavedWork();
    Choose(tCommand::FocusMessages);
    Settle();
    ASSERT_TRUE(Main().Messages().hasFocus());

    // The name is given without an extension, and the save adds .ZP3. The ü checks that it reaches
    // the disk and the caption unharmed.
    modal.Then(ChoosesFile(directory / "Rün 1"));
    Press("Ctrl+S");
    EXPECT_TRUE(FileExists(directory / "Rün 1.ZP3"));
    EXPECT_TRUE(Main().SheetWindow()->windowTitle().startsWith("Rün 1.ZP3 ("));
}

TEST_F(MainWindowTest, OpensFromTheChooserTheRecentFilesAndTheCommandLine) {
    // The two extensions differ in case on purpose: the chooser has to list both files.
    const tPath first = SavedWorkbook("first.zp3", 1);
    const tPath second = SavedWorkbook("second.ZP3", 2);

    modal.Then([&](tFormDriver form) {
        const auto* model = form.Widget()->findChild<QFileSystemModel*>();
        const auto listsBoth = [&] { return model->rowCount(model->index(directory.Path().c_str())) == 2; };
        // QFileSystemModel reads a folder in the background, so the rows have to be waited for
        // before they are counted.
        EXPECT_TRUE(QTest::qWaitFor(listsBoth)) << "the filter must match in any case";
        ChoosesFile(first)(form);
    });
    Press("Ctrl+O");
    EXPECT_EQ(A1(), 1);

    Restart();
    modal.Then([&](tFormDriver form) {
        EXPECT_EQ(form.Widget()->findChild<QListWidget*>()->count(), 2);
        // No row is picked first, so Ok opens the one already selected, and the 2 in A1 shows that
        // it is second.ZP3.
        form.Ok();
    });
    Press("Ctrl+A");
    EXPECT_EQ(A1(), 2);

    // A name that leads nowhere does not stop the next one, and first is found without its
    // extension.
    Restart({"missing", "first"});
    EXPECT_EQ(A1(), 1);
}

TEST_F(MainWindowTest, KeepsTheSettingsForTheNextRun) {
    SetOption(OPT_NAN, true);
    // Nothing asks for the settings to be saved: the end of one run and the start of the next must
    // be enough.
    Restart();
    EXPECT_TRUE(FileExists(directory / "ZPW.CFG"));
    EXPECT_TRUE(TestOption(OPT_NAN));
}

TEST_F(MainWindowTest, ThePageKindFollowsTheFocusRoundTheWindows) {
    // With no workbook open, the messages are the only window that F3 can turn to.
    Press("F3");
    EXPECT_TRUE(Main().Messages().hasFocus());

    Press("Ctrl+N");
    // The worksheet has the focus after Ctrl+N, so F3 goes on to the chart, the messages and back
    // to the worksheet. The messages have no page kind of their own and keep that of the window
    // before.
    const std::pair<QWidget*, tPageKind> stops[] = {{Main().ChartWindow(), PAGE_CHART},
                                                    {&Main().Messages(), PAGE_CHART},
                                                    {Main().SheetWindow(), PAGE_SHEET}};
    for (const auto& [window, kind] : stops) {
        Press("F3");
        EXPECT_TRUE(window->hasFocus());
        EXPECT_EQ(Main().PageKind(), kind);
    }
}

TEST_F(MainWindowTest, ClosingTheMessagesWindowMinimisesItAndHandsTheFocusBack) {
    Choose(tCommand::New);
    Choose(tCommand::FocusMessages);
    QWidget* frame = Main().Messages().parentWidget();
    frame->close();
    Settle();
    // The frame must stay visible as well, since a minimised window that is hidden could not be
    // brought back with the mouse.
    EXPECT_TRUE(frame->isMinimized() && frame->isVisible());
    EXPECT_TRUE(Main().SheetWindow()->hasFocus());
}

// True when a click at the point of the part would land in the part's own window.
bool IsInReach(const QWidget& part, QPoint at) {
    // The part must be a frame or lie inside one: the walk up to the parents ends nowhere else.
    const QWidget* frame = &part;
    while (!qobject_cast<const QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    const QWidget* workspace = frame->parentWidget();
    const QPoint point = part.mapTo(workspace, at);
    // Gives the topmost visible child at the point, so another window that covers the part is
    // found in its place, and null where there is none.
    const QWidget* hit = workspace->childAt(point);
    // The title bar is the frame's own surface and gives the frame itself, while the tabs give a
    // widget inside it. isAncestorOf is false for the widget itself, so both cases are needed.
    return workspace->rect().contains(point) && hit && (hit == frame || frame->isAncestorOf(hit));
}

TEST_F(MainWindowTest, EveryWindowShowsItsTitleBarAndItsTabs) {
    const auto expectAllInReach = [this](const char* after) {
        Settle();
        for (const tBookWindow* window : {static_cast<tBookWindow*>(Main().SheetWindow()),
                                          static_cast<tBookWindow*>(Main().ChartWindow())}) {
            const QWidget& frame = *window->parentWidget();
            const int title = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
            const QWidget& tabs = window->Tabs();
            // Three points along the width, for a frame of 500 at 50, 250 and 450, so that a bar
            // covered at one end is noticed too.
            for (const double share : {0.1, 0.5, 0.9}) {
                const QPoint inTitle(qRound(frame.width() * share), title / 2);
                const QPoint inTabs(qRound(tabs.width() * share), tabs.height() / 2);
                EXPECT_TRUE(IsInReach(frame, inTitle))
                    << after << ", title bar of " << window->windowTitle().toStdString() << " at " << share;
                EXPECT_TRUE(IsInReach(tabs, inTabs))
                    << after << ", tabs of " << window->windowTitle().toStdString() << " at " << share;
            }
        }
        const QWidget& messages = *Main().Messages().parentWidget();
        EXPECT_TRUE(IsInReach(messages, {messages.width() / 2, messages.height() / 2}))
            << after << ", messages";
    };
    // The list is built before the first resize, so its first entry is the size the window started
    // with.
    for (const QSize size : {Main().size(), QSize(640, 480)}) {
        Main().resize(size);
        Choose(tCommand::New);
        expectAllInReach("at first");
        Choose(tCommand::Cascade);
        expectAllInReach("after Cascade");
        Choose(tCommand::Tile);
        expectAllInReach("after Tile");
        // Brings the chart window to the front first, so that the cascade is also tried with the
        // two windows stacked the other way round.
        Choose(tCommand::FocusChart);
        Choose(tCommand::Cascade);
        expectAllInReach("after Cascade with the chart window on top");
        ShowMessages();
        Choose(tCommand::Cascade);
        expectAllInReach("after Cascade with the messages shown");
        // The next size then begins with new windows, not with those arranged for the last one.
        // Nothing was changed, so no question comes up.
        Choose(tCommand::CloseAll);
    }
}

}  // namespace
}  // namespace zp::test
