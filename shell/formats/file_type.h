// Telling a data file's format from its name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace zp {

// True when the file's own name holds the upper-case extension anywhere, in any case: "run.dat.1" has ".DAT".
inline bool NameContains(const tPath& path, std::string_view extension) {
    return UpperCaseStr(path.filename().native()).find(extension) != std::string::npos;
}

}  // namespace zp
