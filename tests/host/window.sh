#!/bin/bash
# Drives the real program in a real window: bad input, then the tutorial with a real mouse, a restart, and the exit.
# Usage: window.sh PROGRAM [SCREENSHOT_COMMAND]. The command, if given, is called with a name at each milestone.
set -u
program=$1
shoot=${2:-true}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAILED: $*"; exit 1; }

# Repeats a command until it succeeds: nothing here depends on how fast the machine is.
eventually() {
  local deadline=$((SECONDS + 600))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never came true: $*"
    [ -z "${game:-}" ] || kill -0 "$game" || fail "the game ended while waiting for: $*"
    sleep 0.1
  done
}

refuses() {
  local culprit=$1
  shift
  "$program" --data-dir "$work/data" "$@" 2>"$work/stderr" && fail "accepted: $*"
  [ "$(wc -l <"$work/stderr")" = 1 ] && grep -qF -- "$culprit" "$work/stderr" || fail "for $*: $(cat "$work/stderr")"
}

# Whether a saved "key|value" matches; an array's elements are parted by blanks.
saved() {
  # A copy, because a reader's lock on the real file would make the game's next write fail.
  cp "$work/data/quonDB.db" "$work/copy.db" 2>/dev/null &&
    sqlite3 "$work/copy.db" "SELECT key, replace(value, char(10), ' ') FROM etc_data_quon" 2>/dev/null | grep -q "$1"
}

find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null); }

launch() {
  "$program" --data-dir "$work/data" &
  game=$!
  eventually find_window
}

quit() {
  kill -TERM "$game"
  wait "$game" || fail "SIGTERM gave the exit code $?"
  game=
}

# From here on the window is 1000 x 560: half scale, with 340 pixels of margin on either side.
shrink() { xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1000 560; }
at() { echo "mousemove $((340 + $1 / 2)) $(($2 / 2))"; }
tap() { xdotool $(at "$1" "$2") mousedown 1 sleep 0.06 mouseup 1 sleep 0.1; }
drag() { xdotool $(at "$1" "$2") mousedown 1 sleep 0.2 $(at "$3" "$4") sleep 0.2 mouseup 1 sleep 0.1; }
# The talk window and the complete button both lie here.
go_on() { for _ in $(seq "$1"); do saved '^tutorial|1' || tap 380 868; done; }
work() { tap 286 700; }

start_tutorial() { tap 320 958; saved '^lastStageNo|1'; }

# One round of everything the tutorial asks for; whatever does not apply yet does no harm.
try_tutorial() {
  tap 50 50
  sleep 0.5
  tap 352 424
  go_on 24
  tap 320 826
  sleep 0.5
  go_on 24
  work
  sleep 0.5
  go_on 12
  drag 495 975 320 570
  go_on 16
  saved '^tutorial|1'
}

# On the talk window, then on the result sheet's way out, which stands below it; both beside the book's
# photos and arrows.
leave_for_book() { tap 604 876; tap 420 1000; $shoot ending; saved '^stageStatArr| 3 2 2 2 0'; }

enter_second_stage() { tap 320 958; tap 450 320; saved '^lastStageNo|2'; }

echo '{"domain": 7}' >"$work/wrong.json"
echo '{"domain"' >"$work/cut.json"
refuses --wobble --wobble
refuses toaster --device toaster
refuses 12 --device ios --screen 12
refuses domain --config "$work/wrong.json"
refuses cut.json --config "$work/cut.json"
refuses absent.json --config "$work/absent.json"
refuses display

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

launch
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 768 && HEIGHT > 600 && WIDTH < HEIGHT)) || fail "the window is $WIDTH x $HEIGHT"
eventually saved '^pushFlg'
shrink
sleep 1
$shoot title
eventually start_tutorial
eventually try_tutorial
$shoot cleared
eventually leave_for_book
$shoot book

xdotool windowfocus --sync "$window" windowfocus "$(xdotool search --maxdepth 0 --name '')"
eventually saved '^lastAppData'
quit

launch
shrink
eventually enter_second_stage
$shoot second-stage
quit
