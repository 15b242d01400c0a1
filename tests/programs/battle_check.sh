#!/usr/bin/env bash
# Whether the battle stays readable: playtest's `battle-check` from each stored save in tests/saves (or those whose
# names match NAMES), at one window size, and a table of what it measured per stage. With `strict` a stage that
# breaks the goal (more than about a sixth of the crystal covered, more than eight numbers at once, numbers on one
# another, a crystal narrower than a third of the window, a pool warning other than the anomaly markers') fails the
# run.
#
#   battle_check.sh PLAYTEST [SECONDS] [SIZE] [JOBS] [NAMES] [strict [COVERED]]
#
# COVERED, a share, replaces the sixth of the crystal that strict allows to be covered.
set -uo pipefail
playtest=$1
seconds=${2:-60}
size=${3:-540x960}
jobs=${4:-1}
names=${5:-}
strict=${6:-}
covered=${7:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/morvantis-battle-XXXXXX")

check_one() {
    local name=$1 save=$2
    local folder="$work/$name"
    mkdir -p "$folder/data"
    printf '%s\n' "until s_AcceptTerms 10" "tap AcceptTerms" "until s_Game 30" "wait 2" \
        "battle-check $seconds $strict $covered" >"$folder/script.play"
    # Months after every stored save, so that each opens on its offline reward, as a returning player's does.
    "$playtest" --data-dir "$folder/data" --save "$save" --size "$size" --now 2026-06-01T12:00:00Z \
        "$folder/script.play" >"$folder/answers" 2>"$folder/log"
    echo $? >"$folder/status"
}

saves=()
for save in "$here"/../saves/*.save; do
    name=$(basename "$save" .save)
    [[ -n $names && ! $name =~ $names ]] && continue
    saves+=("$save")
done
running=0
for save in "${saves[@]}"; do
    check_one "$(basename "$save" .save)" "$save" &
    if ((++running >= jobs)); then
        wait -n
        ((running--))
    fi
done
wait

failed=0
# `pool` counts the warnings of a pool that ran dry and `unmarked` those of the anomaly markers, logged once each time
# the anomalies are delivered while more are alive than markers; `dimmed` counts the samples left out while a pop-up or
# a tutorial line dimmed the game screen; `anomalies`, `markers` and `blasts` are the most anomalies alive, markers
# shown and explosions playing at once; `worst by` names what covered the crystal at the worst sample (its second) and
# how much of it, largest first, "+" for additive art.
printf '%-14s %8s %8s %8s %9s %10s %6s %9s %7s %9s %8s %7s  %s\n' stage covered mean numbers overlaps width pool \
    unmarked dimmed anomalies markers blasts "worst by"
for save in "${saves[@]}"; do
    name=$(basename "$save" .save)
    folder="$work/$name"
    answer=$(tail -n 1 "$folder/answers")
    if [[ $answer != *coveredMax* ]]; then
        printf '%-14s did not run: %s\n' "$name" "$answer"
        failed=1
        continue
    fi
    field() { sed -E "s/.*\"$1\":([-0-9.e]+).*/\\1/" <<<"$answer"; }
    by=$(sed -E 's/.*"coveredBy":\{([^}]*)\}.*/\1/; s/"([^"]*)":([0-9.e-]+)/\1 \2/g; s/,/, /g' <<<"$answer")
    printf '%-14s %7.1f%% %7.1f%% %8d %9d %9.1f%% %6d %9d %7d %9d %8d %7d  %ss: %s\n' "$name" \
        "$(awk "BEGIN{print $(field coveredMax) * 100}")" "$(awk "BEGIN{print $(field coveredMean) * 100}")" \
        "$(field numbersMax)" "$(field overlapsMax)" "$(awk "BEGIN{print $(field crystalWidthMin) * 100}")" \
        "$(field poolWarnings)" "$(field markerWarnings)" "$(field dimmedSamples)" "$(field anomaliesMax)" \
        "$(field markersMax)" "$(field explosionsMax)" "$(field coveredAt)" "$by"
    if [[ $(cat "$folder/status") != 0 ]]; then
        grep -o '"error":"[^"]*"' "$folder/answers" | head -n 1
        grep -m3 -E '\[error\]|Sanitizer|runtime error' "$folder/log"
        failed=1
    fi
done
if ((failed)); then
    echo "kept in $work"
    exit 1
fi
rm -rf "$work"
