/*
 * Drives inserting, swapping, renaming, deleting and scrolling of pages through commands, keys and
 * the mouse, once for the sheet window and once for the chart window. The parameter picks both the
 * page list that is checked and the strip that is clicked, so it must agree with the window that
 * the constructor brings to the front. Order and active page are compared as one string.
 */
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

#include "shell/chart/chart_window.h"
#include "shell/panes/tab_strip.h"
#include "shell/sheet/sheet_window.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PagesTest : public tProgramTest, public testing::WithParamInterface<tPageKind> {
protected:
    PagesTest() {
        Choose(tCommand::New);
        if (GetParam() == PAGE_CHART) Choose(tCommand::FocusChart);
    }

    tPageList& Pages() const { return Book().Pages(GetParam()); }
    tTabStrip& Tabs() const {
        return GetParam() == PAGE_SHEET ? Main().SheetWindow()->Tabs() : Main().ChartWindow()->Tabs();
    }

    // The pages' numbers, with the active one in brackets.
    std::string Order() const {
        std::string order;
        for (int i = 0; i < Pages().Count(); ++i) {
            // The array's size counts the closing zero, so five characters are cut: "Sheet3" gives
            // "3". Chart pages are cut alike and need a prefix of the same length.
            const std::string number = Pages().Name(i).substr(std::size("Sheet") - 1);
            order += i == Pages().ActiveIndex() ? '[' + number + ']' : number;
        }
        return order;
    }
};

TEST_P(PagesTest, CommandsAndKeysArrangeThePages) {
    EXPECT_FALSE(IsEnabled(tCommand::SwapPages));
    Choose(tCommand::InsertPage);
    Choose(tCommand::InsertPage);
    Press("Tab");
    EXPECT_EQ(Order(), "12[3]");
    // Two steps lead from page 3 back to page 1; the third must stay there, as wrapping round
    // would end on page 3.
    Press("Shift+Backtab, Shift+Backtab, Shift+Backtab");
    EXPECT_EQ(Order(), "[1]23");
    Choose(tCommand::SwapPages);
    EXPECT_EQ(Order(), "[2]13");
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().TabRect(2).center());
    // Index 2 is page 3 here; once it is gone, its left neighbour becomes active.
    Choose(tCommand::DeletePage);
    EXPECT_EQ(Order(), "2[1]");
}

TEST_P(PagesTest, RenamingKeepsAskingUntilTheNameIsGood) {
    Choose(tCommand::InsertPage);
    modal.Then([this](tFormDriver form) {
        EXPECT_EQ(form.Text("New name:"), Pages().Name(1));
        // The first two names are refused and leave the form open for the next; from the third,
        // the leading space and the arrow are dropped.
        for (const std::string& name : {std::string("B2"), Pages().Name(0), std::string(" Run7 \u2192")}) {
            form.Type("New name:", name);
            form.Ok();
        }
    });
    QTest::mouseDClick(&Tabs(), Qt::LeftButton, {}, Tabs().TabRect(1).center());
    EXPECT_EQ(Pages().Name(1), "Run7");
    EXPECT_THAT(modal.messages, ElementsAre(HasSubstr("Ambiguous"), HasSubstr("already in use")));
}

TEST_P(PagesTest, TheStripKeepsTheActiveTabInSightAndScrollsUnderAHeldMouse) {
    for (int i = 0; i < 30; ++i) Choose(tCommand::InsertPage);
    EXPECT_TRUE(Tabs().rect().contains(Tabs().TabRect(30)));
    EXPECT_LT(Tabs().TabRect(0).right(), 0);

    const QPoint beyond(-5, 5);
    QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Tabs().TabRect(30).center());
    QTest::mouseMove(&Tabs(), beyond);
    // No further mouse event is sent, so the strip must go on scrolling by itself while the button
    // is down.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Pages().ActiveIndex() == 0; }));
    QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, beyond);
    EXPECT_EQ(Tabs().TabRect(0).left(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, PagesTest, testing::Values(PAGE_SHEET, PAGE_CHART));

}  // namespace
}  // namespace zp::test
