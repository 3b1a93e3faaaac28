#!/usr/bin/env bash
# Plays the finished executable on an X desktop with real input. Usage: desktop_test.sh PROGRAM
set -euo pipefail
# shellcheck source=tests/desktop.sh
source "$(dirname "$0")/desktop.sh"

has_ended() {
    ! kill -0 "$program"
}

expect_clean_end() {
    wait_for "the program to end after $1" has_ended
    wait "$program" || fail "status $? after $1"
}

has_size() {
    [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1" ]]
}

copy_tally() {
    tally=$(timeout 5 xclip -out -selection clipboard)
}

# answer QUESTION KEY...
answer() {
    wait_for_question "$1"
    xdotool key "${@:2}"
}

start_desktop

echo "A perfect run in a Russian locale"
start_program env -u LC_ALL LC_CTYPE=C.UTF-8 LC_NUMERIC=ru_RU.UTF-8 "$1"
mark_and_go_on=(Tab Tab space shift+Tab Return)
answer 1 space "${mark_and_go_on[@]}"
answer 2 Down Down "${mark_and_go_on[@]}"
answer 3 Down "${mark_and_go_on[@]}"
wait_for_question 4
click 600 316 # the far end of the third option
xdotool key "${mark_and_go_on[@]}"
answer 5 6 0 comma 0 Tab 9 0 "${mark_and_go_on[@]}"
answer 6 4 5 Tab 1 5 0 "${mark_and_go_on[@]}"
answer 7 1 5 0 Tab 3 0 Tab Tab space shift+Tab
# Held until it repeats; the next screen opens with the focus on its own next button.
xdotool keydown Return sleep 1.2 keyup Return
answer 8 Tab Down Down Tab space shift+Tab shift+Tab Return
answer 9 7 5 Tab 1 5 0 "${mark_and_go_on[@]}"
answer 10 4 5 Tab Tab Tab space shift+Tab shift+Tab space Tab ctrl+a ctrl+c
wait_for "the tally on the clipboard" copy_tally
[[ $tally == 1111111111 ]] || fail "the tally is $tally"
click 570 510
expect_clean_end "the exit button"

echo "Restoring and closing a window in mid-quiz"
start_program "$1"
skip_to_question 3
xdotool mousemove $((screen_width - 28)) 10 click 1
wait_for "the window to restore" has_size 312x206
click 303 -10
expect_clean_end "the close box"
