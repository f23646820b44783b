#!/usr/bin/env bash
# Runs the audio ctest entries (<area>_audio) again and again, each run under a private
# sound server of its own as ./test.sh gives them, and keeps count: runs, failures, the
# longest run of each entry and the highest load average seen while it ran. For the hangs
# and races that only show on a busy machine.
#
#   scripts/stress-audio.sh [RUNS] [LOG]     (defaults: 200 runs, ./build/stress-audio.log)
#
# QV_STRESS_MATCH=REGEX takes only the entries it matches; QV_STRESS_LOOPS=N runs N loops
# of each entry side by side (each with its own sound servers), which share the RUNS
# between them; QV_BUILD_DIR names another build.
#
# Every run is bounded by the entry's own ctest time limit. The figures so far are
# written to LOG every few seconds, so a run stopped early still reports them; the output
# of each failed run goes to LOG.failures.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$here/build}"
runs="${1:-200}"
log="${2:-$build/stress-audio.log}"
loops="${QV_STRESS_LOOPS:-1}"
export QT_QPA_PLATFORM=offscreen
# The sound player's own account of each sound goes into the log of a failed run.
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qv.sound.debug=true}"
pattern='[%{time process}] %{message}'
export QT_MESSAGE_PATTERN="${QT_MESSAGE_PATTERN:-$pattern}"
source "$here/scripts/test-audio.sh"

mapfile -t entries < <(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: \(.*_audio\)$/\1/p' |
                       grep -E "${QV_STRESS_MATCH:-.}")
if [ ${#entries[@]} -eq 0 ]; then echo "stress-audio: no audio entry in $build"; exit 1; fi
work="$(mktemp -d)"
: >"$log.failures"
started="$(date -u '+%F %T')"

# One loop: runs number k, k+loops, ... of the entry; one line a run: "ms rc load".
loop() {
  local e=$1 k=$2 i out rc t0 ms load
  for ((i = k; i <= runs; i += loops)); do
    [ -e "$work/stop" ] && break
    load=$(cut -d' ' -f1 /proc/loadavg)
    start_test_audio
    t0=$(date +%s%N)
    out="$(ctest --test-dir "$build" -R "^${e}\$" --output-on-failure 2>&1)"
    rc=$?
    ms=$(( ($(date +%s%N) - t0) / 1000000 ))
    stop_test_audio
    unset QV_AUDIO_DIR
    if [ $rc -ne 0 ]; then
      { echo "=== $e, run $i, ${ms} ms, load $load"; echo "$out" | tail -400; } >"$work/fail.$e.$i"
    fi
    echo "$ms $rc $load" >>"$work/runs.$e"
  done
}

report() {
  {
    echo "stress-audio: from $started to $(date -u '+%T') UTC, $runs runs of each entry in $loops loop(s), load now $(cut -d' ' -f1-3 /proc/loadavg)"
    for e in "${entries[@]}"; do
      awk -v e="$e" '{ n++; if ($2 != 0) f++; if ($1 > m) m = $1; if ($3 > l) l = $3 }
                     END { printf "  %-18s runs %4d  failures %3d  longest %6.1f s  highest load %5.2f\n", e, n, f, m / 1000, l }' \
        "$work/runs.$e" 2>/dev/null || printf '  %-18s runs    0\n' "$e"
    done
  } >"$log"
  cat "$work"/fail.* >"$log.failures" 2>/dev/null || : >"$log.failures"
}

pids=()
for e in "${entries[@]}"; do
  : >"$work/runs.$e"
  for ((k = 1; k <= loops; ++k)); do
    loop "$e" "$k" &
    pids+=($!)
  done
done
# Stopped early (Ctrl-C, kill): the loops end after their current run; the figures stay.
trap 'touch "$work/stop"' INT TERM
while :; do
  alive=0
  for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
  report
  [ $alive -eq 0 ] && break
  sleep 5
done
wait
report
rm -rf "$work"
cat "$log"
