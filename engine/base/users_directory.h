// Which directories belong to the user alone, so that a file the program writes there for itself cannot be
// swapped or read by anybody else. The settings and the exchange file of external programs go only there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace zp {

// The folder's name for this program's installed data, and for its settings in the user's configuration.
inline constexpr std::string_view kProgramFolderName = "zephyrplot";

// Why the directory is not the user's own, as the end of a sentence that begins with its name ("may be
// changed by other users"); empty when it is. It is the user's when it and every directory above it are
// owned by root or the user, none but the user may write to it (by group, others or an ACL), and those above
// it only with the sticky bit, as /tmp. The system's trees and this program's own directories never are;
// under /var, /opt and /srv a directory that the user owns alone is. Links are resolved first.
std::string WhyNotUsersDirectory(const tPath& directory);
bool IsUsersDirectory(const tPath& directory);

// Where this program and its installed data are: never the user's, whoever owns them.
void SetProgramDirectories(std::vector<tPath> directories);
const std::vector<tPath>& ProgramDirectories();
// From the running program's own file.
std::vector<tPath> InstalledProgramDirectories();

// HOME when it is an absolute path, else the home directory of the password database; empty when neither.
tPath HomeDirectory();

// Creates the directory and those above it that are missing, for the user alone. True when it is then the
// user's own.
bool MakeUsersDirectory(const tPath& directory);

}  // namespace zp
