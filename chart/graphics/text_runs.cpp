/*
 * Splits a chart text into runs: each call takes one leading escape, if any, and the characters up
 * to the next backslash.
 */
#include "chart/graphics/text_runs.h"

#include <algorithm>

#include "engine/base/text.h"

namespace zp {

tTextRun NextTextRun(std::string_view& text) {
    constexpr char kEscape = '\\';
    tTextRun run;
    if (text.starts_with(kEscape)) {
        const char next = text.size() > 1 ? UpperCase(text[1]) : '\0';
        if (next == 'B' || next == 'P' || next == 'S') {
            run.command = next;
        } else {
            run.text = kEscape;
        }
        // Where no escape follows, only the backslash goes, so "\x" is drawn whole. A text that is
        // not empty gets shorter with each call.
        text.remove_prefix(run.command || next == kEscape ? 2 : 1);
    }
    const std::size_t length = std::min(text.find(kEscape), text.size());
    run.text += text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

}  // namespace zp
