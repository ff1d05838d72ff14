#!/usr/bin/env bash
# Starts the game in landscape windows, a thin one and one of a maximised window's shape, and finds the whole
# portrait screen in each, in the middle between bars, with the gifts' button where that screen has it. Needs a
# display of its own, 1920 by 1080.
#
# usage: landscape-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

# shows_portrait W H: a first start in a window of W by H, which holds a 9:16 screen of the window's height.
shows_portrait() {
    rm -rf "$scratch/data" "$scratch/config"
    open_game --size "$1x$2"
    xdotool windowmove --sync "$window" 0 0
    place
    [ "${WIDTH}x$HEIGHT" = "$1x$2" ] || fail "--size $1x$2 gave a ${WIDTH}x$HEIGHT window."
    screen=("$(scaled "$2" 9 16)" "$2")
    gifts=("$(scaled "${screen[0]}" 200 640)" "$(scaled "$2" 652 1136)")
    shows_whole button
    close_game
}

shows_portrait 1900 569
shows_portrait 1853 1024
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
