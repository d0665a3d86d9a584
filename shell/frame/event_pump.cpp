#include "shell/frame/event_pump.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

#include "engine/base/maths.h"
#include "shell/panes/pane.h"

namespace zp {
namespace {

constexpr std::chrono::milliseconds kBreathInterval{50};
// However slow repainting is, the operation gets this many times as long.
constexpr int kWorkPerBreath = 4;

// With Ctrl held, the Pause key has this symbol, for which Qt has no name.
constexpr quint32 kBreakKeySymbol = 0xFF6B;

bool IsBreak(const QKeyEvent& key) {
    return key.key() == Qt::Key_Cancel || key.nativeVirtualKey() == kBreakKeySymbol ||
           (key.key() == Qt::Key_Pause && key.modifiers().testFlag(Qt::ControlModifier));
}

}  // namespace

void tEventPump::Post(tCall call) {
    posted_.push_back(std::move(call));
    Wake();
}

void tEventPump::Breathe() {
    const tClock::time_point start = tClock::now();
    if (!nextBreath_) {
        nextBreath_ = start + kBreathInterval;
        Post([this] { EndOperation(); });
    }
    if (start < *nextBreath_ || breathing_ || tPane::IsAnyPainting()) return;

    {
        const QScopedValueRollback breath(breathing_, true);
        // Drawing a chart must neither see nor leave an error of the evaluation that is under way.
        const QScopedValueRollback mathError(MathError, MATH_OK);
        qApp->installEventFilter(this);
        beforeBreath_();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    Wake();

    const tClock::time_point end = tClock::now();
    nextBreath_ = end + std::max<tClock::duration>(kBreathInterval, kWorkPerBreath * (end - start));
}

void tEventPump::RunModal(const tCall& show) {
    ++openBoxes_;
    show();
    --openBoxes_;
    Wake();
}

bool tEventPump::eventFilter(QObject* receiver, QEvent* event) {
    // After the operation, new keys still have to queue up behind those that were held.
    const bool holdsKeys = breathing_ || (heldKeys_ > 0 && openBoxes_ == 0 && event->spontaneous());
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (holdsKeys) event->accept();
        return holdsKeys;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (holdsKeys) HoldKey(receiver, *static_cast<QKeyEvent*>(event));
        return holdsKeys;
    case QEvent::MouseButtonRelease:
        // A drag that began before the operation must still end.
        if (!breathing_) return false;
        Post([target = QPointer(receiver), release = std::shared_ptr<QEvent>(event->clone())] {
            if (target) QCoreApplication::sendEvent(target, release.get());
        });
        return true;
    case QEvent::Close:
    case QEvent::Quit:
        if (breathing_) event->ignore();
        return breathing_;
    case QEvent::Shortcut:
    case QEvent::InputMethod: return breathing_;
    default: return breathing_ && event->isInputEvent();
    }
}

void tEventPump::HoldKey(QObject* typedAt, const QKeyEvent& key) {
    if (IsBreak(key)) {
        breakPressed_ |= key.type() == QEvent::KeyPress;
        return;
    }
    if (key.isAutoRepeat()) return;
    ++heldKeys_;
    Post([this, typedAt = QPointer(typedAt), held = std::shared_ptr<QKeyEvent>(key.clone())] {
        --heldKeys_;
        // Just after a box has closed, nothing has the focus until the window below is active again; the key
        // then goes where it was typed, which for a window is its own focus.
        QObject* target = QApplication::focusWidget();
        if (!target) target = typedAt;
        if (!target) target = QApplication::activeWindow();
        if (target) QCoreApplication::sendEvent(target, held.get());
    });
}

void tEventPump::Wake() {
    if (posted_.empty() || std::exchange(awake_, true)) return;
    QMetaObject::invokeMethod(this, &tEventPump::RunPosted, Qt::QueuedConnection);
}

void tEventPump::RunPosted() {
    awake_ = false;
    while (!posted_.empty() && !breathing_ && openBoxes_ == 0) {
        const tCall call = std::move(posted_.front());
        posted_.pop_front();
        Wake();  // should the call open a dialog, the rest goes on from the dialog's event loop
        call();
    }
}

void tEventPump::EndOperation() {
    nextBreath_.reset();
    breakPressed_ = false;
}

}  // namespace zp
