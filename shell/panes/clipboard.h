// The system's clipboard, together with the cells or the chart object that its content was made from.
#pragma once

#include <memory>
#include <optional>

#include <QMimeData>
#include <QObject>
#include <QPointer>

namespace zp {

class tChartObject;
class tWorksheet;

// The formats that mark the program's own objects. Cells travel under theirs whole, to another running copy
// of the program, in the form that the desktop file keeps them in.
inline constexpr const char* kCellsMimeType = "ZPWClipSheet";
inline constexpr const char* kChartObjectMimeType = "ZPWClipChart";

// What was copied, kept whole for pasting inside the program. It belongs to no workbook.
struct tClipboardObjects {
    tClipboardObjects();
    explicit tClipboardObjects(std::shared_ptr<const tWorksheet> copied);
    explicit tClipboardObjects(std::unique_ptr<tChartObject> copied);
    tClipboardObjects(tClipboardObjects&&) noexcept;
    tClipboardObjects& operator=(tClipboardObjects&&) noexcept;
    ~tClipboardObjects();

    // Shared with the data offered to other programs, which is made from them when they ask.
    std::shared_ptr<const tWorksheet> cells;
    std::unique_ptr<tChartObject> chartObject;
};

// The objects go as soon as anything else is put on the clipboard, by this program or another.
class tClipboard : public QObject {
public:
    tClipboard();

    // Offers the data to other programs, adds the marker format of the objects, and keeps them.
    void Put(std::unique_ptr<QMimeData> data, tClipboardObjects objects);
    // Takes objects from the desktop file, and leaves the system's clipboard as it is.
    void Restore(tClipboardObjects objects);
    void Clear();

    bool HasAnything() const;
    const tClipboardObjects& Objects() const { return objects_; }
    // What the system's clipboard offers; it may be null, and lasts only until events are next handled.
    static const QMimeData* Data();

private:
    void NoteChange();

    tClipboardObjects objects_;
    QPointer<QMimeData> offered_;
    mutable std::optional<bool> hasFormats_;  // remembered, because asking another program takes time
};

}  // namespace zp
