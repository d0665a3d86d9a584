// Files by name, and the four file error messages. Nothing here throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/stream_types.h"

namespace zp {

using tPath = std::filesystem::path;

// True for a regular file, even one that is read-only or that we may not read.
bool FileExists(const tPath& path);

bool EraseFile(const tPath& path);
// Replaces an existing file of the new name in one step.
[[nodiscard]] bool RenameFile(const tPath& from, const tPath& to);

// Absolute, without "." and "..".
tPath FullPath(const tPath& path);
// The extension includes its dot; an empty one removes the path's.
tPath ChangeFileExt(tPath path, std::string_view extension);
bool HasFileExt(const tPath& path, std::string_view extension);  // in any case
std::string FileBaseName(const tPath& path);
// For captions, lists and questions, in UTF-8: the file's name, then its directory in brackets, with "~" for
// the home directory. A long name or directory loses its middle to an ellipsis. Control characters are shown
// as escapes ("\n", "\x1B"), and bytes that are no UTF-8 in hexadecimal, so that the text stays on one line.
std::string ShortFileName(const tPath& path);

// The file itself when it exists, else one in its directory whose name differs only in case; else empty.
tPath FindFileNoCase(const tPath& path);

void ReportCreateError(const tPath& path);
void ReportWriteError(const tPath& path, tStreamStatus status);
void ReportOpenError(const tPath& path);
void ReportReadError(const tPath& path, int code);
void ReportReadError(const tPath& path, tStreamStatus status);

}  // namespace zp
