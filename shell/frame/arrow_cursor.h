// Lifts the hourglass while the user is asked something.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zp {

class tArrowCursorScope {
public:
    tArrowCursorScope() {
        if (lifted_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    tArrowCursorScope(const tArrowCursorScope&) = delete;
    tArrowCursorScope& operator=(const tArrowCursorScope&) = delete;
    ~tArrowCursorScope() {
        if (lifted_) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool lifted_ = QGuiApplication::overrideCursor() != nullptr;
};

}  // namespace zp
