#!/usr/bin/env bash
# Start-up of the game against a bare Qt window of the same size: the time from
# process start until the window is shown and idle, and the whole run (start,
# show, close), each the median of N runs. Then the game's CPU use while it
# sits idle for a few seconds.
#
#   bash bench/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Uses $DISPLAY when set, otherwise starts its own Xvfb, otherwise runs
# offscreen. BUILD_DIR defaults to build/ (it needs tolvarn, tolvarn-cli and
# bench/bare_window, built with TOLVARN_GUI=ON).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-15}
game=$build/game/tolvarn
cli=$build/game/tolvarn-cli
bare=$build/bench/bare_window
for f in "$game" "$cli" "$bare"; do
  [[ -x $f ]] || { echo "missing $f: build with -DTOLVARN_GUI=ON first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
  if command -v Xvfb >/dev/null; then
    Xvfb :77 -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:77
    sleep 1
  else
    export QT_QPA_PLATFORM=offscreen
  fi
fi
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# A program folder with the shipped files and a save past the tutorial, so no
# question waits for an answer.
folder=$work/game
mkdir -p "$folder"
for f in 数据大全.edb 数据大全2.edb 数据种类1.edb Quellin.dll Quellin; do
  [[ -f $build/game/$f ]] && cp "$build/game/$f" "$folder/"
done
{
  printf '^'
  for _ in 1 2 3 4 5 6 7 8 9; do printf '||||||||||||||\r\n'; done
  printf '^'
  for v in 0 100 0 3 '' 0 13 '' '' '' '' ''; do printf '%s\r\n' "$v"; done
  printf '^'
} > "$work/save.txt"
"$cli" encode "$work/save.txt" "$folder/Tolvarn.edb" >/dev/null
# The first start unpacks the pictures; the runs measure a start as a player has it.
timeout 30 "$game" --dir "$folder" --exit-when-ready >/dev/null 2>&1 || { echo "the game did not get ready (a message box waiting?)" >&2; exit 1; }

median() { sort -n | awk '{a[NR]=$1} END {m=(NR+1)/2; print (NR%2) ? a[m] : (a[m-0.5]+a[m+0.5])/2}'; }

measure() {  # prints "<ready ms> <whole run ms>" per run
  local i
  for ((i = 0; i < runs; ++i)); do
    local t0 t1 out
    t0=$(date +%s%N)
    out=$(timeout 30 "$@" 2>/dev/null | grep -m1 '^ready' | awk '{print $2}')
    t1=$(date +%s%N)
    echo "$out $(( (t1 - t0) / 1000000 ))"
  done
}

measure "$bare" > "$work/bare.txt"
measure "$game" --dir "$folder" --exit-when-ready > "$work/game.txt"

bare_ready=$(cut -d' ' -f1 "$work/bare.txt" | median)
bare_total=$(cut -d' ' -f2 "$work/bare.txt" | median)
game_ready=$(cut -d' ' -f1 "$work/game.txt" | median)
game_total=$(cut -d' ' -f2 "$work/game.txt" | median)
printf '%-14s %12s %12s\n' "" "ready (ms)" "whole (ms)"
printf '%-14s %12s %12s\n' "bare window" "$bare_ready" "$bare_total"
printf '%-14s %12s %12s\n' "tolvarn" "$game_ready" "$game_total"
awk -v g="$game_ready" -v b="$bare_ready" -v G="$game_total" -v B="$bare_total" \
  'BEGIN { printf "ratio          %12.2f %12.2f\n", g / b, G / B }'

# Idle CPU: the game left alone for a few seconds after start-up.
"$game" --dir "$folder" >/dev/null 2>&1 &
pid=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 5
after=$(ticks)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" \
  'BEGIN { printf "idle CPU over 5 s: %d ticks (%.2f %% of one core)\n", t, 100 * t / hz / 5 }'
