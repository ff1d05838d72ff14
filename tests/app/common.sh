# Shared by the tests beside it: a scratch folder that is removed at exit, together with the game in `game` and
# the window manager in `manager` if they were started, and `fail`.
set -euo pipefail
scratch=$(mktemp -d)
game=
manager=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; [ -z "$manager" ] || kill "$manager"; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}
