/*
 * Keeps the copied objects beside the system's clipboard for as long as it still holds the data
 * offered with them. Put hands over the data and then stores the objects; NoteChange, run at each
 * change of the clipboard, drops them once the data there is another's.
 */
#include "shell/panes/clipboard.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

#include "chart/objects/chart_object.h"
#include "engine/base/host.h"
#include "engine/sheet/worksheet.h"

namespace zp {

// These members are defined here because unique_ptr needs the complete tChartObject to delete it.
tClipboardObjects::tClipboardObjects() = default;
tClipboardObjects::tClipboardObjects(std::shared_ptr<const tWorksheet> copied) : cells(std::move(copied)) {}
tClipboardObjects::tClipboardObjects(std::unique_ptr<tChartObject> copied) : chartObject(std::move(copied)) {}
tClipboardObjects::tClipboardObjects(tClipboardObjects&&) noexcept = default;
tClipboardObjects& tClipboardObjects::operator=(tClipboardObjects&&) noexcept = default;
tClipboardObjects::~tClipboardObjects() = default;

tClipboard::tClipboard() {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &tClipboard::NoteChange);
}

void tClipboard::Put(std::unique_ptr<QMimeData> data, tClipboardObjects objects) {
    data->setData(objects.cells ? kCellsMimeType : kChartObjectMimeType, {});
    // Noted before the hand-over, during which dataChanged may already arrive and NoteChange
    // compares against it. The objects are stored last, so that such a call cannot drop them.
    offered_ = data.get();
    QGuiApplication::clipboard()->setMimeData(data.release());
    Restore(std::move(objects));
}

void tClipboard::Restore(tClipboardObjects objects) {
    objects_ = std::move(objects);
    RequestCommandRefresh();
}

void tClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
    NoteChange();
}

bool tClipboard::HasAnything() const {
    if (objects_.cells || objects_.chartObject) return true;
    if (!hasFormats_) {
        const QMimeData* data = Data();
        hasFormats_ = data && !data->formats().isEmpty();
    }
    return *hasFormats_;
}

const QMimeData* tClipboard::Data() {
    return QGuiApplication::clipboard()->mimeData();
}

void tClipboard::NoteChange() {
    hasFormats_.reset();
    // The QPointer turns null when the clipboard deletes the offered data, so objects taken from
    // the desktop file also go at the next change.
    if (!offered_ || Data() != offered_) Restore({});
}

}  // namespace zp
