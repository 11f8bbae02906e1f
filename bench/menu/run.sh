#!/usr/bin/env bash
# The main menu against the local game server on loopback: from the loading
# panel's routing (the sign-in reply handled) to the main menu shown with
# every one of its data requests answered, in each connection type, beside
# the time the server's own replies to the same requests take on their
# critical path (measured by a Node client in the same run). Goal: the
# client's own share (the time minus the server's replies) under 100 ms.
#
#   bench/menu/run.sh [--runs N]
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
set -euo pipefail
runs=10
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N]" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/../common/with-devserver.sh" tarnwick
node "$root/bench/menu/menu-bench.js" --program "$build/app/tarnwick" --url "$server_url" --runs "$runs"
