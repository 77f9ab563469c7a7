#!/usr/bin/env bash
# CPU of the game's window during a paced chained battle (automatic
# continuation ticked, 1000 automatic battles, the team of bench_lib.sh at
# level 3 on location 1), with skill effects off and on, and at rest: the
# utime + stime ticks of /proc/PID/stat over a fixed time, as % of one core.
# The rounds interleave: rest, effects off, effects on, rest, ... each a fresh
# start of the game.
#
#   bash bench/window_cpu.sh [BUILD_DIR] [ROUNDS] [SECONDS]
#
# Uses $DISPLAY when set, otherwise starts its own Xvfb ($BENCH_DISPLAY, :77);
# the window must sit at (0, 0) as it does under a bare X server (no window
# manager). Needs xdotool. Targets: < 1 % (effects off), < 3 % (on), 0 at rest.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
rounds=${2:-3}
seconds=${3:-10}
warmup=${WARMUP_SECONDS:-3}
source "$here/bench/bench_lib.sh"
need "$game" "$cli"
command -v xdotool >/dev/null || { echo "xdotool is needed" >&2; exit 1; }
start_display
hz=$(getconf CLK_TCK)

# The first entry of the map list "地图表" (page at (0, 52), list at (10, 70)).
location_x=${LOCATION_X:-25}
location_y=${LOCATION_Y:-106}

# cpu_percent MODE: MODE is rest, off or on.
cpu_percent() {
  local folder=$bench_work/$1
  rm -rf "$folder"
  make_folder "$folder" 3 1000
  write_settings "$folder" 真 假 "$([[ $1 == on ]] && echo 真 || echo 假)"
  "$game" --dir "$folder" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  if [[ $1 != rest ]]; then
    xdotool mousemove "$location_x" "$location_y" click --repeat 2 --delay 80 1
  fi
  sleep "$warmup"
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f\n", 100 * t / hz / s}'
}

for m in rest off on; do : > "$bench_work/cpu_$m"; done
for ((i = 0; i < rounds; ++i)); do
  for m in rest off on; do cpu_percent "$m" >> "$bench_work/cpu_$m"; done
done
echo "CPU of the window, % of one core over $seconds s ($rounds interleaved rounds, $hz ticks/s)"
print_spread "paced battle, effects off" % < "$bench_work/cpu_off"
print_spread "paced battle, effects on" % < "$bench_work/cpu_on"
print_spread "at rest" % < "$bench_work/cpu_rest"
