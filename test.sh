#!/usr/bin/env bash
# Sets up the machine, builds the test preset (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test with CTest, then runs each
# fuzz target for a short, bounded time.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
jobs=$(nproc)
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
