#!/usr/bin/env bash
# Starts the built program on a display of its own and types formulas that run other programs: the first is
# allowed with Enter and must fill its cell, the second is refused with Escape and must not run.
# Usage: program_question_test.sh <path of zpw>
set -euo pipefail

program=$(realpath "$1")
scratch=$(mktemp -d)
cd "$scratch"

finish() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap finish EXIT
trap 'fail "a command failed on line $LINENO"' ERR

fail() {
    echo "FAILED: $1" >&2
    tail -n 40 ./*.log >&2
    exit 1
}

# await <what> <command...>: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + 90))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.05
    done
}

has_focus() { [[ $(xdotool getwindowfocus getwindowname) == $1 ]]; }
has_ended() { ! kill -0 "$1"; }

export HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch ZPW=$scratch
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus

echo leak:libdbus-1.so >known-leaks
export LSAN_OPTIONS=suppressions=$scratch/known-leaks

# Each program notes that it ran, and answers with its argument.
for name in refused allowed; do
    printf '#!/bin/sh\ntouch %s.ran\necho "$1" > EXTERNAL.DAT\n' $name >$name
    chmod u+x $name
done

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>display >server.log 2>&1 &
await "the display" test -s display
DISPLAY=:$(<display)
export DISPLAY

openbox --startup "touch managed" >manager.log 2>&1 &
await "the window manager" test -e managed

"$program" >program.log 2>&1 &
running=$!
await "the main window" has_focus Zephyrplot

xdotool key ctrl+n
xdotool type 1
xdotool key Return

xdotool type '=external(A1, allowed 5)'
xdotool key Return
await "the question about the first program" has_focus Query
xdotool key Return
await "the allowed program's answer" grep -qx 5 EXTERNAL.DAT
await "the main window after Yes" has_focus Zephyrplot

xdotool type '=external(A1, refused 4)'
xdotool key Return
await "the question about the second program" has_focus Query
rm -f EXTERNAL.DAT allowed.ran
xdotool key Escape
await "the main window after No" has_focus Zephyrplot
[[ ! -e refused.ran && ! -e allowed.ran ]] || fail "a program ran that the user refused"
[[ ! -e EXTERNAL.DAT ]] || fail "the exchange file was written for a refused program"

xdotool key ctrl+s
await "the save dialog" has_focus 'Save*'
xdotool type answer
xdotool key Return
await "the file" test -s answer.ZP3
await "the main window again" has_focus Zephyrplot

xdotool key alt+f x
await "the program to end" has_ended $running
wait $running || fail "the program ended with status $?"

# The answer 5 in A1, as the bytes of a double.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
[[ $bytes == *'00 00 00 00 00 00 14 40'* ]] || fail "the allowed program's answer is not in the file"
