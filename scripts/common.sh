# What the scripts share: the one list of packages, installing them, and building.
# shellcheck shell=bash

# Each row: what it is needed for, its Debian package, and a command that succeeds if it is already there.
packages='
run   g++                command -v c++
run   make               command -v make
run   cmake              command -v cmake
run   qt6-base-dev       test -d "$(qmake6 -query QT_INSTALL_HEADERS)/QtWidgets"
run   fonts-liberation2  fc-list -q "Liberation Serif"
test  clang-format       command -v clang-format
test  clang-tidy         command -v clang-tidy
test  xvfb               command -v Xvfb
test  openbox            command -v openbox
test  xdotool            command -v xdotool
test  xclip              command -v xclip
test  x11-utils          command -v xprop
'

# install_missing PURPOSE...
install_missing() {
    local purpose package probe missing=() as_root=()
    while read -r purpose package probe; do
        if [[ " $* " == *" $purpose "* ]] && ! eval "$probe" >/dev/null 2>&1; then
            missing+=("$package")
        fi
    done <<<"$packages"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! type apt-get "${as_root[@]}" >/dev/null 2>&1; then
        echo "Please install these packages (Debian's names) and try again: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$(nproc)"
}
