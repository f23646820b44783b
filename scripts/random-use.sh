#!/usr/bin/env bash
# The random use of every registered window (tests/hardening/test_random_use.cpp) in its
# long form: the windows split over several test programs at once, each window given
# --events random events from its own seed. A window that crashes its program (a
# sanitizer report, an assertion, a hang) is noted and the rest of its share goes on in
# a fresh program. Prints a table of windows, events, seconds and findings, and the
# replay lines of the failing seeds; fails on any finding.
#
#   scripts/random-use.sh [--build DIR] [--events N] [--jobs N]
# (the hardening stage runs it in build-hardening/; in build/ it runs without the sanitizers)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
events=3000
jobs="$(nproc)"
while (($#)); do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --events) events="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "random-use.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
program="$build/tests/test_hardening"
[ -x "$program" ] || { echo "random-use.sh: no $program (build the target test_hardening)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
# The run's own watch stops a handler after 10 s; the program's limit a test only bounds
# a whole window's run.
export QV_TEST_LIMIT="${QV_TEST_LIMIT:-1800}"

out="$build/random-use"
rm -rf "$out"
mkdir -p "$out"
mapfile -t windows < <("$program" --gtest_list_tests --gtest_filter='Registered/EveryWindow.*' |
  sed -n 's/^  TakesRandomUse\/\([A-Za-z0-9_]*\).*/\1/p')
((${#windows[@]})) || { echo "random-use.sh: no windows listed" >&2; exit 2; }

# One share of the windows: runs them in one program; after a crash the window it died
# in is noted and the others go on in a fresh program.
run_share() {
  local share="$1"; shift
  local left=("$@") dir="$out/share-$share" round=0
  mkdir -p "$dir"
  while ((${#left[@]})); do
    round=$((round + 1))
    local filter
    filter="$(printf 'Registered/EveryWindow.TakesRandomUse/%s:' "${left[@]}")"
    QV_RANDOM_EVENTS="$events" QV_RANDOM_TABLE="$dir/table" QV_RANDOM_FINDINGS="$dir/findings" \
      "$program" --gtest_color=no --gtest_filter="${filter%:}" >"$dir/log-$round" 2>&1 || true
    local rest=()
    for w in "${left[@]}"; do
      grep -q "^$w	" "$dir/table" 2>/dev/null || rest+=("$w")
    done
    ((${#rest[@]})) || break
    # The first window without its row is the one the program died in.
    printf '%s\t?\t?\tthe program died (see %s)\n' "${rest[0]}" "$dir/log-$round" >>"$dir/table"
    grep -q "^${rest[0]} " "$dir/findings" 2>/dev/null ||
      printf '%s ? %s\n' "${rest[0]}" "$events" >>"$dir/findings"
    left=("${rest[@]:1}")
  done
}

start=$SECONDS
for ((s = 0; s < jobs; s++)); do
  share=()
  for ((i = s; i < ${#windows[@]}; i += jobs)); do share+=("${windows[$i]}"); done
  ((${#share[@]})) && run_share "$s" "${share[@]}" &
done
wait

cat "$out"/share-*/table 2>/dev/null | sort >"$out/table"
cat "$out"/share-*/findings 2>/dev/null | sort -u >"$out/findings" || true
printf '\n| %-22s | %7s | %8s | %s\n' "Window" "Events" "Seconds" "Findings"
printf '|%s|%s|%s|%s\n' "------------------------" "---------" "----------" "----------"
while IFS=$'\t' read -r w n secs what; do
  printf '| %-22s | %7s | %8s | %s\n' "$w" "$n" "$secs" "$what"
done <"$out/table"
total="$(awk -F'\t' '$2 ~ /^[0-9]+$/ { n += $2 } END { print n + 0 }' "$out/table")"
echo "($(date -u +%Y-%m-%d), ${#windows[@]} windows, ${total} events, $((SECONDS - start)) s, ${jobs} at a time)"
if [ -s "$out/findings" ]; then
  echo
  echo "Findings; once mended, keep these lines in tests/hardening/random-use-replay.txt:"
  cat "$out/findings"
  echo "The programs' output is in $out/share-*/log-*."
  exit 1
fi
