// A fuzz target for every reader of outside bytes. scripts/fuzz searches with them, and the tests replay what
// it has found.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/in_stream.h"

namespace zp::fuzz {

using tInput = std::span<const std::uint8_t>;

struct tTarget {
    std::string_view name;
    // Reads the input, and does with the result what the program would do next.
    void (*read)(tInput input);
    // Sound inputs, from which the search starts.
    std::vector<tBytes> (*seeds)();

    // Aborts on a fault. No external program is started, and a long calculation is ended with Ctrl+Break.
    // A QGuiApplication must exist.
    void Run(tInput input) const;
};

std::span<const tTarget> Targets();

}  // namespace zp::fuzz
