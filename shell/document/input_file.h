// What the readers read: a file, or bytes that stand in for one.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/host.h"
#include "engine/base/in_stream.h"

namespace zp {

struct tInputFile {
    // Not explicit, so that a reader can simply be given a path.
    tInputFile(const tPath& path) : name(path), stream(path) {}

    // The bytes must outlive this object. The name is the one that messages show.
    tInputFile(tPath shownName, std::span<const std::uint8_t> bytes)
        : name(std::move(shownName)), stream(bytes) {}
    tInputFile(tPath shownName, std::string_view bytes)
        : tInputFile(std::move(shownName),
                     {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}) {}

    // Shows "Reading file" and the gauge for as long as the result lives.
    [[nodiscard]] tProgressScope ShowProgress() const {
        return {"Reading file " + name.native() + " ...", stream.Size()};
    }

    tPath name;
    tInStream stream;
};

}  // namespace zp
