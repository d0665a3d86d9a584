#include "shell/sheet/sheet_clipboard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QGuiApplication>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/sheet/range_operations.h"
#include "engine/sheet/worksheet.h"
#include "shell/formats/export.h"
#include "shell/formats/import.h"
#include "shell/panes/clipboard.h"
#include "shell/sheet/code_page_858.h"

namespace zp {
namespace {

// What messages call the data in place of a file.
constexpr const char* kSourceName = "clipboard";

// The copied cells as other programs see them. Each format is made when a program asks for it, and is not
// kept, so that a block that is mostly empty costs nothing until then, and nothing after.
class tCellsMimeData : public QMimeData {
public:
    // The cells stand from A1 on, as many columns and rows as the block.
    tCellsMimeData(std::shared_ptr<const tWorksheet> cells, const tCellAddress& block)
        : cells_(std::move(cells)),
          block_(tCellAddress::Block(0, 0, block.ColumnCount() - 1, block.RowCount() - 1)) {}

    // The marker of the cells is among the formats of the base, once the clipboard has set it.
    QStringList formats() const override {
        return QMimeData::formats() << QString(kDifMimeType) << QString(kHtmlMimeType)
                                    << QString(kTextMimeType);
    }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString& type, QMetaType metaType) const override {
        if (type == kDifMimeType) {
            QByteArray dif = Rendered(BlockAsDIF, kDifPlaceBytes, [](std::string_view chunk) {
                return ToCodePage858(QString::fromUtf8(chunk.data(), std::ssize(chunk)));
            });
            return dif += '\0';
        }
        if (type == kHtmlMimeType) return Rendered(BlockAsHtml, kHtmlPlaceBytes, AsBytes);
        if (type == kTextMimeType) return Rendered(BlockAsText, kTextPlaceBytes, AsBytes);
        if (type == kCellsMimeType) {
            tOutStream out;
            out.Put(cells_.get());
            const tBytes bytes = out.Bytes();
            return QByteArray(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        }
        return QMimeData::retrieveData(type, metaType);
    }

private:
    using tRenderer = void (*)(const tCellAddress&, const tWorksheet&, const tChunkSink&);

    static QByteArray AsBytes(std::string_view chunk) { return {chunk.data(), std::ssize(chunk)}; }

    // Room for more than most places take: what is reserved and never written costs no memory, and a
    // reservation too small leaves the data to be moved as it grows.
    static constexpr std::int64_t kDifPlaceBytes = 40;
    static constexpr std::int64_t kHtmlPlaceBytes = 40;
    static constexpr std::int64_t kTextPlaceBytes = 25;

    // Piece by piece, so that the data is held only once. Another program waits meanwhile, and so does the
    // user: a big block shows the busy cursor at once.
    template <class Encode>
    QByteArray Rendered(tRenderer render, std::int64_t placeBytes, Encode encode) const {
        constexpr std::int64_t kBigBlock = 100'000;  // places, which take some hundredths of a second
        const std::int64_t places = std::int64_t{block_.ColumnCount()} * block_.RowCount();
        std::optional<tBusyScope> busy;
        if (places >= kBigBlock) {
            busy.emplace();
            QGuiApplication::sync();
        }
        QByteArray bytes;
        bytes.reserve(places * placeBytes + 1024);
        render(block_, *cells_, [&](std::string_view chunk) { bytes += encode(chunk); });
        return bytes;
    }

    static constexpr const char* kTextMimeType = "text/plain";
    static constexpr const char* kHtmlMimeType = "text/html";

    std::shared_ptr<const tWorksheet> cells_;
    tCellAddress block_;
};

// What another running copy of the program copied; null when it is not there, or not sound.
std::unique_ptr<tWorksheet> CellsOf(const QMimeData& data) {
    if (!data.hasFormat(kCellsMimeType)) return nullptr;
    const QByteArray bytes = data.data(kCellsMimeType);
    return ReadCopiedCells(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
}

// As UTF-8, without the zero byte that some programs end their data with.
std::string ForImport(const QString& text) {
    return text.section(QChar::Null, 0, 0).toStdString();
}

}  // namespace

std::unique_ptr<tWorksheet> ReadCopiedCells(std::span<const std::uint8_t> bytes) {
    tInStream in(bytes);
    std::unique_ptr<tWorksheet> cells = in.Get<tWorksheet>();
    return in.Ok() && in.Remaining() == 0 ? std::move(cells) : nullptr;
}

void PasteCells(const tWorksheet& cells, tCellPosition start, tWorksheet& sheet) {
    tCellAddress used = tCellAddress::All();
    CopyRange(&cells, used, start.row, start.column, sheet);

    const tCellAddress pasted = tCellAddress::Block(start.column, start.row, start.column + used.lastColumn,
                                                    start.row + used.lastRow);
    if (!IsOnSheet(pasted.lastColumn, pasted.lastRow)) {
        LogMessage(kCellsNotPasted);
        ShowMessages();
    }
    sheet.RecalcRange(pasted, true);
}

void CopyToClipboard(const tWorksheet& sheet, tCellAddress block, tClipboard& clipboard) {
    const tBusyScope busy;
    auto cells = std::make_shared<tWorksheet>(nullptr, "");
    CopyRange(&sheet, block, 0, 0, *cells);  // clips the block to the used extent
    auto data = std::make_unique<tCellsMimeData>(cells, block);
    clipboard.Put(std::move(data), tClipboardObjects(std::move(cells)));
}

void PasteFromClipboard(const tClipboard& clipboard, tCellPosition start, tWorksheet& sheet) {
    if (const auto& cells = clipboard.Objects().cells) return PasteCells(*cells, start, sheet);

    const QMimeData* data = tClipboard::Data();
    if (!data) return;
    const tBusyScope busy;
    if (const auto cells = CellsOf(*data)) {
        PasteCells(*cells, start, sheet);
    } else if (data->hasFormat(kDifMimeType)) {
        const QByteArray bytes = data->data(kDifMimeType);
        const std::string dif =
            ForImport(bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromCodePage858(bytes));
        PasteDIF({kSourceName, dif}, start, sheet);
    } else if (data->hasText()) {
        PasteText({kSourceName, ForImport(data->text())}, start, sheet);
    }
}

}  // namespace zp
