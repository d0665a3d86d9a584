// Runs each fuzz target on its seeds, and on the inputs in inputs/<target>, each of which has shown a fault.

#include <iostream>

#include <gtest/gtest.h>

#include "engine/base/search_path.h"
#include "tests/fuzz/targets/targets.h"
#include "tests/support/test_files.h"

namespace zp::fuzz {

void PrintTo(const tTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Replay : public testing::TestWithParam<tTarget> {};

TEST_P(Replay, SeedsAndKeptInputs) {
    BuildSearchPath("ZPW");
    const tTarget& target = GetParam();
    for (const tBytes& seed : target.seeds()) target.Run(seed);

    const tPath kept = tPath(ZP_FUZZ_INPUTS) / target.name;
    if (!std::filesystem::exists(kept)) return;
    for (const tPath& file : std::filesystem::directory_iterator(kept)) {
        std::cout << file.filename() << std::endl;  // a fault ends the process
        const std::string input = test::ReadFile(file);
        target.Run(tBytes(input.begin(), input.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(Targets().begin(), Targets().end()));

}  // namespace
}  // namespace zp::fuzz
