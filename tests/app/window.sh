# Shared by the tests of the game's window, after common.sh: where the window is, what its pixels show, and a
# window manager for the tests that need one.

# The bars' colour, as the window's framebuffer holds it.
bar=(14 17 24)

# place: WIDTH and HEIGHT of the window's inside, and X and Y, where it is on the display. A window manager's
# frame is not part of them.
place() {
    local info
    info=$(xwininfo -id "$window")
    X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The colours read from the last shot, as "R G B" by "X,Y" in the window.
declare -A colours

# shoot: a picture of the whole display, in `shot.png`. It is read at once, so it is not worth compressing.
shoot() {
    import -window root -define png:compression-level=0 "$scratch/shot.png"
    colours=()
}

# read_pixels X Y...: the colours at these positions of the window in the last shot, all read in one pass.
read_pixels() {
    local format= point r g b channel
    while [ $# -gt 0 ]; do
        format+="$1,$2"
        for channel in r g b; do format+=" %[fx:round(255*p{$(($1 + X)),$(($2 + Y))}.$channel)]"; done
        format+="\n"
        shift 2
    done
    while read -r point r g b; do
        colours[$point]="$r $g $b"
    done < <(convert "$scratch/shot.png" -format "$format" info:)
}

# pixel X Y: the colour at a position in the window, as "R G B".
pixel() {
    [ -n "${colours[$1,$2]:-}" ] || read_pixels "$1" "$2"
    echo "${colours[$1,$2]}"
}

is_bar() {
    local rgb i
    read -ra rgb <<<"$(pixel "$1" "$2")"
    for i in 0 1 2; do
        [ $((rgb[i] - bar[i])) -le 3 ] && [ $((bar[i] - rgb[i])) -le 3 ] || return 1
    done
}

# is_button X Y: the bright blue of the gifts' button, which nothing on the loading screen has.
is_button() {
    local rgb
    read -ra rgb <<<"$(pixel "$1" "$2")"
    [ "${rgb[0]}" -lt 100 ] && [ "${rgb[1]}" -gt 120 ] && [ "${rgb[2]}" -gt 200 ]
}

# looks bar|picture|button X Y...: all these positions of the window show that.
looks() {
    local what=$1 x y
    shift
    while [ $# -gt 0 ]; do
        x=$1 y=$2
        shift 2
        case $what in
        bar) is_bar "$x" "$y" ;;
        picture) ! is_bar "$x" "$y" ;;
        button) is_button "$x" "$y" ;;
        esac || {
            problem="The ${WIDTH}x$HEIGHT window shows no $what at $x,$y but $(pixel "$x" "$y")."
            return 1
        }
    done
}

# shows "WHAT X Y..."...: waits until the window shows all of them.
shows() {
    local seen expected words points=()
    for expected in "$@"; do
        read -ra words <<<"$expected"
        points+=("${words[@]:1}")
    done
    SECONDS=0
    while :; do
        shoot
        read_pixels "${points[@]}"
        seen=yes
        for expected in "$@"; do
            looks $expected || { seen=; break; }
        done
        [ -z "$seen" ] || return 0
        [ $SECONDS -lt 30 ] || fail "$problem"
        sleep 0.2
    done
}

# The game's screen in pixels, fixed at start, which a test sets, and the middle of the gifts' button on a
# screen of 640 by 1136.
screen=(640 1136)
gifts=(200 652)

# `part * whole / of` to the nearest whole pixel, as the game rounds the picture.
scaled() {
    echo $(((2 * $1 * $2 + $3) / (2 * $3)))
}

# frame: PW by PH, the picture of the screen in the window as it is, from PX across and PY down.
frame() {
    if [ $((WIDTH * screen[1])) -le $((HEIGHT * screen[0])) ]; then
        PW=$WIDTH PH=$(scaled "$WIDTH" "${screen[1]}" "${screen[0]}")
    else
        PW=$(scaled "$HEIGHT" "${screen[0]}" "${screen[1]}") PH=$HEIGHT
    fi
    PX=$(((WIDTH - PW) / 2)) PY=$(((HEIGHT - PH) / 2))
}

# button_x, button_y: where the gifts' button shows in the window.
button_x() { echo $((PX + gifts[0] * PW / screen[0])); }
button_y() { echo $((PY + gifts[1] * PH / screen[1])); }

# shows_whole [button]: waits until the window shows the whole screen in its middle, between bars where it
# leaves room, and with the gifts' button where the screen has it.
shows_whole() {
    frame
    local middle=$((PX + PW / 2)) level=$((PY + PH / 2)) centre=$((WIDTH / 2))
    local expected=("picture $middle $((PY + 2)) $middle $((PY + PH - 3)) $((PX + 2)) $level $((PX + PW - 3)) $level")
    # Each bar in its middle, and beside the picture's top left corner.
    [ "$PX" -lt 4 ] || expected+=("bar $((PX / 2)) $level $((WIDTH - 1 - PX / 2)) $level $((PX - 2)) 2")
    [ "$PY" -lt 4 ] || expected+=("bar $centre $((PY / 2)) $centre $((HEIGHT - 1 - PY / 2)) 2 $((PY - 2))")
    [ "${1:-}" != button ] || expected+=("button $(button_x) $(button_y)")
    shows "${expected[@]}"
}

# becomes W H: waits until the window is that large. Without a size: until it is another than it was.
becomes() {
    local before="${WIDTH}x$HEIGHT"
    SECONDS=0
    while place; do
        if [ $# -eq 2 ]; then
            [ "$WIDTH" != "$1" ] || [ "$HEIGHT" != "$2" ] || return 0
        else
            [ "${WIDTH}x$HEIGHT" = "$before" ] || return 0
        fi
        [ $SECONDS -lt 30 ] || fail "The window stays ${WIDTH}x$HEIGHT, not ${1:-another size}${2:+x$2}."
        sleep 0.2
    done
}

# Where a game that `open_game` started remembers its window.
memory="$scratch/config/wickerlore/window.json"

# remembers JSON: the file holds that.
remembers() {
    [ "$(cat "$memory")" = "$1" ] || fail "The window is remembered as $(cat "$memory"), not $1."
}

# open_game OPTION...: starts the game in a window and waits for it to show, with its stderr in `errors`. It
# remembers its window in `memory`.
open_game() {
    cd /
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$scratch/config" "$build/bin/wickerlore" \
        --data-dir "$scratch/data" "$@" 2>>"$scratch/errors" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Wickerlore$') || fail "No window opened."
    place
}

close_game() {
    kill -TERM "$game"
    wait "$game" || fail "The game did not close cleanly."
    game=
}

# start_window_manager: openbox, until the end of the test, with settings of its own and none of the runner's.
start_window_manager() {
    mkdir -p "$scratch/manager"
    HOME="$scratch/manager" XDG_CONFIG_HOME="$scratch/manager" XDG_DATA_HOME="$scratch/manager" \
        openbox --config-file "$(dirname "${BASH_SOURCE[0]}")/openbox.xml" --sm-disable >/dev/null 2>&1 &
    manager=$!
    SECONDS=0
    until wmctrl -m >/dev/null 2>&1; do
        [ $SECONDS -lt 30 ] || fail "The window manager did not start."
        sleep 0.1
    done
}
