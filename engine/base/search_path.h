// The data search path, along which help, configuration, desktop, font and program files are found.
#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"

namespace zp {

// Sets the path to the directories in the environment variable, the program's own directory, the directory of
// its installed data, and PATH. Both variables are split at ":" or ";".
void BuildSearchPath(const char* variable);

// The directories that the variable would name, then the program's own.
void SetSearchPath(std::vector<tPath> userDirectories, std::vector<tPath> programDirectories = {});

// The full path of the first file of this name, in any case; empty when there is none. The current directory
// comes before the search path.
tPath LocateDataFile(const tPath& name);

// Settings, such as the configuration and the desktop, are read from where they are written. Only while no
// such file exists there does any other copy along the search path supply them.
tPath LocateSettingsFile(const tPath& name);

// Where such a file is written, whether it exists yet or not: the copy in the current directory when that
// directory is the user's, else the first directory of the variable that is the user's, else the user's
// configuration directory. Never the program's own directories, nor one that is not the user's alone
// (IsUsersDirectory); empty when there is no such place.
tPath SettingsPlace(const tPath& name);
// The same, with its directory created; empty when it cannot be made the user's own.
tPath LocateFileForWrite(const tPath& name);
// Why settings cannot be saved in this run, in words that name the folder; empty when they can.
std::string WhySettingsAreNotSaved(const tPath& name);

}  // namespace zp
