// Chart objects as placeable metafiles, for other programs.
#pragma once

#include <optional>

#include "chart/objects/chart_object.h"
#include "engine/base/files.h"

namespace zp {

// At the object's true size, with a margin, and framed round all that it draws: a callout with its whole
// leader, a vector with the symbols that overhang its edge. The object stands on a page that has been drawn
// since it last changed. Nothing for an object that shows nothing.
std::optional<tBytes> MakeMetaFile(tChartObject& object);

// A failure is shown to the user, and leaves an existing file as it was.
bool WriteMetaFileFile(tChartObject& object, const tPath& name);

}  // namespace zp
