/*
 * Stores, edits and draws a text of several lines. Drawing first measures the lines from the
 * reference point, then shifts them together onto the paper, and only then puts them out.
 */
#include "chart/objects/normal_text.h"

#include <algorithm>
#include <string_view>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kHorizontalAlignment = TXA_LEFT | TXA_RIGHT | TXA_CENTRE;

// Takes a line off the text, and all the line breaks behind it.
std::string_view NextLine(std::string_view& text) {
    constexpr std::string_view kBreaks = "\r\n";
    // Blank lines between others vanish, but a break at the very start gives an empty first line.
    const std::string_view line = text.substr(0, text.find_first_of(kBreaks));
    text.remove_prefix(std::min(text.find_first_not_of(kBreaks, line.size()), text.size()));
    // What is cut off a long line is lost and does not go into the next one.
    return line.substr(0, kMaxTextLength);
}

}  // namespace

// The spacing is read after the base fields, in the order in which Store writes them.
tNormalText::tNormalText(tInStream& in) : tTextItem(in), lineSpacing_(ReadFiniteSingle(in)) {}

void tNormalText::Store(tOutStream& out) const {
    tTextItem::Store(out);
    WriteFiniteSingle(out, lineSpacing_);
}

void tNormalText::Draw(tGraphicsPort& port) {
    SelectTextStyle(port);
    std::vector<tPlacedText> lines;
    const tPoint start = ReferencePoint();
    port.MoveTo(start.x, start.y);
    std::string_view rest = GetText();
    tBox covered = kEmptyBox;
    // The body runs at least once, so an empty text still has one line to measure.
    do {
        lines.push_back({port.GetCurrentPoint(), std::string(NextLine(rest))});
        covered = UnionBox(covered, port.TextBox(lines.back().text));
        port.MoveRelText(0, -lineSpacing_);
    } while (!rest.empty());
    const tPoint shift = PlaceOnPaper(covered, port.PaperBox());
    for (tPlacedText& line : lines) line.place = {line.place.x + shift.x, line.place.y + shift.y};
    ClearFrame(port, covered);
    DrawTexts(port, lines);
    DrawBorder(port, BorderPen());
}

bool tNormalText::Edit() {
    // Right wins over centre if both bits are set, and left is taken when neither is.
    const int side = Alignment() & TXA_RIGHT ? TXA_RIGHT : Alignment() & TXA_CENTRE ? TXA_CENTRE : TXA_LEFT;
    tTextOptions options{.text = GetText(), .lineSpacing = lineSpacing_, .alignment = side};
    if (!ChartDialogs().EditText(options)) return false;

    SetText(options.text);
    lineSpacing_ = options.lineSpacing;
    // Only the horizontal bits are replaced, so the vertical alignment survives.
    SetAlignmentWord((Alignment() & ~kHorizontalAlignment) | options.alignment);
    SetModified();
    return true;
}

}  // namespace zp
