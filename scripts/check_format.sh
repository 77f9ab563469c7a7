#!/usr/bin/env bash
# The formatting check: every C++ source file under src, tests, tools and bench
# must be as the project's .clang-format lays it out. Prints the differences
# and fails on any; `bash scripts/check_format.sh --fix` reformats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests tools bench -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) -print0 | sort -z)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  if ! clang-format "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - >/dev/null; then
    bad+=("$f")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  for f in "${bad[@]}"; do
    clang-format "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - | head -40 >&2 || true
  done
  echo "check_format: ${#bad[@]} of ${#files[@]} files differ from .clang-format;" \
    "run: bash scripts/check_format.sh --fix" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files as .clang-format lays them out"
