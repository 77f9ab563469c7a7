#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR (executables named fuzz_*) for
# SECONDS each, all at once, and fails when any of them finds a crash, a
# sanitizer report or a leak. Nothing to do when none was built.
#   bash scripts/run_fuzzers.sh BUILD_DIR [SECONDS]
# A target fuzz_NAME starts from the seed corpus the build wrote into
# BUILD_DIR/fuzz/seeds/NAME/ (target fuzz_all), and uses fuzz/NAME.dict when
# there is one, else fuzz/save.dict. Seeds are copied into a scratch corpus
# first, so the build's folders never change. fuzz_seeds, the tool that writes
# the corpora, is no fuzz target.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
seconds=${2:-60}
mapfile -t targets < <(find "$build" -type f -name 'fuzz_*' ! -name fuzz_seeds -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run_fuzzers: no fuzz target in $build"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  short=${name#fuzz_}
  seeds=$build/fuzz/seeds/$short
  dict=$here/fuzz/$short.dict
  [ -f "$dict" ] || dict=$here/fuzz/save.dict
  dict_arg=()
  [ -f "$dict" ] && dict_arg=(-dict="$dict")
  mkdir -p "$work/$name/corpus" "$work/$name/crash"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work/$name/corpus/"
  echo "run_fuzzers: $name for ${seconds}s from $seeds"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$name/crash/" "${dict_arg[@]}" "$work/$name/corpus" \
    >"$work/$name/log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  name=$(basename "${targets[$i]}")
  if wait "${pids[$i]}"; then
    echo "run_fuzzers: $name: $(grep -m1 'stat::number_of_executed_units' "$work/$name/log" |
      awk '{print $2}') runs, no crash"
  else
    failed=1
    echo "run_fuzzers: $name FAILED; its log ends:" >&2
    tail -60 "$work/$name/log" >&2
    for input in "$work/$name/crash"/*; do
      [ -f "$input" ] && echo "input ($(basename "$input")): $(head -c 300 "$input" | od -An -c | head -5)" >&2
    done
  fi
done
exit $failed
