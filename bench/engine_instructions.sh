#!/usr/bin/env bash
# Instructions per battle action of the engine: `tolvarn-cli fight` runs under
# valgrind's callgrind at locations 1, 25 and 50, the whole run's instruction
# count divided by the actions the run reports. Also shown: the same with the
# instructions of a run of no battles (loading the folder) taken off first
# (what is left includes the enemy placement of each battle and the command's
# own lines), and the instructions inside the battle steps alone
# (BattleRun::Resume: preparation, sweeps, actions, rewards), which is the
# engine alone.
#
#   bash bench/engine_instructions.sh [BUILD_DIR] [BATTLES=200] [SEED=7]
#
# 200 battles a location is a short balance run. Loading the folder costs a
# fixed 3.9 M (most of it deciphering the 18 kB of data files), so a run of a
# few battles at location 1, where a battle is about nine actions, measures
# the start of the command rather than the engine: the "load" column shows it.
#
# The team: five members of the first five classes, level location + 2,
# growth 3 throughout, on the front, middle and back lines. Needs valgrind.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
battles=${2:-200}
seed=${3:-7}
source "$here/bench/bench_lib.sh"
need "$cli"
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

# instructions LOCATION BATTLES FOLDER [CALLGRIND OPTIONS]: prints "<instructions> <actions>".
instructions() {
  local out=$bench_work/cg.out
  valgrind --tool=callgrind --callgrind-out-file="$out" --dump-instr=no "${@:4}" \
    "$cli" fight --dir "$3" --location "$1" --battles "$2" --seed "$seed" \
    > "$bench_work/fight.txt" 2>/dev/null
  local ir actions
  ir=$(awk '/^summary:/ {print $2; exit} /^totals:/ {t = $2} END {if (t) print t}' "$out" | head -n1)
  actions=$(sed -n 's/^battle .* actions=\([0-9]*\).*/\1/p' "$bench_work/fight.txt" |
    awk '{n += $1} END {print n + 0}')
  echo "$ir $actions"
}

echo "engine instructions per battle action (callgrind; $battles battles a location, seed $seed; <= 10 k wanted)"
printf '  %-9s %8s %16s %12s %16s %18s %15s\n' location actions "whole run" "load" "whole/action" \
  "(run-load)/action" "engine/action"
for location in 1 25 50; do
  folder=$bench_work/game$location
  make_folder "$folder" $((location + 2))
  read -r ir actions < <(instructions "$location" "$battles" "$folder")
  read -r load _ < <(instructions "$location" 0 "$folder")
  read -r engine _ < <(instructions "$location" "$battles" "$folder" \
    '--toggle-collect=tolvarn::BattleRun::Resume()')
  awk -v l="$location" -v ir="$ir" -v a="$actions" -v load="$load" -v e="$engine" 'BEGIN {
    if (a == 0) { printf "  %-9s no actions\n", l; exit }
    printf "  %-9s %8d %16.0f %12.0f %16.0f %18.0f %15.0f\n", l, a, ir, load, ir / a, (ir - load) / a,
      e / a }'
done
