#include "shell/document/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <system_error>
#include <tuple>

#include "engine/base/global_options.h"
#include "shell/document/workbook_file.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryExtension = ".$$$";
constexpr std::string_view kBackupExtension = ".BAK";
constexpr std::string_view kLowerWorkbookExtension = ".zp3";
constexpr std::string_view kLowerBackupExtension = ".bak";
constexpr std::string_view kOtherBackupEnding = "~";
constexpr char kStagedBackupMark = '$';

// The file that the name finally stands for, whether it exists yet or not.
tPath FollowLinks(tPath path) {
    constexpr int kMaxLinks = 40;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code notALink;
        const tPath destination = fs::read_symlink(path, notALink);
        if (notALink) break;
        path = path.parent_path() / destination;
    }
    return path;
}

std::size_t LongestName(const tPath& directory) {
    constexpr std::size_t kShortestLimit = 14;  // that every system allows
    const long longest = ::pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
    return std::max<std::size_t>(longest > 0 ? longest : NAME_MAX, kShortestLimit);
}

// FNV-1a, which gives the same name in every run and build.
std::string HashText(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    std::array<char, 8> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr};
}

// The base with the ending, in the directory. Where that is too long for the file system, the base loses
// bytes at its end, and a hash of the whole base takes their place, so that long names that differ only
// there keep names of their own. A character of several bytes is not cut.
tPath NameWithin(const tPath& directory, std::string base, std::string_view ending) {
    const std::size_t longest = LongestName(directory);
    if (base.size() + ending.size() > longest) {
        const std::string tag = "~" + HashText(base);
        std::size_t kept = longest - std::min(longest, ending.size() + tag.size());
        while (kept > 0 && (static_cast<unsigned char>(base[kept]) & 0xC0) == 0x80) --kept;
        base = base.substr(0, kept) + tag;
    }
    return directory / (base + std::string(ending));
}

// Never the file itself, even when it has this extension already.
tPath Companion(const tPath& file, std::string_view extension) {
    const tPath base = HasFileExt(file, extension) ? file.filename() : file.stem();
    return NameWithin(file.parent_path(), base, extension);
}

tFileHandle CreateReplacement(const tPath& target, const tPath& temporary) {
    struct stat old = {};
    const bool replaces = ::lstat(target.c_str(), &old) == 0;
    // A file that its owner made read-only is left alone, as an editor leaves it, even by the superuser.
    const bool isLocked = (old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0;
    if (replaces && (!S_ISREG(old.st_mode) || isLocked)) return {};

    // A leftover is removed and not written through: it could be a link to any other file.
    EraseFile(temporary);
    const mode_t mode = replaces ? old.st_mode & ACCESSPERMS : DEFFILEMODE;
    tFileHandle file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.IsOpen() && replaces) {
        // As far as our rights and the file system allow.
        if (::fchown(file.Descriptor(), old.st_uid, old.st_gid) != 0)
            std::ignore = ::fchown(file.Descriptor(), ::geteuid(), old.st_gid);
        ::fchmod(file.Descriptor(), mode);
    }
    return file;
}

bool FlushToDisk(const tPath& path) {
    const tFileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.IsOpen() && ::fsync(file.Descriptor()) == 0;
}

// A second name for the file, or a copy where the file system has no hard links.
bool Duplicate(const tPath& file, const tPath& duplicate) {
    std::error_code error;
    fs::create_hard_link(file, duplicate, error);
    return !error || (fs::copy_file(file, duplicate, error) && FlushToDisk(duplicate));
}

// The target keeps its name throughout, and the older backup lasts until the newer one is complete.
bool KeepBackup(const tPath& target) {
    const tPath backup = BackupName(target);
    std::string staged = backup;
    staged.back() = kStagedBackupMark;
    EraseFile(staged);
    const bool kept = Duplicate(target, staged) && RenameFile(staged, backup);
    EraseFile(staged);
    return kept;
}

}  // namespace

tPath BackupName(const tPath& target) {
    // The backup's extension is spelled as the workbook's, so that "x.ZP3" and "x.zp3" keep apart; a
    // workbook of any other spelling is backed up as other files are.
    const std::string extension = target.extension();
    if (extension == kWorkbookExtension) return Companion(target, kBackupExtension);
    if (extension == kLowerWorkbookExtension) return Companion(target, kLowerBackupExtension);
    return NameWithin(target.parent_path(), target.filename(), kOtherBackupEnding);
}

bool CommitSavedFile(const tPath& target, const tPath& written, tBackup backup) {
    const bool wantsBackup = backup == tBackup::ByOption && TestOption(OPT_BACKUPFILES) && FileExists(target);
    if (wantsBackup && !KeepBackup(target)) return false;
    if (!RenameFile(written, target)) return false;

    // Not every file system can flush a directory, and the new file is in place either way.
    FlushToDisk(FullPath(target).parent_path());
    return true;
}

tStreamStatus TrySaveFile(const tPath& target, tBackup backup, const tFileWriter& write, tLinks links) {
    if (target.empty()) return tStreamStatus::OpenError;
    // A link that is not followed is not a regular file, and so is not replaced.
    const tPath file = links == tLinks::Follow ? FollowLinks(target) : target;
    const tPath temporary = Companion(file, kTemporaryExtension);

    tOutStream out(CreateReplacement(file, temporary));
    if (!out.Ok()) return out.Close();
    write(out);
    tStreamStatus status = out.Close();
    if (status == tStreamStatus::Ok && !CommitSavedFile(file, temporary, backup))
        status = tStreamStatus::AccessError;
    // What a failed save wrote would only take up room, such as the room that the next save needs.
    if (status != tStreamStatus::Ok) EraseFile(temporary);
    return status;
}

bool SaveFile(const tPath& target, tBackup backup, const tFileWriter& write, tLinks links) {
    const tStreamStatus status = TrySaveFile(target, backup, write, links);
    if (status == tStreamStatus::OpenError) {
        ReportCreateError(target);
    } else if (status != tStreamStatus::Ok) {
        ReportWriteError(target, status);
    }
    return status == tStreamStatus::Ok;
}

}  // namespace zp
