// The options that hold for the whole program and are kept in the configuration file.
#pragma once

#include <cstdint>

namespace zp {

inline constexpr std::uint16_t OPT_RESTOREDESKTOP = 0x0001;
inline constexpr std::uint16_t OPT_BACKUPFILES = 0x0002;
inline constexpr std::uint16_t OPT_DELETEWARNING = 0x0004;
inline constexpr std::uint16_t OPT_NAN = 0x0008;  // not-available values read "NaN"
inline constexpr std::uint16_t OPT_SWITCHM = 0x2000;

struct tGlobalOptions {
    std::uint16_t options = OPT_BACKUPFILES;
    std::int16_t AutosaveTime = 10;  // minutes; stored and edited, but nothing acts on it

    bool operator==(const tGlobalOptions&) const = default;
};

inline tGlobalOptions GlobalOptions;

inline bool TestOption(std::uint16_t mask) {
    return (GlobalOptions.options & mask) != 0;
}

inline void SetOption(std::uint16_t mask, bool on) {
    GlobalOptions.options = on ? GlobalOptions.options | mask : GlobalOptions.options & ~mask;
}

}  // namespace zp
