# Sourced by the scripts that run the game in a window: a work folder, a virtual display, and the clean-up of both
# and of the game ($gamePid) at exit.
# start_virtual_display WIDTH HEIGHT exports DISPLAY; it returns non-zero when Xvfb did not start within 10 s.
work=$(mktemp -d)
xvfb=""
gamePid=""
cleanup() {
    [[ -n $gamePid ]] && kill -KILL "$gamePid" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display() {
    # Xvfb picks a free display itself and writes its number to the descriptor it is given.
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "$1x$2x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 5>&-
    local deadline=$((SECONDS + 10))
    until [[ -s $work/display ]]; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.2
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
}
