#!/usr/bin/env bash
# Starts the game as a user who may change the files of their data folder but make no new file in it, as a folder
# restored from a backup may be. The game must start on the player's own save, say once why it cannot save, and
# save over that same file once the folder allows it. Then as one who may not even read their save: it must be
# left as it is. Last in a folder that root restored, with no lock file in it: it must start on the save. Needs
# root, to hand the folder and the file to someone else.
#
# usage: unwritable-folder.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
build=$1
[ "$(id -u)" = 0 ] || { echo "Needs root to hand the folder to another user." >&2; exit 77; }

data=$scratch/data
chmod 755 "$scratch"
mkdir "$data"
chown nobody:nogroup "$data"
as_player() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}
opened() {
    grep -oE '"totalTimesAppOpened":[0-9]+' <<<"$1" | cut -d: -f2
}

cd /
printf 'wait 3\nquit\n' | as_player "$build/bin/playtest" --data-dir "$data" >/dev/null 2>&1 || fail "The first start failed."
# The player keeps their files, but the folder is no longer theirs.
chown root "$data"
chmod 555 "$data"
file=$(stat -c %i "$data/SaveData.sqlite")

coproc play { as_player "$build/bin/playtest" --data-dir "$data" 2>"$scratch/errors"; }
game=$play_PID
ask() {
    echo "$1" >&"${play[1]}"
    read -r answer <&"${play[0]}" || fail "The game ended at \"$1\": $(cat "$scratch/errors")"
}
ask "wait 5"
ask look
looked=$answer
ask record
[ "$(opened "$answer")" = 2 ] || fail "The game did not start on the player's save: $answer"
grep -qF "$data: Permission denied" <<<"$looked" || fail "No pop-up says why the game cannot save: $looked"
grep -qF "couldn't read" <<<"$looked" && fail "The save was called lost: $looked"
grep -qF "free up some space" <<<"$looked" && fail "A full disk was blamed: $looked"

chown nobody "$data"
chmod 700 "$data"
ask deactivate
ask activate
ask quit
wait "$game" || fail "The game did not close cleanly: $(cat "$scratch/errors")"
game=
[ "$(grep -cF "$data: Permission denied" "$scratch/errors")" = 1 ] ||
    fail "Standard error does not say once why the game cannot save: $(cat "$scratch/errors")"

record=$(printf 'record\nquit\n' | as_player "$build/bin/playtest" --data-dir "$data" 2>/dev/null)
record=${record%%$'\n'*}
[ "$(opened "$record")" = 3 ] || fail "The save made once the folder allowed it did not land: $record"
[ "$(stat -c %i "$data/SaveData.sqlite")" = "$file" ] || fail "The save was replaced by another file."

chown root "$data/SaveData.sqlite"
saved=$(md5sum <"$data/SaveData.sqlite")
said=$(printf 'wait 5\nlook\ndeactivate\nactivate\nquit\n' | as_player "$build/bin/playtest" --data-dir "$data" 2>&1)
grep -qF "Unable to open your saved game ($data/SaveData.sqlite: Permission denied)" <<<"$said" ||
    fail "Nothing says that the save cannot be opened: $said"
grep -qF "couldn't read" <<<"$said" && fail "The save was called lost: $said"
[ "$(md5sum <"$data/SaveData.sqlite")" = "$saved" ] || fail "A save that could not be read was written over."
ls "$data" | grep -q damaged && fail "A sound save was set aside: $(ls "$data")"

# Restored by root: the folder and its files are root's, 755 and 644, and no lock file is left in it.
rm -f "$data/lock"
before=$(printf 'wait 3\nrecord\nquit\n' | "$build/bin/playtest" --data-dir "$data" 2>/dev/null)
chown -R root:root "$data"
chmod 755 "$data"
chmod 644 "$data"/*
saved=$(md5sum <"$data/SaveData.sqlite")
said=$(printf 'wait 5\nlook\nrecord\nquit\n' | as_player "$build/bin/playtest" --data-dir "$data" 2>"$scratch/errors") ||
    fail "The game did not start in a folder of root's: $(cat "$scratch/errors")"
[ "$(opened "$said")" = $(($(opened "$before") + 1)) ] || fail "The game did not start on the player's save: $said"
grep -qF "$data: Permission denied" <<<"$said" || fail "No pop-up says why the game cannot save: $said"
[ "$(md5sum <"$data/SaveData.sqlite")" = "$saved" ] || fail "The save in a folder of root's changed."
exit 0
