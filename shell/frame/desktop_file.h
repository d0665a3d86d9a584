// The desktop file: how the windows stand, which workbook is open, and what was copied last.
#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "shell/document/page_list.h"
#include "shell/frame/window_place.h"
#include "shell/panes/clipboard.h"

namespace zp {

class tInStream;
class tOutStream;

struct tDesktop {
    struct tWindow {
        tTypeId type;  // MsgWindow, SheetWindow or ChartWindow
        tWindowPlace place;
    };

    bool buttonBarShown = true;
    tPageKind buttonLayout = PAGE_NONE;
    std::vector<bool> buttonsEnabled;  // one for each button of the layout

    bool statusLineShown = true;
    std::string statusText;

    std::vector<std::string> messages;

    // From the bottom to the top: the messages window and, with a workbook, the other two.
    std::vector<tWindow> windows;
    tPath workbook;
};

void WriteDesktop(tOutStream& out, const tDesktop& desktop, const tClipboardObjects& clipboard);

// True when the stream begins as a desktop file does.
bool ReadDesktopHeader(tInStream& in);
// Reads what follows the header. The results mean nothing once the stream has failed.
tDesktop ReadDesktopWindows(tInStream& in);
tClipboardObjects ReadDesktopClipboard(tInStream& in);

}  // namespace zp
