#!/usr/bin/env bash
# Starts the built program on a display of its own, types a formula, saves, exits and checks the file.
# Usage: built_program_test.sh <path of zpw>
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

# Qt loads the message bus library on a real display, and that never frees one of its buffers.
echo leak:libdbus-1.so >known-leaks
export LSAN_OPTIONS=suppressions=$scratch/known-leaks

# The server picks a free display, and names it when it is ready.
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
for entry in 1234.5 '=a1*2+0.25'; do
    xdotool type "$entry"
    xdotool key Return
done

xdotool key ctrl+s
await "the save dialog" has_focus 'Save*'
xdotool type answer
xdotool key Return
await "the file" test -s answer.ZP3
await "the main window again" has_focus Zephyrplot

xdotool key alt+f x
await "the program to end" has_ended $running
wait $running || fail "the program ended with status $?"

# Only evaluating the formula gives 2469.25, here as the bytes of a double.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
[[ $bytes == *'00 00 00 00 80 4a a3 40'* ]] || fail "the file does not hold the formula's result"
