#!/usr/bin/env bash
# Starts the real game on a virtual display, answers the age question with real mouse clicks in a window that
# has side bars, ends the game, and finds the answer in the save.
set -euo pipefail
programs=$(realpath "$1")
readonly width=640 height=640 pictureWidth=360

if [[ ${2:-} != --on-display ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${width}x${height}x24" "$0" "$programs" --on-display
fi

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game; rm -rf "$work"' EXIT
save=$work/Pibbohaven/preferences.db

# A save of its own, no loudspeakers, and a proxy that keeps every request on the loopback address.
pibbohaven=(env -i "XDG_DATA_HOME=$work" "HOME=$work" SDL_AUDIODRIVER=dummy all_proxy=http://127.0.0.1:9)
onDisplay=("DISPLAY=$DISPLAY" "XAUTHORITY=$XAUTHORITY")

fail() {
    echo "$1"
    exit 1
}

# refuses SENTENCE [VARIABLE=VALUE...]: the game does not start, and says only this.
refuses() {
    local said
    said=$(timeout 60 "${pibbohaven[@]}" "${@:2}" "$programs/pibbohaven" 2>&1) && fail "It started, despite: $1"
    [[ $said == "$1" ]] || fail "It should say \"$1\", and said \"$said\""
}

# click NAME: clicks where a play script sees that button.
click() {
    local x y
    read -r x y < <(sed -nE "s|.*/$1  at ([0-9]+) ([0-9]+) .*|\1 \2|p" "$work/places") || fail "No button $1"
    xdotool mousemove --window "$window" $(((width - pictureWidth) / 2 + x * pictureWidth / 1080)) \
        $((height - y * pictureWidth / 1080)) click 1
}

printf 'start\nuntil visible "ConfirmAge" within 20\nwait 2\ndump touchable\n' > "$work/look.play"
"$programs/pibbo-play" "$work/look.play" --out "$work" > "$work/places"

refuses 'Pibbohaven needs a display, and none was found.'

"${pibbohaven[@]}" "${onDisplay[@]}" "$programs/pibbohaven" > "$work/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pibbohaven$') || fail 'No window opened'
xdotool windowmove "$window" 0 0 windowsize "$window" $width $height
refuses 'Pibbohaven is already running with this saved game.' "${onDisplay[@]}"

until grep -qs userAgePrefsKey "$save" "$save-wal"; do
    ((SECONDS < 240)) && kill -0 $game || fail "The clicks saved no age. The game said: $(< "$work/log")"
    click EarlierYear
    sleep 0.5
    click ConfirmAge
    sleep 0.5
done

kill -TERM $game
wait $game || fail "The game did not end properly: $(< "$work/log")"
game=
! grep '^Exception' "$work/log" || fail 'The game threw'
grep -q userAgePrefsKey "$save" || fail 'The age is not in the save'
