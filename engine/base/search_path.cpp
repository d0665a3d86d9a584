#include "engine/base/search_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/base/text.h"

namespace zp {
namespace {

constexpr std::string_view kDirectoryName = "zephyrplot";

std::vector<tPath> searchPath;
std::vector<tPath> userDirectories;  // named by the environment variable
std::vector<tPath> programDirectories;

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

bool IsProgramDirectory(const tPath& directory) {
    std::error_code error;
    for (const tPath& own : programDirectories) {
        if (std::filesystem::equivalent(directory, own, error)) return true;
    }
    return false;
}

// One that the user owns and may write to, that others may not write to, and that is not the program's.
bool IsUsersDirectory(const tPath& directory) {
    const tPath path = directory.empty() ? "." : directory;
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & S_IWOTH) == 0 && ::access(path.c_str(), W_OK) == 0 && !IsProgramDirectory(path);
}

tPath UserConfigDirectory() {
    const tPath configured = Environment("XDG_CONFIG_HOME");
    return (configured.is_absolute() ? configured : tPath(Environment("HOME")) / ".config") / kDirectoryName;
}

tPath SettingsDirectory() {
    for (const tPath& directory : userDirectories) {
        if (IsUsersDirectory(directory)) return directory;
    }
    return UserConfigDirectory();
}

tPath FindIn(const tPath& directory, const tPath& name) {
    const tPath found = FindFileNoCase(directory / name);
    return found.empty() ? found : FullPath(found);
}

}  // namespace

tPath SettingsPlace(const tPath& name) {
    const tPath here = FindFileNoCase(name);
    if (!here.empty() && IsUsersDirectory({})) return FullPath(here);
    const tPath directory = SettingsDirectory();
    const tPath found = FindFileNoCase(directory / name);
    return FullPath(found.empty() ? directory / name : found);
}

void BuildSearchPath(const char* variable) {
    std::vector<tPath> program;
    std::error_code error;
    const tPath programDirectory = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (!error) program = {programDirectory, programDirectory.parent_path() / "share" / kDirectoryName};

    SetSearchPath(DirectoriesOf(variable), std::move(program));
    if (!SameTextNoCase(variable, "PATH"))
        std::ranges::move(DirectoriesOf("PATH"), back_inserter(searchPath));
}

void SetSearchPath(std::vector<tPath> user, std::vector<tPath> program) {
    userDirectories = std::move(user);
    programDirectories = std::move(program);
    searchPath = userDirectories;
    searchPath.insert(searchPath.end(), programDirectories.begin(), programDirectories.end());
}

tPath LocateDataFile(const tPath& name) {
    tPath found = FindIn({}, name);
    for (const tPath& directory : searchPath) {
        if (found.empty()) found = FindIn(directory, name);
    }
    return found;
}

tPath LocateSettingsFile(const tPath& name) {
    const tPath own = SettingsPlace(name);
    return FileExists(own) ? own : LocateDataFile(name);
}

tPath LocateFileForWrite(const tPath& name) {
    const tPath place = SettingsPlace(name);
    std::error_code ignored;  // the caller learns of it when the file cannot be created
    std::filesystem::create_directories(place.parent_path(), ignored);
    return place;
}

}  // namespace zp
