#!/usr/bin/env bash
# Starts the game in a real window, gives the window other shapes as a tiling desktop would, and finds the whole
# screen in the middle of each between plain bars, with clicks landing where the picture shows them. With a sound
# device that works, the game has nothing to say on stderr. Needs a display of its own.
#
# usage: window-of-another-shape.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

reshape() {
    xdotool windowsize "$window" "$1" "$2"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] || fail "The window is ${WIDTH}x$HEIGHT, not $1x$2."
}

cd /
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/bin/wickerlore" --size 640x1136 --data-dir "$scratch/data" 2>"$scratch/errors" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Wickerlore$') || fail "No window opened."
xdotool windowmove --sync "$window" 0 0
eval "$(xdotool getwindowgeometry --shell "$window")"
# The first start greets the player with gifts in a pop-up, whose button takes them. At the window's own size
# nothing is scaled.
shows "button 200 652" "picture 1 1 638 1134"

# Taller than the screen: bars above and below. The screen keeps its 640 by 1136 pixels, from 132 down.
reshape 640 1400
shows "bar 320 100 320 1300 639 131 0 1268" "picture 320 140 320 1260 2 700 637 700" "button 200 784"

# A square: the screen is drawn at 361 by 640, from 139 across.
reshape 640 640
shows "bar 100 320 540 320 138 10 500 630" "picture 320 2 320 637 142 320 497 320" "button 252 367"
grep -qsaF '"gems":10' "$scratch"/data/* && fail "The gifts were taken before their button was clicked."
# The gifts' button, at 200 by 652 on the screen, now shows at 252 by 367.
xdotool mousemove --window "$window" 252 367 mousedown 1 sleep 0.05 mouseup 1
SECONDS=0
until grep -qsaF '"gems":10' "$scratch"/data/*; do
    [ $SECONDS -lt 30 ] || fail "The click on the gifts' button did not take them."
    sleep 0.2
done
kill -TERM "$game"
wait "$game" || fail "The game did not close cleanly."
game=
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
