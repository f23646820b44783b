#!/usr/bin/env bash
# ./test.sh --hardening: the whole test suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every reader fuzzed for a bounded time, then the
# saved inputs replayed. Fails on any finding and prints a table of the fuzz run.
#
# Options (also as environment variables):
#   --seconds N   fuzzing time per target (QV_FUZZ_SECONDS, default 60)
#   --runs N      stop each target after N executions (QV_FUZZ_RUNS; --seconds stays the cap)
#   --jobs N      targets fuzzed at once (QV_FUZZ_JOBS, default: the number of cores)
#   --only T...   fuzz only these targets (the rest of the run is skipped)
#   --no-tests    skip the sanitizer run of the test suite
#   --events N    random events per window in the random use of the windows
#                 (QV_RANDOM_EVENTS, default 3000); 0 skips that stage
#   --merge       add the inputs of this run that reach new code to fuzz/corpus/
#                 (minimised by libFuzzer); for a developer updating the corpus
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${QV_FUZZ_SECONDS:-60}"
jobs="${QV_FUZZ_JOBS:-$(nproc)}"
runs_limit="${QV_FUZZ_RUNS:-}"
events="${QV_RANDOM_EVENTS:-3000}"
run_tests=1
merge=0
only=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --runs) runs_limit="$2"; shift 2 ;;
    --no-tests) run_tests=0; shift ;;
    --events) events="$2"; shift 2 ;;
    --merge) merge=1; shift ;;
    --only) shift; while (($#)) && [[ "$1" != --* ]]; do only+=("$1"); shift; done; run_tests=0; events=0 ;;
    *) echo "hardening.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

build="${QV_HARDENING_BUILD_DIR:-$here/build-hardening}"
corpus="$here/fuzz/corpus"
# (intercept_tls_get_addr=0: the leak check of clang 14's runtime reads a dynamic TLS
# block whose address falls 16 bytes into a page as if glibc had put a header of its
# start and size in front of it, which glibc no longer does; with the header's garbage as
# bounds its scan of the thread faults and the check ends in "LeakSanitizer has
# encountered a fatal error" (the worksheets entry with the sound server running, after
# all its tests had passed). Without the interception it keeps no bounds of its own for
# those blocks: they are memory glibc allocated, looked at as any other.)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
symbolizer="$(command -v llvm-symbolizer || true)"
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

# One build serves both: every layer with the sanitizers and libFuzzer's coverage hooks,
# the tests and the fuzz programs linked from it.
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -g" -DQV_FUZZ=ON
fi
# Without the test run only the fuzz programs are needed.
build_targets=()
((run_tests)) || build_targets=(--target qv-fuzz-all)
((run_tests)) || ((events == 0)) || build_targets+=(--target test_hardening)
cmake --build "$build" -j "${QV_BUILD_JOBS:-$(nproc)}" "${build_targets[@]}"

tests_failed=0
if ((run_tests)); then
  echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
  source "$here/scripts/test-audio.sh"
  start_test_audio
  trap stop_test_audio EXIT
  # A program whose leak check fails at exit names the threads still running then.
  LSAN_OPTIONS="$LSAN_OPTIONS:log_threads=1" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" || tests_failed=1
  stop_test_audio
  trap - EXIT
fi

random_failed=0
if ((events > 0)); then
  echo "== Random use of every window, ${events} events each (${jobs} at a time)"
  "$here/scripts/random-use.sh" --build "$build" --events "$events" --jobs "$jobs" || random_failed=1
fi

echo "== Fuzzing each reader for ${seconds} s (${jobs} at a time)"
mapfile -t targets < "$build/fuzz-targets.txt"
if ((${#only[@]})); then targets=("${only[@]}"); fi
runs="$build/fuzz-run"
rm -rf "$runs"
mkdir -p "$runs"
# The fuzzers' private folders: in memory where the system offers it (every input
# writes and removes a few files), else in the run's folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR="$(mktemp -d /dev/shm/qv-hardening-XXXXXX)"
else
  export TMPDIR="$runs/tmp"
  mkdir -p "$TMPDIR"
fi
trap 'rm -rf "$TMPDIR"' EXIT

fuzz_one() {
  local t="$1" dir="$runs/$1" dict=() rc=0
  mkdir -p "$dir/new" "$dir/artifacts"
  # A target's dictionary: dict/<target>.dict, else the one of its form (pvl_text: text.dict);
  # the later readers of a kind (pvd_lines, ptx_passage ...) read exercise text files too.
  local dicts=("$here/fuzz/dict/$t.dict" "$here/fuzz/dict/${t#*_}.dict")
  case "$t" in p??_package) ;; p??_* | worksheets) dicts+=("$here/fuzz/dict/text.dict") ;; esac
  for d in "${dicts[@]}"; do
    if [ -f "$d" ]; then dict=(-dict="$d"); break; fi
  done
  # A smaller quarantine keeps freed memory in use: most of an input's cost is otherwise
  # the system handing out fresh pages. An allocation keeps only the function that made
  # it (malloc_context_size=2): the fast unwinder takes leftover stack words in Qt, HarfBuzz
  # and fontconfig (built without frame pointers) for callers, so deeper traces were new at
  # almost every allocation, and the sanitizer's store of traces, which never shrinks, grew
  # by 20-30 KB an input (ptx_passage: 851 MB within 39,000 runs). The replay below and a
  # finding reproduced by hand have the whole traces.
  ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=32:malloc_context_size=2" "$build/fuzz/fuzz_$t" "$dir/new" "$corpus/$t" "${dict[@]}" \
    -max_total_time="$seconds" ${runs_limit:+-runs="$runs_limit"} -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" >"$dir/log" 2>&1 || rc=$?
  echo "$rc" >"$dir/rc"
}

# The slowest readers start first (Sound-Sound, Multi-Choice and the settings run at a
# third of the others' speed under the sanitizers), so a long run ends sooner; the table
# keeps the list's order.
order=()
for t in worksheets pvl_window pss_text pss_package pvm_text pvm_package qv_config pvp_text page_address \
         pvd_lines ptx_passage pvl_pairs pvm_quiz; do
  for u in "${targets[@]}"; do [ "$u" = "$t" ] && order+=("$t"); done
done
for t in "${targets[@]}"; do
  case " ${order[*]} " in *" $t "*) ;; *) order+=("$t") ;; esac
done

running=0
for t in "${order[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$t" ]; then echo "no fuzz program for $t" >&2; exit 2; fi
  fuzz_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
done
wait || true

echo "== Replaying the saved inputs"
for t in "${targets[@]}"; do
  if ! "$build/fuzz/fuzz_$t" -runs=0 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
       -artifact_prefix="$runs/$t/artifacts/" "$corpus/$t" >"$runs/$t/replay.log" 2>&1; then
    echo "replay" >>"$runs/$t/findings"
  fi
done

failed=0
printf '\n| %-14s | %12s | %8s | %6s | %s\n' "Target" "Executions" "Exec/s" "New" "Findings"
printf '|%s|%s|%s|%s|%s\n' "----------------" "--------------" "----------" "--------" "----------"
for t in "${targets[@]}"; do
  dir="$runs/$t"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)"
  new="$(find "$dir/new" -type f | wc -l)"
  findings="$(find "$dir/artifacts" -type f -printf '%f ' 2>/dev/null)"
  [ "$(cat "$dir/rc" 2>/dev/null || echo 1)" != 0 ] && [ -z "$findings" ] && findings="exit $(cat "$dir/rc" 2>/dev/null) "
  [ -f "$dir/findings" ] && findings+="replay failed "
  if [ -n "$findings" ]; then failed=1; else findings="none"; fi
  printf '| %-14s | %12s | %8s | %6s | %s\n' "$t" "${execs:-?}" "${speed:-?}" "$new" "$findings"
done
echo "($(date -u +%Y-%m-%d), $(nproc) cores, ${runs_limit:+${runs_limit} executions or }${seconds} s per target, ${jobs} at a time)"

if ((failed)); then
  echo
  echo "Findings: the logs and the inputs are in $runs/<target>/ (log, artifacts/)."
  echo "Replay one with: $build/fuzz/fuzz_<target> <input>"
fi
if ((tests_failed)); then
  echo "The test suite failed under the sanitizers (see its output above)."
fi
if ((random_failed)); then
  echo "The random use of the windows found faults (see its table above)."
fi
if ((failed || tests_failed || random_failed)); then exit 1; fi

if ((merge)); then
  for t in "${targets[@]}"; do
    "$build/fuzz/fuzz_$t" -merge=1 "$corpus/$t" "$runs/$t/new" >"$runs/$t/merge.log" 2>&1
  done
  echo "New inputs merged into $corpus."
fi
rm -rf "$TMPDIR"
echo "Hardening: clean."
