#!/usr/bin/env bash
# Measures how fast the player starts and opens a lesson, how much memory it holds and
# what it costs while it waits, beside an empty Qt Widgets window measured in the same
# run (and, for the start's CPU, the same window holding one word), and how fast the
# slowest activities open from their tile beside a one-label window opened by the same
# click, and the CPU of printing two worksheets into a PDF beside a plain Qt program
# drawing the same text, how fast the open dialog lists a folder of 1,000 files beside the
# toolkit's own file dialog, and prints a table of medians and ratios. Not a test: nothing here passes or
# fails. Run it after ./test.sh (it builds the optimised program in build-release/). A
# measure that fails prints "failed:" and why in its cell.
#
#   ./bench.sh
#   QV_BENCH_RUNS=N        runs of each start (default 9)
#   QV_BENCH_IDLE=S        seconds of each stretch of the idle measure (default 30)
#   QV_BENCH_PLAYER=PATH   another build of the player to measure (an older one, say)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${QV_BENCH_RUNS:-9}"
idle_seconds="${QV_BENCH_IDLE:-30}"
build="${QV_RELEASE_DIR:-$here/build-release}"

# The first build of the optimised program (as ./run.sh makes it) is timed once and its
# time kept beside it; later runs report the kept time.
first_build_file="$build/.first-build-seconds"
first=""
[ -e "$build/quarvelin-play" ] || first=1
t0="$(date +%s)"
QV_BENCH=1 QV_BUILD_DIR="$build" QV_BUILD_TYPE=Release "$here/scripts/setup.sh" \
  --target quarvelin qv-bench-empty qv-bench-probe qv-bench-packages qv-bench-lookup qv-bench-activities qv-bench-sheets qv-bench-dialogs >/dev/null
if [ -n "$first" ]; then echo $(( $(date +%s) - t0 )) >"$first_build_file"; fi

player="${QV_BENCH_PLAYER:-$build/quarvelin-play}"
empty="$build/bench/qv-bench-empty"
probe="$build/bench/qv-bench-probe"

# Everything the runs write stays in one private folder: home, documents, caches.
work="$(mktemp -d)"
chmod 700 "$work"
xvfb_pid=""
bus_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then kill "$bus_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home/Documents" "$work/tmp" "$work/runtime" "$work/packages"
chmod 700 "$work/runtime"
export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
unset QT_QPA_PLATFORM SESSION_MANAGER
export QT_LOGGING_RULES="*.debug=false;qt.qpa.*=false"

# A private X server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# A private session bus, as every desktop session has one. Without it Qt's first use of
# the session bus (in the player before its first window shows, in the empty window
# after) waits for an autolaunch helper that a learner's desktop never runs.
dbus-daemon --session --fork --nosyslog --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus_pid="$(head -n1 "$work/bus.pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"

"$build/bench/qv-bench-packages" "$work/packages" "$here/examples" >/dev/null
big16="$work/packages/big16.pss3"
big410="$work/packages/big410.pss3"
grid="$work/packages/_3r2_grid._gr3"

# One measured start: prints the probe's key=value line, or "failed: why" when it failed
# (the tool's last line on stderr).
measure() {
  local out code=0
  out="$("$@" 2>"$work/why")" || code=$?
  if [ "$code" -eq 0 ] && [ -n "$out" ] && ! grep -q '^failed' <<<"$out"; then echo "$out"; return; fi
  local why
  why="$(tail -n1 "$work/why" | tr -s '[:space:]' ' ' | sed 's/ *$//')"
  echo "failed: ${why:-exit code $code, nothing said}"
}
probe_run() { measure "$probe" "$@"; }
value() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
# A measured value for a row, or why there is none.
cell() {
  local v why
  v="$(value "$1" "$2")"
  if [ -n "$v" ]; then echo "$v"; return; fi
  why="$(sed -n 's/^failed: //p' <<<"$2")"
  echo "failed: ${why:-no $1 in the output}"
}
ms_now() { date +%s%N | awk '{printf "%.3f", $1 / 1e6}'; }
# Keeps a run's value for the median, or why the run gave none.
record() {
  case "$2" in
    "" | failed*) echo "${2:-failed: no value}" >>"$work/$1.why" ;;
    *) echo "$2" >>"$work/$1" ;;
  esac
}
median() {
  if [ ! -s "$work/$1" ]; then head -n1 "$work/$1.why" 2>/dev/null || echo "failed: not measured"; return; fi
  sort -g "$work/$1" | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
number() { [[ "$1" =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; }

# The copy a package is measured against: its bytes read and written once.
copy_ms() {
  local t0 t1
  t0="$(ms_now)"; cp "$1" "$work/tmp/copy"; t1="$(ms_now)"
  rm -f "$work/tmp/copy"
  awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f", b - a}'
}

# The player's own time after the splash's 3000 ms: from the splash mapped to the next window mapped.
after_splash() {
  local a b
  a="$(value map1 "$1")"; b="$(value map2 "$1")"
  if [ -z "$a" ] || [ -z "$b" ]; then cell map2 "$1"; return; fi
  awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f", b - a - 3000}'
}

# Warm-up: the first start registers the file types and fills the caches.
probe_run --maps 2 --settle 2000 -- "$player" >/dev/null
probe_run --maps 2 --settle 200 -- "$player" "$big16" >/dev/null
probe_run --maps 1 -- "$empty" >/dev/null
probe_run --maps 1 -- "$empty" --word >/dev/null

for i in $(seq 1 "$runs"); do
  line="$(probe_run --maps 1 --settle 1000 -- "$empty")"
  record ref_map "$(cell map1 "$line")"
  record ref_hwm "$(cell hwm_kb "$line")"

  record ref_cpu "$(cell cpu1 "$line")"

  # The least a window with words costs: the empty window holding one word.
  line="$(probe_run --maps 1 --settle 200 -- "$empty" --word)"
  record word_cpu "$(cell cpu1 "$line")"

  line="$(probe_run --maps 2 --settle 1000 -- "$player")"
  record splash "$(cell map1 "$line")"
  record front "$(after_splash "$line")"
  record front_cpu "$(cell cpu2 "$line")"
  record front_hwm "$(cell hwm_kb "$line")"

  # ./run.sh once built: its checks, then the player up to its splash.
  line="$(probe_run --maps 1 --settle 200 -- "$here/run.sh")"
  record runsh "$(cell map1 "$line")"

  for n in 16 410; do
    pkg="$work/packages/big$n.pss3"
    record "cp$n" "$(copy_ms "$pkg")"
    # First opening: a package the play folders do not hold (touched, so not the one recorded).
    touch "$pkg"
    line="$(probe_run --maps 2 --settle 500 -- "$player" "$pkg")"
    record "open$n" "$(after_splash "$line")"
    record "open${n}_hwm" "$(cell hwm_kb "$line")"
    # Second opening of the same package.
    line="$(probe_run --maps 2 --settle 500 -- "$player" "$pkg")"
    record "again$n" "$(after_splash "$line")"
  done
done

# Waiting, left alone: a package's page, the grid game of a single-game file (an
# activity with no clock of its own), the empty window and the empty window holding a
# push button and a large drawn shape (what Qt itself does after drawing them: its pixmap
# cache's housekeeping 30 s after the style's first cached drawing, its drawing helper
# threads ending 30 s after their last fill). Wake-ups per second stay steady whatever
# else the machine does; CPU shares do not. The timed games waiting for
# an answer wake as often as their own clocks tick: Spin aims twice a second (measured
# for 5 s: its first question's countdown ends at 9 s), Against the Clock ticks once a
# second, the maze chase three times; Ravid Odida asking has no clock running. Which
# threads woke is kept for the notes under the table.
wake() {
  local name="$1" seconds="$2" then="$3" maps="$4" line
  shift 4
  line="$(probe_run --maps "$maps" --settle 2000 --idle "$seconds" --then "$then" -- "$@")"
  cell idle_wakeups "$line" >"$work/wake_$name"
  sed -n 's/.*\bidle_threads=\([^ ]*\).*/\1/p' <<<"$line" >"$work/wakers_$name"
  cp "$work/wake_$name" "$work/first_$name"
  if [ "$then" -gt 0 ] && number "$(cat "$work/wake_$name")"; then
    echo "$(cat "$work/wake_$name"), then $(cell then_wakeups "$line")" >"$work/wake_$name"
    sed -n 's/.*\bthen_threads=\([^ ]*\).*/, next: \1/p' <<<"$line" >>"$work/wakers_$name"
  fi
}
# The windows that should not wake at all are measured for a second stretch after the
# first: Qt's housekeeping about 30 s after the start falls in the first stretch, and a
# window that only waits shows 0 in the next.
wake page "$idle_seconds" "$idle_seconds" 2 "$player" "$big16"
wake grid "$idle_seconds" "$idle_seconds" 2 "$player" "$grid"
wake empty "$idle_seconds" "$idle_seconds" 1 "$empty"
wake drawn "$idle_seconds" "$idle_seconds" 1 "$empty" --drawn
wake spin 5 0 2 "$player" "$work/packages/_ast_food._vl3"
wake clock "$idle_seconds" 0 2 "$player" "$work/packages/_clo_food._vl3"
wake maze "$idle_seconds" 0 2 "$player" "$work/packages/_maz_food._vl3"
wake tower "$idle_seconds" "$idle_seconds" 2 "$player" "$work/packages/_tow_food._vl3"

# Tile click to the activity drawn, each beside a window of the same size with one label
# opened by the same click (in the tool's own process, alternating, medians of its runs).
activities="$build/bench/qv-bench-activities"
click() { measure "$activities" --runs "$runs" "$work/packages/$1" "$2"; }
click_space="$(click passage500.PTX _spa_)"
click_gap="$(click dialogue280.PVD _g13_)"
click_pool="$(click pairs10000.PVL _poo_)"
click_maze="$(click pairs10000.PVL _maz_)"

# Find It! and Gap Fill of a 500-word passage printed into a PDF file, beside a plain Qt
# program drawing the same text into a PDF file (in the tool's own process, alternating,
# medians of the process's CPU time).
sheets="$(QT_QPA_PLATFORM=offscreen measure "$build/bench/qv-bench-sheets" --runs "$runs" "$work/sheets")"

# The open dialog sent into a folder of 1,000 files beside the toolkit's own dialog, one
# dialog a process, alternating, on this display, with the user's data folder as the
# player's first start left it (its file types registered, its icon in the user's icon
# folder).
dialogs="$build/bench/qv-bench-dialogs"
measure "$dialogs" ours >/dev/null
measure "$dialogs" toolkit >/dev/null
for i in $(seq 1 "$runs"); do
  record dialog_ours "$(cell listed_ms "$(measure "$dialogs" ours)")"
  record dialog_toolkit "$(cell listed_ms "$(measure "$dialogs" toolkit)")"
done

# Media names in another letter case: the loader alone, in its own process.
lookup="$(QT_QPA_PLATFORM=offscreen measure "$build/bench/qv-bench-lookup")"

ratio() { if number "$1" && number "$2"; then awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; else echo "-"; fi; }
sum() { if number "$1" && number "$2"; then awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a + b}'; else echo "$1 + $2"; fi; }
mb() { if number "$1"; then awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; else echo "$1"; fi; }

ref="$(median ref_map)"; refhwm="$(median ref_hwm)"; front="$(median front)"
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

echo "Quarvelin Play benchmark, $(date +%Y-%m-%d), $(nproc) cores, medians of $runs runs (Release build, Xvfb 1024x768)"
echo
row "Measure" "Player" "Reference" "Ratio" "Target"
row "---" "---:" "---:" "---:" "---:"
row "Start to splash on screen (ms)" "$(median splash)" "$ref (empty window)" "$(ratio "$(median splash)" "$ref")" "≤ 1.3"
row "CPU from start to the front page drawn (ms)" "$(median front_cpu)" "$(median ref_cpu) (empty window, start to drawn)" "$(ratio "$(median front_cpu)" "$(median ref_cpu)")" "≤ 1.4"
row "CPU from start to the front page drawn, beside a window with one word (ms)" "$(median front_cpu)" "$(median word_cpu) (the empty window holding one word: $(ratio "$(median word_cpu)" "$(median ref_cpu)") × the empty window)" "$(ratio "$(median front_cpu)" "$(median word_cpu)")" "-"
for n in 16 410; do
  base="$(sum "$(median "cp$n")" "$front")"
  row "Open $n-pair package, first time (ms)" "$(median "open$n")" "$base (cp $(median "cp$n") + front page)" "$(ratio "$(median "open$n")" "$base")" "≤ 1.3"
  row "Open $n-pair package, second time (ms)" "$(median "again$n")" "$base (cp + front page)" "$(ratio "$(median "again$n")" "$base")" "≤ 1.3"
done
row "Peak memory, front page (MB)" "$(mb "$(median front_hwm)")" "$(mb "$refhwm") (empty window)" "$(ratio "$(median front_hwm)" "$refhwm")" "≤ 1.4"
for n in 16 410; do
  row "Peak memory, $n-pair package page (MB)" "$(mb "$(median "open${n}_hwm")")" "$(mb "$refhwm") (empty window)" "$(ratio "$(median "open${n}_hwm")" "$refhwm")" "≤ 42 MB"
done
click_row() {
  local a r
  a="$(cell activity_ms "$2")"; r="$(cell reference_ms "$2")"
  row "Tile click to the activity drawn: $1 (ms)" "$a" "$r (one-label window, same click)" "$(ratio "$a" "$r")" "$3"
}
click_row "Space, 500-word passage" "$click_space" "≤ 1.3"
click_row "Gap Dialogue, 7 + 7 lines of 20 words" "$click_gap" "≤ 1.5"
click_row "Pool, 10,000 pairs" "$click_pool" "≤ 1.5"
click_row "the maze chase, 10,000 pairs" "$click_maze" "≤ 1.5"
sheet_row() {
  local a r
  a="$(cell "$2_ms" "$sheets")"; r="$(cell "$2_ref_ms" "$sheets")"
  row "CPU to print $1 of a 500-word passage into a PDF (ms)" "$a" "$r (plain Qt program, same text)" "$(ratio "$a" "$r")" "≤ 2"
}
sheet_row "Find It!" findit
sheet_row "Gap Fill" gapfill
dialog_ms="$(median dialog_ours)"; dialog_ref="$(median dialog_toolkit)"
row "Open dialog: a folder of 1,000 files, its name typed and Return, to the folder listed whole (ms)" "$dialog_ms" "$dialog_ref (the toolkit's own file dialog, same folder)" "$(ratio "$dialog_ms" "$dialog_ref")" "≤ 1.3"
row "Open a 10,001-picture text file, each file only in another letter case (ms)" "$(cell cased_ms "$lookup")" "-" "-" "< 1000"
row "Open a 10,001-picture text file without its side folder, 1,000 files beside (ms)" "$(cell bare_ms "$lookup")" "-" "-" "< 1000"
# A window measured twice reads "first, then next"; the references read alike beside it.
wake_row() {
  local refs="first"
  [ "$(cat "$work/wake_$2")" != "$(cat "$work/first_$2")" ] && refs="wake"
  row "Wake-ups per second, $1" "$(cat "$work/wake_$2")" \
    "$(cat "$work/${refs}_empty") (empty window); $(cat "$work/${refs}_drawn") (with a button and a shape)" "-" "$3"
}
wake_row "a package's page waiting" page 0
wake_row "the grid game waiting" grid 0
wake_row "Spin aiming (its clock: 2 ticks/s)" spin 2
wake_row "Against the Clock waiting (its clock: 1 tick/s)" clock 1
wake_row "the maze chase waiting (its clocks: 3 ticks/s)" maze 3
wake_row "Ravid Odida asking (no clock)" tower 0
row "A built ./run.sh, start to splash on screen (ms)" "$(median runsh)" "$(median splash) (the player alone)" "$(ratio "$(median runsh)" "$(median splash)")" "≤ 1000 ms"
row "First build of ./run.sh (s)" "$(cat "$first_build_file" 2>/dev/null || echo "not timed: $build was built before ./bench.sh timed it")" "-" "-" "-"

# Which threads woke while waiting (a thread's name as the system lists it; "(ended)": the
# thread ended meanwhile, "(started)": it began meanwhile).
echo
echo "Wake-ups while waiting, by thread (first $idle_seconds s, then the next where measured; Spin 5 s):"
for w in page grid empty drawn spin clock maze tower; do
  who="$(tr -d '\n' <"$work/wakers_$w" 2>/dev/null || true)"
  echo "- $w: ${who:-not measured (see its row)}"
done
