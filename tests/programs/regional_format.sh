#!/usr/bin/env bash
# The amounts on the game screen follow the player's regional format: under a locale whose decimal separator is a
# comma the suffixed amounts carry one ("1,23k"), under the C locale a point. Skipped (exit 77) on a machine with no
# data for the locale; on Debian the locales-all package has it.
set -uo pipefail
playtest=$1
saves=$2
# Listed in full first: grep -q stopping early would break the pipe, which pipefail counts as a failure.
locales=$(locale -a 2>/dev/null)
if ! grep -qix 'de_DE.utf8' <<<"$locales"; then
    echo "skipped: this machine has no locale data for de_DE.UTF-8 (install locales-all, or generate the locale)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script='until s_AcceptTerms 10
tap AcceptTerms
until s_Game 10
wait 3
ui'
# A suffixed amount with a decimal comma, and one with a decimal point, in a label's text.
comma='"text":"[^"]*[0-9],[0-9]+[a-zA-Z]'
point='"text":"[^"]*[0-9]\.[0-9]+[a-zA-Z]'
failures=0
check() { # <locale> <pattern that must be found> <pattern that must not>
    if ! LC_ALL=$1 "$playtest" --save "$saves/late-game.save" - <<<"$script" >"$work/out" 2>"$work/err"; then
        echo "FAIL under $1: the game did not run"
        tail -n 20 "$work/err"
        failures=$((failures + 1))
    elif ! grep -Eq "$2" "$work/out" || grep -Eq "$3" "$work/out"; then
        echo "FAIL under $1: the amounts shown are not in its format:"
        grep -Eo '"text":"[^"]*"' "$work/out" | head -n 20
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}
check de_DE.UTF-8 "$comma" "$point"
check C "$point" "$comma"
((failures == 0))
