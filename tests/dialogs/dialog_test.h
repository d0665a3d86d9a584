// What the tests of the dialogs library have in common.
#pragma once

#include <cstring>

#include <QColorDialog>
#include <gmock/gmock.h>

#include "dialogs/zpwdlgs.h"
#include "tests/support/gui/chooser_steps.h"
#include "tests/support/gui/modal_script.h"

namespace zp::dlg {

using test::PickColor;
using test::tFormDriver;
using test::tModalScript;
using testing::ElementsAre;
using testing::IsEmpty;

template <class tRecord>
testing::AssertionResult SameBytes(const tRecord& actual, const tRecord& expected) {
    using tImage = std::array<std::byte, sizeof(tRecord)>;
    const auto left = std::bit_cast<tImage>(actual);
    const auto offset = std::ranges::mismatch(left, std::bit_cast<tImage>(expected)).in1 - left.begin();
    if (offset == std::ssize(left)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the records differ at offset " << offset;
}

// A check box or a radio button, and the byte of the record in which a click flips the given bits. The
// offsets are those that callers of the library rely on.
struct tClickCase {
    const char* page;
    const char* group;  // null where the caption is unique on its page
    const char* caption;
    std::size_t offset;
    std::uint8_t bits = 1;
};

// Runs the dialog once for each case, and expects that nothing else changes.
template <class tRecord>
void ExpectClicks(const tRecord& start, bool (*run)(tRecord&), std::initializer_list<tClickCase> cases) {
    for (const tClickCase& click : cases) {
        SCOPED_TRACE(click.caption);
        tModalScript script([&](tFormDriver form) {
            form.Page(click.page);
            (click.group ? form.Group(click.group) : form).Click(click.caption);
            form.Ok();
        });
        tRecord record = start;
        EXPECT_TRUE(run(record));
        auto expected = std::bit_cast<std::array<std::uint8_t, sizeof(tRecord)>>(start);
        expected[click.offset] ^= click.bits;
        EXPECT_TRUE(SameBytes(record, std::bit_cast<tRecord>(expected)));
    }
}

inline tFontSpec UninstalledFont() {
    return {.name = tShortString<31>("No Such Face"),
            .size = 13,
            .color = 0x102030,
            .style = tFontSpec::kUnderline};
}

}  // namespace zp::dlg
