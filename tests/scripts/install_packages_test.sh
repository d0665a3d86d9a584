#!/usr/bin/env bash
# Runs scripts/install-packages among stand-ins for the package tools, as root and not, with and without sudo.
# Usage: install_packages_test.sh <path of scripts/install-packages>
set -euo pipefail

script=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
}

# A folder of tools that holds only what the script needs, and stand-ins that log their calls.
tools=$scratch/tools
mkdir "$tools"
for tool in sed dirname env cat; do ln -s "$(command -v $tool)" "$tools/$tool"; done
stand_in() {
    printf '#!/bin/bash\n%s\n' "$2" >"$tools/$1"
    chmod +x "$tools/$1"
}
stand_in dpkg-query '[[ $* == *present* ]] && echo installed; exit 0'
stand_in apt-get "echo \"apt-get \$*\" >>'$scratch/calls'"
stand_in id "echo \"\$FAKE_UID\""
with_sudo() { stand_in sudo "echo sudo >>'$scratch/calls'; exec \"\$@\""; }

# run <uid> <package> [test package [option...]]: runs the script with its own lists of packages, and keeps
# its status and output.
run() {
    rm -f "$scratch/calls" "$scratch/output"
    mkdir -p "$scratch/scripts"
    cp "$script" "$scratch/scripts/install-packages"
    echo "$2" >"$scratch/scripts/packages"
    printf '# for the tests\n%s\n' "${3-}" >"$scratch/scripts/test-packages"
    status=0
    FAKE_UID=$1 PATH=$tools /bin/bash "$scratch/scripts/install-packages" "${@:4}" >"$scratch/output" 2>&1 ||
        status=$?
    calls=$(cat "$scratch/calls" 2>/dev/null || true)
    output=$(<"$scratch/output")
}

run 1000 absent
((status != 0)) || fail "a user without sudo was told that all went well"
[[ $output == *"as root"* && $output == *"install sudo"* ]] || fail "no advice on what to do: $output"
[[ $output != *"command not found"* ]] || fail "the shell's own complaint: $output"
[[ -z $calls ]] || fail "apt-get ran without root: $calls"

run 1000 present
((status == 0)) && [[ -z $output ]] || fail "nothing missing, yet: $status $output"

run 0 absent
((status == 0)) && [[ $calls == "apt-get update -qq"*"install"*"absent" ]] || fail "root did not install: $calls"

with_sudo
run 1000 absent
((status == 0)) && [[ $calls == sudo$'\n'"apt-get update"*$'\n'sudo$'\n'"apt-get "*absent ]] ||
    fail "a user with sudo did not install through it: $calls"

# What only the tests need comes with --tests, and only then.
run 0 building testing
((status == 0)) && [[ $calls == *" building" ]] || fail "building alone installed: $calls"
run 0 building testing --tests
((status == 0)) && [[ $calls == *" building testing" ]] || fail "--tests installed: $calls"
run 0 present testing --tests extra
((status == 0)) && [[ $calls == *"install"*" testing extra" ]] || fail "--tests with an argument installed: $calls"

((failures == 0)) || exit 1
echo "install-packages: all cases passed"
