// A monkey works the real main window at random. Nothing may crash, the workbook must always come back from
// its file unchanged, and no change to it may go unmarked.
//
// ZP_MONKEY_SEED and ZP_MONKEY_STEPS choose the run; ZP_MONKEY_TRACE=1 lists its steps as they are made.

#include <iostream>
#include <map>
#include <set>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>

#include "chart/objects/hit_list.h"
#include "platform/help_viewer.h"
#include "platform/qt_text.h"
#include "shell/chart/chart_view.h"
#include "shell/chart/chart_window.h"
#include "shell/document/external.h"
#include "shell/document/workbook_file.h"
#include "shell/frame/command_table.h"
#include "shell/sheet/sheet_grid.h"
#include "shell/sheet/sheet_window.h"
#include "tests/scenarios/random_answers.h"
#include "tests/scenarios/random_input.h"
#include "tests/scenarios/random_texts.h"
#include "tests/support/full_workbook.h"
#include "tests/support/gui/render.h"
#include "tests/support/scoped_value.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

constexpr int kDefaultSteps = 500;
// From this length on, a run must also have reached every command and sight; a shorter one may
// miss some by mere chance.
constexpr int kStepsToReachEverything = 20'000;
constexpr int kStepsBetweenSaves = 20;
constexpr int kStepsBetweenFreshStarts = 250;  // by then little is left of the sample workbook
constexpr int kPatienceMs = 2000;              // before Ctrl+Break
constexpr QSize kWindowSize(640, 480);         // small, because painting takes most of the time
constexpr int kMostFilledCells = 2000;
constexpr std::size_t kLargestWorkbook = 500'000;

// A variable that is set but holds no number counts as 0, not as the default.
int Setting(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// The file's bytes made in memory. They serve to compare workbooks, to measure their size and to
// write the sample.
tBytes Stored(const tWorkbook& workbook) {
    tOutStream out;
    WriteWorkbookFile(out, workbook);
    return out.Bytes();
}

// The stored workbook without what looking at it changes: the view state, and the layout that drawing leaves.
tBytes Content(const tBytes& stored) {
    // Works on a copy read from the bytes, so that resetting and drawing it leaves the live
    // workbook alone. Bytes that cannot be read are returned as they are, and the comparison is
    // then one of raw bytes.
    const std::unique_ptr<tWorkbook> copy = ReadWorkbookFile({"copy", stored});
    if (!copy) return stored;
    copy->Sheets().Select(0);
    copy->ChartPages().Select(0);
    for (const auto& sheet : copy->Sheets()) sheet->View() = {};
    for (const auto& page : copy->ChartPages()) {
        // Keeps the flags and the background, which are content, and sets every other setting back
        // to its default.
        page->SetSettings({.flags = page->Settings().flags, .background = page->Settings().background});
        page->ForgetStoredLayout();  // what it was read with, which an unchanged page would store
        // Drawing makes the layout anew. Both sides of a comparison pass through here, so a page
        // that was drawn in between and one that was not come out alike.
        ExportPage(page->Settings(), [&](tGraphicsPort& port) {
            page->Draw(port);
            // An empty caption is laid out only when it is drawn alone, as an export may do.
            tHitList objects;
            page->CollectHits(objects, {}, true);
            for (int left = objects.Count(); left > 0; --left) {
                if (tChartObject* object = objects.Next(); object->GetTypeId() == tTypeId::AxisCaption)
                    object->Draw(port);
            }
        });
    }
    return Stored(*copy);
}

testing::AssertionResult SameBytes(const tBytes& a, const tBytes& b) {
    if (a == b) return testing::AssertionSuccess();
    // If one is the beginning of the other, the offset is the length of the shorter one.
    return testing::AssertionFailure() << a.size() << " and " << b.size() << " bytes differ from offset "
                                       << std::ranges::mismatch(a, b).in1 - a.begin();
}

class MonkeyTest : public tProgramTest {
protected:
    MonkeyTest() {
        // Answers the dialogs that no test has scripted, with choices from the same dice as the
        // step that opened them.
        modal.improvise = [this](tFormDriver form) {
            Trace("  dialog " + form.Title() + ' ' +
                  form.Widget()->property("text").toString().toStdString());
            AnswerDialog(dice_, form, directory.Path());
        };
        // The timer is started anew at each step, so it fires only when a step keeps the event
        // loop busy for longer than kPatienceMs. An open dialog is left to its own answer.
        QObject::connect(&impatience_, &QTimer::timeout, [this] {
            if (QApplication::activeModalWidget()) return;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Cancel, Qt::ControlModifier);
            QApplication::sendEvent(&Main(), &key);
        });
    }

    void Run(int seed, int steps) {
        // Stops at the first failure, so that the step named in the report is the one that caused
        // it and not a later consequence.
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
            Trace("step " + std::to_string(step));
            // Seeding for each step makes its draws independent of how many numbers earlier steps
            // used. With seed 1, step 40 starts from the same numbers in every run.
            dice_.Seed(seed, step);
            impatience_.start(kPatienceMs);

            // Step 0 qualifies as well, so a run begins with the sample workbook.
            if (step % kStepsBetweenFreshStarts == 0 || IsOvergrown()) StartAfresh();
            // Half of the steps go without the check, because it clears the modified mark before
            // acting; the others act on the workbook with its mark as it stands.
            Main().Workbook() && dice_.OneIn(2) ? ActAndCheckMark() : Act();
            // Asked again, since the action may have closed the workbook.
            if (Main().Workbook() && step % kStepsBetweenSaves == 0) CheckReload();
            CheckOwners();
            NoteSights();
        }
    }

    // The commands that have not run, and the things that have not occurred.
    std::vector<std::string> Unreached() {
        std::vector<std::string> names;
        for (const tCommandRow& row : CommandTable()) {
            if (row.command != tCommand::None && runs_[row.command] == 0)
                names.push_back(NameOf(row.command));
        }
        // Relies on NoteSights having entered all its names, seen or not, which it does whenever a
        // workbook is open.
        for (const auto& [name, seen] : sights_) {
            if (!seen) names.push_back(name);
        }
        return names;
    }

private:
    void Trace(const std::string& line) const {
        if (tracing_) std::cerr << line << '\n';
    }

    std::string NameOf(tCommand command) const { return Main().Action(command)->toolTip().toStdString(); }

    bool IsOvergrown() const { return Main().Workbook() && Stored(Book()).size() > kLargestWorkbook; }

    void AddNumbers(tWorksheet& sheet) {
        constexpr tCellAddress kBlock = tCellAddress::Block(0, 2, 4, 11);
        for (int column = kBlock.firstColumn; column <= kBlock.lastColumn; ++column) {
            for (int row = kBlock.firstRow; row <= kBlock.lastRow; ++row) {
                // Fills only the empty cells of the block, so the sample's own entries stay.
                if (!sheet.GetCell(column, row)) sheet.ParseInput(column, row, RandomNumber(dice_));
            }
        }
    }

    // Writes a file of every kind into the directory that AnswerDialog is given, so that there is
    // something to open and import, and then restarts with the workbook among them.
    void StartAfresh() {
        const std::unique_ptr<tWorkbook> sample = MakeFullWorkbook();
        if (dice_.OneIn(2)) sample->Sheets().Select(1);  // the one that is plotted
        for (const auto& sheet : sample->Sheets()) AddNumbers(*sheet);
        WriteFile(directory / "sample.ZP3", Stored(*sample));
        WriteFile(directory / "sample.CSV", "1,2.5,\"a\"\n2,4,b\n3,9,\n4,-1,c\n");
        tChartPage& page = sample->ActiveChartPage();
        WriteFile(directory / "sample.WMF",
                  ExportPage(page.Settings(), [&](tGraphicsPort& port) { page.Draw(port); }));
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(PathToQString(directory / "sample.BMP"));
        RestartWithSample();
    }

    // Also called when an action has closed the main window. It then reads the sample.ZP3 written
    // at the last fresh start.
    void RestartWithSample() {
        Restart({directory / "sample.ZP3"});
        Main().resize(kWindowSize);
        Settle();
        Main().Execute(tCommand::Tile);
    }

    // Checks

    // A workbook that does not count as modified holds what it did before, or what it has just saved.
    void ActAndCheckMark() {
        // Becomes null when the sheet window is destroyed, which tells that the workbook has gone.
        // What was stored before can then not be compared with what is open now.
        const QPointer<QWidget> sameWorkbook = Main().SheetWindow();
        const bool wasModified = Book().IsModified();
        const tBytes before = Stored(Book());
        // Cleared so that a mark found afterwards must come from the action. Otherwise a workbook
        // that was modified already would hide a missing mark.
        Book().SetModified(false);
        Act();
        if (!sameWorkbook || Book().IsModified()) return;

        // Put back before anything else, or the changes of earlier steps would count as saved from
        // here on.
        Book().SetModified(wasModified);
        const tBytes after = Stored(Book());
        // Equal bytes settle most of the work cheaply; Content has to read and draw a whole copy
        // for each side.
        if (after == before) return;
        const tBytes content = Content(after);
        const std::string file = FileExists(Book().FileName()) ? ReadFile(Book().FileName()) : "";
        const testing::AssertionResult unchanged = SameBytes(Content(before), content);
        // An action may change the workbook and then save it, which clears the mark rightly. In
        // that case the content must equal that of the file.
        if (unchanged || (!file.empty() && Content({file.begin(), file.end()}) == content)) return;
        ADD_FAILURE() << "a change has not marked the workbook modified: " << unchanged.message();
    }

    void CheckReload() {
        const tPath name = directory / "check.ZP3";
        const tBytes stored = Stored(Book());
        WriteFile(name, stored);
        const std::unique_ptr<tWorkbook> reloaded = ReadWorkbookFile(name);
        // This leaves only CheckReload; the failure then ends the loop in Run.
        ASSERT_TRUE(reloaded) << "the saved workbook cannot be opened";
        // Compared byte for byte, view state included, since nothing has drawn or changed the copy
        // after it was read.
        EXPECT_TRUE(SameBytes(stored, Stored(*reloaded))) << "the workbook has come back changed";
        EXPECT_FALSE(reloaded->IsModified());
        reloaded->SetFileName({});  // keeps it off the list of recent files
    }

    // A change marks the page that the object's chain of owners leads to, so that chain must be whole.
    void CheckOwners() {
        if (!Main().Workbook()) return;
        for (const auto& page : Book().ChartPages()) {
            tHitList objects;
            page->CollectHits(objects, {}, true);
            for (int left = objects.Count(); left > 0; --left) {
                const tChartObject* object = objects.Next();
                if (object->FindRoot() != page.get())
                    ADD_FAILURE() << "a " << object->GetTypeName() << " on " << page->GetName()
                                  << " has lost its page";
            }
        }
    }

    // Each sight, once seen, stays seen. The first call with a workbook enters every name, with
    // false for what is absent, and so gives Unreached its list.
    void NoteSights() {
        if (!Main().Workbook()) return;
        const tChartPage& page = Book().ActiveChartPage();
        sights_["a chart with several vectors"] |= page.CountType(ChartVector::kTypeId) > 1;
        sights_["a bitmap"] |= page.CountType(tBitmapPicture::kTypeId) > 0;
        sights_["a metafile"] |= page.CountType(tMetaFilePicture::kTypeId) > 0;
        sights_["a third worksheet"] |= Book().Sheets().Count() > 2;
        sights_["a third chart page"] |= Book().ChartPages().Count() > 2;
        sights_["cells on the clipboard"] |= Main().Clipboard().Objects().cells != nullptr;
        sights_["an object on the clipboard"] |= Main().Clipboard().Objects().chartObject != nullptr;
        sights_["a printout"] |= FileExists(directory / "printout.pdf");
    }

    // Actions

    void Act() {
        struct tAction {
            const char* name;
            int weight;
            void (MonkeyTest::*act)();
        };
        static constexpr tAction kActions[] = {
            {"command", 8, &MonkeyTest::RunCommand}, {"work", 5, &MonkeyTest::WorkOnPage},
            {"key", 3, &MonkeyTest::PressKey},       {"mouse", 6, &MonkeyTest::UseMouse},
            {"window", 1, &MonkeyTest::MoveWindow},
        };
        std::vector<tAction> choices;
        // Repeats each action by its weight, so that an even pick follows the weights: of 23
        // entries 8 are commands, which makes their chance 8 in 23.
        for (const tAction& action : kActions) choices.insert(choices.end(), action.weight, action);
        const tAction action = dice_.Pick(choices);
        Trace(std::string("  ") + action.name);
        (this->*action.act)();

        // Popups that the action left open are answered before the next step, which would
        // otherwise send its input to them.
        AnswerPopups(dice_);
        Settle();
        for (QWidget* help : QApplication::topLevelWidgets()) {
            if (!dynamic_cast<tHelpViewer*>(help) || !help->isVisible()) continue;
            Fiddle(dice_, tFormDriver(help));
            help->close();
            Settle();
            // Closing a viewer and settling may delete widgets that the list still points to, so
            // the loop must not go on.
            break;
        }
        // Exit, among others, closes the main window, and the steps to come need one.
        if (!Main().isVisible()) RestartWithSample();
    }

    // Filling millions of cells is sound, but takes the time of thousands of steps.
    bool TakesTooLong(tCommand command) const {
        using enum tCommand;
        if (command != FillDown && command != FillUp && command != FillLeft && command != FillRight)
            return false;
        const tCellAddress block = Main().SheetWindow()->View().SelectionOrCell();
        return block.ColumnCount() * block.RowCount() > kMostFilledCells;
    }

    // Commands that throw the workbook away count for more, so that it has time to grow.
    int Wear(tCommand command) {
        using enum tCommand;
        constexpr int kDiscardingWear = 5;
        static const std::set kDiscarding{New,      Open,           Recall,    Exit,
                                          CloseAll, RestoreDesktop, ErasePage, DeletePage};
        // Adding 1 makes the factor count from the start: a discarding command not yet run weighs
        // 5, an ordinary one 1. After one run Open weighs (1 + 1) * 5 = 10, as much as an ordinary
        // command after nine.
        return (runs_[command] + 1) * (kDiscarding.contains(command) ? kDiscardingWear : 1);
    }

    std::vector<tCommand> EnabledCommands() const {
        std::vector<tCommand> enabled;
        for (const tCommandRow& row : CommandTable()) {
            // IsEnabled must come first, because TakesTooLong reads the selection of the sheet
            // window for the fill commands.
            if (row.command != tCommand::None && IsEnabled(row.command) && !TakesTooLong(row.command))
                enabled.push_back(row.command);
        }
        return enabled;
    }

    void RunCommand() {
        constexpr int kCandidates = 4;
        const std::vector<tCommand> enabled = EnabledCommands();
        std::vector<tCommand> candidates(kCandidates);
        // The same command may be drawn more than once. Four draws leave room for chance, where a
        // choice among all enabled commands would always take the least worn.
        for (tCommand& candidate : candidates) candidate = dice_.Pick(enabled);
        RunLeastWorn(candidates);
    }

    // This favours the commands that are seldom enabled.
    void RunLeastWorn(const std::vector<tCommand>& commands) {
        // Of equally worn commands the first in the list is taken.
        const tCommand command = std::ranges::min(commands, {}, [this](tCommand each) { return Wear(each); });
        Trace("  " + NameOf(command));
        ++runs_[command];
        Choose(command);
    }

    // What gives the commands something to work on: entries and a selection, or a selected object.
    void WorkOnPage() {
        if (!Main().Workbook()) return Choose(dice_.Pick({tCommand::New, tCommand::Open}));
        if (dice_.OneIn(8)) Choose(dice_.Pick({tCommand::FocusSheet, tCommand::FocusChart}));
        // Looks at the page kind only now, as the focus may just have moved.
        Main().PageKind() == PAGE_SHEET ? TypeEntries() : PickObject();
    }

    void TypeEntries() {
        Choose(tCommand::FocusSheet);
        if (dice_.OneIn(3)) Press("Esc, Ctrl+Home");
        if (dice_.OneIn(3)) Press("Right");
        for (int left = dice_.Between(1, 3); left > 0; --left) {
            const std::string entry = RandomEntry(dice_);
            Trace("  " + entry);
            Type(entry);
            // Now and then leaves the entry unfinished, without Return, so that the next step
            // meets a cell still being edited.
            if (dice_.OneIn(12)) return;
            Press("Return, Esc");
        }
        if (dice_.OneIn(2)) Press("Shift+Up, Shift+Up, Shift+Right");
    }

    void PickObject() {
        Choose(tCommand::FocusChart);
        if (!Main().ChartWindow()->CurrentChart() && IsEnabled(tCommand::InsertChart) && dice_.OneIn(2))
            Choose(tCommand::InsertChart);
        // A varying number of presses, so that it is not always the same object that gets
        // selected.
        for (int left = dice_.Between(1, 6); left > 0; --left) Press("F7");
        // The values 3 to 5 go to the default, so half of the draws run a command on the object.
        // It is the least worn of all enabled ones, not of four candidates.
        switch (dice_.Below(6)) {
        case 0: return Press("Ctrl+Return");
        // Executed directly and so not counted in runs_; it adds nothing to the command's wear.
        case 1: return Main().Execute(tCommand::EditVector);
        case 2: return;
        default: return RunLeastWorn(EnabledCommands());
        }
    }

    void PressKey() { PressAnyKey(dice_); }

    void UseMouse() {
        QWidget* target = &RandomPart(dice_, *Main().centralWidget());
        // One time in fifteen a part of the toolbar. Otherwise, with a workbook open, half of the
        // time the grid or the chart view itself, and else any part of the central widget.
        if (dice_.OneIn(15)) {
            target = &RandomPart(dice_, *Main().findChild<QToolBar*>());
        } else if (Main().Workbook() && dice_.OneIn(2)) {
            target = &Main().ChartWindow()->View();
            if (Main().PageKind() == PAGE_SHEET) target = &Main().SheetWindow()->Grid();
        }
        // Listing a function twice doubles its chance: two in five for a click, two in five for a
        // drag and one in five for the wheel.
        dice_.Pick({ClickIn, ClickIn, DragFrom, DragFrom, TurnWheelIn})(dice_, *target);
    }

    void MoveWindow() {
        const QSize size{dice_.Below(kWindowSize.width()), dice_.Below(kWindowSize.height())};
        QMdiSubWindow& window = *dice_.Pick(Main().findChildren<QMdiSubWindow*>());
        // Of twelve values one closes the window and three, 9 to 11, restore it; the other
        // outcomes have two each.
        switch (dice_.Below(12)) {
        case 0: window.close(); break;
        case 1:
        case 2: return window.showMinimized();
        case 3:
        case 4: return window.showMaximized();
        case 5:
        case 6: return window.resize(size);
        case 7:
        // The mean with the usual size keeps each side between half and the whole of it: the width
        // stays within 320 and 640 pixels.
        case 8: return Main().resize((size + kWindowSize) / 2);
        default: return window.showNormal();
        }
    }

    // Holds for as long as the fixture lives, so that no random command starts another program.
    const tScopedValue<bool> noExternalPrograms_{ExternalPrograms.enabled, false};
    const bool tracing_ = Setting("ZP_MONKEY_TRACE", 0) != 0;
    tDice dice_;
    QTimer impatience_;
    // Unlike the dice, the counts and sights last for the whole run, across fresh starts too.
    std::map<tCommand, int> runs_;
    std::map<std::string, bool> sights_;
};

TEST_F(MonkeyTest, NeverCrashesOrLosesWork) {
    const int steps = Setting("ZP_MONKEY_STEPS", kDefaultSteps);
    Run(Setting("ZP_MONKEY_SEED", 1), steps);
    // A run that failed has stopped early, and a list of what it did not reach would only distract
    // from the failure.
    if (steps >= kStepsToReachEverything && !HasFailure()) {
        EXPECT_THAT(Unreached(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zp::test
