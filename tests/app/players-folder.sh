#!/usr/bin/env bash
# Starts the game under a lax umask: the files that it makes are the player's alone. Then on a data folder of the
# player's that holds files of their own: only the game's files may lose what others can do with them. The
# player's script keeps its run bit, a read-only file stays read-only, a link is not followed and the folder keeps
# its mode. Then on the same folder as a read-only disk: the game must start on the player's save, say why nothing
# can be saved, and still turn a second copy away. Runs as root and as a user alike: the read-only disk is a mount
# of the test's own.
#
# usage: players-folder.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
build=$1
data=$scratch/games

modes() {
    (cd "$data" && stat -c '%a %n' . run-me.sh read-only.txt notes notes/SaveData.sqlite SaveData.sqlite \
        analytics.jsonl) && stat -c '%a outside' "$scratch/outside"
}
opened() {
    grep -oE '"totalTimesAppOpened":[0-9]+' <<<"$1" | cut -d: -f2
}

mkdir -m 755 "$data" "$data/notes"
printf '#!/bin/sh\necho hello\n' >"$data/run-me.sh"
echo notes >"$data/read-only.txt"
echo "not the game's" >"$data/notes/SaveData.sqlite"
echo outside >"$scratch/outside"
chmod 755 "$data/run-me.sh"
chmod 444 "$data/read-only.txt"
chmod 644 "$data/notes/SaveData.sqlite" "$scratch/outside"
ln -s "$scratch/outside" "$data/analytics.jsonl.old"

cd /
# Under a lax umask, every file that the game makes is the player's alone: the store's logs too, while it runs.
coproc first { umask 022 && exec "$build/bin/playtest" --data-dir "$data" 2>/dev/null; }
echo "wait 3" >&"${first[1]}"
read -r _ <&"${first[0]}" || fail "The first start failed."
made=$(cd "$data" && stat -c '%a %n' SaveData.sqlite* analytics.jsonl)
echo quit >&"${first[1]}"
wait "$first_PID" || fail "The first start failed."
expected="600 SaveData.sqlite
600 SaveData.sqlite-shm
600 SaveData.sqlite-wal
600 analytics.jsonl"
[ "$made" = "$expected" ] || fail "Under a lax umask the game made files that others may use: $made"
# As a backup copied back with a lax umask leaves the game's own files.
touch "$data/analytics.jsonl"
chmod 644 "$data/SaveData.sqlite" "$data/analytics.jsonl"
printf 'wait 3\nquit\n' | "$build/bin/playtest" --data-dir "$data" >/dev/null 2>&1 || fail "The second start failed."
expected="755 .
755 run-me.sh
444 read-only.txt
755 notes
644 notes/SaveData.sqlite
600 SaveData.sqlite
600 analytics.jsonl
644 outside"
[ "$(modes)" = "$expected" ] || fail "The folder's modes are not as they should be: $(modes)"
[ "$(readlink "$data/analytics.jsonl.old")" = "$scratch/outside" ] || fail "The link was replaced."
[ "$(cat "$scratch/outside")" = outside ] || fail "The link's file was changed."
[ ! -e "$data/lock" ] || fail "The game made a lock file."

# The same folder as a disk that takes no writes, in mounts of this test's own.
[ "$(id -u)" = 0 ] && own_mounts=(unshare --mount) || own_mounts=(unshare --user --map-root-user --mount)
before=$(printf 'wait 3\nrecord\nquit\n' | "$build/bin/playtest" --data-dir "$data" 2>/dev/null)
saved=$(md5sum <"$data/SaveData.sqlite")
mkfifo "$scratch/commands"
"${own_mounts[@]}" bash -euc '
    data=$1 build=$2 scratch=$3
    mount --bind "$data" "$data"
    mount -o remount,bind,ro "$data"
    "$build/bin/playtest" --data-dir "$data" <"$scratch/commands" >"$scratch/answers" 2>"$scratch/errors" &
    first=$!
    exec 3>"$scratch/commands"
    echo "wait 5" >&3
    until [ -s "$scratch/answers" ] || ! kill -0 "$first" 2>/dev/null; do sleep 0.1; done
    if "$build/bin/playtest" --data-dir "$data" </dev/null >/dev/null 2>"$scratch/second"; then
        echo "ran" >>"$scratch/second"
    fi
    printf "look\nrecord\nquit\n" >&3
    exec 3>&-
    wait "$first" || echo "The first copy ended with a failure." >>"$scratch/errors"
' -- "$data" "$build" "$scratch" || fail "The read-only disk could not be made: $(cat "$scratch/errors" 2>&1)"

answers=$(cat "$scratch/answers")
[ "$(wc -l <<<"$answers")" = 4 ] || fail "The game on a read-only disk did not play: $(cat "$scratch/errors")"
look=$(sed -n 2p <<<"$answers")
record=$(sed -n 3p <<<"$answers")
[ "$(opened "$record")" = $(($(opened "$before") + 1)) ] || fail "The game did not start on the player's save: $record"
grep -qF "$data: Read-only file system" <<<"$look" || fail "No pop-up says why the game cannot save: $look"
grep -qF "free up some space" <<<"$look" && fail "A full disk was blamed: $look"
grep -qF "already running" "$scratch/second" || fail "A second copy was not turned away: $(cat "$scratch/second")"
grep -qF "ended with a failure" "$scratch/errors" && fail "The game did not close cleanly: $(cat "$scratch/errors")"
[ "$(md5sum <"$data/SaveData.sqlite")" = "$saved" ] || fail "The save on the read-only disk changed."
exit 0
