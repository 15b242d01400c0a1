#!/usr/bin/env bash
# The window game quits as the player would, saving on its way out, on each signal that asks a program to end:
# SIGTERM, SIGINT (Ctrl+C) and SIGHUP (the terminal it was started from closed). For each, the game is started on a
# virtual display, left to play a moment after its first frame, signalled, and must exit 0 within 20 s with its save
# written after the signal. Prints a line per signal; exits non-zero on failure, 77 (skipped) without Xvfb.
# Usage: quit_signals.sh GAME
set -uo pipefail
game=$1
command -v Xvfb >/dev/null || { echo "quit_signals: SKIP, Xvfb is not installed"; exit 77; }
[[ -x $game ]] || { echo "quit_signals: FAIL, $game is not a program (build first)"; exit 1; }

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display 540 960 || { echo "quit_signals: FAIL, Xvfb did not start"; exit 1; }

failures=0
for signal in HUP TERM INT; do
    data="$work/$signal"
    mkdir -p "$data"
    echo '{"TERMS_OF_SERVICE_ACCEPTED": 1}' >"$data/preferences.json"
    "$game" --data-dir "$data" --size 540x960 >"$work/$signal.log" 2>&1 &
    gamePid=$!
    for _ in $(seq 300); do grep -q "First frame drawn" "$work/$signal.log" && break; sleep 0.2; done
    sleep 2
    touch "$work/$signal.mark"
    sleep 0.1
    kill -"$signal" "$gamePid"
    for _ in $(seq 100); do kill -0 "$gamePid" 2>/dev/null || break; sleep 0.2; done
    status=0
    if kill -0 "$gamePid" 2>/dev/null; then
        status=timeout
    else
        wait "$gamePid" || status=$?
    fi
    gamePid=""
    if [[ $status != 0 ]]; then
        echo "FAIL SIG$signal: the game ended with $status (log: $(tail -n 2 "$work/$signal.log" | tr '\n' ' '))"
        failures=$((failures + 1))
    elif [[ ! $data/data.save -nt $work/$signal.mark ]]; then
        echo "FAIL SIG$signal: the game exited without saving on its way out"
        failures=$((failures + 1))
    else
        echo "ok   SIG$signal: the game saved and exited 0"
    fi
done
exit $((failures > 0))
