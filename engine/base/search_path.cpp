#include "engine/base/search_path.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/base/text.h"

namespace zp {
namespace {

constexpr std::string_view kDirectoryName = "zephyrplot";

std::vector<tPath> searchPath;

std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

void AppendDirectoriesOf(const char* variable) {
    std::string_view list = Environment(variable);
    for (tWord word; word = SplitWord(list, ":;"), !word.text.empty();) searchPath.emplace_back(word.text);
}

tPath UserConfigDirectory() {
    const tPath configured = Environment("XDG_CONFIG_HOME");
    return (configured.is_absolute() ? configured : tPath(Environment("HOME")) / ".config") / kDirectoryName;
}

tPath SettingsDirectory() {
    const tPath first = searchPath.empty() ? "." : searchPath.front();
    return ::access((first / ".").c_str(), W_OK) == 0 ? first : UserConfigDirectory();
}

tPath FindIn(const tPath& directory, const tPath& name) {
    const tPath found = FindFileNoCase(directory / name);
    return found.empty() ? found : FullPath(found);
}

}  // namespace

void BuildSearchPath(const char* variable) {
    searchPath.clear();
    AppendDirectoriesOf(variable);

    std::error_code error;
    const tPath programDirectory = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (!error) {
        searchPath.push_back(programDirectory);
        searchPath.push_back(programDirectory.parent_path() / "share" / kDirectoryName);
    }

    if (!SameTextNoCase(variable, "PATH")) AppendDirectoriesOf("PATH");
}

void SetSearchPath(std::vector<tPath> directories) {
    searchPath = std::move(directories);
}

tPath LocateDataFile(const tPath& name) {
    tPath found = FindIn({}, name);
    for (const tPath& directory : searchPath) {
        if (found.empty()) found = FindIn(directory, name);
    }
    return found;
}

tPath LocateSettingsFile(const tPath& name) {
    tPath found = FindIn({}, name);
    if (found.empty()) found = FindIn(SettingsDirectory(), name);
    return found.empty() ? LocateDataFile(name) : found;
}

tPath LocateFileForWrite(const tPath& name) {
    // A copy in a directory that is closed to us can supply the first settings, but cannot take the new ones.
    const tPath found = LocateSettingsFile(name);
    if (!found.empty() && ::access(found.parent_path().c_str(), W_OK) == 0) return found;

    const tPath directory = SettingsDirectory();
    std::error_code ignored;  // the caller learns of it when the file cannot be created
    std::filesystem::create_directories(directory, ignored);
    return FullPath(directory / name);
}

}  // namespace zp
