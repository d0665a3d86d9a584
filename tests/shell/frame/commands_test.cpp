/*
 * Checks that the command table, the menus, the tool bar, the keys and the popup menus of the main
 * window agree about the commands. The fixture collects the enabled commands from the table and
 * the buttons from the tool bar, and the tests compare these with exact lists. Both depend on
 * whether a workbook is open and which page has the focus, so the order in which a test chooses
 * its commands matters. The last test follows copied cells until the clipboard loses them.
 */
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gmock/gmock.h>

#include "shell/frame/status_line.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

using enum tCommand;

class CommandsTest : public tProgramTest {
protected:
    // Walks the table itself, so a new command turns up here without further work. If it is
    // enabled without a workbook, the list in the test below has to name it too.
    std::vector<tCommand> EnabledCommands() const {
        std::vector<tCommand> commands;
        for (const tCommandRow& row : CommandTable()) {
            if (row.command != None && IsEnabled(row.command)) commands.push_back(row.command);
        }
        return commands;
    }

    // A gap is None.
    std::vector<tCommand> Buttons() const {
        std::vector<tCommand> commands;
        for (const QAction* button : Main().findChild<QToolBar*>()->actions()) {
            // An action without data gives 0 from toInt.
            commands.push_back(static_cast<tCommand>(button->data().toInt()));
            // A helper that returns a value cannot use the ASSERT macros, so a button without an
            // icon is noted and the walk goes on.
            EXPECT_TRUE(button->isSeparator() || !button->icon().isNull()) << button->data().toInt();
        }
        return commands;
    }
};

TEST_F(CommandsTest, EveryKeyIsUnderstoodAndBelongsToOneCommand) {
    std::set<QKeySequence> keys;
    for (const tCommandRow& row : CommandTable()) {
        if (row.command == None) continue;
        for (const QKeySequence& key : Main().Action(row.command)->shortcuts()) {
            // Qt gives Key_unknown for a key name it cannot parse, so a misspelt key in the table
            // fails here.
            EXPECT_NE(key[0].key(), Qt::Key_unknown) << row.keys;
            // The set is shared by all rows, so insert reports false as soon as a second command
            // claims the same key.
            EXPECT_TRUE(keys.insert(key).second) << row.keys;
        }
    }
}

TEST_F(CommandsTest, WithoutAWorkbookOnlyTheGeneralCommandsAreEnabled) {
    // The order is free, but the match is exact: a command too many fails as much as one that is
    // missing.
    EXPECT_THAT(
        EnabledCommands(),
        testing::UnorderedElementsAreArray(
            {Recall,           PrinterSetup, Redraw,         ToggleWindow, FocusMessages, Transpose,
             WorksheetOptions, ChartOptions, RestoreDesktop, ButtonBar,    StatusLine,    PeriodicTable,
             HelpContents,     TopicSearch,  UsingHelp,      About,        GoToCell,      MoreDecimals,
             FewerDecimals,    New,          Open,           Exit}));
    Choose(Transpose);  // enabled, with nobody to carry it out
}

TEST_F(CommandsTest, TheButtonsFollowThePageKind) {
    // Puts the buttons that both page kinds share before the page's own. The shared list ends in a
    // gap, so the page's list must not begin with one.
    const auto withCommon = [](std::initializer_list<tCommand> own) {
        std::vector<tCommand> buttons = {
            TopicSearch, None, Open, Save,  Print, None,          FocusMessages,   FocusSheet,     FocusChart,
            None,        Cut,  Copy, Paste, None,  AlignTextLeft, AlignTextCentre, AlignTextRight, None};
        buttons.insert(buttons.end(), own);
        return buttons;
    };
    // With no workbook open the bar is short, and the long common part appears with the first
    // page.
    EXPECT_EQ(Buttons(), (std::vector{TopicSearch, None, Open, None, FocusMessages}));
    Choose(New);
    EXPECT_EQ(Buttons(), withCommon({MoreDecimals, FewerDecimals, None, RecalcCells, RecalcAll}));
    Choose(FocusChart);
    EXPECT_EQ(Buttons(), withCommon({Grow, Shrink, EditFonts, EditColour, None, NextObject, PreviousObject}));
}

TEST_F(CommandsTest, TheBarsCanBeHiddenAndTheKeysStillWork) {
    Choose(ButtonBar);
    Choose(StatusLine);
    EXPECT_FALSE(Main().findChild<QToolBar*>()->isVisible() || Main().StatusLine().isVisible());
    EXPECT_FALSE(IsChecked(ButtonBar) || IsChecked(StatusLine));

    // Ctrl+N makes a workbook with the worksheet in front and F3 moves on to the chart, so the
    // page kind proves that both keys arrived.
    Press("Ctrl+N, F3");
    EXPECT_EQ(Main().PageKind(), PAGE_CHART);

    Choose(StatusLine);
    EXPECT_TRUE(Main().StatusLine().isVisible() && IsChecked(StatusLine));
}

TEST_F(CommandsTest, APopupMenuSharesTheCommandsAndTheirState) {
    // Save is greyed because no workbook is open. Open would be enabled, but the false in its item
    // greys it in this menu. The empty item takes index 1, so Open is found at index 2.
    const tPopupItem items[] = {{Save, "Keep"}, {}, {Open, "Fetch", false}, {New, "&Begin"}};
    Main().ShowPopup(items, {10, 10});
    const QList<QAction*> shown = QApplication::activePopupWidget()->actions();
    EXPECT_FALSE(shown[0]->isEnabled() || shown[2]->isEnabled());

    ChooseFromPopup("Begin");
    EXPECT_NE(Main().Workbook(), nullptr);
}

TEST_F(CommandsTest, ALongCommandDoesNotDeleteThePopupMenuThatIsStillCallingIt) {
    // As a long calculation does now and then.
    QObject::connect(Main().Action(New), &QAction::triggered, [] { QApplication::processEvents(); });
    const tPopupItem items[] = {{New, "Begin"}};
    Main().ShowPopup(items, {10, 10});
    // A QPointer turns null when its object is deleted, so it can tell after the key press whether
    // the menu is still there.
    const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    menu->setActiveAction(menu->actions().front());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, {});
    // Sent directly, the key is handled before this call returns: the command, and the event
    // processing inside it, run while the menu's own key handler is still active.
    QApplication::sendEvent(menu, &key);
    EXPECT_TRUE(menu);
    Settle();
    EXPECT_NE(Main().Workbook(), nullptr);
}

TEST_F(CommandsTest, AMenuLetterPassesOverGreyedItemsAndStepsThroughTheOthers) {
    Choose(New);
    Choose(FocusChart);
    // The menus are taken by position, so one inserted before them shifts the index.
    QMenu* insert = Main().menuBar()->actions()[3]->menu();
    insert->popup({10, 10});
    QTest::keyClick(insert, 'n');  // "Mi&nor title" is greyed, "&New page" is not
    EXPECT_EQ(Main().Workbook()->ChartPages().Count(), 2);

    QMenu* view = Main().menuBar()->actions()[2]->menu();
    // Gives the menu a second item for T. The submenu's own item answers to T as well, so the
    // third key press also shows that reaching the submenu does not send the keys into it.
    view->addMenu("&Twin")->addAction("&Trap");
    view->popup({10, 10});
    for (const char* expected : {"&Toggle", "&Twin", "&Toggle"}) {
        QTest::keyClick(view, 't');
        EXPECT_TRUE(view->activeAction()->text().startsWith(expected));
    }
    view->close();
}

TEST_F(CommandsTest, CopiedCellsLastUntilTheClipboardChanges) {
    const auto copy = [this] {
        Main().Clipboard().Put(std::make_unique<QMimeData>(),
                               tClipboardObjects(std::make_unique<tWorksheet>(nullptr, "")));
        Settle();
        // Checked after Settle, so that the program's own change of the clipboard is shown not to
        // count as one from elsewhere.
        EXPECT_NE(Main().Clipboard().Objects().cells, nullptr);
    };
    copy();
    // Goes past the program's clipboard object straight to Qt, as a copy in another program would.
    QGuiApplication::clipboard()->setText("from elsewhere");
    EXPECT_EQ(Main().Clipboard().Objects().cells, nullptr);

    copy();
    Choose(ClearClipboard);
    EXPECT_EQ(Main().Clipboard().Objects().cells, nullptr);
    EXPECT_FALSE(IsEnabled(ClearClipboard));
}

}  // namespace
}  // namespace zp::test
