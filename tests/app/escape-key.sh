#!/usr/bin/env bash
# Presses Escape in a real window under a window manager: it takes the first gifts, cancels the price that a
# treasure asks, so that a click where "Continue" stood buys nothing, and without a pop-up it does nothing,
# nor does it end the game. Needs a display of its own.
#
# usage: escape-key.sh BUILD_FOLDER
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/window.sh"
build=$1

# Positions are layer units, which are two pixels each at this size.
click() {
    xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) mousedown 1 sleep 0.05 mouseup 1 sleep 1
}

escape() {
    xdotool windowactivate --sync "$window" key Escape sleep 1
}

saved() {
    grep -qsaF "$1" "$scratch"/data/*
}

# In pixels of the window: the shop's button at the top, and a row of the shop under where its pop-ups show,
# bright when nothing is in front of it.
shop_button=(124 180)
shop_row=(500 890)

# pop_up_shows: waits until the shop's row is dimmed behind a pop-up.
pop_up_shows() {
    SECONDS=0
    while shoot && is_button "${shop_row[@]}"; do
        [ $SECONDS -lt 30 ] || fail "No pop-up showed in the shop."
        sleep 0.2
    done
    # Past the pop-up's first moment, which takes no click or key.
    sleep 1.5
}

# clear_pop_up: presses Escape until the shop shows without a pop-up, after a click that may have brought one
# up, and may have done so late on a busy machine.
clear_pop_up() {
    SECONDS=0
    until shoot && is_button "${shop_row[@]}"; do
        [ $SECONDS -lt 30 ] || fail "A pop-up stays in front of the shop."
        escape
    done
}

# holds TEXT: waits until the save holds it.
holds() {
    SECONDS=0
    until saved "$1"; do
        [ $SECONDS -lt 30 ] || fail "The save never holds $1."
        sleep 0.2
    done
}

start_window_manager

# A first start offers the gifts, and their only choice spends nothing.
open_game --size 640x1136
shows_whole button
sleep 1
! saved '"gems":10' || fail "The gifts were taken before Escape."
escape
holds '"gems":10'
close_game

# A player with gems and nothing left to learn, made by the test driver from the save that the gifts leave.
record=$(echo record | "$build/bin/playtest" --data-dir "$scratch/data")
sed -e 's/"gems":10,/"gems":50,/' \
    -e 's/"tutorialsCompleted":\[\]/"tutorialsCompleted":["Game","Risk Event","Card Collection","Milestones","Treasure Shop","Book Of Brells","More Options","Prison"]/' \
    <<<"$record" >"$scratch/save.json"
rm -rf "$scratch/data"
printf 'wait 5\nquit\n' | "$build/bin/playtest" --data-dir "$scratch/data" --save "$scratch/save.json" >/dev/null 2>&1

# In the shop a treasure of 5 gems asks "Spend 5 Gems?" over Continue and Cancel. Escape cancels it, and a
# click where Continue stood finds the shop instead, whose pop-up, if any, Escape cancels too. Then the same
# treasure is bought with a click, once, and Escape without a pop-up leaves the game running.
open_game --size 640x1136
SECONDS=0
until shoot && is_button "${shop_button[@]}"; do
    [ $SECONDS -lt 60 ] || fail "The main screen never showed."
    # An offer that may greet a returning player is skipped; Escape during the loading does nothing.
    escape
done
click 83 93
shows "button ${shop_row[*]}"
click 160 393
pop_up_shows
escape
shows "button ${shop_row[*]}"
click 160 292
clear_pop_up
click 160 393
pop_up_shows
click 160 292
sleep 2
escape
escape
kill -0 "$game" 2>/dev/null || fail "Escape ended the game."
close_game

record=$(echo record | "$build/bin/playtest" --data-dir "$scratch/data")
grep -qF '"gems":45,' <<<"$record" || fail "Not one treasure of 5 gems was bought: $(grep -o '"gems":[0-9]*' <<<"$record")"
