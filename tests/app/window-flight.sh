#!/usr/bin/env bash
# Plays the real game in a real window as a newcomer would, with key presses alone: from the menu into a free flight,
# a little flying, a pause, the end of the flight and back to the menu.
#   window-flight.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

ALSOFT_DRIVERS=null TORVANE_LOG=info "$game" --data-dir "$work/profile" --set TutorialOnStart=0 >"$work/log" 2>&1 &
player=$!

# Waits for a line of the game's log that comes after the last one waited for, or fails naming it. Each wait is on
# something that the game says, never on the clock, so that a busy machine only slows the flight down; the limit is
# only there to end a game that has stopped.
seen=0
expect() {
    for _ in $(seq 1800); do
        local found whole
        # Only whole lines, so that one still being written cannot match by its beginning.
        whole=$(wc -l <"$work/log")
        found=$(awk -v from=$seen -v to="$whole" 'NR > from && NR <= to' "$work/log" | grep -n -m 1 -- "$1" | cut -d: -f1 || true)
        if [[ -n $found ]]; then
            seen=$((seen + found))
            return 0
        fi
        kill -0 $player 2>/dev/null || break
        sleep 0.1
    done
    echo "The game never said \"$1\". Its log ends:" >&2
    grep -v ABILITO "$work/log" | tail -n 15 >&2
    exit 1
}
# Waits for a view to open and to take keys.
view() {
    expect "Menu view $1\$"
    expect "Menu view ${1##*/} takes keys"
}
press() { xdotool key --delay 150 "$@"; }
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

view Home
press Return # Home: Missions
view Home/Missions
press Return # the first entry, a carrier approach: Fly
expect "Play scene scene1"
view Start
press Return # the briefing: Start
view Start/InGame
hold Down 1 # nose up
hold Left 0.5
hold s 1 # more throttle
press Escape # pause
view Start/InGame/Pause
press Down Down Return # End flight
expect "gameover: level=0125"
view Start/InGame/Pause/End
press Down Return # the result: Menu
expect "Play scene menu"
view Missions # the list of the entry flown
kill -0 $player
echo "Flew from the menu and back in a real window"
