// The running program, with the means to work its chart window by mouse and menu.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "chart/objects/chart_vector.h"
#include "shell/chart/chart_view.h"
#include "shell/chart/chart_window.h"
#include "shell/chart/ruler.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {

// This has the signature of a script step, so its name can be passed straight to Choose.
inline void Confirms(tFormDriver form) {
    form.Ok();
}

inline void Cancels(tFormDriver form) {
    form.Cancel();
}

// The strings are copied into the step, because it runs later, when the dialog is open and the
// caller's arguments may be gone.
inline tModalScript::tStep Enters(std::string field, std::string text) {
    return [=](tFormDriver form) {
        form.Type(field, text);
        form.Ok();
    };
}

inline tPoint CentreOf(const tBox& box) {
    return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

class tChartWindowTest : public tProgramTest {
protected:
    static constexpr int kPause = 1000;  // milliseconds; longer than anything that counts as quick

    // The chart window must exist, and Chart() also needs a current chart, since neither pointer
    // is checked.
    tChartWindow& Window() const { return *Main().ChartWindow(); }
    tChartView& View() const { return Window().View(); }
    tChartPage& Page() const { return Window().ActivePage(); }
    tChart& Chart() const { return *Window().CurrentChart(); }
    tChartObject* Selected() const { return Window().Selected(); }

    // A new workbook with numbers in A1..D5, and a new chart of them, which is selected.
    void StartWithChart() {
        Choose(tCommand::New);
        for (int row = 0; row < 5; ++row) {
            // Each number is the product of its one-based row and column, so A1 holds 1 and D5
            // holds 5 * 4 = 20.
            for (int column = 0; column < 4; ++column)
                Sheet().SetNumber(column, row, (row + 1) * (column + 1));
        }
        Choose(tCommand::FocusChart);
        AddChart("Left-Bottom axes");
    }

    void AddChart(const char* arrangement) {
        Choose(tCommand::InsertChart, [=](tFormDriver form) {
            form.Click(arrangement);
            form.Ok();
        });
    }

    using tProgramTest::Choose;
    // For a command that opens one dialog. The result is what is selected afterwards.
    tChartObject* Choose(tCommand command, tModalScript::tStep step) {
        // The step is queued before the command is triggered, as the dialog opens while the
        // command is still being handled.
        modal.Then(std::move(step));
        Choose(command);
        return Selected();
    }

    tChartObject* AddText(const char* text = "Note") {
        return Choose(tCommand::InsertText, Enters("Text", text));
    }

    void Select(tChartObject* object) {
        Window().SelectObject(object);
        Settle();
    }

    QPointF Pixel(tPoint point) const {
        const tDevicePoint pixel = View().Mapping().PageToDevice(point);
        return {pixel.x, pixel.y};
    }

    // The left button, so many milliseconds after the last event.
    void Mouse(QWidget& pane, QEvent::Type type, QPointF point, int delay = kPause,
               Qt::KeyboardModifiers keys = {}) {
        // Qt wants first the button that caused the event, which a move lacks, then the buttons
        // held after it, which is none once the left one is released.
        QMouseEvent event(type, point, pane.mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
        // Time is simulated by the timestamp and nothing sleeps. It adds up over all mouse events
        // of the test, so a short delay makes an event follow the last one quickly.
        event.setTimestamp(time_ += delay);
        QApplication::sendEvent(&pane, &event);
        Settle();
    }

    void Click(tPoint point, int delay = kPause) {
        Mouse(View(), QEvent::MouseButtonPress, Pixel(point), delay);
        Mouse(View(), QEvent::MouseButtonRelease, Pixel(point), 0);
    }

    // By page units, in many small steps.
    void Drag(QPointF from, tPoint by, Qt::KeyboardModifiers keys = {}) {
        constexpr int kSteps = 50;
        // Subtracting the pixel of the page origin leaves a pure offset, with the scale and the
        // direction of y applied but not the position of the page.
        const QPointF distance = Pixel(by) - Pixel({});
        Mouse(View(), QEvent::MouseButtonPress, from);
        // The last step lands exactly where the button is then released. A drag over 100 pixels
        // moves 2 pixels at a time. The modifier keys go with the moves only, not with the press
        // or the release.
        for (int step = 1; step <= kSteps; ++step) {
            Mouse(View(), QEvent::MouseMove, from + distance * step / kSteps, kPause, keys);
        }
        Mouse(View(), QEvent::MouseButtonRelease, from + distance);
    }

    void SetGuide(Qt::Orientation ruler, float position) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The position serves as both x and y, so the same point suits a ruler of either
            // orientation.
            Mouse(Window().Ruler(ruler), type, Pixel({position, position}));
        }
    }

    QImage Picture() const { return View().grab().toImage(); }

private:
    quint64 time_ = 0;
};

}  // namespace zp::test
