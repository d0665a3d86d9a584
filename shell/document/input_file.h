// What the readers read: a file, or bytes that stand in for one.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/host.h"
#include "engine/base/in_stream.h"

namespace zp {

class tInputFile {
public:
    // Not explicit, so that a reader can simply be given a path.
    tInputFile(const tPath& path) : name(path), stream(path) {}

    // The bytes must outlive this object. The name is the one that messages show.
    tInputFile(const tPath& shownName, std::span<const std::uint8_t> bytes)
        : name(shownName), stream(bytes) {}
    tInputFile(const tPath& shownName, std::string_view bytes);

    // Shows "Reading file" and the gauge for as long as the result lives.
    [[nodiscard]] tProgressScope ShowProgress() const;
    // Cheap enough to call for every record: the gauge hears only of steps that it could show.
    void ReportPosition(std::int64_t position);

    // True when the stream is sound; otherwise shows why the file could not be opened or read.
    bool CheckRead() const;

    tPath name;
    tInStream stream;

private:
    std::int64_t nextReport_ = 0;
};

}  // namespace zp
