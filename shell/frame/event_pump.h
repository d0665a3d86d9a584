// Keeps the windows alive during a long operation without letting anything else happen in the middle of it.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include <QObject>

class QKeyEvent;

namespace zp {

class tEventPump : public QObject {
public:
    using tCall = std::function<void()>;

    // The call is made before each breath, to hand the windows what has been gathered for them.
    explicit tEventPump(tCall beforeBreath) : beforeBreath_(std::move(beforeBreath)) {}

    // Makes the call from the event loop, in order, once no operation is under way.
    void Post(tCall call);

    // Cheap to call often. Now and then it lets the windows repaint and serves other programs. Keys typed
    // meanwhile take effect after the operation; clicks are dropped.
    void Breathe();
    bool IsBreathing() const { return breathing_; }

    // True once for each Ctrl+Break of the current operation.
    bool TakeBreak() { return std::exchange(breakPressed_, false); }

    // Makes a call that shows a box, which may be in the middle of an operation. The box gets the user's
    // input, and what is posted waits.
    void RunModal(const tCall& show);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    using tClock = std::chrono::steady_clock;

    void Wake();
    void RunPosted();
    void EndOperation();
    void HoldKey(QObject* typedAt, const QKeyEvent& key);

    tCall beforeBreath_;
    std::deque<tCall> posted_;
    std::optional<tClock::time_point> nextBreath_;  // set while an operation is under way
    int heldKeys_ = 0;
    int openBoxes_ = 0;
    bool breathing_ = false;
    bool breakPressed_ = false;
    bool awake_ = false;
};

// A call that is made once from the event loop, however often it is requested before then.
class tQueuedCall {
public:
    tQueuedCall(tEventPump& pump, tEventPump::tCall call) : pump_(pump), call_(std::move(call)) {}

    void Request() {
        if (std::exchange(requested_, true)) return;
        pump_.Post([this] {
            requested_ = false;
            call_();
        });
    }

private:
    tEventPump& pump_;
    tEventPump::tCall call_;
    bool requested_ = false;
};

}  // namespace zp
