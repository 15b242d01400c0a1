#!/usr/bin/env bash
# Random play: playtest's `roam` from a new game and from each stored save in tests/saves, each once without and
# once with the optional features, as lives joined by restarts (four unless told). A run fails on a failed command (a screen
# that cannot be left, the game quitting), a logged error, a crash or a leak (the sanitizers end it non-zero).
#
#   roam.sh PLAYTEST [ACTIONS_PER_RUN] [SEED] [JOBS] [LIVES] [NAMES]
#
# NAMES, an extended regular expression, keeps only the runs whose names it matches (fresh,
# hour-1-with-live-ops-cloud ...).
#
# Each failure leaves its script and its output in a folder named on standard output, to replay with the same seed.
set -uo pipefail
playtest=$1
actions=${2:-200}
seed=${3:-1}
jobs=${4:-1}
lives=${5:-4}
names=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/morvantis-roam-XXXXXX")
per_life=$(((actions + lives - 1) / lives))

# play_one NAME SAVE|"" FLAGS...
play_one() {
    local name=$1 save=$2
    shift 2
    local folder="$work/$name"
    mkdir -p "$folder/data"
    {
        echo "until s_AcceptTerms 10"
        echo "tap AcceptTerms"
        for ((life = 1; life <= lives; life++)); do
            echo "until s_Game 30"
            echo "roam $per_life"
            ((life < lives)) && echo "restart"
        done
        echo "quit"
    } >"$folder/script.play"
    local options=(--seed "$seed" --data-dir "$folder/data" "$@")
    [[ -n $save ]] && options+=(--save "$save")
    printf '%s\n' "${options[*]}" >"$folder/options"
    local start=$SECONDS status=0
    "$playtest" "${options[@]}" "$folder/script.play" >"$folder/answers" 2>"$folder/log" || status=$?
    if ((status == 0)); then
        printf 'ok   %-40s %ds\n' "$name" $((SECONDS - start))
        rm -rf "$folder"
        return 0
    fi
    printf 'FAIL %-40s exit %d, kept in %s\n' "$name" "$status" "$folder"
    grep -m3 '"ok":false' "$folder/answers" | cut -c1-2000
    grep -m5 -E '\[error\]|ERROR|Sanitizer|runtime error' "$folder/log"
    return 1
}

runs=()
for with in "" "live-ops,cloud"; do
    suffix=${with:+-with-${with//,/-}}
    runs+=("fresh$suffix||$with")
    for save in "$here"/../saves/*.save; do
        runs+=("$(basename "$save" .save)$suffix|$save|$with")
    done
done

failures=0
running=0
started=0
for run in "${runs[@]}"; do
    IFS='|' read -r name save with <<<"$run"
    [[ -n $names && ! $name =~ $names ]] && continue
    flags=()
    [[ -n $with ]] && flags=(--with "$with")
    play_one "$name" "$save" "${flags[@]}" &
    started=$((started + 1))
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || failures=$((failures + 1))
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || failures=$((failures + 1))
    running=$((running - 1))
done
printf '%d runs of %d actions, %d failed\n' "$started" "$((per_life * lives))" "$failures"
((failures == 0)) && rm -rf "$work"
exit $((failures > 0))
