#!/usr/bin/env bash
# ./run play as a new user runs it: twice, in a fresh copy of this checkout
# (what a clone of it holds: the tracked files and the new ones git does not
# ignore), on SDL's dummy video and audio drivers. Each time the game must
# start (its display line on stdout), then end with exit code 0 when it is
# sent SIGTERM; the first run writes the demo data, the second must not.
#
#   tests/shell/run_play_twice.sh WORK
#
# WORK holds the copy (made anew every time, the files' times kept) and its
# build folder (VORN_BUILD_DIR), which stays from one run to the next, so
# that only the sources changed since the last run are compiled again.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
WORK=${1:?usage: run_play_twice.sh WORK}
CLONE=$WORK/checkout
# A watchdog only: the first run may have to build the game.
START_LIMIT_S=900
STOP_LIMIT_S=60

export VORN_BUILD_DIR=$WORK/build
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
    echo "run_play_twice: $*" >&2
    exit 1
}

# The files a clone holds, as NUL-separated paths: git's list, or, where git
# cannot read the checkout (no .git, another owner), every file but the
# build folders, the demo data and git's own.
checkout_files() {
    local f
    if git -C "$ROOT" ls-files -z --cached --others --exclude-standard >"$WORK/files" 2>/dev/null
    then
        while IFS= read -r -d '' f; do
            [ -e "$ROOT/$f" ] && printf '%s\0' "$f"
        done <"$WORK/files"
    else
        local work=./${WORK#"$ROOT"/}  # this script's own folder, when it lies in the checkout
        (cd "$ROOT" && find . -path ./.git -prune -o -path './build*' -prune -o \
            -path "$work" -prune -o -path ./play -prune -o -path './.play-new.*' -prune -o \
            -type f -print0)
    fi
    rm -f "$WORK/files"
}

copy_checkout() {
    rm -rf "$CLONE"
    mkdir -p "$CLONE"
    checkout_files | tar -C "$ROOT" --null -T - -cf - | tar -C "$CLONE" -xf -
    [ -x "$CLONE/run" ] || fail "the copy has no ./run"
    [ ! -e "$CLONE/play" ] || fail "the copy already holds play/"
}

# Runs ./run play in the copy until the game shows its display, sends it
# SIGTERM and checks that it ends with 0; the run's output goes to LOG.
play_once() {  # play_once LOG
    local log=$1 pid code waited=0
    # Emptied here: the last run's line must not be taken for this one's
    # before the background shell opens the file.
    : >"$log"
    (cd "$CLONE" && exec ./run play) >"$log" 2>&1 &
    pid=$!
    until grep -q '^vorn: .* the picture ' "$log"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            code=0
            wait "$pid" || code=$?
            cat "$log" >&2
            fail "./run play ended with $code before the game started"
        fi
        waited=$((waited + 1))
        if [ "$waited" -gt $((START_LIMIT_S * 5)) ]; then
            kill -KILL "$pid" 2>/dev/null || true
            cat "$log" >&2
            fail "the game did not start within $START_LIMIT_S s"
        fi
        sleep 0.2
    done
    kill -TERM "$pid"
    # The game ends by itself at its next poll; the watchdog kills it if not.
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt $((STOP_LIMIT_S * 10)) ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    code=0
    wait "$pid" || code=$?
    if [ "$code" -ne 0 ]; then
        cat "$log" >&2
        fail "the game ended with $code after SIGTERM"
    fi
}

stamp_of() { stat -c '%i %Y' "$CLONE/play" "$CLONE/play/.generated"; }

mkdir -p "$WORK"
copy_checkout
trap 'rm -rf "$CLONE"' EXIT

play_once "$WORK/first.log"
grep -q '^Writing the demo data' "$WORK/first.log" || fail "the first run wrote no demo data"
[ -f "$CLONE/play/hanks.fnt" ] || fail "the demo data has no fonts"
before=$(stamp_of)

play_once "$WORK/second.log"
if grep -q '^Writing the demo data' "$WORK/second.log" || [ "$(stamp_of)" != "$before" ]; then
    fail "the second run wrote the demo data again"
fi
echo "run_play_twice: ./run play started the game twice, on a fresh copy; SIGTERM ended it with 0"
