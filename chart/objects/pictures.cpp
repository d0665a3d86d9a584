/*
 * Places, draws and stores the metafiles and bitmaps on a chart page. The base class does the
 * placing and sizing, and reaches the records of its two kinds through a few virtual methods. The
 * size in the record is the one that counts: each drawing sets the box from it, so a change of
 * size must be written to the record or the next drawing undoes it. Each Store writes its fields
 * in the order in which the constructor from a stream reads them, and the two must change
 * together.
 */
#include "chart/objects/pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {
namespace {

constexpr double kPageUnitsPerBitmapUnit = kPageUnitsPerInch / 100;

// A side as its record holds it, which never shrinks to nothing.
int ToStoredSide(float length, double unit = 1) {
    // 2.4 units are stored as 2, 0.3 as 1 and 40000 as 32767.
    return std::max(RoundToStoredInt(length / unit), 1);
}

float FromStoredSide(int side, double unit = 1) {
    // A file may hold a negative side, which counts by its size alone: -300 is shown as 300.
    return static_cast<float>(std::abs(side) * unit);
}

tBytes ReadContents(tInStream& in, std::int32_t size) {
    // A negative length from a damaged file reads nothing.
    tBytes contents = in.ReadBytes(std::max(size, 0));
    SetProgressPosition(in.Position());
    return contents;
}

// Both records have a word that is 0 exactly when the picture has no contents.
void WriteHandleWord(tOutStream& out, const tBytes& contents) {
    out.WriteU16(contents.empty() ? 0 : 1);
}

}  // namespace

tBitmapFileHeader tBitmapFileHeader::Read(tInStream& in) {
    // Braces fix the order of the reads, which as function arguments would be open.
    return {
        .type = in.ReadU16(), .fileSize = in.ReadU32(), .reserved = in.ReadU32(), .bitsOffset = in.ReadU32()};
}

void tBitmapFileHeader::Store(tOutStream& out) const {
    out.WriteU16(type);
    out.WriteU32(fileSize);
    out.WriteU32(reserved);
    out.WriteU32(bitsOffset);
}

std::int64_t tBitmapRecord::BitsOffset() const {
    // Worked out in 64 bits, so that an offset below 14 cannot wrap round and becomes 0. An offset
    // of 54 in the file is 40 in the DIB.
    return std::max<std::int64_t>(std::int64_t{fileHeader.bitsOffset} - tBitmapFileHeader::kSize, 0);
}

void tPicture::Draw(tGraphicsPort& port) {
    if (!HasContents()) return;
    const float left = OwnerCorner().x + GetLeft();
    const float bottom = OwnerCorner().y + GetBottom();
    const auto [width, height] = ShownSize();
    // The box must be set first, because DrawContents fills whatever Box gives.
    FitToBox({left, bottom, left + width, bottom + height});
    DrawContents(port);
}

void tPicture::FitOnPaper(const tBox& paper) {
    const tBox frame = {paper.x1 + kPaperClearance, paper.y1 + kPaperClearance, paper.x2 - kPaperClearance,
                        paper.y2 - kPaperClearance};
    const auto [width, height] = ShownSize();
    // Written as a negated test so that a NaN is turned away too.
    if (!(width > 0 && height > 0) || frame.Width() <= 0 || frame.Height() <= 0) return;
    // The 1 keeps a small picture from growing. One of 1200 by 400 in a frame of 600 by 400 is
    // halved to 600 by 200.
    const float scale = std::min({1.0f, frame.Width() / width, frame.Height() / height});
    const tSize shown = {width * scale, height * scale};
    SetShownSize(shown);
    const tPoint corner = OwnerCorner();
    // Heights count upwards, so the bottom lies one picture height below the upper margin. The
    // offset is relative to the owner's corner and the anchor, which are therefore taken off.
    SetOffset(frame.x1 - corner.x - Anchor().x, frame.y2 - shown.height - corner.y - Anchor().y);
    FitToBox({frame.x1, frame.y2 - shown.height, frame.x1 + shown.width, frame.y2});
    SetModified();
}

void tPicture::ResizeBy(float dw, float dh, bool snap) {
    const tSize before = Size();
    tChartObject::ResizeBy(dw, dh, snap);
    // An unchanged size is not written back, which spares the record a needless rounding.
    if (Size() != before) SetShownSize(Size());
}

tMetaFilePicture::tMetaFilePicture(tMetaFilePictRecord record) : record_(std::move(record)) {}

tMetaFilePicture::tMetaFilePicture(tInStream& in) : tPicture(in) {
    record_.mappingMode = in.ReadI16();
    record_.xExtent = in.ReadI16();
    record_.yExtent = in.ReadI16();
    // The length that follows already tells whether there are contents.
    in.Skip(sizeof(std::uint16_t));  // the handle word
    record_.metafile = ReadContents(in, in.ReadI32());
}

void tMetaFilePicture::Store(tOutStream& out) const {
    tPicture::Store(out);
    out.WriteI16(record_.mappingMode);
    out.WriteI16(record_.xExtent);
    out.WriteI16(record_.yExtent);
    WriteHandleWord(out, record_.metafile);
    out.WriteI32(static_cast<std::int32_t>(record_.metafile.size()));
    out.Write(record_.metafile);
}

tSize tMetaFilePicture::ShownSize() const {
    return {FromStoredSide(record_.xExtent), FromStoredSide(record_.yExtent)};
}

void tMetaFilePicture::SetShownSize(tSize size) {
    record_.xExtent = ToStoredSide(size.width);
    record_.yExtent = ToStoredSide(size.height);
}

void tMetaFilePicture::DrawContents(tGraphicsPort& port) const {
    port.PlayMetaFile(record_.metafile, Box());
}

tBitmapPicture::tBitmapPicture(tBitmapRecord record) : record_(std::move(record)) {}

tBitmapPicture::tBitmapPicture(tInStream& in) : tPicture(in) {
    record_.shownWidth = in.ReadI16();
    record_.shownHeight = in.ReadI16();
    const std::int32_t dibSize = in.ReadI32();
    record_.fileHeader = tBitmapFileHeader::Read(in);
    const bool hasDib = in.ReadU16() != 0;
    // Here the handle word decides: when it is 0 the length is not used, and otherwise a negative
    // length fails the stream.
    if (hasDib && in.Check(dibSize >= 0)) record_.dib = ReadContents(in, dibSize);
}

void tBitmapPicture::Store(tOutStream& out) const {
    tPicture::Store(out);
    out.WriteI16(record_.shownWidth);
    out.WriteI16(record_.shownHeight);
    // The length stands before the file header, although the bytes it counts come last.
    out.WriteI32(static_cast<std::int32_t>(record_.dib.size()));
    record_.fileHeader.Store(out);
    WriteHandleWord(out, record_.dib);
    out.Write(record_.dib);
}

tSize tBitmapPicture::ShownSize() const {
    return {FromStoredSide(record_.shownWidth, kPageUnitsPerBitmapUnit),
            FromStoredSide(record_.shownHeight, kPageUnitsPerBitmapUnit)};
}

void tBitmapPicture::SetShownSize(tSize size) {
    record_.shownWidth = ToStoredSide(size.width, kPageUnitsPerBitmapUnit);
    record_.shownHeight = ToStoredSide(size.height, kPageUnitsPerBitmapUnit);
}

void tBitmapPicture::DrawContents(tGraphicsPort& port) const {
    port.DrawDib(record_.dib, record_.BitsOffset(), Box());
}

}  // namespace zp
