/*
 * Draws a chart object into a metafile in memory, and writes one to disk on request. The object is
 * measured first; the frame made from that measurement then sets the size of the device, the
 * mapping of the port, the background and the placeable header, so all of them agree.
 */
#include "shell/chart/chart_metafile.h"

#include <algorithm>

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/metafile.h"
#include "chart/objects/chart_page.h"
#include "engine/base/host.h"
#include "platform/measuring_device.h"
#include "platform/metafile_device.h"
#include "shell/chart/chart_edits.h"
#include "shell/document/safe_save.h"

namespace zp {
namespace {

// Under the margin too.
tBox WholeFrame(const tMetaFileFrame& frame) {
    // The mapping may turn an axis round, so the corners are sorted: (0, 10) and (8, 0) give a box
    // from (0, 0) to (8, 10).
    const tPoint corner = frame.mapping.DeviceToPage({0, 0});
    const tPoint opposite = frame.mapping.DeviceToPage({double(frame.width), double(frame.height)});
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::max(corner.x, opposite.x),
            std::max(corner.y, opposite.y)};
}

}  // namespace

std::optional<tBytes> MakeMetaFile(tChartObject& object) {
    tChartObject& whole = WholeOf(object);
    // A negative side marks an empty box. A side of 0 passes, so a straight upright line still
    // gives a metafile.
    if (whole.Box().Width() < 0 || whole.Box().Height() < 0) return std::nullopt;

    const tMetaFileFrame frame = MetaFileMapping(DrawnBox(whole, tMeasuringDevice()));
    tMetaFileDevice device(frame.width, frame.height);
    {
        // The block ends the port before Finish() closes the device that it draws on. The
        // background goes in first, or it would cover the object.
        const tPageSettings& settings = whole.FindRoot()->Settings();
        tGraphicsPort port(settings, device, frame.mapping);
        port.FillNonWhiteBackground(WholeFrame(frame));
        whole.Draw(port);
    }
    return PlaceableMetaFile(device.Finish(), frame.width, frame.height, kMetaFileUnitsPerInch);
}

bool WriteMetaFileFile(tChartObject& object, const tPath& name) {
    const std::optional<tBytes> metafile = MakeMetaFile(object);
    if (!metafile) {
        ErrorBox("There is nothing to export: the selected object is empty.");
        return false;
    }
    return SaveFile(name, tBackup::Never, [&](tOutStream& out) { out.Write(*metafile); });
}

}  // namespace zp
