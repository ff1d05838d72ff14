#!/usr/bin/env bash
# Starts the game on a small display with no window manager, where nothing can give a full screen: the first
# window is as small as the game reads well and no smaller, F11 changes nothing, the picture stays whole, and
# nothing about a full screen or a maximised window is remembered. Needs a display of its own, 1024 by 600.
#
# usage: window-without-manager.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

open_game
[ "${WIDTH}x$HEIGHT" = 320x569 ] || fail "The first window on a 1024x600 display is ${WIDTH}x$HEIGHT."
screen=(320 569)
shows_whole
xdotool key --window "$window" F11
sleep 1
place
[ "${WIDTH}x$HEIGHT" = 320x569 ] || fail "F11 made the window ${WIDTH}x$HEIGHT."
shows_whole
close_game
remembers '{"fullScreen":false,"height":569,"maximised":false,"width":320}'

# Left maximised in a full screen elsewhere, it opens in a frame as large as fits, never below the smallest
# readable height, and stays so.
echo '{"fullScreen":true,"height":900,"maximised":true,"width":700}' >"$memory"
open_game
[ "${WIDTH}x$HEIGHT" = 423x569 ] || fail "The window opens at ${WIDTH}x$HEIGHT."
close_game
remembers '{"fullScreen":false,"height":569,"maximised":false,"width":423}'

# The same size left in a frame: the portrait screen inside, not the window, is what must stay readable.
echo '{"fullScreen":false,"height":900,"maximised":false,"width":700}' >"$memory"
open_game
[ "${WIDTH}x$HEIGHT" = 423x569 ] || fail "The window left in a frame opens at ${WIDTH}x$HEIGHT."
screen=(320 569)
shows_whole
close_game
remembers '{"fullScreen":false,"height":569,"maximised":false,"width":423}'
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
