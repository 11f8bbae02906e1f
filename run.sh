#!/usr/bin/env bash
# Sets up the machine, builds the optimised program, starts the local game
# server and runs the program against it in the Local environment; the
# server stops when the program ends. With a display ($DISPLAY or
# $WAYLAND_DISPLAY) the program opens its window; without one it runs
# headless and writes a screenshot of each screen it shows into
# build/screenshots. Arguments are passed to the program (see ./run.sh
# --help); options given there win over the ones set here.
# TW_SERVER_OPTIONS adds options of the local server, for instance
# TW_SERVER_OPTIONS=--auto-match to be put into a match with the bot at
# sign-in (devserver/README.md lists them).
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
# shellcheck disable=SC2086 # the options are meant to be split into words
./scripts/devserver-start "$state" --quiet ${TW_SERVER_OPTIONS:-} >/dev/null
url=$(cat "$state/url")
display=(--headless --screenshots build/screenshots)
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then display=(); fi
status=0
# Pushes sent through the local server's push gateway reach the program.
./build/release/app/tarnwick "${display[@]}" --environment Local --env-url "$url/environment.json" \
  --set "Push.gatewayUrl=$url/control/notifications/take" "$@" || status=$?
exit "$status"
