#!/usr/bin/env bash
# Runs the audio ctest entries (<area>_audio) again and again, each run under a private
# sound server of its own as ./test.sh gives them, and keeps count: runs, failures and
# the longest run of each entry. For the hangs that only show on a busy machine.
#
#   scripts/stress-audio.sh [RUNS] [LOG]     (defaults: 200 runs, ./build/stress-audio.log)
#
# QV_STRESS_MATCH=REGEX takes only the entries it matches (several loops can then run
# side by side, each with its own servers); QV_BUILD_DIR names another build.
#
# Every run is bounded by the entry's own ctest time limit. The figures so far are
# written to LOG after each round, so a run stopped early still reports them.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$here/build}"
runs="${1:-200}"
log="${2:-$build/stress-audio.log}"
export QT_QPA_PLATFORM=offscreen
source "$here/scripts/test-audio.sh"

mapfile -t entries < <(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: \(.*_audio\)$/\1/p' |
                       grep -E "${QV_STRESS_MATCH:-.}")
declare -A ran failed longest
for e in "${entries[@]}"; do ran[$e]=0; failed[$e]=0; longest[$e]=0; done
: >"$log.failures"

report() {
  {
    echo "stress-audio: $(date -u '+%F %T') UTC, round $1 of $runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
    for e in "${entries[@]}"; do
      printf '  %-18s runs %4d  failures %3d  longest %6.1f s\n' "$e" "${ran[$e]}" "${failed[$e]}" \
        "$(awk "BEGIN{print ${longest[$e]}/1000}")"
    done
  } >"$log"
}

for round in $(seq 1 "$runs"); do
  for e in "${entries[@]}"; do
    start_test_audio
    t0=$(date +%s%N)
    out="$(ctest --test-dir "$build" -R "^${e}\$" --output-on-failure 2>&1)"
    rc=$?
    ms=$(( ($(date +%s%N) - t0) / 1000000 ))
    stop_test_audio
    unset QV_AUDIO_DIR
    ran[$e]=$(( ${ran[$e]} + 1 ))
    (( ms > ${longest[$e]} )) && longest[$e]=$ms
    if [ $rc -ne 0 ]; then
      failed[$e]=$(( ${failed[$e]} + 1 ))
      { echo "=== $e, round $round, ${ms} ms"; echo "$out" | tail -250; } >>"$log.failures"
    fi
  done
  report "$round"
done
cat "$log"
