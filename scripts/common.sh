# What the scripts share: the packages, the build, a virtual display and a Wine prefix. To be sourced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    g++-mingw-w64-x86-64-posix g++ cmake ninja-build libboost1.81-dev googletest clang-format librsvg2-bin
    wine wine64 fonts-wine fonts-liberation libgl1 libgl1-mesa-dri
    xvfb xauth openbox xdotool imagemagick admesh
)

install_packages() {
    local missing=() package sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    # Another checkout may be installing at the same time: take turns.
    "${sudo[@]}" flock /var/lib/apt env DEBIAN_FRONTEND=noninteractive sh -c \
        'apt-get update -qq && apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "$@"' \
        sh "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

started=()
wine_started=

stop_all() {
    if [[ $wine_started ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w
    fi
    if ((${#started[@]})); then
        kill "${started[@]}" 2>/dev/null || true
        wait "${started[@]}" 2>/dev/null || true
    fi
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# Starts an X server on a free display number, with a window manager, and points DISPLAY at it.
start_display() {
    local number
    read -r number < <(exec Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset 2>/dev/null) ||
        { echo "The virtual display did not start." >&2 && exit 1; }
    started+=($!)
    export DISPLAY=:$number
    unset WAYLAND_DISPLAY

    read -r < <(exec openbox --sm-disable --startup echo 2>/dev/null) ||
        { echo "The window manager did not start." >&2 && exit 1; }
    started+=($!)
}

# start_wine NAME: starts Wine in the prefix build/wine/NAME, which is made on first use. A prefix serves one display
# at a time, so a second script that wants it waits.
start_wine() {
    export WINEPREFIX=$root/build/wine/$1 WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
    export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/scripts/fonts.conf}
    mkdir -p "$WINEPREFIX"
    exec {prefix_lock}>"$WINEPREFIX.lock"
    flock "$prefix_lock"

    wine_started=yes
    wineserver -k 2>/dev/null && wineserver -w
    wineserver -p {prefix_lock}>&-
    # Wine's own services keep the output of the program that started them, and would hold a test's pipe open. On a
    # busy machine Wine may fail to start a program ("ShellExecuteEx failed: Internal error."), wineboot as well.
    local attempt
    : >"$WINEPREFIX.log"
    for attempt in 1 2 3; do
        wineboot {prefix_lock}>&- </dev/null >>"$WINEPREFIX.log" 2>&1 && break
        echo "wineboot failed (attempt $attempt)." >>"$WINEPREFIX.log"
        ((attempt < 3)) || { cat "$WINEPREFIX.log" >&2 && exit 1; }
    done

    # So does Wine's desktop, which starts with the first window and ends a second after the last program. Start it
    # here (rundll32 opens a window and leaves) and keep it up with a shell that waits for input which never comes.
    # Wine may fail to start the shell as well, silently.
    for attempt in 1 2 3; do
        read -r < <(exec wine cmd /c 'start /wait rundll32 & echo up & pause' {prefix_lock}>&- <> <(:) \
            2>>"$WINEPREFIX.log") && return
        echo "Wine's desktop did not start (attempt $attempt)." >>"$WINEPREFIX.log"
    done
    cat "$WINEPREFIX.log" >&2
    echo "Wine's desktop did not start." >&2
    exit 1
}
