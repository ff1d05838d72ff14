#!/usr/bin/env bash
# Starts the game where it cannot run, from a plain environment as a desktop's menu would, with no terminal to
# read: a second copy on the same data folder, a data folder that cannot be used, and no OpenGL ES. Each time a
# message box says why, the line goes to stderr too, and the game ends with a failure. Without a display there is
# only the line, and nothing is made on the disk. Needs a display of its own.
#
# usage: start-failures.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1
# A sanitized build's options are the test's, not the player's environment.
sanitizer=(ASAN_OPTIONS="${ASAN_OPTIONS:-}")

# fails_visibly REASON [VARIABLE=VALUE...] -- OPTION...: started with only the display, a home and the variables
# given, the game shows a message box, and once it is closed ends with a failure, having said REASON in one line.
fails_visibly() {
    local reason=$1 variables=() box status=0
    shift
    while [ "$1" != -- ]; do variables+=("$1") && shift; done
    shift
    env -i DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$scratch/home" "${sanitizer[@]}" "${variables[@]}" \
        setsid "$build/bin/wickerlore" "$@" </dev/null >/dev/null 2>"$scratch/failure" &
    local failing=$!
    box=$(timeout 60 xdotool search --sync --onlyvisible --name '^Wickerlore cannot start$') ||
        fail "No message box told that $reason."
    # Without a window manager, xdotool warns that nothing has the focus.
    xdotool key --window "$box" Return 2>/dev/null
    wait "$failing" || status=$?
    [ "$status" != 0 ] || fail "The game ended well, though $reason."
    [ "$(wc -l <"$scratch/failure")" = 1 ] && grep -qF "$reason" "$scratch/failure" ||
        fail "Not one line that $reason, but: $(cat "$scratch/failure")"
}

cd /
open_game --size 640x1136
fails_visibly "Wickerlore is already running on the data folder $scratch/data." -- --data-dir "$scratch/data"
close_game

touch "$scratch/file"
fails_visibly "The data folder $scratch/file cannot be opened (Not a directory)." -- --data-dir "$scratch/file"

fails_visibly "A window with OpenGL ES 3 cannot be opened" SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1 -- \
    --data-dir "$scratch/no-gl"
[ ! -e "$scratch/no-gl" ] || fail "A start without OpenGL ES made its data folder."

status=0
env -i HOME="$scratch/home" "${sanitizer[@]}" "$build/bin/wickerlore" </dev/null >/dev/null 2>"$scratch/failure" ||
    status=$?
[ "$status" != 0 ] || fail "The game ended well without a display."
[ "$(wc -l <"$scratch/failure")" = 1 ] || fail "Without a display, more than one line: $(cat "$scratch/failure")"
[ ! -e "$scratch/home/.local" ] || fail "A start without a display made $(find "$scratch/home/.local")."
