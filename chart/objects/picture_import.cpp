/*
 * Turns metafile and bitmap files, or bytes already in memory, into records that chart pictures
 * can draw and store. The file readers share one frame that tests the path, opens the stream and
 * shows progress, then hands the stream to the reader for its kind. Metafiles of either sort end
 * in one function, which needs the stream to stand at the metafile itself and a header that gives
 * its frame. For a bare metafile that header is made up from its window or, failing that, from
 * what it draws.
 */
#include "chart/objects/picture_import.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "chart/graphics/dib.h"
#include "chart/graphics/extent_device.h"
#include "chart/graphics/mapping.h"
#include "chart/graphics/metafile.h"
#include "chart/graphics/metafile_format.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {
namespace {

// 512 MiB, which also keeps each length within the 32-bit field in which the pictures store it.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 29;
constexpr std::string_view kHeaderError = "Error reading bitmap file header: ";

struct tPlaceableHeader {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int unitsPerInch = 0;
};

// Some programs write a wrong key or checksum, so neither is tested.
tPlaceableHeader ReadPlaceableHeader(tInStream& in) {
    constexpr int kKeyAndHandleSize = 6;
    constexpr int kReservedAndChecksumSize = 6;
    constexpr int kTwipsPerInch = 1440;

    in.Skip(kKeyAndHandleSize);
    // The braces make the reads run from left to right, so the members must stay in the order of
    // the file's fields.
    tPlaceableHeader header{in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadU16()};
    in.Skip(kReservedAndChecksumSize);
    // The scale is divided by this, so 0 must not get through.
    if (header.unitsPerInch == 0) header.unitsPerInch = kTwipsPerInch;
    return header;
}

// Reads the rest of the stream, and fails it unless that is a metafile that can be shown.
std::optional<tMetaFilePictRecord> ReadMetaFile(tInStream& in, const tPlaceableHeader& header) {
    // The corners may come in either order, so a mirrored frame still has a size. They go to
    // FrameMetaFile unchanged, which keeps the mirroring.
    const int width = std::abs(header.right - header.left);
    const int height = std::abs(header.bottom - header.top);
    tBytes metafile = in.ReadBytes(in.Remaining());
    // Check fails the stream as well, so that a caller can report a refusal from its status even
    // when all the bytes could be read.
    if (!in.Check(width > 0 && height > 0 && IsSoundMetaFile(metafile))) return std::nullopt;

    // A picture too large for its record shrinks, keeping its shape.
    const double scale =
        std::min(kPageUnitsPerInch / header.unitsPerInch, double{kMaxStoredInt} / std::max(width, height));
    // A frame 40000 wide and 10000 high, held by the second limit, is scaled by 0.819 to 32767 by
    // 8192. One 65535 wide and 1 high would round to no height at all, so each side is at least 1.
    return tMetaFilePictRecord{
        .xExtent = std::max(RoundLong(width * scale), 1),
        .yExtent = std::max(RoundLong(height * scale), 1),
        .metafile = FrameMetaFile(std::move(metafile), header.left, header.top, header.right, header.bottom),
    };
}

// Widths of text as a sans-serif face has them on the average, for a picture whose size only its contents
// tell.
class tEstimatedMetrics final : public tDevice {
public:
    // Takes whatever name it is given, so that measuring does not depend on the fonts installed.
    std::optional<tTypeface> FindFace(std::string_view name) const override {
        return tTypeface{std::string(name)};
    }
    // Counts bytes, not glyphs: 10 bytes at height 12 are taken as 60 wide.
    double TextWidth(std::string_view text, const tDeviceFont& font) const override {
        constexpr double kMeanWidthToHeight = 0.5;
        return static_cast<double>(text.size()) * font.height * kMeanWidthToHeight;
    }
    void SetClip(const std::optional<tDeviceClip>& /*clip*/) override {}
    void DrawLines(std::span<const tPolyline> /*lines*/, const tDevicePen& /*pen*/) override {}
    void DrawPolygons(std::span<const tPolyline> /*polygons*/, const tShapeStyle& /*style*/) override {}
    void DrawEllipse(const tDeviceRect& /*bounds*/, const tShapeStyle& /*style*/) override {}
    void DrawText(tDevicePoint /*start*/, std::string_view /*text*/, const tDeviceFont& /*font*/) override {}
    void DrawPixels(const tDeviceRect& /*bounds*/, const tPixels& /*pixels*/) override {}
};

// A metafile that sets no window draws in the units of its mapping mode, which for the text mode are the
// pixels of a screen. Its extent is then what it draws, within the reach of its 16-bit coordinates.
std::optional<tPlaceableHeader> DrawnExtent(std::span<const std::uint8_t> bytes) {
    // A frame from -16383 to 16383 is 32766 across, which still fits a signed 16-bit extent.
    constexpr int kReach = 16383;
    if (!IsSoundMetaFile(bytes)) return std::nullopt;
    const tBytes framed = FrameMetaFile(tBytes(bytes.begin(), bytes.end()), -kReach, -kReach, kReach, kReach);
    const tEstimatedMetrics metrics;
    tExtentDevice device(metrics);
    const tMapping mapping;
    // As many units across as the frame, so that one unit of the metafile is one unit of the box
    // and the extent needs shifting but no scaling.
    const tBox box{0, 0, 2 * kReach, 2 * kReach};
    PlayMetaFile(framed, device, mapping, box);
    const std::optional<tDeviceRect>& extent = device.Extent();
    if (!extent) return std::nullopt;
    const tDeviceRect bounds = mapping.PageToDevice(box);
    // Undoes the shift of the frame: a point 16483 from the start of the box was drawn at 100.
    const auto logical = [](double at, double start) {
        return static_cast<int>(std::round(at - start)) - kReach;
    };
    tPlaceableHeader header{.left = logical(extent->left, bounds.left),
                            .top = logical(extent->top, bounds.top),
                            .right = logical(extent->right, bounds.left),
                            .bottom = logical(extent->bottom, bounds.top),
                            .unitsPerInch = static_cast<int>(kScreenDpi)};
    // A drawing that rounds to no width or no height gives no usable size.
    if (header.right <= header.left || header.bottom <= header.top) return std::nullopt;
    return header;
}

// Its result converts to an empty optional of either record, so a caller can report and return in
// one statement.
std::nullopt_t Refuse(std::string_view message, const tPath& path) {
    ErrorBox(std::string(message) + path.string());
    return std::nullopt;
}

bool HasPlaceableKey(tInStream& in) {
    constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
    const bool placeable = in.ReadU32() == kPlaceableKey;
    // The key is only looked at, and the parsers that follow expect to begin at the first byte.
    in.Seek(0);
    return placeable;
}

std::optional<tMetaFilePictRecord> ReadMetaFileFile(tInStream& in, const tPath& path) {
    // A metafile as other programs write it has no placeable header, and takes its size from its window.
    // One whose key is wrong, but whose header is otherwise sound, is still taken as placeable.
    if (!HasPlaceableKey(in) && in.Ok() && in.Remaining() <= kMaxPictureBytes) {
        // A failed stream or a file too large does not come here, but goes on to the checks below.
        const tBytes bytes = in.ReadBytes(in.Remaining());
        // The bare reading must come first, because the placeable one skips 22 bytes as a header
        // whatever they hold.
        if (auto record = ParseBareMetaFile(bytes)) return record;
        if (auto record = ParsePlaceableMetaFile(bytes)) return record;
        return Refuse("The file is not a placeable metafile, nor a metafile that sets its own window: ",
                      path);
    }

    const tPlaceableHeader header = ReadPlaceableHeader(in);
    if (!in.Ok()) return Refuse(kHeaderError, path);
    if (in.Remaining() == 0) return std::nullopt;
    if (in.Remaining() > kMaxPictureBytes) return Refuse("No memory for metafile: ", path);

    auto record = ReadMetaFile(in, header);
    if (!record) ReportReadError(path, in.Status());
    return record;
}

std::optional<tBitmapRecord> ReadBitmap(tInStream& in, const tPath& path) {
    tBitmapRecord record;
    record.fileHeader = tBitmapFileHeader::Read(in);
    if (!in.Check(record.fileHeader.type == tBitmapFileHeader::kType)) return Refuse(kHeaderError, path);
    if (in.Remaining() > kMaxPictureBytes) return Refuse("Cannot allocate bitmap memory: ", path);

    record.dib = in.ReadBytes(in.Remaining());
    // Looks at the first field through a stream of its own, since the file's stream is already at
    // its end. A DIB with another size of header is refused without being decoded.
    const bool hasKnownHeader = tInStream(record.dib).ReadU32() == kDibHeaderSize;
    // Decoding proves that the bitmap can be shown and gives its size. The record keeps the bytes
    // as they were read, not the pixels.
    const auto pixels = hasKnownHeader ? DecodeDib(record.dib, record.BitsOffset()) : std::nullopt;
    if (!pixels) return Refuse("Error reading bitmap file: ", path);

    // Each pixel counts as a hundredth of an inch, so a bitmap 300 pixels wide is shown 3 inches
    // wide.
    record.shownWidth = pixels->width;
    record.shownHeight = pixels->height;
    return record;
}

template <class Record>
std::optional<Record> ReadPictureFile(const tPath& path,
                                      std::optional<Record> (*read)(tInStream&, const tPath&)) {
    // Tested before opening, so that a missing file and one that will not open get different
    // messages.
    if (!FileExists(path)) {
        ErrorBox("File \"" + path.string() + "\" not found.");
        return std::nullopt;
    }
    tInStream in(path);
    if (!in.Ok()) {
        ErrorBox("Failed to open file \"" + path.string() + "\"; may be locked.");
        return std::nullopt;
    }
    // It needs a name, because a temporary would be gone before the reading starts.
    const tProgressScope progress("Reading file " + path.string() + " ...", in.Size());
    return read(in, path);
}

}  // namespace

std::optional<tMetaFilePictRecord> ReadPlaceableMetaFile(const tPath& path) {
    return ReadPictureFile(path, ReadMetaFileFile);
}

std::optional<tBitmapRecord> ReadBitmapFile(const tPath& path) {
    return ReadPictureFile(path, ReadBitmap);
}

std::optional<tMetaFilePictRecord> ParsePlaceableMetaFile(std::span<const std::uint8_t> bytes) {
    tInStream in(bytes);
    // The stream is passed by reference, so reading the header has moved it to the metafile before
    // ReadMetaFile takes all that remains.
    return ReadMetaFile(in, ReadPlaceableHeader(in));
}

std::optional<tMetaFilePictRecord> ParseBareMetaFile(std::span<const std::uint8_t> bytes) {
    const std::vector<tMetaRecord> records = SplitMetaFile(bytes).records;
    // The first window extent decides, and later ones are ignored.
    const auto window = std::ranges::find(records, tMetaFunction::SetWindowExtent, &tMetaRecord::function);
    tPlaceableHeader header{.unitsPerInch = static_cast<int>(kScreenDpi)};
    if (window != records.end()) {
        tInStream extent(window->parameters);
        // The record holds the height before the width: parameters 100 and 200 mean 200 wide and
        // 100 high. The other corner stays at 0, 0, and an extent of 0 is refused by ReadMetaFile.
        header.bottom = extent.ReadI16();
        header.right = extent.ReadI16();
    } else if (const auto drawn = DrawnExtent(bytes)) {
        header = *drawn;
    } else {
        return std::nullopt;
    }
    tInStream in(bytes);
    return ReadMetaFile(in, header);
}

std::optional<tBitmapRecord> BitmapToDib(const tPixels& pixels) {
    constexpr int kSpareBytes = 4;  // between the header and the bits
    // The sides are stored in 16-bit fields, so a larger bitmap is refused rather than cut.
    if (std::min(pixels.width, pixels.height) < 1 || std::max(pixels.width, pixels.height) > kMaxStoredInt) {
        return std::nullopt;
    }

    tBitmapRecord record{pixels.width, pixels.height, {}, EncodeDib(pixels, kSpareBytes)};
    if (std::ssize(record.dib) > kMaxPictureBytes) return std::nullopt;
    // The file header is filled in as if the DIB had come from a file. BitsOffset later takes
    // kSize off again, which leaves the DIB header and the spare bytes, just where EncodeDib was
    // told to put the bits.
    record.fileHeader.fileSize = static_cast<std::uint32_t>(tBitmapFileHeader::kSize + record.dib.size());
    record.fileHeader.bitsOffset = tBitmapFileHeader::kSize + kDibHeaderSize + kSpareBytes;
    return record;
}

}  // namespace zp
