#include "engine/base/search_path.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/base/text.h"
#include "engine/base/users_directory.h"

namespace zp {
namespace {

std::vector<tPath> searchPath;
std::vector<tPath> userDirectories;  // named by the environment variable

std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::vector<tPath> DirectoriesOf(const char* variable) {
    std::vector<tPath> directories;
    std::string_view list = Environment(variable);
    for (tWord word; word = SplitWord(list, ":;"), !word.text.empty();) directories.emplace_back(word.text);
    return directories;
}

tPath UserConfigDirectory() {
    const tPath configured = Environment("XDG_CONFIG_HOME");
    if (configured.is_absolute()) return configured / kProgramFolderName;
    // Without a home, a relative path would put the settings wherever the program was started.
    const tPath home = HomeDirectory();
    return home.empty() ? tPath() : home / ".config" / kProgramFolderName;
}

tPath SettingsDirectory() {
    for (const tPath& directory : userDirectories) {
        if (IsUsersDirectory(directory)) return directory;
    }
    // One that does not exist yet is made for the user alone.
    const tPath configured = UserConfigDirectory();
    std::error_code error;
    return std::filesystem::exists(configured, error) && !IsUsersDirectory(configured) ? tPath() : configured;
}

tPath FindIn(const tPath& directory, const tPath& name) {
    const tPath found = FindFileNoCase(directory / name);
    return found.empty() ? found : FullPath(found);
}

tPath FindAlongSearchPath(const tPath& name) {
    tPath found;
    for (const tPath& directory : searchPath) {
        if (found.empty()) found = FindIn(directory, name);
    }
    return found;
}

}  // namespace

tPath SettingsPlace(const tPath& name) {
    const tPath here = FindFileNoCase(name);
    if (!here.empty() && IsUsersDirectory({})) return FullPath(here);
    const tPath directory = SettingsDirectory();
    if (directory.empty()) return {};
    const tPath found = FindFileNoCase(directory / name);
    return FullPath(found.empty() ? directory / name : found);
}

void BuildSearchPath(const char* variable) {
    SetSearchPath(DirectoriesOf(variable), InstalledProgramDirectories());
    if (!SameTextNoCase(variable, "PATH"))
        std::ranges::move(DirectoriesOf("PATH"), back_inserter(searchPath));
}

void SetSearchPath(std::vector<tPath> user, std::vector<tPath> program) {
    userDirectories = std::move(user);
    searchPath = userDirectories;
    searchPath.insert(searchPath.end(), program.begin(), program.end());
    SetProgramDirectories(std::move(program));
}

tPath LocateDataFile(const tPath& name) {
    const tPath here = FindIn({}, name);
    return here.empty() ? FindAlongSearchPath(name) : here;
}

// The current directory has had its turn in SettingsPlace, where it counts only when it is the user's own:
// settings left in a shared folder would otherwise be taken, and saved as the user's at the end.
tPath LocateSettingsFile(const tPath& name) {
    const tPath own = SettingsPlace(name);
    return FileExists(own) ? own : FindAlongSearchPath(name);
}

tPath LocateFileForWrite(const tPath& name) {
    const tPath place = SettingsPlace(name);
    // The caller learns of a failure when the file cannot be created.
    return !place.empty() && MakeUsersDirectory(place.parent_path()) ? place : tPath();
}

std::string WhySettingsAreNotSaved(const tPath& name) {
    const tPath place = SettingsPlace(name);
    const tPath directory = place.empty() ? UserConfigDirectory() : place.parent_path();
    if (directory.empty()) return "Settings are not saved: no home folder is known.";
    // A folder that is still to be made is judged by the nearest one that is there.
    tPath existing = directory;
    std::error_code error;
    while (!std::filesystem::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    const std::string reason = WhyNotUsersDirectory(existing);
    if (reason.empty()) return reason;
    return "Settings are not saved: the folder \"" + existing.native() + "\" " + reason + '.';
}

}  // namespace zp
