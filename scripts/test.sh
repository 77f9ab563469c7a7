#!/usr/bin/env bash
# Installs what is missing, checks the house rules, builds and runs every test:
#   1. formatting: every source file as .clang-format lays it out
#   2. layering: no include points up the library graph of CMakeLists.txt
#   3. the build, with the strict warning set as errors on src/, and all its
#      tests (rules, window offscreen, the installed game, the .deb)
#   4. the battle and save tests once more under ThreadSanitizer
#   5. the Qt-free libraries and their tests built with clang under
#      AddressSanitizer + UndefinedBehaviorSanitizer, and each fuzz target run
#      for 60 s on its seeds
#   6. the Qt-free libraries, tolvarn-cli and their tests for Windows, run
#      under wine
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
step() { echo "== $* ($(date -u +%H:%M:%S))"; }

step "formatting"
bash scripts/check_format.sh
step "layering"
bash scripts/check_layers.sh

step "build (strict warnings as errors on src/)"
bash scripts/build.sh -DTOLVARN_STRICT=ON
export QT_QPA_PLATFORM=offscreen QTEST_DISABLE_STACK_DUMP=1 QTEST_FUNCTION_TIMEOUT=300000
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
step "tests"
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 900)

# The threaded rules (battles beside saves) once more under ThreadSanitizer:
# any data race fails the run.
step "ThreadSanitizer"
cmake -S . -B build-tsan -DTOLVARN_TSAN=ON -DTOLVARN_GUI=OFF -DTOLVARN_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target battle_tests persistence_tests
for t in battle_tests persistence_tests; do
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/$t --gtest_brief=1
done

# Any sanitizer report ends its program with an error, which fails its test.
# The strict warnings stay off here: gcc's set in the main build is the gate,
# and clang's warnings of the same names differ.
step "AddressSanitizer + UndefinedBehaviorSanitizer (clang)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLVARN_ASAN=ON -DTOLVARN_STRICT=OFF -DTOLVARN_GUI=OFF -DTOLVARN_BENCH=OFF \
  -DTOLVARN_FUZZ=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cmake --build build-asan -j"$(nproc)" --target fuzz_all  # the seed corpora too
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$(nproc)" --timeout 900)
step "fuzzing"
bash scripts/run_fuzzers.sh build-asan 60

# The Qt-free libraries, tolvarn-cli and their tests cross-built for Windows
# and run under wine, and one save read the same on both systems. The window's
# Windows build (Qt built from Debian's sources) is scripts/build-windows.sh's
# alone: it would take this run past its time.
step "Windows (cross-built, under wine)"
bash scripts/build-windows.sh --no-gui --test
step "done"
