// After the header come the count of the main window's children, each child as a type id and a record, the
// position of each kind of child in that list, and the two clipboard objects. Every child's record begins
// with its state, its rectangle and the path of the document that it shows.

#include "shell/frame/desktop_file.h"

#include <algorithm>
#include <array>

#include "chart/objects/chart_object.h"
#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/sheet/worksheet.h"
#include "shell/frame/command_table.h"

namespace zp {
namespace {

using enum tTypeId;

// ReadDesktopHeader compares these characters exactly, so changing even one of them turns away the
// desktop files written before.
constexpr std::string_view kHeader = "ZPW 3.0 Desktop File";

// The bars have no entry in tDesktop::windows. WriteDesktop puts them ahead of the windows, and
// ReadChild uses this list to keep them out of that vector.
constexpr std::array kBars = {ButtonBar, StatusText, ProgressGauge};
// This is both the order of the index words in the file and the list of types that ReadChild
// accepts. A new entry adds a word to the file, so reader and writer no longer fit older files.
constexpr std::array kIndexedChildren = {ButtonBar, StatusText,  ProgressGauge,
                                         MsgWindow, SheetWindow, ChartWindow};

// Panes are laid out and built afresh, so these fields, like the gauge's figures, are written as zeros.
constexpr int kPaneRectangleSize = 8;
constexpr int kGaugeFiguresSize = 8;
constexpr int kSheetPaneIndexesSize = 10 * 2;
constexpr int kChartPaneIndexesSize = 7 * 2;

constexpr int kFileNameFieldSize = 80;
constexpr int kLayoutNameIsText = 1;

// Counting from 1; 0 when there is none.
int IndexOf(tTypeId type, const std::vector<tTypeId>& children) {
    const auto found = std::ranges::find(children, type);
    // With the children ButtonBar, StatusText, ProgressGauge and MsgWindow, MsgWindow is found at
    // offset 3 and gives 4, while SheetWindow is not found and gives 0.
    return found == children.end() ? 0 : static_cast<int>(found - children.begin()) + 1;
}

tWindowPlace PlaceOf(tTypeId type, const tDesktop& desktop) {
    const auto window = std::ranges::find(desktop.windows, type, &tDesktop::tWindow::type);
    if (window != desktop.windows.end()) return window->place;
    // The gauge has no flag of its own and is written with the status line's. ReadChild does not
    // use the state that it reads for the gauge.
    const bool shown = type == ButtonBar ? desktop.buttonBarShown : desktop.statusLineShown;
    return {shown ? tWindowState::Normal : tWindowState::Hidden};
}

void WritePlace(tOutStream& out, const tWindowPlace& place) {
    const QRect& box = place.geometry;
    out.WriteU8(static_cast<int>(place.state));
    // Each value takes 16 bits, and ReadPlace relies on this order.
    for (const int value : {box.x(), box.y(), box.width(), box.height()}) out.WriteI16(value);
}

tWindowPlace ReadPlace(tInStream& in) {
    const auto state = tWindowState{in.ReadU8()};
    // The byte becomes a tWindowState before it is checked, and Hidden serves as the upper limit.
    // A state numbered above Hidden would be refused here.
    in.Check(state <= tWindowState::Hidden);
    // The braces matter: they fix the evaluation from left to right, so x, y, width and height are
    // read in the order of the file. Function-call parentheses would leave that order open.
    return {state, QRect{in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16()}};
}

void WriteButtonBar(tOutStream& out, const tDesktop& desktop) {
    out.WriteU16(kLayoutNameIsText);
    out.WriteStreamString(ButtonLayout(desktop.buttonLayout).name);
    // No count goes before these flags. The reader works it out from the layout, so buttonsEnabled
    // must hold exactly one flag for each button that is not None, or all that follows is read out
    // of step.
    for (const bool enabled : desktop.buttonsEnabled) out.WriteBool(enabled);
}

void ReadButtonBar(tInStream& in, tDesktop& desktop) {
    const std::string name = in.ReadU16() == kLayoutNameIsText ? in.ReadStreamString() : "";
    for (const tPageKind kind : {PAGE_NONE, PAGE_SHEET, PAGE_CHART}) {
        const tButtonLayout layout = ButtonLayout(kind);
        // The matching name decides how many flags to read. A layout of Open, Save, None and Cut
        // has three, because None stands for no button.
        if (layout.name != name) continue;
        desktop.buttonLayout = kind;
        for (const tCommand button : layout.buttons) {
            if (button != tCommand::None) desktop.buttonsEnabled.push_back(in.ReadBool());
        }
        return;
    }
    // Without a known layout the number of flags is unknown too, so the rest of the file cannot be
    // located.
    in.Fail(tStreamStatus::UnknownType);
}

void WriteMessages(tOutStream& out, const std::vector<std::string>& lines) {
    out.WriteTypeId(Collection);
    out.WriteCollectionHeader(lines.size(), {});
    for (const std::string& line : lines) {
        out.WriteTypeId(MsgLine);
        out.WriteShortString(line);
    }
}

void ReadMessages(tInStream& in, std::vector<std::string>& lines) {
    if (!in.BeginObject(Collection)) return;
    tCollectionShape shape;
    // The count comes from the file, so the loop also ends at the stream's first failure instead
    // of running on through a damaged count.
    for (int left = in.ReadCollectionHeader(shape); left > 0 && in.Ok(); --left) {
        if (in.BeginObject(MsgLine)) lines.push_back(in.ReadShortString());
    }
}

void WriteChild(tOutStream& out, tTypeId type, const tDesktop& desktop) {
    out.WriteTypeId(type);
    WritePlace(out, PlaceOf(type, desktop));
    // The sheet's record alone names the workbook. The chart's gets an empty path, although its
    // window belongs to the same workbook.
    out.WriteStreamString(type == SheetWindow ? desktop.workbook.native() : "");

    switch (type) {
    case ButtonBar: return WriteButtonBar(out, desktop);
    case StatusText: out.WriteZeros(kPaneRectangleSize); return out.WriteStreamString(desktop.statusText);
    case ProgressGauge: return out.WriteZeros(kPaneRectangleSize + kGaugeFiguresSize);
    case MsgWindow: return WriteMessages(out, desktop.messages);
    case SheetWindow:
        out.WriteZeros(kSheetPaneIndexesSize);
        return out.WriteTextField(desktop.workbook.native(), kFileNameFieldSize);
    default: return out.WriteZeros(kChartPaneIndexesSize);
    }
}

void ReadChild(tInStream& in, tTypeId type, tDesktop& desktop) {
    // This must come before the switch, whose default case would read any other type as a chart
    // window.
    if (std::ranges::count(kIndexedChildren, type) == 0) return in.Fail(tStreamStatus::UnknownType);

    const tWindowPlace place = ReadPlace(in);
    const std::string document = in.ReadStreamString();
    // Windows are added in the order of the file, which restores their stacking from bottom to
    // top.
    if (std::ranges::count(kBars, type) == 0) desktop.windows.push_back({type, place});

    switch (type) {
    case ButtonBar:
        desktop.buttonBarShown = place.state != tWindowState::Hidden;
        return ReadButtonBar(in, desktop);
    case StatusText:
        desktop.statusLineShown = place.state != tWindowState::Hidden;
        in.Skip(kPaneRectangleSize);
        desktop.statusText = in.ReadStreamString();
        return;
    case ProgressGauge: return in.Skip(kPaneRectangleSize + kGaugeFiguresSize);
    case MsgWindow: return ReadMessages(in, desktop.messages);
    case SheetWindow:
        desktop.workbook = document;  // the field below may hold only its beginning
        return in.Skip(kSheetPaneIndexesSize + kFileNameFieldSize);
    default: return in.Skip(kChartPaneIndexesSize);
    }
}

}  // namespace

void WriteDesktop(tOutStream& out, const tDesktop& desktop, const tClipboardObjects& clipboard) {
    // With the messages, chart and sheet windows stacked in that order, there are six children,
    // and the index words written below are 1, 2, 3, 4, 6 and 5.
    std::vector<tTypeId> children(kBars.begin(), kBars.end());
    for (const tDesktop::tWindow& window : desktop.windows) children.push_back(window.type);

    out.WriteChars(kHeader);
    out.WriteU16(static_cast<int>(children.size()));
    for (const tTypeId type : children) WriteChild(out, type, desktop);
    for (const tTypeId type : kIndexedChildren) out.WriteU16(IndexOf(type, children));
    out.Put(clipboard.cells.get());
    out.Put(clipboard.chartObject.get());
}

bool ReadDesktopHeader(tInStream& in) {
    // The header is consumed, which leaves the stream at the count of children. ReadDesktopWindows
    // and then ReadDesktopClipboard have to follow in that order, as each goes on where the last
    // one stopped.
    return in.ReadChars(kHeader.size()) == kHeader;
}

tDesktop ReadDesktopWindows(tInStream& in) {
    tDesktop desktop;
    std::vector<tTypeId> children;
    for (int left = in.ReadU16(); left > 0 && in.Ok(); --left) {
        const tTypeId type = in.ReadTypeId();
        // A kind may occur once. The test comes before the push_back, or the child would find
        // itself.
        in.Check(IndexOf(type, children) == 0);
        children.push_back(type);
        ReadChild(in, type, desktop);
    }
    for (const tTypeId type : kIndexedChildren) {
        const int index = in.ReadU16();
        // The bars and the messages window must be there in any case; the sheet and chart windows
        // must be there exactly when a workbook was named. Without a workbook, both of their index
        // words have to be 0.
        const bool wanted = (type != SheetWindow && type != ChartWindow) || !desktop.workbook.empty();
        in.Check(index == IndexOf(type, children) && (index != 0) == wanted);
    }
    return desktop;
}

tClipboardObjects ReadDesktopClipboard(tInStream& in) {
    tClipboardObjects clipboard;
    clipboard.cells = in.Get<tWorksheet>();
    clipboard.chartObject = in.Get<tChartObject>();
    return clipboard;
}

}  // namespace zp
