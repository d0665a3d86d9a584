#!/usr/bin/env bash
# Starts the built program on a display of its own and types a column of entries whose first raises an error:
# the messages window comes up, and the entries typed after it must still reach the worksheet.
# Usage: messages_focus_test.sh <path of zpw>
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"

xdotool key ctrl+n
xdotool type '=1/0'
xdotool key Return
# As a user would, who looks up at the messages window before typing on.
sleep 1
for entry in 5 '=a2+2'; do
    xdotool type "$entry"
    xdotool key Return
done
xdotool key ctrl+Home Right
xdotool type 11
xdotool key Return
has_focus Zephyrplot || fail "the main window lost the keyboard to $(xdotool getwindowfocus getwindowname)"
save_as answer
quit

# 5 and 7 below the error, 11 in B1, as the bytes of doubles.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
for value in '00 00 00 00 00 00 14 40' '00 00 00 00 00 00 1c 40' '00 00 00 00 00 00 26 40'; do
    [[ $bytes == *"$value"* ]] || fail "an entry typed after the error is missing: $value"
done
