#!/usr/bin/env bash
# Whatever keeps the app from starting is told in one line, with the right status. usage: start_up_test.sh APP
set -uo pipefail
app=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export XDG_DATA_HOME=$folder
failed=0

# expect STATUS TEXT COMMAND...
expect() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* || $output == *$'\n'* ]]; then
        echo "FAILED: ${*:3}: expected status $1 and one line with \"$2\", but got $status and: $output"
        failed=1
    fi
}

expect 0 "Vavedazaz Aror" "$app" --version
expect 2 "--colour" "$app" --colour
expect 2 "--data" "$app" --data
expect 2 "http or https" "$app" --backend file:///etc
for size in big 0x0 720x1280 99999999999x720; do
    expect 2 "expected WxH" "$app" --size "$size"
done

touch "$folder/file"
expect 1 "can't be written: Not a directory" "$app" --data "$folder/file/data"
expect 1 "no asset folder" "$app" --assets "$folder/absent"
expect 1 "no display" "$app"
expect 1 "no display" env DISPLAY=:4711 "$app"
expect 1 "already running" flock "$folder/vavedazaz-aror/lock" "$app"
exit $failed
