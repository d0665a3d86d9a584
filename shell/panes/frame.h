// What the worksheet window and the chart window may ask of the main window, beyond what every layer may ask
// of the host.
#pragma once

#include <span>

#include <QPoint>

#include "shell/panes/command.h"

namespace zp {

class tClipboard;
class tPrinter;

enum class tFrameMessage {
    CloseBook,
    PagesChanged,  // a page was erased, deleted or renamed, which the other window may show too
    SheetDefaultsChanged,
    PageDefaultsChanged,
    ChartDefaultsChanged,
};

// An item without a command is a separator.
struct tPopupItem {
    tCommand command = tCommand::None;
    const char* text = nullptr;
    bool allowed = true;  // false greys the item even while its command is enabled
};

class tFrame {
public:
    // Carries out a command as if it had been chosen from the menu.
    virtual void Execute(tCommand command) = 0;

    // The message is handled when the event loop next runs.
    virtual void Post(tFrameMessage message) = 0;

    // Returns at once, with the menu open.
    virtual void ShowPopup(std::span<const tPopupItem> items, QPoint screenPosition) = 0;

    virtual tClipboard& Clipboard() = 0;
    virtual tPrinter& Printer() = 0;

protected:
    ~tFrame() = default;
};

}  // namespace zp
