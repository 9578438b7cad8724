#!/usr/bin/env bash
# A script that should fail must exit 1 and say where and why, or every play test could pass for nothing.
set -euo pipefail
programs=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")"/../play/tool/{Stage.scene.yaml,stage.steps} "$work"
cd "$work"

signal_child() {
    local child=
    until [[ $child ]]; do
        sleep 0.05
        child=$(< "/proc/$1/task/$1/children")
    done
    kill -s "$2" $child
}

# fails SCRIPT TEXT...: the script fails, and prints each of the texts.
fails() {
    local script=$1 status=0 text
    shift
    printf '%b\n' "$script" > test.play
    "$programs/pibbo-play" test.play --out shots --watchdog "${watchdog:-120}" > output 2>&1 &
    [[ -z ${signal:-} ]] || signal_child $! "$signal"
    wait $! || status=$?
    for text in "$@"; do
        if [[ $status != 1 ]] || ! grep -qF -- "$text" output; then
            printf 'This should exit 1 with "%s":\n%b\nIt exited %s with:\n' "$text" "$script" $status
            cat output
            exit 1
        fi
    done
}

stage='include stage.steps\n'
fails '\n# comment\ntpa "Open"' 'test.play:3' 'no command "tpa"'
fails 'tap "Open' 'test.play:1' 'not closed'
fails 'repeat 2\nwait 1' 'test.play:1' 'no end'
fails 'include test.play' 'circle'
fails 'include missing.steps' 'missing.steps' 'included from test.play:1'
fails 'tap "Open"' 'needs `start`'
fails 'save "Coins" int 1\nexpect save "Coins" 2' 'test.play:2' 'save "Coins" int 1'
fails "${stage}wait 1 2" 'test.play:2' 'write wait SECONDS'
fails "${stage}tap \"Close\"" 'Dialog is inactive'
fails "${stage}tap \"Faraway\"" 'off screen'
fails "${stage}tap \"Ball\"" 'covered by Crate'
fails "${stage}tap \"Open\"\ntap \"Pad\"" 'covered by Screen/Dialog'
fails "${stage}scene Nowhere" 'the game threw' 'Nowhere'
fails "${stage}moves '0.1 cut 1'" 'test.play:2' 'no level of the rope game'
signal=KILL fails "${stage}wait 1e9" 'the game crashed'
signal=STOP watchdog=1 fails "${stage}wait 1e9" 'the game hung'
rm -r shots
fails "${stage}kill\nuntil text \"Status\" \"done\" within 1" 'test.play:3' '"waiting"' 'shots/failure.png'
test -s shots/failure.png
