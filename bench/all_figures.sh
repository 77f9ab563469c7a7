#!/usr/bin/env bash
# Every figure of docs/performance.md's table of figures in one go: runs each
# benchmark in turn with its documented arguments and prints one line a figure,
# median with min-max in brackets, as the table writes them.
#
#   bash bench/all_figures.sh [BUILD_DIR]
#
# BUILD_DIR (default build/) needs tolvarn, tolvarn-cli and the benchmarks
# (bare_window, battle_memory, des_bench, save_bench), built with
# TOLVARN_GUI=ON. The window benchmarks use $DISPLAY when it is set, otherwise
# each starts its own Xvfb on $BENCH_DISPLAY (default :77). Each benchmark's
# whole output is kept in $FIGURES_LOG (default a new temporary folder, named
# at the start). Pin it to quiet cores, e.g. `taskset -c 12-14 bash ...`.
# About four minutes on three cores.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
log=${FIGURES_LOG:-$(mktemp -d -t tolvarn-figures.XXXXXX)}
mkdir -p "$log"
for f in game/tolvarn game/tolvarn-cli bench/bare_window bench/battle_memory bench/des_bench \
  bench/save_bench; do
  [[ -x $build/$f ]] || { echo "missing $build/$f: build first (-DTOLVARN_GUI=ON)" >&2; exit 1; }
done
started=$(date +%s)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
echo "figures of $build ($(git -C "${source_dir:-$here}" log -1 --format='%h %cs' 2>/dev/null || echo '?'))," \
  "cores $(taskset -pc $$ 2>/dev/null | sed 's/.*: //'), load $(cut -d' ' -f1-3 /proc/loadavg)," \
  "$(date -u '+%F %H:%M UTC'); outputs in $log"

# run NAME COMMAND...: the command's output into $log/NAME.txt; says when it failed.
run() {
  local name=$1
  shift
  if ! "$@" > "$log/$name.txt" 2>&1; then
    echo "  ($name exited with a failure: see $log/$name.txt)"
  fi
}

run engine200 bash "$here/bench/engine_instructions.sh" "$build" 200 7
run engine20 bash "$here/bench/engine_instructions.sh" "$build" 20 7
run window_cpu bash "$here/bench/window_cpu.sh" "$build" 3 10
run startup bash "$here/bench/startup_bench.sh" "$build" 31
run des "$build/bench/des_bench" 21 4
run save "$build/bench/save_bench" 31
xdg=$(mktemp -d)
run battle_memory env QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" XDG_RUNTIME_DIR="$xdg" \
  "$build/bench/battle_memory" "$build/game" 1500
rm -rf "$xdg"

# engine FILE COLUMN SCALE UNIT: the column of the rows of locations 1, 25 and
# 50, divided by SCALE, as "a / b / c UNIT".
engine() {
  awk -v c="$2" -v s="$3" -v u="$4" '$1 == 1 || $1 == 25 || $1 == 50 {
      v[n++] = sprintf(s == 1e6 ? "%.2f" : "%.1f", $c / s) }
    END { if (n != 3) { print "-"; exit } printf "%s / %s / %s %s\n", v[0], v[1], v[2], u }' "$1"
}
# spread FILE SECTION LABEL: "median (min–max)" of the line starting with
# LABEL, in the part of FILE after the line matching SECTION.
spread() {
  awk -v sec="$2" -v lab="$3" '
    index($0, sec) { on = 1; next }
    on && index($0, "  " lab) == 1 {
      for (i = 1; i <= NF; ++i) { if ($i == "min") lo = $(i + 1); if ($i == "median") me = $(i + 1)
        if ($i == "max") hi = $(i + 1) }
      printf "%s (%s–%s)\n", me, lo, hi; exit }' "$1"
}
# median FILE SECTION LABEL: the median alone.
median() { spread "$@" | cut -d' ' -f1; }
ratio() { # FILE SECTION GAME ANCHOR UNIT
  local r
  r=$(spread "$1" "$2" ratio)
  echo "${r/ /× }; $(median "$1" "$2" "$3") vs $(median "$1" "$2" "$4") $5"
}

e200=$log/engine200.txt e20=$log/engine20.txt w=$log/window_cpu.txt s=$log/startup.txt
echo "Engine, instructions per action, whole run of 200 battles, locations 1 / 25 / 50: $(engine "$e200" 5 1000 k)"
echo "— the same less loading the folder: $(engine "$e200" 6 1000 k)"
echo "— the battle steps alone (BattleRun::Resume): $(engine "$e200" 7 1000 k)"
echo "Engine, whole run of 20 battles, locations 1 / 25 / 50: $(engine "$e20" 5 1000 k)"
echo "Loading the folder (fight --battles 0), locations 1 / 25 / 50: $(engine "$e200" 4 1e6 M)"
echo "Window CPU, paced battle, effects off: $(spread "$w" "CPU of the window" "paced battle, effects off") %"
echo "Window CPU, paced battle, effects on: $(spread "$w" "CPU of the window" "paced battle, effects on") %"
echo "Start-up, main() to ready vs one-label window: $(ratio "$s" "start-up, main() to ready" tolvarn "bare one-label window" ms)"
echo "Resident memory at rest vs one-label window: $(ratio "$s" "resident memory at rest" tolvarn "bare one-label window" MiB)"
echo "DES encrypt vs OpenSSL DES-ECB: $(ratio "$log/des.txt" "encrypt (" "game EncryptBytes" "OpenSSL EVP des-ecb" MB/s)"
echo "DES decrypt vs OpenSSL DES-ECB: $(ratio "$log/des.txt" "decrypt (" "game DecryptBytes" "OpenSSL EVP des-ecb" MB/s)"
echo "Save, atomic, vs bare write + fsync + rename: $(ratio "$log/save.txt" "save, atomic" "game SaveGame" "bare write+fsync+rename" ms)"
echo "CPU at rest: $(sed -n 's/^CPU at rest over 5 s: \([0-9]*\) ticks.*/\1 ticks over 5 s/p' "$s");" \
  "window_cpu.sh at rest $(spread "$w" "CPU of the window" "at rest") %"
echo "Memory over a chain of battles, growth from battle 600 to 1,500:" \
  "$(sed -n 's/^growth: \(heap [^,]*, VmRSS [^ ]* kB\).*/\1/p' "$log/battle_memory.txt")"
echo "($(($(date +%s) - started)) s)"
