#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 QTEST_FUNCTION_TIMEOUT=300000
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The threaded rules (battles beside saves) once more under ThreadSanitizer:
# any data race fails the run.
cmake -S . -B build-tsan -DTOLVARN_TSAN=ON -DTOLVARN_GUI=OFF -DTOLVARN_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target battle_tests persistence_tests
for t in battle_tests persistence_tests; do
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/$t --gtest_brief=1
done

cd build
ctest --output-on-failure -j"$(nproc)" --timeout 900
