#!/usr/bin/env bash
# Starts the game in the smallest window and makes the window large, and finds its picture there, once the size
# has settled, as sharp as that of a game started at that size: their fine detail differs by less than 15 %.
# Needs a display of its own, 1920 by 1200.
#
# usage: grown-window.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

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

# grows_sharp W H: a window grown from the smallest size to W by H holds as much fine detail as one started so,
# within 30 seconds of its growing.
grows_sharp() {
    local grown started
    screen=(320 569)
    gifts=(100 326)
    greeted --size "$1x$2"
    sleep 2
    shows_whole button
    started=$(detail)
    close_game

    greeted --size "${screen[0]}x${screen[1]}"
    xdotool windowsize "$window" "$1" "$2"
    becomes "$1" "$2"
    # Scaled at once, and drawn anew at the window's pixels once the size has settled and the pictures are in.
    SECONDS=0
    while true; do
        shows_whole button
        grown=$(detail)
        ! awk -v grown="$grown" -v started="$started" \
            'BEGIN { exit !(grown > 0.85 * started && grown < 1.15 * started) }' || break
        [ $SECONDS -lt 30 ] ||
            fail "Grown to $1x$2, the window holds $grown of fine detail, one started at that size $started."
        sleep 0.5
    done
    close_game
}

# A maximised window's shape, whose screen takes the same pictures as the smallest; and one whose screen takes
# the finer pictures.
grows_sharp 1853 1024
grows_sharp 1080 1200
[ ! -s "$scratch/errors" ] || fail "The game wrote to stderr: $(cat "$scratch/errors")"
