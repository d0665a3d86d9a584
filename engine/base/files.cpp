#include "engine/base/files.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/base/host.h"
#include "engine/base/text.h"

namespace zp {

namespace fs = std::filesystem;

bool FileExists(const tPath& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool EraseFile(const tPath& path) {
    std::error_code error;
    return !fs::is_directory(fs::symlink_status(path, error)) && fs::remove(path, error);
}

bool RenameFile(const tPath& from, const tPath& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

tPath FullPath(const tPath& path) {
    std::error_code error;
    const tPath absolute = fs::absolute(path, error);
    if (error) return path;

    // Behind a symbolic link ".." leads elsewhere than its spelling suggests, so only the system can drop it.
    tPath full;
    for (const tPath& part : absolute) {
        if (part == ".") continue;
        full /= part;
        if (part != "..") continue;
        const tPath resolved = fs::canonical(full, error);
        full = error ? full.lexically_normal() : resolved;
    }
    return full;
}

tPath ChangeFileExt(tPath path, std::string_view extension) {
    return path.replace_extension(extension);
}

bool HasFileExt(const tPath& path, std::string_view extension) {
    return SameTextNoCase(path.extension().native(), extension);
}

std::string FileBaseName(const tPath& path) {
    return path.stem();
}

namespace {

constexpr int kLongDirectory = 40;  // characters, not bytes

std::string HomeShortened(const std::string& directory) {
    const char* const home = std::getenv("HOME");
    std::string_view homeDirectory = home ? std::string_view(home) : std::string_view();
    while (homeDirectory.ends_with('/')) homeDirectory.remove_suffix(1);
    if (homeDirectory.empty() || !directory.starts_with(homeDirectory)) return directory;
    const std::string_view rest = std::string_view(directory).substr(homeDirectory.size());
    if (!rest.empty() && rest.front() != '/') return directory;
    return "~" + std::string(rest);
}

// Where each character starts, for UTF-8; a byte that starts none belongs to the character before it.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    return starts;
}

std::string MiddleShortened(const std::string& text) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const int count = static_cast<int>(starts.size());
    if (count <= kLongDirectory) return text;
    constexpr int kHead = (kLongDirectory - 1) / 2;
    constexpr int kTail = kLongDirectory - kHead - 1;
    return text.substr(0, starts[kHead]) + "\u2026" + text.substr(starts[count - kTail]);
}

}  // namespace

std::string ShortFileName(const tPath& path) {
    const std::string name = path.filename();
    if (!path.has_parent_path()) return name;
    return name + " (" + MiddleShortened(HomeShortened(path.parent_path())) + ")";
}

tPath FindFileNoCase(const tPath& path) {
    if (FileExists(path)) return path;

    // Of several spellings the lowest wins, so that the answer does not depend on the directory's order.
    const tPath name = path.filename();
    tPath found;
    std::error_code error;
    fs::directory_iterator entry(path.has_parent_path() ? path.parent_path() : ".", error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string_view entryPath = entry->path().native();
        const std::string_view entryName = entryPath.substr(entryPath.rfind('/') + 1);
        if (!SameTextNoCase(entryName, name.native())) continue;
        const tPath candidate = path.parent_path() / entryName;
        if (FileExists(candidate) && (found.empty() || candidate < found)) found = candidate;
    }
    return found;
}

void ReportCreateError(const tPath& path) {
    ErrorBox("Error creating output file: " + path.native());
}

void ReportWriteError(const tPath& path, tStreamStatus status) {
    ErrorBox("Error " + IntToText(static_cast<int>(status)) + " writing to output file: " + path.native());
}

void ReportOpenError(const tPath& path) {
    ErrorBox("Error opening input file: " + path.native());
}

void ReportReadError(const tPath& path, int code) {
    ErrorBox("Error " + IntToText(code) + " reading input file: " + path.native());
}

void ReportReadError(const tPath& path, tStreamStatus status) {
    ReportReadError(path, static_cast<int>(status));
}

}  // namespace zp
