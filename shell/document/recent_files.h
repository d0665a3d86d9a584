// The workbook files that were used last.
#pragma once

#include <vector>

#include "engine/base/files.h"

namespace zp {

inline constexpr int kMaxRecentFiles = 32;

// Full paths, the newest first.
inline std::vector<tPath> RecentFiles;

// The position in the list, or -1. Paths that differ in case name different files.
int FindRecentFile(const tPath& name);

// A name that is listed already keeps its place.
void AddRecentFile(const tPath& name);

}  // namespace zp
