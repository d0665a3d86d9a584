# What the tests of the built program share: sourced with the path of zpw as $1, it starts the program on a
# display of its own, under a window manager, in a scratch folder that is its home and settings directory.
# Afterwards `running` is the program's process, and these are at hand: fail, await, has_focus, has_ended,
# save_as and quit.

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

# save_as <name>: saves the workbook through the dialog and waits for the file.
save_as() {
    xdotool key ctrl+s
    await "the save dialog" has_focus 'Save*'
    xdotool type "$1"
    xdotool key Return
    await "the file" test -s "$1.ZP3"
    await "the main window again" has_focus Zephyrplot
}

# quit: ends the program through its menu and checks that it ended well.
quit() {
    xdotool key alt+f x
    await "the program to end" has_ended $running
    wait $running || fail "the program ended with status $?"
}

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
