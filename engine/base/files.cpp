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

constexpr int kLongText = 40;  // characters, not bytes

std::string HomeShortened(const std::string& directory) {
    const char* const home = std::getenv("HOME");
    std::string_view homeDirectory = home ? std::string_view(home) : std::string_view();
    while (homeDirectory.ends_with('/')) homeDirectory.remove_suffix(1);
    if (homeDirectory.empty() || !directory.starts_with(homeDirectory)) return directory;
    const std::string_view rest = std::string_view(directory).substr(homeDirectory.size());
    if (!rest.empty() && rest.front() != '/') return directory;
    return "~" + std::string(rest);
}

// The marks, embeddings, overrides and isolates that turn the text after them, the folder and the rest of a
// caption among it, to run the other way.
constexpr bool IsDirectionControl(unsigned code) {
    return code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The characters of a UTF-8 text, each as it is shown: a control character, which would break a caption or a
// menu item over lines, as an escape, and a byte that is no part of a character in hexadecimal.
std::vector<std::string> ShownCharacters(std::string_view text) {
    const auto hex = [](unsigned value, int digits) {
        std::string written(digits, '0');
        for (int i = digits - 1; i >= 0; --i, value >>= 4) written[i] = "0123456789ABCDEF"[value & 0xF];
        return written;
    };
    std::vector<std::string> shown;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        unsigned code = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = length > 0 && at + length <= text.size();
        for (int i = 1; whole && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            whole = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms and surrogates are no characters either.
        whole = whole && !(length == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) &&
                !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
        if (!whole) {
            shown.push_back("\\x" + hex(lead, 2));
            ++at;
            continue;
        }
        if (code == '\n' || code == '\r' || code == '\t') {
            shown.push_back(code == '\n' ? "\\n" : code == '\r' ? "\\r" : "\\t");
        } else if (code < 0x20 || code == 0x7F) {
            shown.push_back("\\x" + hex(code, 2));
        } else if ((code >= 0x80 && code < 0xA0) || code == 0x2028 || code == 0x2029 ||
                   IsDirectionControl(code)) {
            shown.push_back("\\u" + hex(code, 4));
        } else {
            shown.emplace_back(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

// A long text loses its middle to an ellipsis.
std::string MiddleShortened(const std::string& text) {
    const std::vector<std::string> characters = ShownCharacters(text);
    const int count = static_cast<int>(characters.size());
    constexpr int kHead = (kLongText - 1) / 2;
    constexpr int kTail = kLongText - kHead - 1;
    std::string shown;
    for (int i = 0; i < count; ++i) {
        if (count > kLongText && i == kHead) {
            shown += "\u2026";
            i = count - kTail;
        }
        shown += characters[i];
    }
    return shown;
}

}  // namespace

std::string ShortFileName(const tPath& path) {
    const std::string name = MiddleShortened(path.filename());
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
