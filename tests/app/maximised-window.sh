#!/usr/bin/env bash
# Maximises the game's window under a window manager and finds it maximised again: at the next start after a close
# through the window manager, and after F11 has taken the full screen and given it back. Un-maximised, the window
# has the size that the player gave it. A window as large as the display, which the window manager has not given
# the full screen, is not taken for one. Needs a display of its own, 1600 by 1200.
#
# usage: maximised-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

# in_state maximised|full|framed: waits until the window manager says so of the window.
in_state() {
    local state
    SECONDS=0
    while :; do
        state=$(xprop -id "$window" _NET_WM_STATE)
        case $1 in
        maximised) grep -q MAXIMIZED_VERT <<<"$state" && grep -q MAXIMIZED_HORZ <<<"$state" &&
            ! grep -q FULLSCREEN <<<"$state" ;;
        full) grep -q FULLSCREEN <<<"$state" ;;
        framed) ! grep -qE 'MAXIMIZED|FULLSCREEN' <<<"$state" ;;
        esac && return 0
        [ $SECONDS -lt 30 ] || fail "The ${WIDTH}x$HEIGHT window is not $1: $state"
        sleep 0.2
    done
}

close_through_manager() {
    wmctrl -i -c "$window"
    wait "$game" || fail "The game did not close cleanly."
    game=
}

start_window_manager
open_game
xdotool windowsize "$window" 700 900
becomes 700 900
# A player sees the window drawn at its size before maximising it.
shows_whole
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
becomes
in_state maximised
maximised=${WIDTH}x$HEIGHT
close_through_manager
remembers '{"fullScreen":false,"height":900,"maximised":true,"width":700}'

# The next start opens maximised, and un-maximised the window has the size that the player gave it.
open_game
in_state maximised
becomes "${maximised%x*}" "${maximised#*x}"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
becomes 700 900
in_state framed

# Maximised, then F11 twice: the full screen, and the maximised window again.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
becomes "${maximised%x*}" "${maximised#*x}"
xdotool windowactivate --sync "$window"
xdotool key F11
becomes 1600 1200
in_state full
xdotool key F11
becomes "${maximised%x*}" "${maximised#*x}"
in_state maximised
close_through_manager
remembers '{"fullScreen":false,"height":900,"maximised":true,"width":700}'

# As large as the display, in a frame: no full screen, which F11 then takes and gives back.
open_game
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
becomes 700 900
xdotool windowsize "$window" 1600 1200
becomes 1600 1200
in_state framed
xdotool windowactivate --sync "$window"
xdotool key F11
in_state full
xdotool key F11
in_state framed
becomes 1600 1200
close_through_manager
remembers '{"fullScreen":false,"height":1200,"maximised":false,"width":1600}'
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
