#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/game).
# Extra arguments go to cmake. The strict warnings are off unless asked for
# (scripts/test.sh passes -DTOLVARN_STRICT=ON): set here every time, as build/
# would otherwise keep the last run's choice and a player's build could fail on
# a newer compiler's warning.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVARN_STRICT=OFF "$@" >/dev/null
cmake --build build -j"$(nproc)"
