// Hands libFuzzer's inputs to the target that ZP_FUZZ_TARGET names; without one, lists the targets.
// With ZP_FUZZ_CORPUS, the target's seeds are first written to that directory.

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include <QGuiApplication>

#include "engine/base/search_path.h"
#include "tests/fuzz/targets/targets.h"
#include "tests/support/test_files.h"

namespace {

const zp::fuzz::tTarget* target = nullptr;

const zp::fuzz::tTarget& ChooseTarget() {
    const auto targets = zp::fuzz::Targets();
    const std::string name = qgetenv("ZP_FUZZ_TARGET").toStdString();
    const auto found = std::ranges::find(targets, name, &zp::fuzz::tTarget::name);
    if (found != targets.end()) return *found;

    for (const auto& each : targets) std::cout << each.name << '\n';
    std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void WriteSeeds(const zp::tPath& corpus) {
    for (int number = 0; const zp::tBytes& seed : target->seeds())
        zp::test::WriteFile(corpus / ("seed-" + std::to_string(++number)), seed);
}

}  // namespace

// The application object is still alive when libFuzzer looks for leaks, and with it the font library's
// caches.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    target = &ChooseTarget();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed, because libFuzzer leaves through exit().
    [[maybe_unused]] static const auto* application = new QGuiApplication(*argc, *argv);
    std::setlocale(LC_NUMERIC, "C");
    zp::BuildSearchPath("ZPW");

    if (const char* corpus = std::getenv("ZP_FUZZ_CORPUS")) WriteSeeds(corpus);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run({data, size});
    return 0;
}
