#include "shell/chart/chart_metafile.h"

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/metafile.h"
#include "chart/objects/chart_page.h"
#include "engine/base/host.h"
#include "platform/metafile_device.h"
#include "shell/chart/chart_edits.h"
#include "shell/document/safe_save.h"

namespace zp {
namespace {

// Other programs show a metafile on white, so a page of another colour brings its own, under the margin too.
void DrawBackground(tGraphicsPort& port, const tPageSettings& settings, const tMetaFileFrame& frame) {
    if (settings.BackgroundColour() == kWhite) return;
    const tPoint corner = frame.mapping.DeviceToPage({0, 0});
    const tPoint opposite = frame.mapping.DeviceToPage({double(frame.width), double(frame.height)});
    tBrushRecord brush;
    brush.outline = {kNoColour, 0};
    brush.pattern = FILL_BACKGROUND;
    port.Rectangle(corner.x, corner.y, opposite.x, opposite.y, brush);
}

}  // namespace

std::optional<tBytes> MakeMetaFile(tChartObject& object) {
    tChartObject& whole = WholeOf(object);
    if (whole.Box().Width() < 0 || whole.Box().Height() < 0) return std::nullopt;

    const tMetaFileFrame frame = MetaFileMapping(whole.Box());
    tMetaFileDevice device(frame.width, frame.height);
    {
        const tPageSettings& settings = whole.FindRoot()->Settings();
        tGraphicsPort port(settings, device, frame.mapping);
        DrawBackground(port, settings, frame);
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
