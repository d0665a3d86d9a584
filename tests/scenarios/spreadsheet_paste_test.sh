#!/usr/bin/env bash
# Copies cells in the built program and pastes them with a plain Ctrl+V into the real windows of two other
# spreadsheets, which store them; each number must arrive as the same double, digit for digit. Exits with 77,
# which counts as skipped, where they are not installed.
# Usage: spreadsheet_paste_test.sh <path of zpw>
set -euo pipefail
helper=$(realpath "$(dirname "$0")/spreadsheet_cells.py")
# Calc's package without windows also starts a program called soffice.
calc_package=$(dpkg-query --show --showformat='${db:Status-Status}' libreoffice-calc 2>/dev/null || true)
if [[ $calc_package != installed ]] || ! command -v gnumeric >/dev/null || ! /usr/bin/python3 -c 'import uno'; then
    echo "SKIPPED: LibreOffice Calc with its windows and python3-uno, and Gnumeric, are not installed" \
        "(scripts/test installs them)"
    exit 77
fi
source "$(dirname "$0")/desktop_session.sh"

# Each spreadsheet runs in a process group of its own, so that all its processes can be ended.
calc_pipe=zp_paste_$$
calc_group= gnumeric_group=
end_spreadsheets() {
    if [[ -n $calc_group ]]; then
        /usr/bin/python3 "$helper" calc-quit "$calc_pipe" >/dev/null 2>&1 || true
        local deadline=$((SECONDS + 20))
        while kill -0 -- -"$calc_group" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        kill -KILL -- -"$calc_group" 2>/dev/null || true
    fi
    [[ -z $gnumeric_group ]] || kill -KILL -- -"$gnumeric_group" 2>/dev/null || true
    local group
    for group in $calc_group $gnumeric_group; do wait "$group" 2>/dev/null || true; done
}
trap 'end_spreadsheets; finish' EXIT

# Typed as a user types them: the numbers that a shortened text would change, and a text.
xdotool key ctrl+n
for entry in 0.12345678901234567 =1/3 '=sqrt(2)' 123456789012345678 -2.5e-7 6.02214076e23 =-1/7 1e-300 'x y'; do
    xdotool type -- "$entry"
    xdotool key Return
done
# Texts that read as a number or a formula, which stay texts.
xdotool key ctrl+Home Right
for entry in '"007' '"=1+1' '"1e5'; do
    xdotool type -- "$entry"
    xdotool key Return
done
xdotool key ctrl+Home shift+ctrl+End ctrl+c
texts="B1 TEXT 007
B2 TEXT =1+1
B3 TEXT 1e5"
expected="A1 VALUE 0.12345678901234566
A2 VALUE 0.3333333333333333
A3 VALUE 1.4142135623730951
A4 VALUE 1.2345678901234568e+17
A5 VALUE -2.5e-07
A6 VALUE 6.02214076e+23
A7 VALUE -0.14285714285714285
A8 VALUE 1e-300
A9 TEXT x y"

# activate <window name>: waits for the window and brings it to the front, whatever the window manager
# thinks of a new window that comes while the user types elsewhere.
activate() {
    await "the window $1" xdotool search --name "^$1\$"
    xdotool search --name "^$1\$" windowactivate --sync
    await "the window $1 to take the keys" has_focus "$1"
}

# paste <window name> <stored>: Ctrl+V in the window; any dialog that the paste opens is accepted, as a user
# who pastes would, until <stored> succeeds.
paste() {
    local window=$1 deadline=$((SECONDS + 60))
    shift
    xdotool key ctrl+v
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for the paste into $window"
        has_focus "$window" || xdotool key Return
        sleep 0.3
    done
}

calc_has_cells() { [[ -n $(/usr/bin/python3 "$helper" calc-read "$calc_pipe") ]]; }
setsid soffice --calc --norestore --nologo "-env:UserInstallation=file://$scratch/calc" \
    "--accept=pipe,name=$calc_pipe;urp;" >calc.log 2>&1 &
calc_group=$!
activate 'Untitled 1 - LibreOffice Calc'
paste 'Untitled 1 - LibreOffice Calc' calc_has_cells
sleep 0.5
stored=$(/usr/bin/python3 "$helper" calc-read "$calc_pipe" | sort)
[[ $stored == "$(sort <<<"$expected"$'\n'"$texts")" ]] || fail "Calc stored other values:"$'\n'"$stored"

setsid gnumeric --no-splash >gnumeric.log 2>&1 &
gnumeric_group=$!
activate 'Book1.gnumeric - Gnumeric'
paste '*Book1.gnumeric - Gnumeric' has_focus '\*Book1.gnumeric - Gnumeric'
xdotool key ctrl+s
await "Gnumeric's save dialog" has_focus 'Save the current workbook as'
xdotool key ctrl+a
xdotool type "$scratch/pasted.gnumeric"
xdotool key Return
await "Gnumeric's file" has_focus 'pasted.gnumeric - Gnumeric'
# Gnumeric reads each cell of a table as if it were typed, and so makes values of those texts.
stored=$(/usr/bin/python3 "$helper" gnumeric-read pasted.gnumeric | grep -v '^B')
[[ $stored == "$expected" ]] || fail "Gnumeric stored other values:"$'\n'"$stored"

end_spreadsheets
# No process of theirs outlives the test: none in their groups, nor any that took Calc's profile elsewhere.
left=
for group in $calc_group $gnumeric_group; do
    ! kill -0 -- -"$group" 2>/dev/null || left+=" the group $group"
done
for command in /proc/[0-9]*/cmdline; do
    [[ $(tr '\0' ' ' <"$command" 2>/dev/null) != *"$scratch/calc"* ]] || left+=" ${command%/cmdline}"
done
[[ -z $left ]] || fail "processes left behind:$left"
calc_group= gnumeric_group=
