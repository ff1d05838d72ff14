#!/usr/bin/env bash
# Starts the game under a window manager and gives its window every shape a player can: a corner dragged, a wide
# and a tall size, the smallest it allows, maximised, and the full screen by F11, by Alt+Enter and by the window
# manager. Each shows the whole screen, scaled to fit, in the middle between plain bars, and a click lands where
# the picture shows. Needs a display of its own, 1600 by 1200.
#
# usage: resizable-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1 sleep 0.05 mouseup 1 sleep 0.5
}

gifts_taken() {
    grep -qsaF '"gems":10' "$scratch"/data/*
}

start_window_manager
open_game --size "${screen[0]}x${screen[1]}"
xdotool windowmove --sync "$window" 0 0
place
shows_whole button

# The window may be made any size down to half the screen, where the smallest text still reads, and no larger
# one is set.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -qF "program specified minimum size: 320 by 568" <<<"$hints" || fail "No smallest size of 320 by 568: $hints"
! grep -q "maximum size" <<<"$hints" || fail "The window has a largest size: $hints"

# The frame's bottom right corner, dragged: a wide shape, with bars on the left and the right.
xdotool mousemove $((X + WIDTH)) $((Y + HEIGHT + 3)) mousedown 1 sleep 0.2 mousemove $((X + 900)) $((Y + 800)) \
    sleep 0.2 mousemove $((X + 1100)) $((Y + 700)) sleep 0.2 mouseup 1
becomes
[ "$WIDTH" -gt "$HEIGHT" ] || fail "Dragging the corner left the window ${WIDTH}x$HEIGHT."
shows_whole button

# A click on a bar touches nothing.
click $((PX / 2)) $((HEIGHT / 2))
! gifts_taken || fail "A click on a bar took the gifts."

# Tall, with bars above and below; then as small as the window allows, which the screen fills at half size.
xdotool windowsize "$window" 500 1100
becomes 500 1100
shows_whole button
xdotool windowsize "$window" 100 100
becomes 320 568
shows_whole button

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
becomes
[ "$WIDTH" = 1600 ] || fail "The maximised window is ${WIDTH}x$HEIGHT."
shows_whole button
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
becomes

# The full screen, from the window manager and from the game's keys, and back to the frame each time.
wmctrl -i -r "$window" -b add,fullscreen
becomes 1600 1200
shows_whole button
wmctrl -i -r "$window" -b remove,fullscreen
becomes
shows_whole button
xdotool windowactivate --sync "$window"
xdotool key F11
becomes 1600 1200
shows_whole button
xdotool key F11
becomes 320 568
shows_whole button
xdotool key alt+Return
becomes 1600 1200
shows_whole button

# In the full screen, a click on the gifts' button, where it now shows, takes them.
click $((PX / 2)) $((HEIGHT / 2))
! gifts_taken || fail "A click on a bar took the gifts."
click "$(button_x)" "$(button_y)"
SECONDS=0
until gifts_taken; do
    [ $SECONDS -lt 30 ] || fail "The click on the gifts' button at $(button_x),$(button_y) did not take them."
    sleep 0.2
done
xdotool key alt+Return
becomes 320 568
shows_whole

close_game
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
