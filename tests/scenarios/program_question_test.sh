#!/usr/bin/env bash
# Starts the built program on a display of its own and types formulas that run other programs: the first is
# allowed with Enter and must fill its cell, the second is refused with Escape and must not run.
# Usage: program_question_test.sh <path of zpw>
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"

# Each program notes that it ran, and answers with its argument.
for name in refused allowed; do
    printf '#!/bin/sh\ntouch %s.ran\necho "$1" > EXTERNAL.DAT\n' $name >$name
    chmod u+x $name
done

xdotool key ctrl+n
xdotool type 1
xdotool key Return

xdotool type '=external(A1, allowed 5)'
xdotool key Return
await "the question about the first program" has_focus Query
xdotool key Return
await "the allowed program's answer" grep -qx 5 EXTERNAL.DAT
# What is typed as soon as the main window is back must reach the worksheet, however soon the program ends.
await "the main window after Yes" has_focus Zephyrplot

xdotool type '=external(A1, refused 4)'
xdotool key Return
await "the question about the second program" has_focus Query
rm -f EXTERNAL.DAT allowed.ran
xdotool key Escape
await "the main window after No" has_focus Zephyrplot
[[ ! -e refused.ran && ! -e allowed.ran ]] || fail "a program ran that the user refused"
[[ ! -e EXTERNAL.DAT ]] || fail "the exchange file was written for a refused program"

save_as answer
quit

# The answer 5 in A1, as the bytes of a double.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
[[ $bytes == *'00 00 00 00 00 00 14 40'* ]] || fail "the allowed program's answer is not in the file"
