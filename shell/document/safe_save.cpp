#include "shell/document/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <tuple>

#include "engine/base/global_options.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryExtension = ".$$$";
constexpr std::string_view kBackupExtension = ".BAK";
constexpr std::string_view kStagedBackupExtension = ".BA$";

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

// Never the file itself, even when it has this extension already.
tPath Companion(tPath file, std::string_view extension) {
    return HasFileExt(file, extension) ? file += extension : ChangeFileExt(file, extension);
}

tFileHandle CreateReplacement(const tPath& target, const tPath& temporary) {
    struct stat old = {};
    const bool replaces = ::lstat(target.c_str(), &old) == 0;
    if (replaces && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) return {};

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
    const tPath backup = Companion(target, kBackupExtension);
    const tPath staged = Companion(target, kStagedBackupExtension);
    EraseFile(staged);
    const bool kept = Duplicate(target, staged) && RenameFile(staged, backup);
    EraseFile(staged);
    return kept;
}

}  // namespace

bool CommitSavedFile(const tPath& target, const tPath& written, tBackup backup) {
    const bool wantsBackup = backup == tBackup::ByOption && TestOption(OPT_BACKUPFILES) && FileExists(target);
    if (wantsBackup && !KeepBackup(target)) return false;
    if (!RenameFile(written, target)) return false;

    // Not every file system can flush a directory, and the new file is in place either way.
    FlushToDisk(FullPath(target).parent_path());
    return true;
}

tStreamStatus TrySaveFile(const tPath& target, tBackup backup, const tFileWriter& write) {
    const tPath file = FollowLinks(target);
    const tPath temporary = Companion(file, kTemporaryExtension);

    tOutStream out(CreateReplacement(file, temporary));
    if (out.Ok()) write(out);
    if (const tStreamStatus status = out.Close(); status != tStreamStatus::Ok) return status;
    return CommitSavedFile(file, temporary, backup) ? tStreamStatus::Ok : tStreamStatus::AccessError;
}

bool SaveFile(const tPath& target, tBackup backup, const tFileWriter& write) {
    const tStreamStatus status = TrySaveFile(target, backup, write);
    if (status == tStreamStatus::OpenError) {
        ReportCreateError(target);
    } else if (status != tStreamStatus::Ok) {
        ReportWriteError(target, status);
    }
    return status == tStreamStatus::Ok;
}

}  // namespace zp
