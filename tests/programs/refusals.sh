#!/usr/bin/env bash
# The game refuses to start in these cases with one clear line on standard error and a non-zero exit:
# an unknown flag, a data folder it cannot write or that is empty, a second copy on the same folder, and no display;
# playtest refuses a test scene that does not exist, an empty data folder, a frame too large to draw and a folder
# for a script.
set -uo pipefail
game=$1
playtest=$2
work=$(mktemp -d)
trap 'kill $holder 2>/dev/null; rm -rf "$work"' EXIT
failures=0

expect_refusal() { # <what> <text the line must hold> <command...>
    local what=$1 text=$2
    shift 2
    local status=0
    "$@" >"$work/out" 2>"$work/err" || status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if ((status == 0)) || ((lines != 1)) || ! grep -q -- "$text" "$work/err"; then
        printf 'FAIL %s: exit %d, %d lines on standard error:\n' "$what" "$status" "$lines"
        cat "$work/err"
        failures=$((failures + 1))
    else
        printf 'ok   %s: %s' "$what" "$(cat "$work/err")"
        echo
    fi
}

expect_refusal "unknown flag" "--bogus" "$game" --bogus
expect_refusal "bad size" "--size" "$game" --size 12
touch "$work/file"
expect_refusal "unwritable data folder" "data folder" "$game" --data-dir "$work/file/save"
echo "wait 0.1" >"$work/wait.play"
expect_refusal "unknown test scene" "no test scene" "$playtest" --scene t_Nothing "$work/wait.play"
# An empty data folder (an unset variable in a script) is no folder, for the game as for playtest, in the same words.
expect_refusal "empty data folder" "^morvantis: --data-dir: an empty path names no folder" "$game" --data-dir ""
expect_refusal "empty data folder, playtest" "^playtest: --data-dir: an empty path names no folder" \
    "$playtest" --data-dir "" "$work/wait.play"
expect_refusal "frame too large to draw" "at most 4096x4096" "$playtest" --size 16384x16384 "$work/wait.play"
mkdir "$work/scripts"
expect_refusal "a folder as the script" "is a folder" "$playtest" "$work/scripts"

mkdir "$work/shared"
mkfifo "$work/script"
"$playtest" --data-dir "$work/shared" "$work/script" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/script"  # keeps the script open, and so the copy running, until the end
echo "wait 0.1" >&3
for _ in $(seq 50); do [[ -e "$work/shared/morvantis.lock" ]] && break; sleep 0.1; done
sleep 0.5
expect_refusal "second copy" "Another copy" "$game" --data-dir "$work/shared"
exec 3>&-

expect_refusal "no display" "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work/nodisplay"
exit $((failures > 0))
