/*
 * Reads and writes the sheet options as a record of fixed field order, in which Load and Store
 * must match field for field.
 */
#include "engine/sheet/sheet_options.h"

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {
namespace {

// Both directions use this size, so changing it would shift every field after the font face.
constexpr int kFontFaceField = 33;
constexpr int kReservedBytes = 8;

}  // namespace

// The braces guarantee that the reads happen in the order written, so moving an initializer would
// change which word it gets.
tSheetOptions tSheetOptions::Load(tInStream& in) {
    tSheetOptions options{
        .flags = in.ReadU16(),
        .defaultFormat = {in.ReadU16()},
        .defaultWidth = ClampColumnWidth(in.ReadI16()),
        .fontFace = in.ReadTextField(kFontFaceField),
        .fontSize = in.ReadI16(),
        .fontWeight = in.ReadI16(),
        .fontItalic = (in.ReadU16() & 1) != 0,
        .printFlags = in.ReadU16(),
        .margins = {in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16()},
        .headerFlags = in.ReadU16(),
        .footerFlags = in.ReadU16(),
    };
    in.Skip(kReservedBytes);
    return options;
}

void tSheetOptions::Store(tOutStream& out) const {
    out.WriteU16(flags);
    out.WriteU16(defaultFormat.word);
    out.WriteI16(defaultWidth);
    out.WriteTextField(fontFace, kFontFaceField);
    out.WriteI16(fontSize);
    out.WriteI16(fontWeight);
    // Load looks at the lowest bit only.
    out.WriteU16(fontItalic ? 1 : 0);
    out.WriteU16(printFlags);
    for (const int margin : {margins.left, margins.top, margins.right, margins.bottom}) out.WriteI16(margin);
    out.WriteU16(headerFlags);
    out.WriteU16(footerFlags);
    // Fills the bytes that Load skips, so that whatever follows the record starts at the right
    // place.
    out.WriteZeros(kReservedBytes);
}

}  // namespace zp
