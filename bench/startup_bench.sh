#!/usr/bin/env bash
# Start-up and memory of the game against a bare Qt window of the same size
# that shows one label in the same font (bench/bare_window.cpp):
#  1. main() to ready (window shown and idle; both print "ready <ms>"), in
#     interleaved runs: bare, game, bare, game ... (min / median / max of each
#     and of the ratio of each pair);
#  2. resident memory (VmRSS) at rest, a few seconds after ready, in
#     interleaved runs;
#  3. the game's CPU at rest over a few seconds.
#
#   bash bench/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Uses $DISPLAY when set, otherwise starts its own Xvfb ($BENCH_DISPLAY, :77).
# BUILD_DIR defaults to build/ (tolvarn, tolvarn-cli and bench/bare_window,
# built with TOLVARN_GUI=ON).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-31}
rest_seconds=${REST_SECONDS:-3}
source "$here/bench/bench_lib.sh"
need "$game" "$cli" "$bare"
start_display

folder=$bench_work/game
make_folder "$folder"
# The first start unpacks the pictures; the runs measure a start as a player has it,
# the pictures unpacked and stamped. --exit-when-ready closes the game before the
# unpacking ends, so this start stays open until the stamp is there.
"$game" --dir "$folder" >/dev/null 2>&1 &
warm=$!
for ((i = 0; i < 300; ++i)); do
  [[ -f $folder/pictures-cache/archive.stamp ]] && break
  sleep 0.1
done
kill "$warm" 2>/dev/null || true
wait "$warm" 2>/dev/null || true
[[ -f $folder/pictures-cache/archive.stamp ]] ||
  { echo "the pictures were not unpacked within 30 s" >&2; exit 1; }
timeout 30 "$game" --dir "$folder" --exit-when-ready >/dev/null 2>&1 ||
  { echo "the game did not get ready (a message box waiting?)" >&2; exit 1; }

ready_ms() { timeout 30 "$@" 2>/dev/null | awk '/^ready/ {print $2; exit}'; }

# rss_at_rest COMMAND...: kB resident once the program has rested.
rss_at_rest() {
  "$@" >/dev/null 2>&1 &
  local pid=$! rss
  sleep "$rest_seconds"
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$rss"
}

: > "$bench_work/ready"
: > "$bench_work/rss"
for ((i = 0; i < runs; ++i)); do
  if ((i % 2 == 0)); then
    b=$(ready_ms "$bare"); g=$(ready_ms "$game" --dir "$folder" --exit-when-ready)
  else
    g=$(ready_ms "$game" --dir "$folder" --exit-when-ready); b=$(ready_ms "$bare")
  fi
  echo "$g $b" >> "$bench_work/ready"
done
rss_runs=$(( (runs + 2) / 3 ))
for ((i = 0; i < rss_runs; ++i)); do
  b=$(rss_at_rest "$bare" --stay); g=$(rss_at_rest "$game" --dir "$folder")
  echo "$g $b" >> "$bench_work/rss"
done

echo "start-up, main() to ready ($runs interleaved runs; <= 1.3x wanted)"
cut -d' ' -f1 "$bench_work/ready" | print_spread "tolvarn" ms
cut -d' ' -f2 "$bench_work/ready" | print_spread "bare one-label window" ms
awk '$2 > 0 {print $1 / $2}' "$bench_work/ready" | print_spread "ratio" x
echo "resident memory at rest, ${rest_seconds} s after start ($rss_runs interleaved runs; <= 1.2x wanted)"
cut -d' ' -f1 "$bench_work/rss" | awk '{print $1 / 1024}' | print_spread "tolvarn" MiB
cut -d' ' -f2 "$bench_work/rss" | awk '{print $1 / 1024}' | print_spread "bare one-label window" MiB
awk '$2 > 0 {print $1 / $2}' "$bench_work/rss" | print_spread "ratio" x

# CPU at rest: the game left alone for a few seconds after start-up.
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
  'BEGIN { printf "CPU at rest over 5 s: %d ticks (%.2f %% of one core; 0 wanted)\n", t, 100 * t / hz / 5 }'
