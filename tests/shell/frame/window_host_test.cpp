/*
 * Checks how the host between calculating code and the window system shows boxes, gathers reports
 * and polls for events during a long calculation. The fixture gives the host a real window and
 * callbacks that count or record, while a script answers the modal boxes. Free functions such as
 * ErrorBox and ShowMessages reach the host without being passed it, so it must exist before a test
 * calls them. Several reports take effect only when events are processed, so the tests do that
 * explicitly before they check.
 */
#include "shell/frame/window_host.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include "engine/base/maths.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/frame/whole_text_box.h"
#include "tests/support/gui/modal_script.h"

namespace zp::test {
namespace {

using testing::ElementsAre;

class tScriptedPane : public tPane {
public:
    using tPane::tPane;
    std::function<void()> onPaint = [] {};

private:
    void Paint(QPainter& /*painter*/, const QRect& /*area*/) override { onPaint(); }
};

class WindowHostTest : public testing::Test {
protected:
    // The first paint and the change of focus are dealt with here, so that a test meets only the
    // events it causes itself.
    WindowHostTest() {
        host.EndSetUp();
        window.resize(200, 200);
        pane.move(0, 100);
        window.show();
        window.activateWindow();
        edit.setFocus();
        QCoreApplication::processEvents();
    }

    // A long calculation, during which the user acts. True when it was interrupted.
    static bool CalculateWhile(const std::function<void()>& user) {
        bool acted = false;
        // The timer fires only when events are processed, which happens inside PollBreak, so the
        // user acts in the middle of the calculation. The loop cannot end earlier, which keeps the
        // captured locals alive.
        QTimer::singleShot(0, [&] {
            user();
            acted = true;
        });
        // A break is reported by one poll only, so the results are gathered over the whole loop.
        bool interrupted = false;
        while (!acted) interrupted |= Host().PollBreak();
        return interrupted;
    }

    QWidget window;
    QLineEdit edit{&window};
    tScriptedPane pane{&window};
    tMsgWindow messages;
    tStatusLine status;
    std::vector<tChangedRange> changes;
    int shown = 0;
    // Declared after the window, the messages, the status line and the records because it refers
    // to them: members are built in this order and destroyed in reverse.
    tWindowHost host{{.main = window,
                      .messages = messages,
                      .statusLine = status,
                      .showMessages = [this] { ++shown; },
                      .refreshCommands = [] {},
                      .cellsChanged = [this](const tChangedRange& range) { changes.push_back(range); }}};
    tModalScript modal;
};

TEST_F(WindowHostTest, BoxesGiveTheUsersAnswerAndEscapeDeclines) {
    modal.answers = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No};
    EXPECT_TRUE(ConfirmBox("?"));
    EXPECT_TRUE(QueryBox("?"));
    EXPECT_EQ(QueryCancelBox("?"), tAnswer::Yes);
    EXPECT_EQ(QueryCancelBox("?"), tAnswer::No);

    // The four answers are used up; a box without one ends as if Escape had been pressed.
    EXPECT_FALSE(ConfirmBox("?"));
    EXPECT_FALSE(QueryBox("?"));
    EXPECT_EQ(QueryCancelBox("?"), tAnswer::Cancel);
}

// Before another program runs: the whole text, within the screen, and Enter alone agrees to nothing.
TEST_F(WindowHostTest, AQuestionToBeReadWholeFitsTheScreenAndEnterDeclines) {
    // A word without a break tests the width and 190 lines test the height; the view must still
    // hold the whole text.
    const QString longWord(3000, 'x');
    const QString manyLines = QString("line\n").repeated(190);
    for (const QString& text : {QString("Run it?"), longWord + ";rm -rf ~;" + longWord, manyLines}) {
        tWholeTextBox box("Query", text, &window);
        box.show();
        QCoreApplication::processEvents();
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.frameGeometry().height(), screen.height()) << text.size();
        EXPECT_LE(box.frameGeometry().width(), screen.width()) << text.size();
        const auto* view = box.findChild<QPlainTextEdit*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->toPlainText(), text);
        const auto* buttons = box.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_TRUE(buttons->button(QDialogButtonBox::No)->isDefault());
        EXPECT_FALSE(buttons->button(QDialogButtonBox::Yes)->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box.result(), QDialog::Rejected);
        EXPECT_FALSE(box.isVisible());
    }

    modal.answers = {QMessageBox::Yes};
    EXPECT_TRUE(QueryWholeBox("Run it?"));
    EXPECT_FALSE(QueryWholeBox("Run it again?"));
    EXPECT_THAT(modal.messages, ElementsAre("Run it?", "Run it again?"));
}

TEST_F(WindowHostTest, AnErrorRaisedWhilePaintingIsShownAfterwardsAndOnce) {
    // A modal box would run an event loop inside the paint event, so the error is held until
    // painting is over. The second paint raises the same text and must add no second box.
    pane.onPaint = [] { ErrorBox("No font"); };
    pane.repaint();
    EXPECT_TRUE(modal.messages.empty());
    QCoreApplication::processEvents();
    pane.repaint();
    QCoreApplication::processEvents();
    EXPECT_THAT(modal.messages, ElementsAre("No font"));
}

TEST_F(WindowHostTest, TheBusyCursorDoesNotNest) {
    // Qt keeps override cursors on a stack, where two settings would need two restores. Here one
    // false undoes both, and a false with nothing set changes nothing.
    SetBusyCursor(false);
    SetBusyCursor(true);
    SetBusyCursor(true);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowHostTest, ReportsAreGatheredAndTheLogKeepsItsNewestLines) {
    for (int i = 1; i <= 20000; ++i) {
        LogMessage(std::to_string(i));
        ShowMessages();
        // The rows run from 0 to 49 and join into one range; the flag, set by report 7 alone, must
        // survive the joining.
        host.CellsChanged({2, i % 50, 3, i % 50, i == 7 ? CHANGED_SPILL : 0});
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(shown, 1);
    EXPECT_THAT(changes, ElementsAre(tChangedRange{2, 0, 3, 49, CHANGED_SPILL}));
    EXPECT_EQ(messages.Lines().size(), 16380u);
    EXPECT_EQ(messages.Lines().front().toInt(), 3621);
}

TEST_F(WindowHostTest, TheStatusTextAndTheGaugeStayWithinTheirLimits) {
    ShowStatus(std::string(200, 'x'));
    EXPECT_EQ(status.Text().Text().size(), 127);
    StartProgress(10);
    AdvanceProgress(7);
    AdvanceProgress(7);
    EXPECT_EQ(status.Gauge().Position(), 10);
}

TEST_F(WindowHostTest, ALongCalculationLetsWindowsRepaintWithoutDisturbingIt) {
    int paints = 0;
    pane.onPaint = [&paints] {
        ++paints;
        // The calculation uses the same error state, so an error raised by painting must not be
        // left behind for it to find.
        SetMathError(MATH_ERR_RANGE);
    };
    pane.update();
    host.CellsChanged({});
    ShowMessages();

    EXPECT_FALSE(CalculateWhile([] {}));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(changes.size(), 1u);
    // The cell change is passed on during the calculation, but the request to show the messages
    // still waits.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(TakeMathError(), MATH_OK);
}

TEST_F(WindowHostTest, KeysWaitForTheEndOfACalculationAndClicksAreDropped) {
    QShortcut shortcut(Qt::Key_F9, &window, [this] { edit.insert("!"); });
    QPushButton button(&window);
    QObject::connect(&button, &QPushButton::clicked, [] { FAIL(); });

    CalculateWhile([&] {
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_F9, Qt::Key_2})
            QTest::keyClick(window.windowHandle(), key);
        QTest::mouseClick(&button, Qt::LeftButton);
        window.close();
    });
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(edit.text().isEmpty());

    QCoreApplication::processEvents();
    // The held F9 must run its shortcut in its turn, between the two digits.
    EXPECT_EQ(edit.text().toStdString(), "1!2");
}

// Once a box has closed, no window is active until the window system hands the focus back; keys that were
// held meanwhile still reach the window at which they were typed, in order.
TEST_F(WindowHostTest, KeysTypedAroundABoxInACalculationArriveInOrder) {
    modal.answers = {QMessageBox::Yes};
    CalculateWhile([this] { QTest::keyClick(window.windowHandle(), Qt::Key_1); });
    EXPECT_TRUE(QueryBox("Go on?"));
    CalculateWhile([this] { QTest::keyClick(window.windowHandle(), Qt::Key_2); });
    EXPECT_TRUE(edit.text().isEmpty());

    QTest::keyClick(window.windowHandle(), Qt::Key_3);  // it must wait for those held before it
    EXPECT_EQ(edit.text().toStdString(), "123");
}

TEST_F(WindowHostTest, CtrlBreakIsNoticedOnce) {
    // Pause without Ctrl is no break. The poll at the end finds nothing, because the loop has
    // already taken the one break.
    EXPECT_FALSE(CalculateWhile([this] { QTest::keyClick(&edit, Qt::Key_Pause); }));
    EXPECT_TRUE(CalculateWhile([this] { QTest::keyClick(&edit, Qt::Key_Pause, Qt::ControlModifier); }));
    EXPECT_FALSE(Host().PollBreak());
}

}  // namespace
}  // namespace zp::test
