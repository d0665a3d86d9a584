#!/usr/bin/env bash
# Starts the built program on a display of its own and types formulas that run other programs, as a workbook
# from elsewhere could: an exchange file that is a link, a folder that others may write to, Enter at the
# question, a second argument list and an argument too long for one line. Only an allowed program runs, and
# nothing but the exchange file changes.
# Usage: program_question_test.sh <path of zpw>
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"

# Each program answers with its argument; one that should not run leaves a mark.
printf '#!/bin/sh\necho "$1" > EXTERNAL.DAT\n' >allowed
printf '#!/bin/sh\ntouch "$0.ran"\necho "$1" > EXTERNAL.DAT\n' >refused
mkdir shared home
cp refused shared/probe
chmod u+x allowed refused shared/probe
chmod 775 shared
echo 'alias ls=ls' >home/.bashrc
chmod 600 home/.bashrc
ln -s home/.bashrc EXTERNAL.DAT

# Every file but the exchange file and the logs, with its size, mode and time; the folder itself changes with
# the exchange file.
files() { find . -mindepth 1 \( -name EXTERNAL.DAT -o -name '*.log' \) -prune -o -printf '%p %y %s %m %T@ %l\n' | sort; }
before=$(files)

# enter <formula>: types it into the current cell.
enter() {
    xdotool type "$1"
    xdotool key Return
}

# to_sheet: a refusal is logged, and the messages window that then opens takes the keyboard.
to_sheet() {
    sleep 1
    xdotool mousemove 600 450 click 1
}

xdotool key ctrl+n
enter 1

enter '=external(A1, refused 5)'
await "the refusal of the link" has_focus Error
xdotool key Return
await "the main window after the link" has_focus Zephyrplot
[[ $(<home/.bashrc) == 'alias ls=ls' && -L EXTERNAL.DAT ]] || fail "the exchange file was written through a link"
rm EXTERNAL.DAT

enter '=external(A1, shared/probe 5)'
await "the refusal of the shared folder" has_focus Error
xdotool key Return
await "the main window after the shared folder" has_focus Zephyrplot

enter '=external(A1, allowed 6)'
await "the question about the allowed program" has_focus Query
xdotool key alt+y
await "the allowed program's answer" grep -qx 6 EXTERNAL.DAT
# What is typed as soon as the main window is back must reach the worksheet, however soon the program ends.
await "the main window after Yes" has_focus Zephyrplot

enter '=external(A1, refused 5)'
await "the question about the first program" has_focus Query
xdotool key Return
await "the main window after Enter" has_focus Zephyrplot
to_sheet

enter '=external(A1, allowed --delete-everything now)'
await "the question about the second argument list" has_focus Query
xdotool key Escape
await "the main window after No" has_focus Zephyrplot
to_sheet
grep -qx 6 EXTERNAL.DAT || fail "a second argument list ran without a question"

payload=$(printf 'x%.0s' {1..90})  # a word longer than 80 characters, within the 255 of a cell
enter "=external(A1, refused $payload;rm -rf ~;$payload)"
await "the question about the long argument" has_focus Query
read -r height < <(xdotool getactivewindow getwindowgeometry | sed -n 's/.*Geometry: [0-9]*x//p')
((height <= 800)) || fail "the question is $height pixels high, more than the screen"
xdotool key Escape
await "the main window after the long argument" has_focus Zephyrplot

[[ $(files) == "$before" ]] || fail "files changed besides the exchange file: $(diff <(echo "$before") <(files))"

save_as answer
quit

# The answer 6 in A1, as the bytes of a double.
bytes=$(od -An -v -tx1 answer.ZP3 | tr -d '\n')
[[ $bytes == *'00 00 00 00 00 00 18 40'* ]] || fail "the allowed program's answer is not in the file"
