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

// A workbook's backup has the extension ".BAK", or ".bak" for one of ".zp3"; any other file's, and that of a
// workbook whose extension is spelled otherwise, keeps the whole name and adds "~", so that no two files
// share a backup: not "data.ZP3" and "data.csv", nor "data.zp3" and "data.Zp3". A name too long for the file
// system is shortened, and so is that of the file being written.
tPath BackupName(const tPath& target);

enum class tLinks {
    Follow,  // the user named the file, and a link to it stands for what it leads to
    Refuse,  // a file that the program keeps for itself is a regular file in its own directory, or nothing
};

using tFileWriter = std::function<void(tOutStream&)>;

// Writes a ".$$$" file beside the target, waits until the disk has it, and commits it. A symbolic link is
// followed or refused, and the old file's permissions pass to the new one. The status is OpenError when the
// file cannot be created, or when the target is write-protected: by its owner's write bit, which holds for
// the superuser as well. After any failure the target is as it was, and what was written is gone.
[[nodiscard]] tStreamStatus TrySaveFile(const tPath& target, tBackup backup, const tFileWriter& write,
                                        tLinks links = tLinks::Follow);

// The same, but a failure is shown to the user.
bool SaveFile(const tPath& target, tBackup backup, const tFileWriter& write, tLinks links = tLinks::Follow);

// Puts a finished file in the target's place.
[[nodiscard]] bool CommitSavedFile(const tPath& target, const tPath& written, tBackup backup);

}  // namespace zp
