#include "shell/chart/chart_metafile.h"

#include "chart/graphics/graphics_port.h"
#include "chart/graphics/metafile.h"
#include "chart/objects/chart_page.h"
#include "engine/base/host.h"
#include "platform/metafile_device.h"
#include "shell/chart/chart_edits.h"
#include "shell/document/safe_save.h"

namespace zp {

std::optional<tBytes> MakeMetaFile(tChartObject& object) {
    tChartObject& whole = WholeOf(object);
    if (whole.Box().Width() < 0 || whole.Box().Height() < 0) return std::nullopt;

    const tMetaFileFrame frame = MetaFileMapping(whole.Box());
    tMetaFileDevice device(frame.width, frame.height);
    {
        tGraphicsPort port(whole.FindRoot()->Settings(), device, frame.mapping);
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
