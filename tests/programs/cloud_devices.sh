#!/usr/bin/env bash
# Two data folders on one stand-in cloud file are two devices of one player. The first signs in and plays for a
# while; the second starts as a guest with less play time, signs in to the same account from the settings, and
# restarts on the cloud save, keeping a copy of its own; then it deletes the account and goes on as a new guest.
# Each playtest run fails on a failed command, a logged error or (under the sanitizers) a leak.
set -uo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

play() { # <what> <data folder> <script> [playtest options...]
    local what=$1 folder=$2 script=$3
    shift 3
    if "$playtest" --with cloud --cloud-file "$work/cloud.db" --data-dir "$work/$folder" "$@" - <<<"$script" \
        >"$work/out" 2>"$work/err"; then
        echo "ok   $what"
    else
        echo "FAIL $what:"
        grep -v '"ok":true' "$work/out"
        tail -n 40 "$work/err"
        failures=$((failures + 1))
    fi
}

play "the first device signs in and uploads" first '
until s_AcceptTerms 10
tap AcceptTerms
until s_SignInPopUp 10
wait 4
tap SignInGames
wait 1
expect-no s_SignInPopUp
wait 3
tap DialogueSkip
wait 4
tap DialogueSkip
wait 120
tap SettingsButton
until s_SettingsPopUp 3
wait 1
expect "Signed in"
away 5
wait 2
'

play "the second device restarts on the save with more play time" second '
until s_AcceptTerms 10
tap AcceptTerms
until s_SignInPopUp 10
wait 4
tap PlayAsGuest
wait 1
expect-no s_SignInPopUp
wait 3
tap DialogueSkip
wait 4
tap DialogueSkip
wait 5
tap SettingsButton
until s_SettingsPopUp 3
wait 1
expect "Playing as a guest"
tap AccountSignIn
until s_Loading 5
until s_CloudSaveOverwritePopUp 15
wait 3
expect "Cloud save loaded"
tap Ok
wait 1
expect-no s_CloudSaveOverwritePopUp
# The tutorial goes on where the cloud save left it.
tap DialogueSkip
wait 4
tap DialogueSkip
wait 1
tap SettingsButton
until s_SettingsPopUp 3
wait 1
expect "Signed in"
tap DeleteAccount
until s_DeleteAccountConfirmationPopUp 3
wait 1
tap DeleteConfirmation
type delete
wait 0.5
tap Delete
until "Playing as a guest" 5
wait 1
expect-no s_DeleteAccountConfirmationPopUp
'

[[ -s "$work/second/data.before-cloud.save" ]] || {
    echo "FAIL the second device kept no copy of its own save"
    failures=$((failures + 1))
}

cp "$work/first/data.save" "$work/first-before"
play "offline, a device plays and saves on its account" first '
until s_Game 10
wait 30
away 60
wait 2
' --cloud-mode offline
if cmp -s "$work/first/data.save" "$work/first-before"; then
    echo "FAIL offline, the game wrote no save"
    failures=$((failures + 1))
fi
exit $((failures > 0))
