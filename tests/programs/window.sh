#!/usr/bin/env bash
# The real game in a real window on a virtual display: the tutorial's first lines read by clicks, three taps on the
# crystal, a SIGTERM, and the shards they earned must be in the save that playtest then reads from the same data
# folder. Prints one line; exits non-zero on failure. Skips (exit 0) only when Xvfb, xdotool, xwd or convert is
# missing.
# Usage: window.sh [GAME [PLAYTEST]]
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$here/build/sanitize/bin/morvantis}
playtest=${2:-$here/build/sanitize/bin/playtest}
width=540
height=1104

for tool in Xvfb xdotool xwd convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "window: SKIP, $tool is not installed"
        exit 0
    fi
done

for program in "$game" "$playtest"; do
    [[ -x $program ]] || { echo "window: FAIL, $program is not a program (build first)"; exit 1; }
done

. "$here/tests/programs/virtual_display.sh"

fail() {
    echo "window: FAIL, $1 (game log: $(tail -n 3 "$work/game.log" 2>/dev/null | tr '\n' ' '))"
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.2
    done
}

start_virtual_display "$width" "$height" || fail "Xvfb did not start"

# A player who has accepted the terms already (scripted games accept them by a tap).
mkdir -p "$work/data"
echo '{"TERMS_OF_SERVICE_ACCEPTED": 1}' >"$work/data/preferences.json"
"$game" --data-dir "$work/data" --size "${width}x${height}" >"$work/game.log" 2>&1 &
gamePid=$!

find_window() {
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended before its window appeared"
    window=$(xdotool search --pid "$gamePid" --onlyvisible 2>/dev/null | head -n 1) && [[ -n $window ]]
}
wait_for 30 find_window || fail "no game window appeared"
kill -0 "$gamePid" 2>/dev/null || fail "the game ended before the clicks"
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "xdotool could not click"
}
# The tutorial's dialogue panel fills the lower middle of the screen in its dark blue: two points of it, where the
# game screen shows space, are read off the display.
dialogue_open() {
    local colours
    colours=$(xwd -root -silent | convert xwd:- -format '%[pixel:p{200,770}] %[pixel:p{450,775}]' info: 2>/dev/null)
    [[ $colours =~ ^srgba?\(([0-9]+),([0-9]+),([0-9]+).*\ srgba?\(([0-9]+),([0-9]+),([0-9]+) ]] || return 1
    local -a c=("${BASH_REMATCH[@]:1}")
    ((c[0] >= 24 && c[0] <= 48 && c[1] >= c[0] && c[2] >= 80 && c[2] <= 120 &&
      c[3] >= 24 && c[3] <= 48 && c[4] >= c[3] && c[5] >= 80 && c[5] <= 120))
}
# The game screen comes up after the start-up scenes, and the tutorial's first lines after it. A click anywhere
# finishes the line being written or reads the next, so clicks go on until the panel has gone.
wait_for 90 dialogue_open || fail "the tutorial's first line did not appear"
deadline=$((SECONDS + 60))
while dialogue_open; do
    ((SECONDS < deadline)) || fail "the tutorial's dialogue did not end after a minute of clicks"
    click $((width / 2)) $((height / 5))
    sleep 1.5
done
# Wait out the panel's closing before the crystal takes taps.
sleep 1
# The crystal stands in the upper half of the screen. A new game holds no shard; three taps bring 15.
x=$((width / 2))
y=$((height * 37 / 100))
for _ in 1 2 3; do
    click "$x" "$y"
    sleep 0.3
done
sleep 1

kill -TERM "$gamePid"
wait_for 20 bash -c "! kill -0 $gamePid 2>/dev/null" || fail "the game did not quit within 20 s of SIGTERM"
wait "$gamePid"
status=$?
gamePid=""
((status == 0)) || fail "the game exited with $status after SIGTERM"
[[ -s $work/data/data.save ]] || fail "no save was written on quit"

# A tap on a new game deals the least tap damage, 5, and earns as many shards: none at the start, 15 after three.
# The tutorial starts again from its first line, and then the build panel shows the shards held against the cost.
cat >"$work/check.play" <<'EOF'
until s_Game 10
wait 9
tap DialogueSkip
wait 4
tap DialogueSkip
wait 1
expect "15 / 10"
EOF
"$playtest" --data-dir "$work/data" "$work/check.play" >"$work/check.out" 2>"$work/check.err" ||
    fail "the save does not hold the shards of three taps: $(grep '"ok":false' "$work/check.out" | head -n 1)"
echo "window: ok, three taps in a real window were saved on SIGTERM and read back"
