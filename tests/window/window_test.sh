#!/usr/bin/env bash
# The real app in a real window; run it under Xvfb. usage: window_test.sh BIN-FOLDER first_mission|sigterm|quit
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
    until_logged_times 1 "$@"
}

# until_logged_times N TEXT COMMAND...: the same, until it has logged the text N times.
until_logged_times() {
    local deadline=$((SECONDS + 180))
    until (($(grep -cF -- "$2" "$log") >= $1)); do
        ((SECONDS < deadline)) && kill -0 "$app" || fail "the game never logged $1 times: $2"
        "${@:3}"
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

# In a window of 960x540 the game has no bars: these take points, and answer pixels.
pixel_x() { echo $(($1 * 540 / 322)); }
pixel_y() { echo $(((322 - $1) * 540 / 322)); }

click_at() {
    xdotool mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")" click 1
}

# shows X Y RED GREEN BLUE: whether the window shows about that colour at that point.
shows() {
    local seen want=("${@:3}") i
    read -ra seen < <("$bin/colour-at" "$window" "$(pixel_x "$1")" "$(pixel_y "$2")") || return 1
    for i in 0 1 2; do
        ((seen[i] - want[i] <= 24 && want[i] - seen[i] <= 24)) || return 1
    done
}

# until_question_is shown|gone: waits until the paper of the quit question shows at the middle, or has gone.
until_question_is() {
    local deadline=$((SECONDS + 30)) now
    while true; do
        shows 286 143 255 235 195 && now=shown || now=gone
        [[ $now == "$1" ]] && return
        ((SECONDS < deadline)) || fail "the quit question is not $1"
        sleep 0.1
    done
}

# The question is the game's own, so it needs none of the X core fonts that the system's boxes do. No plays on, and Yes
# leaves with the game saved.
quit() {
    # Rent waits at the condos.
    printf 'start-from level-5.json\nlaunch\naway 3m\n' | "$bin/drive" --data "$data" -
    start_app
    local returns
    returns=$(grep -cF "Time between sessions" "$log" || true)

    xdotool key --window "$window" Escape
    until_question_is shown
    shows 224 100 90 186 52 || fail "the quit question has no green No button"
    click_at 224 100
    until_question_is gone
    until_logged_times $((returns + 1)) "Time between sessions" sleep 0.1
    # The bag of rent over the condos.
    click_at 336 236
    sleep 1

    xdotool key --window "$window" Escape
    until_question_is shown
    click_at 326 100
    wait "$app" || fail "Yes ended the game with status $?"
    echo "expect-saved wallet.coins 2200" | "$bin/drive" --data "$data" - || fail "it did not keep the rent"
}

sigterm() {
    echo "start-from level-2.json" | "$bin/drive" --data "$data" -
    start_app
    kill -TERM "$app"
    wait "$app" || fail "SIGTERM ended it with status $?"
    echo "expect-saved savegamerev 2" | "$bin/drive" --data "$data" - || fail "it did not save"
}

"$2"
