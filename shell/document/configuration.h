// The settings that last from one run to the next, and the command line that can change them.
#pragma once

#include <span>
#include <string>

#include "engine/base/files.h"

namespace zp {

class tInStream;
class tOutStream;

struct tStartUp {
    tPath workbook;  // empty when the command line names none
    bool restoreDesktop = false;
};

// Reads the configuration file, then applies the arguments, which do not include the program's name.
tStartUp ReadConfig(std::span<const std::string> arguments);
void WriteConfig();

// Applies the switches, and gives the first argument that names a file, or an empty path.
tPath ParseCommandLine(std::span<const std::string> arguments);

// The content of the file. Loading changes the settings only when all of it is sound.
bool LoadConfig(tInStream& in);
void StoreConfig(tOutStream& out);

inline constexpr const char* kConfigFileName = "ZPW.CFG";
inline constexpr const char* kDesktopFileName = "ZPW.DSK";

}  // namespace zp
