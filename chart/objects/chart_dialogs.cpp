/*
 * Runs the dialogs that edit pens, fonts, brushes and colours, and applies what the user confirms
 * to an object, a global default or the caller's variable. Each dialog is reached through
 * ChartDialogs, which gives the set that the innermost living scope object has installed. The
 * functions that offer a choice of styles first ask for one, then pass it to the matching record
 * editor. Editing works on a copy, so a cancelled dialog leaves the original untouched.
 */
#include "chart/objects/chart_dialogs.h"

#include <algorithm>
#include <utility>

#include "chart/objects/chart_object.h"

namespace zp {
namespace {

tChartDialogs noDialogs;
// Never null: it starts at the set that cancels everything, so callers need no check.
tChartDialogs* currentDialogs = &noDialogs;

// The items are listed in the order of `styles`, so the index that comes back also picks the
// style. An index outside the list, such as -1 for no selection, counts as a cancelled choice.
template <class Style>
std::optional<Style> ChooseStyle(const std::string& caption, std::span<const tStyleInfo<Style>> styles,
                                 int& choice) {
    std::string items;
    for (const auto& info : styles) items += ListItem(info.name);
    if (!ChartDialogs().SelectItem(caption, items, choice)) return std::nullopt;
    if (choice < 0 || choice >= std::ssize(styles)) return std::nullopt;
    return styles[choice].style;
}

}  // namespace

// Scopes may nest, as each one remembers the set it replaced. They have to end in reverse order,
// and `dialogs` must outlive its scope, because only a pointer is kept.
tChartDialogsScope::tChartDialogsScope(tChartDialogs& dialogs)
    : previous_(std::exchange(currentDialogs, &dialogs)) {}

tChartDialogsScope::~tChartDialogsScope() {
    currentDialogs = previous_;
}

tChartDialogs& ChartDialogs() {
    return *currentDialogs;
}

std::string ListItem(std::string_view text) {
    constexpr char kBrokenBar = '\xA6';
    std::string item(text);
    // A separator left inside the text would split it into two items and shift the index of all
    // that follow.
    std::ranges::replace(item, dlg::kItemSeparator, kBrokenBar);
    return item + dlg::kItemSeparator;
}

bool EditPenRecord(tChartObject* object, tChartPenStyle style) {
    const tPenRecord before = object ? object->GetPen(style) : DefaultPen();
    tPenRecord pen = before;
    if (!ChartDialogs().EditPen(pen)) return false;
    if (pen == before) return true;
    if (object) {
        // The broadcast makes the parts inside the object give up their own record of this style
        // and take over the new one.
        object->SetPen(style, pen, true);
    } else {
        SetDefaultPen(pen);
    }
    return true;
}

bool EditFontRecord(tChartObject* object, tChartFontStyle style) {
    const tFontRecord before = object ? object->GetFont(style) : DefaultFont();
    tFontRecord font = before;
    if (!ChartDialogs().EditFont(font)) return false;
    if (font == before) return true;
    if (object) {
        object->SetFont(style, font, true);
    } else {
        SetDefaultFont(font);
    }
    return true;
}

// Brushes have no styles, so there is nothing to choose first and nothing to broadcast.
bool EditBrushRecord(tChartObject* object) {
    const tBrushRecord before = object ? object->GetBrush() : DefaultBrush();
    tBrushRecord brush = before;
    if (!ChartDialogs().EditBrush(brush)) return false;
    if (brush == before) return true;
    if (object) {
        object->SetBrush(brush);
    } else {
        SetDefaultBrush(brush);
    }
    return true;
}

bool EditChosenPen(tChartObject& object, std::span<const tStyleInfo<tChartPenStyle>> styles, int& choice) {
    const auto style = ChooseStyle("Select pen to edit", styles, choice);
    return style && EditPenRecord(&object, *style);
}

bool EditChosenFont(tChartObject& object, std::span<const tStyleInfo<tChartFontStyle>> styles, int& choice) {
    const auto style = ChooseStyle("Select font to edit", styles, choice);
    return style && EditFontRecord(&object, *style);
}

bool ChooseColourDialog(tColour& colour) {
    tRgb chosen = PaletteColour(colour);
    if (!ChartDialogs().ChooseColour(chosen)) return false;
    // Only a different colour is matched to the palette. If the user confirms the same one,
    // `colour` keeps its exact value instead of going through the match.
    if (chosen != PaletteColour(colour)) colour = MatchPaletteColour(chosen);
    return true;
}

}  // namespace zp
