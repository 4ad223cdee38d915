#!/bin/bash
# Measures every baked sound: none is silent or clipped, the music is evenly loud, and no loop has a gap or a click.
# usage: sounds_test.sh CONTENT_DIR ASSETS_DIR
set -u
content=$1 assets=$2 status=0

# measure FILE "FIGURE" [EFFECT...]: one figure of sox's statistics.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | sed -n "s/^$2 *\([^ ]*\).*/\1/p"
}

# The step from the last sample to the first, as a share of full scale.
seam() {
    { sox "$1" -t dat - trim -1s; sox "$1" -t dat - trim 0 1s; } | awk '!/^;/ { step = $2 - last; last = $2 } END { print step }'
}

# expect NAME WHAT VALUE LOWEST HIGHEST
expect() {
    if ! awk -v x="$3" -v low="$4" -v high="$5" 'BEGIN { exit !(x ~ /[0-9]/ && x + 0 >= low && x + 0 <= high) }'; then
        echo "$1: $2 is '$3', not between $4 and $5"
        status=1
    fi
}

while read -r name options; do
    file=$assets/$name.ogg
    expect "$name" "the peak" "$(measure "$file" "Pk lev dB")" -30 -0.5
    expect "$name" "the DC offset" "$(measure "$file" "DC offset")" -0.02 0.02
    [[ $options =~ loop=([0-9]+) ]] || continue

    seconds=${BASH_REMATCH[1]}
    expect "$name" "the step at the seam" "$(seam "$file")" -0.05 0.05
    if ((seconds >= 20)); then
        expect "$name" "the loudness" "$(measure "$file" "RMS lev dB")" -24.5 -21.5
        expect "$name" "the loudness of the last half second" "$(measure "$file" "RMS lev dB" trim -0.5)" -38 -15
    fi
done < <(grep -h '^\[' "$content"/sounds/*.recipes | grep -v ingredient | tr -d '[]')
exit $status
