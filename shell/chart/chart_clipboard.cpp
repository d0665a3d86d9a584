/*
 * Puts a chart object on the clipboard as a clone together with pictures of it, and makes a new
 * object from what the clipboard offers. Copying clones first, so an object that refuses leaves
 * the clipboard alone, and then draws the pictures. Pasting prefers the clone, then a metafile,
 * then a bitmap, and gives null when none of them can be had.
 */
#include "shell/chart/chart_clipboard.h"

#include <array>
#include <utility>

#include <QImage>

#include "chart/graphics/dib.h"
#include "chart/graphics/metafile.h"
#include "chart/objects/picture_import.h"
#include "platform/qt_graphics.h"
#include "shell/chart/chart_edits.h"
#include "shell/chart/chart_metafile.h"

namespace zp {
namespace {

// The first is the only one under which LibreOffice exchanges metafiles.
constexpr std::array kMetaFileTypes = {
    R"(application/x-openoffice-wmf;windows_formatname="Image WMF")",
    "image/x-wmf",
    "image/wmf",
};

// A metafile picture is handed on as it is, not drawn again.
std::optional<tBytes> ClipboardMetaFile(tChartObject& object) {
    const auto* picture = object.As<tMetaFilePicture>();
    if (!picture) return MakeMetaFile(object);
    const tMetaFilePictRecord& record = picture->Record();
    // The extents are taken as page units, hence kPageUnitsPerInch. Their sign is dropped for the
    // frame: -3000 by 2000 goes out as 3000 by 2000.
    return PlaceableMetaFile(record.metafile, std::abs(record.xExtent), std::abs(record.yExtent),
                             static_cast<int>(kPageUnitsPerInch));
}

std::unique_ptr<QMimeData> PicturesOf(tChartObject& object) {
    auto data = std::make_unique<QMimeData>();
    if (const std::optional<tBytes> metafile = ClipboardMetaFile(object)) {
        const QByteArray bytes(reinterpret_cast<const char*>(metafile->data()), std::ssize(*metafile));
        for (const char* type : kMetaFileTypes) data->setData(type, bytes);
    }
    if (const auto* bitmap = object.As<tBitmapPicture>()) {
        const std::optional<tPixels> pixels = DecodeDib(bitmap->Record().dib, bitmap->Record().BitsOffset());
        // The deep copy owns its memory, so the image can outlive the pixels, which end with this
        // block.
        if (pixels) data->setImageData(ToQImage(*pixels).copy());
    }
    return data;
}

// Asking another program for its data lets events in, so the clipboard is looked up afresh for each format.
std::unique_ptr<tChartObject> OfferedMetaFile() {
    for (const char* type : kMetaFileTypes) {
        const QMimeData* data = tClipboard::Data();
        if (!data || !data->hasFormat(type)) continue;
        const QByteArray bytes = data->data(type);
        // The bytes may come with or without the placeable header, whatever the type says, so both
        // parsers are tried before the next type.
        for (const auto parse : {ParseBareMetaFile, ParsePlaceableMetaFile}) {
            std::optional<tMetaFilePictRecord> record = parse(tBytes(bytes.begin(), bytes.end()));
            if (record) return std::make_unique<tMetaFilePicture>(std::move(*record));
        }
    }
    return nullptr;
}

std::unique_ptr<tChartObject> OfferedBitmap() {
    const QMimeData* data = tClipboard::Data();
    if (!data || !data->hasImage()) return nullptr;
    std::optional<tBitmapRecord> record = BitmapToDib(FromQImage(data->imageData().value<QImage>()));
    return record ? std::make_unique<tBitmapPicture>(std::move(*record)) : nullptr;
}

}  // namespace

bool CopyObject(tChartObject& object, tClipboard& clipboard) {
    std::unique_ptr<tChartObject> copy = CloneForClipboard(object);
    if (!copy) return false;
    // The original is drawn, not the clone: MakeMetaFile takes the page settings from FindRoot,
    // and a cloned chart stands on no page.
    clipboard.Put(PicturesOf(object), tClipboardObjects(std::move(copy)));
    return true;
}

std::unique_ptr<tChartObject> ObjectToPaste(const tClipboard& clipboard) {
    // Cloned once more, so that the clipboard keeps its own object and can be pasted from again.
    if (const auto& copied = clipboard.Objects().chartObject) return copied->Clone();
    if (std::unique_ptr<tChartObject> picture = OfferedMetaFile()) return picture;
    return OfferedBitmap();
}

}  // namespace zp
