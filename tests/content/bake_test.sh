#!/bin/bash
# Bakes a tiny content folder: what a sheet records, what is baked again and removed, and how bad sources are reported.
# usage: bake_test.sh BAKE
set -u
bake=$1 status=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit
export XDG_CACHE_HOME=$folder/cache

complain() {
    echo "FAILED: $*"
    status=1
}

# write FILE TEXT. An SVG text gets its root element around it, and so starts on line 2.
write() {
    mkdir -p "content/$(dirname "$1")"
    if [[ $1 == *.svg ]]; then
        printf '<svg xmlns="http://www.w3.org/2000/svg">\n%b\n</svg>\n' "$2"
    else
        printf '%b\n' "$2"
    fi >"content/$1"
}

bakes() {
    local said
    said=$("$bake" content assets 2>&1)
    [[ $said == "bake: $1 baked"* ]] || complain "$2: $said"
}

write art/shared/shapes.svg '<defs><rect id="block" x="2" y="3" width="4" height="5"/></defs>'
write art/hud/a.svg '<svg id="first" width="10" height="12"><use href="#block"/></svg>'
write art/loose/b.svg '<svg id="sky.jpg" width="8" height="8"><circle r="4"/></svg>'
bakes 3 "the first bake"
frame=$(sed 's/<[^>]*>//g' assets/HD/hud.plist | xargs)
[[ $frame == *"first.png size 20 24 offset 4 6 rect 1 1 8 10" ]] || complain "the trimmed frame is: $frame"

bakes 0 "nothing changed"
rm assets/SD/sky.jpg
bakes 0 "an output lost"
[[ -f assets/SD/sky.jpg ]] || complain "a lost output is not put back"
write art/shared/shapes.svg '<defs><rect id="block" width="4" height="5"/></defs>'
bakes 2 "a shared shape changed"

touch assets/foreign.txt
"$bake" content assets --only hud >/dev/null
[[ -f assets/HD/sky.jpg ]] || complain "a partial bake removes the other outputs"
rm content/art/loose/b.svg
bakes 0 "a source removed"
[[ ! -e assets/HD/sky.jpg && -e assets/foreign.txt ]] || complain "not just the stale outputs are removed"

picture='<svg id="second" width="9" height="9">'
while IFS='|' read -r file line text; do
    write "$file" "$text"
    if said=$("$bake" content assets 2>&1) || [[ $said != *"content/$file:$line: error: "* ]]; then
        complain "$text: $said"
    fi
    rm "content/$file"
done <<END
art/menu/c.svg|2|<svg id="first" width="9" height="9"/>
art/menu/c.svg|2|<svg id="second" width="9"/>
art/menu/c.svg|2|<svg id="second" width="9" height="9" data-slice="5 1 5 1"/>
art/menu/c.svg|3|$picture\n<g></svg>
art/menu/c.svg|3|$picture\n<use href="#nothing"/></svg>
art/menu/c.svg|3|$picture\n<rect fill="url(#nothing)"/></svg>
art/menu/c.svg|3|$picture\n<filter id="f"><feDropShadow/></filter></svg>
art/menu/c.svg|3|$picture\n<text font-family="No Such Face">a</text></svg>
figures/dog/dog.json|2|{\n"bones": [1 2]}
files/names.plist|2|<plist>\n<dict></plist>
fonts/a.recipes|2|[a.fnt] size=9 line=9\nface No Such Face
sounds/a.recipes|2|[beep]\nscore nothing
sounds/a.recipes|2|[beep]\nsynth 0.1 sine 440 gain 20
sounds/a.recipes|1|[beep]\nsynth 0.1 sine 440 vol 0
sounds/a.recipes|1|[beep]\nsound beep
END
exit $status
