// The chart window's commands of the Format menu, which act on the selected object.

#include <algorithm>
#include <utility>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart_dialogs.h"
#include "shell/chart/chart_edits.h"
#include "shell/chart/chart_questions.h"
#include "shell/chart/chart_view.h"
#include "shell/chart/chart_window.h"

namespace zp {
namespace {

using enum tCommand;
using tObject = tChartObject;

// The two factors nearly undo each other: 1.1 times 0.90909 is 0.999999, so Grow followed by
// Shrink brings an object back to its size but for rounding.
constexpr float kGrowth = 1.1f;
constexpr float kShrinkage = 0.90909f;
// The font factors are exact reciprocals, 1.25 times 0.8 being 1, so a step up and a step down
// cancel but for rounding.
constexpr float kLargerFont = 1.25f;
constexpr float kSmallerFont = 0.8f;

bool IsAnything(const tObject& /*object*/) {
    return true;
}

// Either ability is enough, because the one dialog behind Resize edits the whole position.
bool CanPlace(const tObject& object) {
    return object.IsResizable() || object.IsMovable();
}

bool CanScaleFonts(const tObject& object) {
    return object.HasFlag(OBJ_SCALE_FONT);
}

// An object can change its place in the stack only while its owner lists it; a negative index
// means that it does not.
bool CanRestack(const tObject& object) {
    return object.Owner()->IndexOf(&object) >= 0;
}

bool IsOneOf(const tObject& object, std::initializer_list<tTypeId> types) {
    return std::ranges::count(types, object.GetTypeId()) > 0;
}

bool CanHaveBorder(const tObject& object) {
    using enum tTypeId;
    return IsOneOf(object, {Legend, Callout, MinorTitle, MajorTitle, NormalText});
}

bool HasBackground(const tObject& object) {
    using enum tTypeId;
    return IsOneOf(object, {ChartPage, Chart, Axis, AxisCaption, AxisLabels, Legend, MinorTitle, MajorTitle,
                            NormalText});
}

// One row for each command that needs nothing but the selected object. The members are
// std::function, so a row may name a free function, a lambda or a member function of tObject,
// which is then called on the object itself. A command that needs the window or a further question
// is registered separately below.
const struct {
    tCommand command;
    std::function<bool(const tObject&)> enabled;
    std::function<void(tObject&)> edit;
} kObjectEdits[] = {
    {Grow, IsAnything, [](tObject& o) { GrowObject(o, kGrowth); }},
    {Shrink, IsAnything, [](tObject& o) { GrowObject(o, kShrinkage); }},
    {Resize, CanPlace, &tObject::EditPosition},
    {AlignTextLeft, &tObject::CanAlignText, [](tObject& o) { AlignText(o, TXA_LEFT); }},
    {AlignTextRight, &tObject::CanAlignText, [](tObject& o) { AlignText(o, TXA_RIGHT); }},
    {AlignTextCentre, &tObject::CanAlignText, [](tObject& o) { AlignText(o, TXA_CENTRE); }},
    {Rotate90, &tObject::IsRotatable, [](tObject& o) { o.Rotate(90); }},
    {Rotate270, &tObject::IsRotatable, [](tObject& o) { o.Rotate(270); }},
    {FlipHorizontally, [](const tObject& o) { return o.CanFlip(OBJ_FLIP_H); },
     [](tObject& o) { o.Flip(OBJ_FLIP_H); }},
    {FlipVertically, [](const tObject& o) { return o.CanFlip(OBJ_FLIP_V); },
     [](tObject& o) { o.Flip(OBJ_FLIP_V); }},
    {ResetPosition, &tObject::IsMovable, &tObject::ResetPosition},
    {Border, CanHaveBorder, [](tObject& o) { o.SetState(OBJ_BORDER, !o.HasBorder()); }},
    {BringToFront, CanRestack, [](tObject& o) { o.Owner()->BringToFront(&o); }},
    {SendToBack, CanRestack, [](tObject& o) { o.Owner()->SendToBack(&o); }},
    {AttachToPage, CanAttachToPage, MoveToPage},
    {Opaque, HasBackground, [](tObject& o) { o.SetState(OBJ_TRANSPARENT, false); }},
    {Transparent, HasBackground, [](tObject& o) { o.SetState(OBJ_TRANSPARENT, true); }},
    {IncreaseFontSize, CanScaleFonts, [](tObject& o) { o.ScaleFonts(kLargerFont, true); }},
    {DecreaseFontSize, CanScaleFonts, [](tObject& o) { o.ScaleFonts(kSmallerFont, true); }},
    {EditFonts, &tObject::HasFonts, &tObject::EditFont},
    {ClearFonts, &tObject::HasFonts, &tObject::RevertFonts},
    {EditPens, &tObject::HasPens, &tObject::EditPen},
    {ClearPens, &tObject::HasPens, &tObject::RevertPens},
    {EditPatterns, &tObject::HasBrushes, &tObject::EditBrush},
};

struct tAlignment {
    // HandleAlignCommands turns each row into a command.
    tCommand command;
    Qt::Orientation ruler;
    // Runs from left to right and from bottom to top: 0 is the left or bottom edge, 0.5 the
    // centre, 1 the right or top edge. AlignTop is therefore 1, not 0.
    float part;  // of the object's width or height
};

constexpr tAlignment kAlignments[] = {
    {AlignLeft, Qt::Horizontal, 0},        {CentreHorizontally, Qt::Horizontal, 0.5},
    {AlignRight, Qt::Horizontal, 1},       {AlignBottom, Qt::Vertical, 0},
    {CentreVertically, Qt::Vertical, 0.5}, {AlignTop, Qt::Vertical, 1},
};

}  // namespace

// The selection is looked up anew at each call, so one rule serves whatever is selected at that
// moment. With nothing selected the answer is false and the inner rule is not called, which lets
// every tObjectRule take a reference.
tCommandTarget::tRule tChartWindow::SelectionIs(tObjectRule rule) const {
    return [this, rule = std::move(rule)] { return Selected() && rule(*Selected()); };
}

void tChartWindow::HandleObjectEdit(tCommand command, tObjectRule enabled,
                                    std::function<void(tObject&)> edit) {
    // The edit dereferences the selection without a test of its own. It relies on the enabling
    // rule, which is false when nothing is selected.
    HandleEdit(command, SelectionIs(std::move(enabled)),
               [this, edit = std::move(edit)] { edit(*Selected()); });
}

void tChartWindow::HandleFormatCommands() {
    for (const auto& row : kObjectEdits) HandleObjectEdit(row.command, row.enabled, row.edit);
    // The mark repeats the enabling test, so an object that cannot have a border shows none,
    // whatever HasBorder answers.
    CheckWhen(Border, SelectionIs([](const tObject& o) { return CanHaveBorder(o) && o.HasBorder(); }));
    // For an object with a background exactly one of Opaque and Transparent is marked, and for any
    // other object neither.
    CheckWhen(Opaque, SelectionIs([](const tObject& o) { return HasBackground(o) && o.IsOpaque(); }));
    CheckWhen(Transparent, SelectionIs([](const tObject& o) { return HasBackground(o) && !o.IsOpaque(); }));

    HandleObjectEdit(SetAngle, &tObject::IsRotatable, [](tObject& object) {
        // No answer and an answer of 0 are treated alike: the object is not rotated at all. An
        // answer of 30 calls Rotate(30).
        if (const int degrees = AskAngle().value_or(0)) object.Rotate(degrees);
    });
    HandleAlignCommands();
    HandleColourCommands();
}

void tChartWindow::HandleAlignCommands() {
    for (const tAlignment& row : kAlignments) {
        // Alignment needs a guide on the row's own ruler, so a guide on the horizontal ruler
        // enables AlignLeft but not AlignTop.
        const auto enabled = [this, row](const tObject& object) {
            return object.IsMovable() && view_->Guide(row.ruler);
        };
        // The guide is read when the command runs, so it may have moved since the command was
        // registered. Dereferencing it depends on the rule above having found one.
        HandleObjectEdit(row.command, enabled, [this, row](tObject& object) {
            AlignToGuide(object, row.ruler == Qt::Horizontal, row.part,
                         static_cast<float>(*view_->Guide(row.ruler)));
        });
    }
}

void tChartWindow::HandleColourCommands() {
    // This goes to HandleEdit directly because the command also works without a selection, where a
    // rule made by SelectionIs would be false.
    HandleEdit(
        EditColour, [this] { return !Selected() || Selected()->HasColour(); },
        [this] {
            // With nothing selected the command changes the default page background in place, and
            // the frame is told only if the dialog was confirmed.
            if (Selected()) {
                Selected()->EditColour();
            } else if (ChooseColourDialog(DefaultPageSettings.background)) {
                Frame().Post(tFrameMessage::PageDefaultsChanged);
            }
        });
    HandleEdit(WhiteOnBlue, {}, [this] { ActivePage().ToggleBackground(); });
    // Any background other than kNoColour sets the mark, whichever colour it is.
    CheckWhen(WhiteOnBlue, [this] { return ActivePage().Settings().background != kNoColour; });
}

}  // namespace zp
