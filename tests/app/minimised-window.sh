#!/usr/bin/env bash
# Minimises the game under a window manager and finds that it goes on unseen: the seconds of play count on while
# it is minimised, and it takes less than 1 % of a core meanwhile. It shows its picture again when the window
# comes back. Needs a display of its own.
#
# usage: minimised-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1
watched=10

# played: the seconds of play in the save.
played() {
    grep -haoE '"totalTimeInWickerloreInSeconds":[0-9]+' "$scratch"/data/* | tail -n 1 | cut -d: -f2
}

# cpu_ticks: the processor time that the game has taken, all its threads together, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}

start_window_manager
open_game --size "${screen[0]}x${screen[1]}"
shows_whole button
touch "$scratch/before-minimising"
xdotool windowminimize --sync "$window"
minimised_at=$(date +%s)
# The save written at minimising holds the seconds played until then.
SECONDS=0
until [ -n "$(find "$scratch/data" -type f -newer "$scratch/before-minimising" -print -quit)" ] &&
    [ -n "$(played)" ]; do
    [ $SECONDS -lt 30 ] || fail "Minimising wrote no save."
    sleep 0.2
done
played_before=$(played)

sleep 1
ticks=$(cpu_ticks)
sleep "$watched"
ticks=$(($(cpu_ticks) - ticks))
[ $((100 * ticks)) -lt $((watched * $(getconf CLK_TCK))) ] ||
    fail "Minimised, the game took $ticks clock ticks of processor time in $watched seconds."

wmctrl -i -a "$window"
shows_whole button
away=$(($(date +%s) - minimised_at))
close_game
[ "$(played)" -ge $((played_before + away - 1)) ] ||
    fail "Minimised for $away seconds after $played_before of play, the game counted $(played) seconds of play."
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
