// Writing a file so that at every instant it is either the whole old one or the whole new one.
#pragma once

#include <functional>

#include "engine/base/files.h"
#include "engine/base/out_stream.h"

namespace zp {

enum class tBackup {
    Never,
    ByOption,  // with OPT_BACKUPFILES the old file is kept under its BackupName
};

// A workbook's backup has the extension ".BAK"; any other file's keeps the whole name and adds "~", so that
// the backups of "data.ZP3" and "data.csv" are never the same file. A name too long for the file system is
// shortened, and so is that of the file being written.
tPath BackupName(const tPath& target);

using tFileWriter = std::function<void(tOutStream&)>;

// Writes a ".$$$" file beside the target, waits until the disk has it, and commits it. A symbolic link is
// followed, and the old file's permissions pass to the new one. The status is OpenError when the file cannot
// be created or the target is write-protected. After any failure the target is as it was, and what was
// written is gone.
[[nodiscard]] tStreamStatus TrySaveFile(const tPath& target, tBackup backup, const tFileWriter& write);

// The same, but a failure is shown to the user.
bool SaveFile(const tPath& target, tBackup backup, const tFileWriter& write);

// Puts a finished file in the target's place.
[[nodiscard]] bool CommitSavedFile(const tPath& target, const tPath& written, tBackup backup);

}  // namespace zp
