/*
 * Keeps the recent list in full paths, so a relative name and its full form count as one file.
 */
#include "shell/document/recent_files.h"

#include <algorithm>

namespace zp {

int FindRecentFile(const tPath& name) {
    const auto found = std::ranges::find(RecentFiles, FullPath(name));
    return found == RecentFiles.end() ? -1 : static_cast<int>(found - RecentFiles.begin());
}

void AddRecentFile(const tPath& name) {
    if (name.empty() || FindRecentFile(name) >= 0) return;
    RecentFiles.insert(RecentFiles.begin(), FullPath(name));
    // A 33rd entry pushes out the oldest.
    if (std::ssize(RecentFiles) > kMaxRecentFiles) RecentFiles.resize(kMaxRecentFiles);
}

}  // namespace zp
