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

class CommandsTest : public tProgramTest {
protected:
    std::vector<int> EnabledCommands() const {
        std::vector<int> numbers;
        for (const tCommandRow& row : CommandTable()) {
            if (row.command != tCommand::None && IsEnabled(row.command)) {
                numbers.push_back(static_cast<int>(row.command));
            }
        }
        return numbers;
    }

    // A gap is 0.
    std::vector<int> Buttons() const {
        std::vector<int> numbers;
        for (const QAction* button : Main().findChild<QToolBar*>()->actions()) {
            numbers.push_back(button->data().toInt());
            EXPECT_TRUE(button->isSeparator() || !button->icon().isNull()) << numbers.back();
        }
        return numbers;
    }
};

TEST_F(CommandsTest, EveryKeyIsUnderstoodAndBelongsToOneCommand) {
    std::set<QKeySequence> keys;
    for (const tCommandRow& row : CommandTable()) {
        if (row.command == tCommand::None) continue;
        for (const QKeySequence& key : Main().Action(row.command)->shortcuts()) {
            EXPECT_NE(key[0].key(), Qt::Key_unknown) << row.keys;
            EXPECT_TRUE(keys.insert(key).second) << row.keys;
        }
    }
}

TEST_F(CommandsTest, WithoutAWorkbookOnlyTheGeneralCommandsAreEnabled) {
    EXPECT_THAT(EnabledCommands(), testing::UnorderedElementsAreArray(
                                       {100, 107,  308,  309,  322,  607,  702,  703,  802,   803,   804,
                                        825, 1001, 1002, 1003, 1004, 1200, 1511, 1512, 24331, 24332, 24340}));
    Choose(tCommand::Transpose);  // enabled, with nobody to carry it out
}

TEST_F(CommandsTest, TheButtonsFollowThePageKind) {
    const auto withCommon = [](std::initializer_list<int> own) {
        std::vector<int> buttons = {1002, 0,     24332, 24333, 106, 0,   322, 320, 321,
                                    0,    24320, 24321, 24322, 0,   488, 490, 489, 0};
        buttons.insert(buttons.end(), own);
        return buttons;
    };
    EXPECT_EQ(Buttons(), (std::vector{1002, 0, 24332, 0, 322}));
    Choose(tCommand::New);
    EXPECT_EQ(Buttons(), withCommon({1511, 1512, 0, 601, 602}));
    Choose(tCommand::FocusChart);
    EXPECT_EQ(Buttons(), withCommon({504, 505, 523, 550, 0, 306, 307}));
}

TEST_F(CommandsTest, TheBarsCanBeHiddenAndTheKeysStillWork) {
    Choose(tCommand::ButtonBar);
    Choose(tCommand::StatusLine);
    EXPECT_FALSE(Main().findChild<QToolBar*>()->isVisible() || Main().StatusLine().isVisible());
    EXPECT_FALSE(IsChecked(tCommand::ButtonBar) || IsChecked(tCommand::StatusLine));

    Press("Ctrl+N, F3");
    EXPECT_EQ(Main().PageKind(), PAGE_CHART);

    Choose(tCommand::StatusLine);
    EXPECT_TRUE(Main().StatusLine().isVisible() && IsChecked(tCommand::StatusLine));
}

TEST_F(CommandsTest, APopupMenuSharesTheCommandsAndTheirState) {
    const tPopupItem items[] = {
        {tCommand::Save, "Keep"}, {}, {tCommand::Open, "Fetch", false}, {tCommand::New, "&Begin"}};
    Main().ShowPopup(items, {10, 10});
    const QList<QAction*> shown = QApplication::activePopupWidget()->actions();
    EXPECT_FALSE(shown[0]->isEnabled() || shown[2]->isEnabled());

    ChooseFromPopup("Begin");
    EXPECT_NE(Main().Workbook(), nullptr);
}

TEST_F(CommandsTest, ALongCommandDoesNotDeleteThePopupMenuThatIsStillCallingIt) {
    // As a long calculation does now and then.
    QObject::connect(Main().Action(tCommand::New), &QAction::triggered,
                     [] { QApplication::processEvents(); });
    const tPopupItem items[] = {{tCommand::New, "Begin"}};
    Main().ShowPopup(items, {10, 10});
    const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    menu->setActiveAction(menu->actions().front());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(menu, &key);
    EXPECT_TRUE(menu);
    Settle();
    EXPECT_NE(Main().Workbook(), nullptr);
}

TEST_F(CommandsTest, AMenuLetterPassesOverGreyedItemsAndStepsThroughTheOthers) {
    Choose(tCommand::New);
    Choose(tCommand::FocusChart);
    QMenu* insert = Main().menuBar()->actions()[3]->menu();
    insert->popup({10, 10});
    QTest::keyClick(insert, 'n');  // "Mi&nor title" is greyed, "&New page" is not
    EXPECT_EQ(Main().Workbook()->ChartPages().Count(), 2);

    QMenu* view = Main().menuBar()->actions()[2]->menu();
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
        EXPECT_NE(Main().Clipboard().Objects().cells, nullptr);
    };
    copy();
    QGuiApplication::clipboard()->setText("from elsewhere");
    EXPECT_EQ(Main().Clipboard().Objects().cells, nullptr);

    copy();
    Choose(tCommand::ClearClipboard);
    EXPECT_EQ(Main().Clipboard().Objects().cells, nullptr);
    EXPECT_FALSE(IsEnabled(tCommand::ClearClipboard));
}

}  // namespace
}  // namespace zp::test
