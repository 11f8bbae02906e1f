#!/usr/bin/env bash
# Sets up the machine, builds the optimised program, starts the local game
# server and runs the program against it in the Local environment; the
# server stops when the program ends. Arguments are passed to the program
# (see ./run.sh --help); options given there win over the ones set here.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
state=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-server.XXXXXX")
stop_server() {
  ./scripts/devserver-stop "$state" || true
  rm -rf "$state"
}
trap stop_server EXIT
trap 'exit 130' INT TERM
./scripts/devserver-start "$state" --quiet >/dev/null
url=$(cat "$state/url")
status=0
./build/release/app/tarnwick --headless --environment Local --env-url "$url/environment.json" "$@" || status=$?
exit "$status"
