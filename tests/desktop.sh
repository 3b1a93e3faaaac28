# A private X desktop with a window manager, for the desktop test and the benchmark. Source this, call start_desktop,
# and all that was started is stopped when the script ends.
# shellcheck shell=bash

screen_width=1280
screen_height=1024

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for WHAT COMMAND...
wait_for() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep "${poll:-0.02}"
    done
}

stop_desktop() {
    # shellcheck disable=SC2046 # one word for each process
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$scratch"
}

start_desktop() {
    scratch=$(mktemp -d)
    trap stop_desktop EXIT
    # Nothing of the user's own desktop may reach in: theme, scale, key bindings, input method.
    unset WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XMODIFIERS "${!QT_@}"
    export HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8

    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" &
    wait_for "the X server" grep -q . "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox --startup "touch $scratch/ready" >"$scratch/openbox.log" 2>&1 &
    wait_for "the window manager" test -e "$scratch/ready"
}

# start_program COMMAND...
start_program() {
    "$@" &
    program=$!
}

# Succeeds when the only window is active, maximised and has this title, and leaves its id in $window.
is_on_show() {
    window=$(xdotool getactivewindow) &&
        [[ $(xprop -root _NET_CLIENT_LIST) == *"# $(printf 0x%x "$window")" ]] &&
        [[ $(xdotool getwindowname "$window") == "$1" ]] &&
        [[ $(xprop -id "$window" _NET_WM_STATE) == *MAXIMIZED_VERT*MAXIMIZED_HORZ* ]]
}

wait_for_question() {
    local title=Form$1
    (($1 < 10)) || title=" "
    wait_for "question $1, maximised and alone" is_on_show "$title"
}

# click X Y, in pixels of the window on show
click() {
    xdotool mousemove --window "$window" -- "$1" "$2" click 1
}

# From the first question to this one, by the next buttons alone.
skip_to_question() {
    # How many Tabs lead to the next button of each question.
    local question tabs=([1]=1 1 1 1 2 2 2 0 2)
    for ((question = 1; question < $1; question++)); do
        wait_for_question "$question"
        ((tabs[question] == 0)) || xdotool key --repeat "${tabs[question]}" Tab
        xdotool key Return
    done
    wait_for_question "$1"
}
