#!/usr/bin/env bash
# Starts the game in the smallest window and makes the window large, and finds its picture there, once the size
# has settled, as sharp as that of a game started at that size: their fine detail differs by less than 15 %.
# Needs a display of its own, 1920 by 1080.
#
# usage: grown-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1
large=(1853 1024)

# detail: the fine detail of the screen's picture in the last shot, as the mean difference between the picture
# and itself blurred.
detail() {
    convert "$scratch/shot.png" -crop "${PW}x$PH+$((X + PX))+$((Y + PY))" +repage -colorspace Gray \
        \( +clone -blur 0x1.5 \) -compose difference -composite -format '%[fx:mean]' info:
}

# greeted OPTION...: a first start at the top left of the display, until the gifts' pop-up shows.
greeted() {
    rm -rf "$scratch/data" "$scratch/config"
    open_game "$@"
    xdotool windowmove --sync "$window" 0 0
    place
    shows_whole button
}

# The smallest screen, and the gifts' button on it.
screen=(320 569)
gifts=(100 326)
greeted --size "${screen[0]}x${screen[1]}"
xdotool windowsize "$window" "${large[@]}"
becomes "${large[@]}"
# Scaled at once, and drawn anew at the window's pixels once the size has settled.
sleep 2
shows_whole button
grown=$(detail)
close_game

greeted --size "${large[0]}x${large[1]}"
sleep 2
shows_whole button
started=$(detail)
close_game

awk -v grown="$grown" -v started="$started" 'BEGIN { exit !(grown > 0.85 * started && grown < 1.15 * started) }' ||
    fail "The grown window holds $grown of fine detail, one started at its size $started."
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
