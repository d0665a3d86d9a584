// Files and bytes for tests: a scratch directory, the optional sample files, the project's own reference
// data, and bytes written out by hand.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/in_stream.h"

// Skips the current test, visibly, where the files that other programs wrote are absent.
#define SKIP_WITHOUT_SAMPLES()                              \
    if (!std::filesystem::exists(zp::test::SamplePath(""))) \
    GTEST_SKIP() << "no sample files (see "                 \
                    "ZP_SAMPLES)"

namespace zp::test {

tPath SamplePath(std::string_view name);

// Reference data that the project keeps with its tests, such as NIST's, which are always there.
tPath TestDataPath(std::string_view name);

// An empty directory that is removed with everything in it.
class tScratchDirectory {
public:
    tScratchDirectory();
    tScratchDirectory(const tScratchDirectory&) = delete;
    tScratchDirectory& operator=(const tScratchDirectory&) = delete;
    ~tScratchDirectory();

    const tPath& Path() const { return path_; }
    tPath operator/(std::string_view name) const { return path_ / name; }

private:
    tPath path_;
};

std::string ReadFile(const tPath& path);
void WriteFile(const tPath& path, std::string_view content);
void WriteFile(const tPath& path, const tBytes& content);

// Pairs of hexadecimal digits and texts in single quotes; white space between them is ignored.
tBytes Hex(std::string_view listing);

}  // namespace zp::test
