#!/usr/bin/env bash
# Boot against the local game server on loopback: the program from process
# start to the first panel pushed, in each connection type, beside the time
# the server's own replies to the same requests take (measured by a Node
# client in the same run), and the program's resident memory at that point.
# Goals: the client's own share (boot time minus the server's replies) under
# 150 ms; resident memory under 40 MB.
#
#   bench/boot/run.sh [--runs N]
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
node "$root/bench/boot/boot-bench.js" --program "$build/app/tarnwick" --url "$server_url" --runs "$runs"
