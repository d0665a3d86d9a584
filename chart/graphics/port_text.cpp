// The port's texts: fonts, escapes, alignment and the box that a text covers.

#include <algorithm>
#include <cmath>

#include "chart/graphics/font_names.h"
#include "chart/graphics/graphics_port.h"
#include "chart/graphics/shapes.h"
#include "chart/graphics/stroke_font.h"
#include "chart/graphics/text_runs.h"
#include "engine/base/maths.h"

namespace zp {

namespace {

constexpr double kGlyphHeightFactor = 0.65;  // the text height as a part of the font's height
constexpr double kSymbolEnlargement = 1.07;  // gives Symbol's letters the size of those around them
constexpr double kScriptSize = 0.75;
constexpr float kMaxFontSize = 5000;

// In text heights.
constexpr double kStrokeAscent = 1.3;
constexpr double kStrokeDescent = 0.4;
constexpr double kSuperscriptRise = 0.45;
constexpr double kSubscriptRise = -0.225;
constexpr double kUnderlineRise = -0.2;
constexpr double kStrikeOutRise = 0.35;
constexpr double kStrokeWidth = 0.05;
constexpr double kBoldStrokeWidth = 0.1;

}  // namespace

// A stretch of text in one font and at one height. Its measures are in page units and not yet
// turned by the font's angle; FromBaseline does that when the run is placed.
struct tGraphicsPort::tPlacedRun {
    std::string text;
    bool symbol = false;
    double fontHeight = 0;
    tDevicePoint place;  // along the text's baseline and above it
    double width = 0;
};

// The result of LayOut, which knows nothing of position or alignment. Measuring, clearing and
// drawing thus share the same widths. The two flags let BoxOfLayout make room for scripts.
struct tGraphicsPort::tTextLayout {
    std::vector<tPlacedRun> runs;
    double width = 0;
    bool hasSuperscript = false;
    bool hasSubscript = false;
};

void tGraphicsPort::SelectFontRecord(const tFontRecord& font) {
    // An empty face, a size that is not positive and a negative angle leave the present value
    // alone, while colour and style are always taken over. SelectFace has to come last because it
    // works from the new face and style.
    if (!font.face.empty()) font_.face = font.face;
    if (font.size > 0) font_.size = std::min(font.size, kMaxFontSize);
    SetFontAngle(font.angle);
    font_.colour = font.colour;
    font_.style = font.style;
    SelectFace();
}

void tGraphicsPort::SetFontAngle(int angle) {
    if (angle < 0) return;
    font_.angle = angle % 360;
    // FromBaseline uses direction_ and DeviceFont uses the angle, so both have to change together.
    // An angle of 450 becomes 90.
    direction_ = {std::cos(Radians(font_.angle)), std::sin(Radians(font_.angle))};
}

// The typeface also stands in for a stroke font whose file is missing.
void tGraphicsPort::SelectFace() {
    faceStyle_ = font_.style;
    tTypeface typeface = MapToTypeface(font_.face, faceStyle_, device_);
    isSymbolFace_ = typeface.name == kSymbolFace;
    // A symbol face does not replace typeface_, which goes on holding the last text face for runs
    // that leave the symbols.
    if (!isSymbolFace_) typeface_ = std::move(typeface);
    if (!(settings_.flags & PGS_STROKEFONTS)) return;

    int impliedStyle = 0;
    const int number = MapToStrokeFont(font_.face, impliedStyle);
    faceStyle_ |= impliedStyle;
    isSymbolFace_ = number == kSymbolStrokeFont;
    strokeSymbols_ = FindStrokeFont(kSymbolStrokeFont);
    // As with typeface_, a symbol font leaves the text font in place. If there is none yet, the
    // sans face supplies one, and its implied style no longer reaches faceStyle_.
    if (!isSymbolFace_) {
        strokeFont_ = FindStrokeFont(number);
    } else if (!strokeFont_) {
        strokeFont_ = FindStrokeFont(MapToStrokeFont(kSansFace, impliedStyle));
    }
}

double tGraphicsPort::FontHeight(bool symbol) const {
    return kPageUnitsPerPoint * font_.size * (symbol && !strokeSymbols_ ? kSymbolEnlargement : 1);
}

double tGraphicsPort::TextHeight() const {
    // The unit for rises, rules and relative moves. A font of 10 points has a text height of 6.5
    // points, before any enlargement for Symbol.
    return FontHeight(isSymbolFace_) * kGlyphHeightFactor;
}

tDevicePoint tGraphicsPort::FromBaseline(tDevicePoint start, tDevicePoint distance) const {
    // The second term is the direction turned by 90 degrees counter-clockwise. At an angle of 90,
    // a distance of {5, 2} from the origin leads to {-2, 5}.
    return start + direction_ * distance.x + tDevicePoint{-direction_.y, direction_.x} * distance.y;
}

void tGraphicsPort::MoveRelText(double along, double across) {
    const tDevicePoint point = FromBaseline(current_, tDevicePoint{along, across} * TextHeight());
    MoveTo(point.x, point.y);
}

tDeviceFont tGraphicsPort::DeviceFont(const tPlacedRun& run) const {
    return {.face = run.symbol ? std::string(kSymbolFace) : typeface_.name,
            .height = run.fontHeight * mapping_.scale,
            .angle = static_cast<double>(font_.angle),
            .bold = (faceStyle_ & FS_BOLD) != 0,
            .italic = (faceStyle_ & FS_ITALIC) != 0,
            .colour = DeviceColour(PaletteColour(font_.colour))};
}

tGraphicsPort::tTextLayout tGraphicsPort::LayOut(std::string_view text) const {
    tTextLayout layout;
    double rise = 0;
    bool symbolSwitchedOn = false;
    bool symbol = isSymbolFace_;
    // The loop ends because NextTextRun takes each piece off the front of text. A command is
    // applied before the text that came with it is placed.
    while (!text.empty()) {
        tTextRun next = NextTextRun(text);
        if (next.command == 'S') {
            // In a symbol face the first S therefore changes nothing, and the second one leads to
            // the text face. In a text face the first S switches to symbols and the second back.
            symbol = symbolSwitchedOn = !symbolSwitchedOn;
        } else if (next.command) {
            const double scriptRise = next.command == 'P' ? kSuperscriptRise : kSubscriptRise;
            // The same command again returns to the baseline, while the other one switches
            // straight across. The comparison is exact because rise only ever holds 0 or one of
            // these two constants.
            rise = rise == scriptRise ? 0 : scriptRise;
            (next.command == 'P' ? layout.hasSuperscript : layout.hasSubscript) = true;
        }
        if (next.text.empty()) continue;

        // Only the font shrinks in a script. The rise is measured in full text heights, so with a
        // height of 100 a superscript sits 45 above the baseline.
        tPlacedRun run{std::move(next.text),
                       symbol,
                       FontHeight(symbol) * (rise == 0 ? 1 : kScriptSize),
                       {layout.width, rise * TextHeight()}};
        const tStrokeFont* strokes = StrokeFont(symbol);
        // Stroke widths scale with the glyph height. The device measures in its own units, so its
        // result is divided by the scale to get back to page units.
        run.width = strokes ? strokes->TextWidth(run.text) * run.fontHeight * kGlyphHeightFactor
                            : device_.TextWidth(run.text, DeviceFont(run)) / mapping_.scale;
        layout.width += run.width;
        layout.runs.push_back(std::move(run));
    }
    return layout;
}

double tGraphicsPort::TextExtent(std::string_view text) {
    return LayOut(text).width;
}

tBox tGraphicsPort::DrawTextAt(double x, double y, std::string_view text) {
    MoveTo(x, y);
    return DrawText(text);
}

// In text heights.
std::pair<double, double> tGraphicsPort::AscentAndDescent() const {
    if (StrokeFont(isSymbolFace_)) return {kStrokeAscent, kStrokeDescent};
    // With a ratio of 0.8 the ascent is 1.23 and the descent 0.31 text heights, together the
    // font's full height of 1 / 0.65.
    const double ascent = AscentRatio(isSymbolFace_) / kGlyphHeightFactor;
    return {ascent, 1 / kGlyphHeightFactor - ascent};
}

// From the current point to the start of the baseline, along it and across it.
tDevicePoint tGraphicsPort::AlignmentShift(double width) const {
    const auto [ascent, descent] = AscentAndDescent();
    // Without TXA_LEFT or TXA_CENTRE the text ends at the point. A centred text of width 100
    // starts 50 before it.
    const double indent = textAlign_ & TXA_LEFT ? 0 : textAlign_ & TXA_CENTRE ? -width / 2 : -width;
    double rise = textAlign_ & TXA_MIDDLE ? -0.5 : 0;
    // Bottom and top override the middle, and bottom wins if both are set. For bottom the baseline
    // rises by the descent, so that the lowest part of the letters rests on the point.
    if (textAlign_ & (TXA_BOTTOM | TXA_TOP)) rise = textAlign_ & TXA_BOTTOM ? descent : -ascent;
    return {indent, rise * TextHeight()};
}

void tGraphicsPort::ClearBehindText(std::string_view text) {
    const tTextLayout layout = LayOut(text);
    const tDevicePoint start = FromBaseline(current_, AlignmentShift(layout.width));
    EndPath();
    for (const tPlacedRun& run : layout.runs) ClearBehind(run, start);
}

tBox tGraphicsPort::DrawText(std::string_view text) {
    const tTextLayout layout = LayOut(text);
    const tDevicePoint shift = AlignmentShift(layout.width);
    const tDevicePoint start = FromBaseline(current_, shift);
    // Leaves out the vertical shift, so the next text with the same vertical alignment shares this
    // baseline. A left-aligned text ends a full width further on, a right-aligned one where it
    // began.
    const tDevicePoint end = FromBaseline(current_, {shift.x + layout.width, 0});

    const tPenRecord pen = pen_;
    EndPath();
    // All backgrounds go before all runs, or clearing behind a run could wipe out part of its
    // neighbour, such as a script next to a tall letter.
    for (const tPlacedRun& run : layout.runs) ClearBehind(run, start);
    for (const tPlacedRun& run : layout.runs) DrawRun(run, start);
    DrawRules(layout.width, start);
    // Strokes and rules select pens of their own, so the caller's pen has to be put back.
    SetPenRecord(pen);
    current_ = end;
    return BoxOfLayout(layout, start);
}

tBox tGraphicsPort::TextBox(std::string_view text) const {
    const tTextLayout layout = LayOut(text);
    return BoxOfLayout(layout, FromBaseline(current_, AlignmentShift(layout.width)));
}

tBox tGraphicsPort::BoxOfLayout(const tTextLayout& layout, tDevicePoint start) const {
    const double height = TextHeight();
    const auto [ascent, descent] = AscentAndDescent();
    // With stroke fonts a superscript lifts the top from 1.3 to 0.45 + 0.75 * 1.3 = 1.425 text
    // heights, and a subscript lowers the bottom from -0.4 to -0.525.
    const double top = layout.hasSuperscript ? kSuperscriptRise + kScriptSize * ascent : ascent;
    const double bottom = layout.hasSubscript ? kSubscriptRise - kScriptSize * descent : -descent;
    tPolyline corners = RectPolygon({0, top * height, layout.width, bottom * height});
    for (tDevicePoint& corner : corners) corner = FromBaseline(start, corner);
    // The result is the upright box around the turned rectangle, so a slanted text gets a box
    // larger than itself.
    const auto [left, right] = std::ranges::minmax(corners, {}, &tDevicePoint::x);
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, &tDevicePoint::y);
    return {ClampToSingle(left.x), ClampToSingle(lowest.y), ClampToSingle(right.x), ClampToSingle(highest.y)};
}

void tGraphicsPort::FillNonWhiteBackground(const tBox& box) {
    // Unlike ClearBox, this ignores opaque_ but does nothing on a white page.
    if (settings_.BackgroundColour() == kWhite) return;
    EndPath();
    FillPolygon(RectPolygon({box.x1, box.y1, box.x2, box.y2}), reach_,
                {.brush = {FILL_SOLID, DeviceColour(settings_.BackgroundColour())}});
}

void tGraphicsPort::ClearBox(const tBox& box) {
    if (!opaque_ || highlighting_) return;
    EndPath();
    FillPolygon(RectPolygon({box.x1, box.y1, box.x2, box.y2}), reach_,
                {.brush = {FILL_SOLID, DeviceColour(settings_.BackgroundColour())}});
}

double tGraphicsPort::AscentRatio(bool symbol) const {
    // The device must know kSymbolFace, as there is no fallback for a missing result.
    return symbol ? device_.FindFace(kSymbolFace).value().ascentRatio : typeface_.ascentRatio;
}

void tGraphicsPort::ClearBehind(const tPlacedRun& run, tDevicePoint start) {
    if (!opaque_ || highlighting_ || StrokeFont(run.symbol)) return;
    const double ascent = AscentRatio(run.symbol) * run.fontHeight;
    // Covers the font's full height: at height 100 and ratio 0.8, from 80 above the run's baseline
    // to 20 below it.
    tPolyline corners = RectPolygon({0, ascent, run.width, ascent - run.fontHeight});
    for (tDevicePoint& corner : corners) corner = FromBaseline(start, run.place + corner);
    FillPolygon(std::move(corners), reach_,
                {.brush = {FILL_SOLID, DeviceColour(settings_.BackgroundColour())}});
}

void tGraphicsPort::DrawRun(const tPlacedRun& run, tDevicePoint start) {
    const tDevicePoint origin = FromBaseline(start, run.place);
    // Chosen for each run, so one text can mix strokes with device text. Stroke points are in text
    // heights and are scaled, turned and moved here.
    if (const tStrokeFont* font = StrokeFont(run.symbol)) {
        const double height = run.fontHeight * kGlyphHeightFactor;
        std::vector<tPolyline> strokes = font->Strokes(run.text);
        for (tPolyline& stroke : strokes) {
            for (tDevicePoint& point : stroke) point = FromBaseline(origin, point * height);
        }
        SelectTextPen(height * (faceStyle_ & FS_BOLD ? kBoldStrokeWidth : kStrokeWidth));
        DrawPolylines(strokes);
    } else if (Contains(reach_, origin)) {
        device_.DrawText(mapping_.PageToDevice(origin.x, origin.y), run.text, DeviceFont(run));
    }
}

void tGraphicsPort::DrawRules(double width, tDevicePoint start) {
    for (const auto& [flag, rise] :
         {std::pair{FS_UNDERLINE, kUnderlineRise}, {FS_STRIKEOUT, kStrikeOutRise}}) {
        // Takes the style from font_ and not from faceStyle_, so a style implied by the face adds
        // no rule. The rule spans the whole text at one height, whatever scripts it holds.
        if (!(font_.style & flag) || width == 0) continue;
        const double above = rise * TextHeight();
        const tPolyline rule{FromBaseline(start, {0, above}), FromBaseline(start, {width, above})};
        SelectTextPen(TextHeight() * kStrokeWidth);
        DrawPolylines({&rule, 1});
    }
}

void tGraphicsPort::SelectTextPen(double width) {
    SetPenRecord({LineColour(font_.colour), RoundLong(width)});
}

}  // namespace zp
