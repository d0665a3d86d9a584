/*
 * Moves pen, brush and font records to and from streams and holds the one set of defaults behind
 * the getters and setters. The stream constructor and Store of a record mirror each other field by
 * field, skipped bytes included, so a change to one needs the same change in the other, or
 * whatever follows is read from the wrong place. The defaults travel as three objects, in the
 * order font, pen, brush.
 */
#include "chart/graphics/attributes.h"

#include <cmath>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/base/text.h"

namespace zp {

namespace {

constexpr int kEmbeddedPenWord = 0x38A8;  // stands before each pen of a brush, and means nothing when read
constexpr int kFaceFieldSize = 80;

struct tDefaults {
    tFontRecord font;
    tPenRecord pen;
    tBrushRecord brush;
};

// Built at the first call, so it is ready even for code that runs before main. The references that
// the Default functions return point into this object and show later changes.
tDefaults& Defaults() {
    static tDefaults defaults;
    return defaults;
}

}  // namespace

tPenRecord::tPenRecord(tInStream& in) {
    colour.index = in.ReadI16();
    width = in.ReadI16();
    style = in.ReadI16();
    colour.rgb = in.ReadU32();
}

void tPenRecord::Store(tOutStream& out) const {
    out.WriteI16(colour.index);
    out.WriteI16(width);
    out.WriteI16(style);
    out.WriteU32(colour.rgb);
}

// A black pen on a black page turns white, which the default palette matches as {0, 0}, the pen
// that draws nothing; LineColour makes that {0, 0xFFFFFF}.
void tPenRecord::Contrast(tRgb background) {
    colour = LineColour(ContrastColour(colour, background));
}

tBrushRecord::tBrushRecord(tInStream& in) {
    for (tPenRecord* pen : {&outline, &fill}) {
        in.Skip(2);
        *pen = tPenRecord(in);
    }
    spacing = in.ReadI16();
    pattern = in.ReadI16();
    in.Skip(4);
}

void tBrushRecord::Store(tOutStream& out) const {
    for (const tPenRecord* pen : {&outline, &fill}) {
        out.WriteU16(kEmbeddedPenWord);
        pen->Store(out);
    }
    out.WriteI16(spacing);
    out.WriteI16(pattern);
    out.WriteZeros(4);
}

tFontRecord::tFontRecord(tInStream& in) {
    face = in.ReadTextField(kFaceFieldSize);
    size = in.ReadSingle();
    in.Skip(16);
    angle = in.ReadI16();
    colour.index = in.ReadI16();
    in.Skip(2);
    style = in.ReadI16();
    colour.rgb = in.ReadU32();
    in.Skip(4);
    // A NaN would make the font unequal even to itself, as operator== compares the sizes.
    in.Check(std::isfinite(size));
}

void tFontRecord::Store(tOutStream& out) const {
    out.WriteTextField(face, kFaceFieldSize);
    out.WriteSingle(size);
    out.WriteZeros(16);
    out.WriteI16(angle);
    out.WriteI16(colour.index);
    out.WriteZeros(2);
    out.WriteI16(style);
    out.WriteU32(colour.rgb);
    out.WriteZeros(4);
}

bool tFontRecord::operator==(const tFontRecord& other) const {
    return SameTextNoCase(face, other.face) && size == other.size && angle == other.angle &&
           colour == other.colour && style == other.style;
}

const tFontRecord& DefaultFont() {
    return Defaults().font;
}

const tPenRecord& DefaultPen() {
    return Defaults().pen;
}

const tBrushRecord& DefaultBrush() {
    return Defaults().brush;
}

void SetDefaultFont(const tFontRecord& font) {
    Defaults().font = font;
}

void SetDefaultPen(const tPenRecord& pen) {
    Defaults().pen = pen;
}

void SetDefaultBrush(const tBrushRecord& brush) {
    Defaults().brush = brush;
}

void InitDefaultAttributes() {
    Defaults() = {};
}

void ReadDefaultAttributes(tInStream& in) {
    const auto font = in.Get<tFontRecord>();
    const auto pen = in.Get<tPenRecord>();
    const auto brush = in.Get<tBrushRecord>();
    // All three are taken from the stream before this test, so a failure in the brush also
    // discards a font and pen already read.
    if (!in.Ok()) return;
    if (font) SetDefaultFont(*font);
    if (pen) SetDefaultPen(*pen);
    if (brush) SetDefaultBrush(*brush);
}

void WriteDefaultAttributes(tOutStream& out) {
    out.Put(&DefaultFont());
    out.Put(&DefaultPen());
    out.Put(&DefaultBrush());
}

}  // namespace zp
