#!/usr/bin/env bash
# Closes the terminal under a running game, as SIGHUP tells it, and finds that the game saved on its way out
# what it had not saved before. Needs a display of its own.
#
# usage: closed-terminal.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
build=$1

# The largest count of seconds played in any save that the data folder holds, old pages included.
seconds_played() {
    grep -ohaE '"totalTimeInWickerloreInSeconds":[0-9]+' "$scratch"/data/* | cut -d: -f2 | sort -n | tail -1
}

cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" "$build/bin/wickerlore" \
    --size 640x1136 --data-dir "$scratch/data" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Wickerlore$') || fail "No window opened."
xdotool windowmove --sync "$window" 0 0

# Taking the first start's gifts saves at once. The seconds played after that are saved only on the way out.
SECONDS=0
until grep -qsaF '"gems":10' "$scratch"/data/*; do
    [ $SECONDS -lt 60 ] || fail "The gifts' button was never clicked."
    xdotool mousemove --window "$window" 200 652 mousedown 1 sleep 0.05 mouseup 1
    sleep 0.5
done
before=$(seconds_played)
sleep 3
kill -HUP "$game"
wait "$game" || fail "The game did not close cleanly on SIGHUP."
game=
after=$(seconds_played)
[ "$after" -gt "$before" ] || fail "The seconds played since the last save were lost: $before, then $after."
