/*
 * Keeps, draws and edits a text with its alignment, angle and font. Drawing selects the style,
 * measures the text at its reference point, lets the paper shift it, clears the background and
 * then draws text and border, taking what the text covered as the item's box. Later calls such as
 * SetAlignment work from that box. The font is the item's own if it has one and is otherwise
 * inherited, and the changes made here to a font give the item its own copy.
 */
#include "chart/objects/text_item.h"

#include <cstdlib>
#include <utility>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kFullTurn = 360;
// The port takes it as it takes no vertical flag at all.
constexpr int kOnBaseline = 0x80;

}  // namespace

tTextItem::tTextItem(tChartFontStyle fontStyle, std::string_view text)
    : tChartObject(OBJ_MOVE | OBJ_ROTATE | OBJ_SCALE_FONT),
      alignment_(TXA_LEFT | kOnBaseline),
      fontStyle_(fontStyle) {
    SetText(text);
}

// Members are initialised in the order in which the class declares them, so that order is also the
// order of the fields in the file, and Store must match it.
tTextItem::tTextItem(tInStream& in)
    : tChartObject(in),
      alignment_(in.ReadU16()),
      fontStyle_(tChartFontStyle{in.ReadI16()}),
      angle_(in.ReadI16()),
      angleDelta_(in.ReadI16()),
      font_(GetOwnRecord<tFontRecord>(in)) {
    SetText(in.ReadStreamString());
    // The style was cast from a raw number, so one outside the table of styles fails the stream.
    in.Check(StyleIndex(fontStyle_) < kFontStyles.size());
}

void tTextItem::Store(tOutStream& out) const {
    tChartObject::Store(out);
    out.WriteU16(alignment_);
    out.WriteI16(static_cast<int>(fontStyle_));
    out.WriteI16(angle_);
    out.WriteI16(angleDelta_);
    PutOwnRecord(out, font_);
    out.WriteStreamString(text_);
}

void tTextItem::SetText(std::string_view text) {
    // The text ends at its first NUL, and without one it is kept whole.
    text_ = text.substr(0, text.find('\0'));
}

void tTextItem::MakeHeading() {
    // With the flag off, Rotate does nothing and ResetPosition leaves the angle alone.
    SetState(OBJ_ROTATE, false);
    alignment_ = TXA_CENTRE | TXA_BOTTOM;
}

void tTextItem::SetAlignment(int alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;

    const tBox box = Box();
    // With a box from 100 to 300, the reference point goes to 100 for left, 200 for centre and 300
    // for right.
    const float x = alignment & TXA_LEFT ? box.x1 : alignment & TXA_CENTRE ? (box.x1 + box.x2) / 2 : box.x2;
    SetOffset(x - Anchor().x - Origin().x, Offset().y);
    // The text itself has not moved, so its box is kept as it was.
    SetBox(box);
    SetModified();
}

void tTextItem::Rotate(int degrees) {
    if (!IsRotatable()) return;
    const long long turned = static_cast<long long>(angleDelta_) + degrees;
    // The angle is stored in 16 bits, so whole turns are dropped once it outgrows them: 32760 and
    // 90 make 32850, which is kept as 90. The sum is taken in a wider type so that it cannot
    // overflow.
    angleDelta_ = static_cast<int>(std::abs(turned) > kMaxStoredInt ? turned % kFullTurn : turned);
    SetModified();
}

void tTextItem::ResetPosition() {
    if (IsMovable()) SetOffset(0, 0);
    if (IsRotatable()) angle_ = angleDelta_ = 0;
    if (IsMovable() || IsRotatable()) SetModified();
}

tPoint tTextItem::ReferencePoint() const {
    const tPoint origin = Origin();
    return {origin.x + GetLeft(), origin.y + GetBottom()};
}

void tTextItem::SelectTextStyle(tGraphicsPort& port) const {
    tFontRecord font = GetFont(fontStyle_);
    // The remainder of a negative angle is negative, so a turn is added: -90 becomes 270.
    font.angle = (GetAngle() % kFullTurn + kFullTurn) % kFullTurn;
    port.SelectFontRecord(font);
    port.SetTextAlign(alignment_);
    port.SetOpaque(IsOpaque());
}

// All backgrounds come first, because that of one text would cut into a close neighbour.
void tTextItem::DrawTexts(tGraphicsPort& port, std::span<const tPlacedText> texts) {
    for (const auto& [place, text] : texts) {
        port.MoveTo(place.x, place.y);
        port.ClearBehindText(text);
    }
    // Drawn opaque, a text could blot out a neighbour drawn before it.
    port.SetOpaque(false);
    tBox covered = kEmptyBox;
    for (const auto& [place, text] : texts)
        covered = UnionBox(covered, port.DrawTextAt(place.x, place.y, text));
    port.SetOpaque(IsOpaque());
    FitToBox(covered);
}

tPenRecord tTextItem::BorderPen() const {
    return {LineColour(GetFont(fontStyle_).colour), GetPen(tChartPenStyle::LegendBox).width};
}

tPoint tTextItem::PlaceOnPaper(tBox& contents, const tBox& paper) {
    // The border counts too, so that it also comes onto the paper.
    const tBox framed = BorderedBox(contents);
    tPoint shift{};
    // Reading the flag clears it, so the landing happens at one drawing and not at the next.
    if (std::exchange(landOnPaper_, false)) {
        const tPoint onPaper = ShiftOntoPaper(framed, paper);
        // This shift goes into the offset and so lasts. The one for an oversize text below is only
        // returned, and is worked out afresh at each drawing.
        SetOffset(Offset().x + onPaper.x, Offset().y + onPaper.y);
        contents = {contents.x1 + onPaper.x, contents.y1 + onPaper.y, contents.x2 + onPaper.x,
                    contents.y2 + onPaper.y};
        return onPaper;
    }
    shift = ShiftOversizeOntoPaper(framed, paper, GetAngle());
    contents = {contents.x1 + shift.x, contents.y1 + shift.y, contents.x2 + shift.x, contents.y2 + shift.y};
    return shift;
}

void tTextItem::Draw(tGraphicsPort& port) {
    SelectTextStyle(port);
    // Taken before PlaceOnPaper, which may change the offset. Adding the shift to a point read
    // afterwards would count it twice.
    const tPoint start = ReferencePoint();
    const std::string_view text = std::string_view(text_).substr(0, kMaxTextLength);
    port.MoveTo(start.x, start.y);
    tBox contents = port.TextBox(text);
    const tPoint shift = PlaceOnPaper(contents, port.PaperBox());
    ClearFrame(port, contents);
    FitToBox(port.DrawTextAt(start.x + shift.x, start.y + shift.y, text));
    DrawBorder(port, BorderPen());
}

tBox tTextItem::MeasuredBox(tGraphicsPort& port) const {
    SelectTextStyle(port);
    const tPoint start = ReferencePoint();
    port.MoveTo(start.x, start.y);
    // The shift that Draw may make for the paper is not included.
    return BorderedBox(port.TextBox(std::string_view(text_).substr(0, kMaxTextLength)));
}

bool tTextItem::Edit() {
    // Offers the same part of the text that Draw shows.
    std::string text = text_.substr(0, kMaxTextLength);
    if (!CanEdit() || !ChartDialogs().InputText("Edit Text Item", "Enter new string:", text)) return false;
    SetText(text);
    SetModified();
    return true;
}

bool tTextItem::EditColour() {
    tFontRecord font = GetFont(fontStyle_);
    const tColour before = font.colour;
    if (!ChooseColourDialog(font.colour) || font.colour == before) return false;
    // The item takes a whole font, not just a colour, and from then on no longer inherits any of
    // it.
    return Replace(font_, {font});
}

void tTextItem::AdaptColours(tRgb background) {
    // A chart adapts the fonts that its texts inherit, but a page has none to adapt.
    if (!FindChart()) font_ = GetFont(fontStyle_);
    // An item of a chart that still inherits its font has nothing of its own to change.
    if (font_) font_->colour = ContrastColour(font_->colour, background);
}

bool tTextItem::EditFont() {
    return EditFontRecord(this, fontStyle_);
}

std::optional<tFontRecord> tTextItem::OwnFont(tChartFontStyle style) const {
    return style == fontStyle_ ? font_ : std::nullopt;
}

tFontRecord tTextItem::GetFont(tChartFontStyle style) const {
    const auto own = OwnFont(style);
    return own ? *own : tChartObject::GetFont(style);
}

void tTextItem::SetFont(tChartFontStyle style, const std::optional<tFontRecord>& font, bool /*broadcast*/) {
    // An item has a single style, and fonts meant for others pass it by.
    if (style == fontStyle_) Replace(font_, font);
}

void tTextItem::ScaleFonts(float factor, bool materialise) {
    // An inherited font is left alone unless materialise asks for a scaled copy as the item's own.
    if (!HasFlag(OBJ_SCALE_FONT) || factor <= 0 || !(font_ || materialise)) return;
    Replace(font_, {ScaledFont(GetFont(fontStyle_), factor)});
}

}  // namespace zp
