#!/usr/bin/env bash
# The random use of every registered window (tests/hardening/test_random_use.cpp) in its
# long form: the windows split over several test programs at once, each window given
# --events random events from its own seed. A window that crashes its program (a
# sanitizer report, an assertion, a hang) is noted and the rest of its share goes on in
# a fresh program. Every print goes through the program's PDF printer into a folder of
# the share's own; then the windows that asked for a PDF file are used once more (the
# same events) with that folder a small file system filled to its last byte (as root;
# elsewhere that pass is skipped, and the table says so). Prints a table of windows,
# events, seconds, PDF files asked for and written whole, and findings, and the replay
# lines of the failing seeds; fails on any finding.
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

# A full folder left mounted by a program that died.
unmount_left() {
  local folder="$1" tries=0
  while grep -qF " $folder tmpfs " /proc/mounts 2>/dev/null && ((tries++ < 5)); do
    umount -l "$folder" 2>/dev/null || break
  done
}

# One share of the windows in one pass: runs them in one program; after a crash the
# window it died in is noted and the others go on in a fresh program. A pass is "pdf"
# (the prints into the share's folder) or "full" (into the full folder).
run_share() {
  local pass="$1" share="$2"; shift 2
  local left=("$@") dir="$out/$pass-share-$share" round=0 full=0
  [ "$pass" = full ] && full=1
  mkdir -p "$dir" "$dir/pdf"
  while ((${#left[@]})); do
    round=$((round + 1))
    local filter
    filter="$(printf 'Registered/EveryWindow.TakesRandomUse/%s:' "${left[@]}")"
    QV_RANDOM_EVENTS="$events" QV_RANDOM_TABLE="$dir/table" QV_RANDOM_FINDINGS="$dir/findings" \
      QV_RANDOM_PDF_FOLDER="$dir/pdf" QV_RANDOM_FULL_DISK="$full" \
      "$program" --gtest_color=no --gtest_filter="${filter%:}" >"$dir/log-$round" 2>&1 || true
    ((full)) && unmount_left "$dir/pdf"
    local rest=()
    for w in "${left[@]}"; do
      grep -q "^$w	" "$dir/table" 2>/dev/null || rest+=("$w")
    done
    ((${#rest[@]})) || break
    # The first window without its row is the one the program died in.
    printf '%s\t?\t?\t?\tthe program died (see %s)\n' "${rest[0]}" "$dir/log-$round" >>"$dir/table"
    grep -q "^${rest[0]} " "$dir/findings" 2>/dev/null ||
      printf '%s ? %s\n' "${rest[0]}" "$events" >>"$dir/findings"
    left=("${rest[@]:1}")
  done
}

# Runs a pass over the windows given, shared over the jobs.
run_pass() {
  local pass="$1"; shift
  local list=("$@")
  for ((s = 0; s < jobs; s++)); do
    share=()
    for ((i = s; i < ${#list[@]}; i += jobs)); do share+=("${list[$i]}"); done
    ((${#share[@]})) && run_share "$pass" "$s" "${share[@]}" &
  done
  wait
  cat "$out"/"$pass"-share-*/table 2>/dev/null | sort >"$out/$pass-table"
  cat "$out"/"$pass"-share-*/findings 2>/dev/null | sort -u >"$out/$pass-findings" || true
}

start=$SECONDS
run_pass pdf "${windows[@]}"
# The windows that asked for a PDF file, once more into a full folder.
mapfile -t printing < <(awk -F'\t' '$4 ~ /^[0-9]+\// && $4 !~ /^0\// { print $1 }' "$out/pdf-table")
full_note=""
if [ "$(id -u)" != 0 ]; then
  full_note="not root: the pass into a full folder was skipped"
  printing=()
fi
((${#printing[@]})) && run_pass full "${printing[@]}"

print_table() {
  local table="$1" suffix="$2"
  while IFS=$'\t' read -r w n secs pdfs what; do
    printf '| %-34s | %7s | %8s | %9s | %s\n' "$w$suffix" "$n" "$secs" "$pdfs" "$what"
  done <"$table"
}
printf '\n| %-34s | %7s | %8s | %9s | %s\n' "Window" "Events" "Seconds" "PDFs" "Findings"
printf '|%s|%s|%s|%s|%s\n' "------------------------------------" "---------" "----------" "-----------" "----------"
print_table "$out/pdf-table" ""
[ -f "$out/full-table" ] && print_table "$out/full-table" " (a full folder)"
total="$(cat "$out"/*-table | awk -F'\t' '$2 ~ /^[0-9]+$/ { n += $2 } END { print n + 0 }')"
echo "(PDFs: files named in the save dialog / PDFs written whole)"
[ -n "$full_note" ] && echo "($full_note)"
echo "($(date -u +%Y-%m-%d), ${#windows[@]} windows, ${#printing[@]} of them again into a full folder, ${total} events, $((SECONDS - start)) s, ${jobs} at a time)"
failed=0
if [ -s "$out/pdf-findings" ]; then
  echo
  echo "Findings; once mended, keep these lines in tests/hardening/random-use-replay.txt:"
  cat "$out/pdf-findings"
  failed=1
fi
if [ -s "$out/full-findings" ]; then
  echo
  echo "Findings with the prints going into a full folder (replay with QV_RANDOM_FULL_DISK=1 and"
  echo "QV_RANDOM_PDF_FOLDER set to an empty folder, as root):"
  cat "$out/full-findings"
  failed=1
fi
if ((failed)); then
  echo "The programs' output is in $out/*-share-*/log-*."
  exit 1
fi
