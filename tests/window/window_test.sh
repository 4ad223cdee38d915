#!/usr/bin/env bash
# The real app in a real window; run it under Xvfb. usage: window_test.sh BIN-FOLDER first_mission|sigterm
set -euo pipefail
bin=$1
data=$(mktemp -d)
log=$data/log
app=
trap 'kill -KILL $app 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    grep -v 'type=\[\|^$' "$log" | tail -n 20
    echo "FAILED: $*"
    exit 1
}

# until_logged TEXT COMMAND...: repeats the command until the game has logged the text.
until_logged() {
    local deadline=$((SECONDS + 180))
    until grep -qF -- "$1" "$log"; do
        ((SECONDS < deadline)) && kill -0 "$app" || fail "the game never logged: $1"
        "${@:2}"
    done
}

start_app() {
    touch "$log"
    "$bin/vavedazaz-aror" --data "$data" --size 960x540 --verbose 2>"$log" &
    app=$!
    until_logged loadingFinished sleep 0.1
    window=$(xdotool search --onlyvisible --name 'Vavedazaz Aror')
}

# The test can't see the screen, so it keeps clicking the places that a building mission needs, given in points: Start,
# the store's first tile, the icon over the building, and the close button of the reward. Any click moves a dialogue on.
# click_through LEFT-MARGIN TOP-MARGIN HEIGHT, all in pixels
click_through() {
    local place x y
    for place in 335,183 125,197 286,232 388,225; do
        x=$(($1 + ${place%,*} * $3 / 322))
        y=$(($2 + (322 - ${place#*,}) * $3 / 322))
        xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 0.2
    done
}

first_mission() {
    start_app
    until_logged "User Bought Building ac5321f299b50e0ff6463cf88c131f40" click_through 0 0 540
    # A square window shows the game between two bars. The bakery is only offered once the first mission is over.
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 800
    until_logged "User Bought Building ac5321f299b50e0ff6463cf88c117721" click_through 0 175 450
    "$bin/ask-to-close" "$window"
    wait "$app" || fail "closing the window ended with status $?"
    grep -q "User Entered Background" "$data/journal.txt" || fail "it did not go to the background first"
}

sigterm() {
    echo "start-from level-2.json" | "$bin/drive" --data "$data" -
    start_app
    kill -TERM "$app"
    wait "$app" || fail "SIGTERM ended it with status $?"
    echo "expect-saved savegamerev 2" | "$bin/drive" --data "$data" - || fail "it did not save"
}

"$2"
