#!/usr/bin/env bash
# Installs the game, plays it in a real window with real clicks as a new player would, closes it, and finds the
# progress saved. Needs a display of its own.
#
# usage: installed-game.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
build=$1

# Positions are layer units, which are two pixels each at this size.
click() {
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) mousedown 1 sleep 0.05 mouseup 1 sleep 0.1
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$scratch/prefix/bin/wickerlore" --size 640x1136 --data-dir "$scratch/data" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Wickerlore$') || fail "No window opened."

# Clicks down the middle accept the gifts, pass their pop-ups and lead through the tutorial, which saves at its end.
SECONDS=0
until grep -qsaF '"tutorialsCompleted":["Game"' "$scratch"/data/*; do
    [ $SECONDS -lt 240 ] || fail "The tutorial never ended."
    for y in 310 328 346 364 382 400; do click 160 $y; done
done

# Taps are not saved as they happen, so only the closing can keep these.
for _ in $(seq 30); do click 160 326; done
kill -TERM "$game"
wait "$game" || fail "The game did not close cleanly."
game=

record=$(echo record | "$build/bin/playtest" --data-dir "$scratch/data")
grep -qE '"_baseValue":[1-9][0-9]' <<<"$record" || fail "The taps were not saved: $record"
