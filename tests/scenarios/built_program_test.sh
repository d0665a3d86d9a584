#!/usr/bin/env bash
# Starts the built program on a display of its own, types a formula, saves, exits and checks the file.
# Usage: built_program_test.sh <path of zpw>
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"

xdotool key ctrl+n
for entry in 1234.5 '=a1*2+0.25'; do
    xdotool type "$entry"
    xdotool key Return
done
save_as answer
quit

# Only evaluating the formula gives 2469.25, here as the bytes of a double.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
[[ $bytes == *'00 00 00 00 80 4a a3 40'* ]] || fail "the file does not hold the formula's result"
