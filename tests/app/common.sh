# Shared by the tests beside it: a scratch folder that is removed at exit, together with the game in `game` if
# one was started, and `fail`.
set -euo pipefail
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}
