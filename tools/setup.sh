# What ./play and ./check have in common. They source this from the project's folder.

step() { printf '\n== %s (%d s in)\n' "$*" "$SECONDS"; }

stop() {
    printf '\n%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# The packages of the given groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && !/^#/' packages.txt
}

install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what packages.txt lists is installed."
        return
    fi
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || stop "sudo is missing; install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q || echo "The package lists could not be updated; trying with the present ones."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        stop "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 log
    shift
    step "Building ($preset)"
    if [[ ! -f build/$preset/build.ninja || ${reconfigure:-} ]]; then
        log=$(cmake --preset "$preset" 2>&1) || stop "$log"$'\n'"the build could not be configured"
    fi
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"} || stop "the build failed"
}
