// The data search path, along which help, configuration, desktop, font and program files are found.
#pragma once

#include <vector>

#include "engine/base/files.h"

namespace zp {

// Sets the path to the directories in the environment variable, the program's own directory, the directory of
// its installed data, and PATH. Both variables are split at ":" or ";".
void BuildSearchPath(const char* variable);

void SetSearchPath(std::vector<tPath> directories);

// The full path of the first file of this name, in any case; empty when there is none. The current directory
// comes before the search path.
tPath LocateDataFile(const tPath& name);

// The same for a file that the program writes. When the first directory of the search path is not writable,
// the user's configuration directory takes its place.
tPath LocateSettingsFile(const tPath& name);

// Where such a file is to be written: where it was found, else in that first directory, which is created if
// it is the user's. Never empty.
tPath LocateFileForWrite(const tPath& name);

}  // namespace zp
