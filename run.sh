#!/usr/bin/env bash
# Sets up the machine, builds the optimised program and runs it. Arguments are
# passed to the program (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/app/tarnwick "$@"
