#!/usr/bin/env bash
# Starts the game again and again under a window manager and finds its window as it was left: at the size the
# player gave it, with a screen made for that size, or in the full screen. A size on the command line goes first,
# a size too large for the desktop shrinks to fit it, and a broken file is told in one line. Needs a display of
# its own, 1600 by 1200.
#
# usage: remembered-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

start_window_manager

# A first start: 9:16, as large as fits with a title bar. The player makes the window smaller and closes it.
open_game
[ "${WIDTH}x$HEIGHT" = 639x1136 ] || fail "The first window is ${WIDTH}x$HEIGHT."
xdotool windowsize "$window" 700 900
becomes 700 900
close_game
remembers '{"fullScreen":false,"height":900,"maximised":false,"width":700}'

# It opens at that size, and its screen is made for it: portrait, as tall as the window, and not scaled. The
# player takes the full screen and closes the game there.
open_game
[ "${WIDTH}x$HEIGHT" = 700x900 ] || fail "The window opens at ${WIDTH}x$HEIGHT, not as it was left."
screen=(506 900)
shows_whole
xdotool windowactivate --sync "$window"
xdotool key F11
becomes 1600 1200
close_game
remembers '{"fullScreen":true,"height":900,"maximised":false,"width":700}'

# It opens in the full screen, the picture whole between bars; F11 gives the frame back, at the size it had.
open_game
[ "${WIDTH}x$HEIGHT" = 1600x1200 ] || fail "The window opens at ${WIDTH}x$HEIGHT, not in the full screen."
screen=(675 1200)
shows_whole
xdotool windowactivate --sync "$window"
xdotool key F11
becomes 700 900
shows_whole
xdotool key F11
becomes 1600 1200
close_game

# A size on the command line is for that run alone.
open_game --size 640x1136
[ "${WIDTH}x$HEIGHT" = 640x1136 ] || fail "--size 640x1136 gave a ${WIDTH}x$HEIGHT window."
close_game
remembers '{"fullScreen":true,"height":900,"maximised":false,"width":700}'

# Too tall for this desktop, with room for a title bar: the window keeps its shape at the height there is.
echo '{"fullScreen":false,"height":3000,"width":1000}' >"$memory"
open_game
[ "${WIDTH}x$HEIGHT" = 381x1144 ] || fail "A 1000x3000 window was opened at ${WIDTH}x$HEIGHT."
close_game

[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
# A file that is not the game's: the first start's window, and one line that says so.
echo 'width=700' >"$memory"
open_game
[ "${WIDTH}x$HEIGHT" = 639x1136 ] || fail "A broken file gave a ${WIDTH}x$HEIGHT window."
close_game
[ "$(wc -l <"$scratch/errors")" = 1 ] && grep -qF "$memory" "$scratch/errors" ||
    fail "A broken file was told as: $(cat "$scratch/errors")"
