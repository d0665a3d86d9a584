#include "engine/base/users_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace zp {
namespace {

namespace fs = std::filesystem;

std::vector<tPath> programDirectories = InstalledProgramDirectories();

bool IsWithin(const tPath& path, const tPath& directory) {
    const auto [end, unused] = std::ranges::mismatch(directory, path);
    return end == directory.end();
}

// Where the system is installed, whoever owns it. /var, /opt and /srv hold the user's folders as well.
bool IsSystemTree(const tPath& directory) {
    constexpr std::array kSystemTrees = {"/bin",    "/boot", "/dev", "/etc",  "/lib", "/lib32", "/lib64",
                                         "/libx32", "/proc", "/run", "/sbin", "/sys", "/usr"};
    return directory == directory.root_path() ||
           std::ranges::any_of(kSystemTrees, [&](const char* tree) { return IsWithin(directory, tree); });
}

bool IsProgramDirectory(const tPath& directory) {
    std::error_code error;
    return std::ranges::any_of(programDirectories, [&](const tPath& own) {
        const tPath real = fs::canonical(own, error);
        return !error && IsWithin(directory, real);
    });
}

// Whether an entry of the access list other than the owner's lets somebody write, as the file system stores
// the list: a version word, then entries of a 16-bit tag, 16-bit permissions and a 32-bit id. Nothing when
// the directory has no list.
std::optional<bool> AclLetsOthersWrite(const tPath& path) {
    constexpr std::uint16_t kUser = 0x02, kGroupOwner = 0x04, kGroup = 0x08, kMask = 0x10;
    constexpr std::uint16_t kWrite = 2;
    constexpr std::size_t kHeaderSize = 4, kEntrySize = 8;
    std::array<unsigned char, 4096> list{};
    const ssize_t size = ::getxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size());
    if (size < static_cast<ssize_t>(kHeaderSize)) return std::nullopt;

    const auto word = [&](std::size_t at) { return std::uint16_t(list[at] | list[at + 1] << 8); };
    bool othersWrite = false;
    bool maskWrites = true;
    for (std::size_t at = kHeaderSize; at + kEntrySize <= static_cast<std::size_t>(size); at += kEntrySize) {
        const std::uint16_t tag = word(at);
        const bool writes = (word(at + 2) & kWrite) != 0;
        const std::uint32_t id = word(at + 4) | std::uint32_t(word(at + 6)) << 16;
        if (tag == kMask) maskWrites = writes;
        if ((tag == kUser && id != ::geteuid()) || tag == kGroupOwner || tag == kGroup)
            othersWrite = othersWrite || writes;
    }
    return othersWrite && maskWrites;
}

// With an access list the group's bits of the mode are only its mask, and the list says who may write.
bool OthersMayWrite(const tPath& path, const struct stat& status) {
    const std::optional<bool> listed = AclLetsOthersWrite(path);
    return (status.st_mode & S_IWOTH) != 0 || listed.value_or((status.st_mode & S_IWGRP) != 0);
}

}  // namespace

std::string WhyNotUsersDirectory(const tPath& directory) {
    std::error_code error;
    const tPath real = fs::canonical(directory.empty() ? "." : directory, error);
    struct stat status {};
    if (error || ::stat(real.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return "is not a folder";
    if (IsSystemTree(real) || IsProgramDirectory(real)) return "is part of the system or of this program";
    if (status.st_uid != ::geteuid()) return "belongs to another user";
    if (OthersMayWrite(real, status)) return "may be changed by other users";
    if ((status.st_mode & S_IWUSR) == 0) return "is write-protected";

    // Whoever may rename a directory above it may put another folder in its place.
    for (tPath above = real.parent_path(); !above.empty(); above = above.parent_path()) {
        if (::stat(above.c_str(), &status) != 0) return "is not a folder";
        if (status.st_uid != 0 && status.st_uid != ::geteuid()) return "lies in a folder of another user";
        if ((status.st_mode & S_ISVTX) == 0 && OthersMayWrite(above, status))
            return "may be changed by other users";
        if (above == above.root_path()) break;
    }
    return {};
}

bool IsUsersDirectory(const tPath& directory) {
    return WhyNotUsersDirectory(directory).empty();
}

void SetProgramDirectories(std::vector<tPath> directories) {
    programDirectories = std::move(directories);
}

const std::vector<tPath>& ProgramDirectories() {
    return programDirectories;
}

std::vector<tPath> InstalledProgramDirectories() {
    std::error_code error;
    const tPath own = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    return {own, own.parent_path() / "share" / kProgramFolderName};
}

tPath HomeDirectory() {
    const char* const home = std::getenv("HOME");
    if (home && tPath(home).is_absolute()) return home;
    const struct passwd* const user = ::getpwuid(::geteuid());
    if (user && user->pw_dir && tPath(user->pw_dir).is_absolute()) return user->pw_dir;
    return {};
}

bool MakeUsersDirectory(const tPath& directory) {
    constexpr mode_t kPrivate = S_IRWXU;
    tPath made;
    for (const tPath& part : directory) {
        const tPath parent = made;
        made /= part;
        struct stat status {};
        if (::lstat(made.c_str(), &status) == 0) continue;
        // Only within a folder of the user's alone: the superuser makes nothing in another user's home, which
        // its owner could then not use, and nobody makes anything where another user's link leads.
        if (!IsUsersDirectory(parent) || ::mkdir(made.c_str(), kPrivate) != 0) return false;
    }
    return IsUsersDirectory(directory);
}

}  // namespace zp
