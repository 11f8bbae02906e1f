#!/usr/bin/env bash
# A full sign-in through the reply envelope beside the raw acknowledged
# round trip of the same size, and the envelope's own share, against the
# local game server. Prints the figures and whether the envelope's share
# stays under 20 us at the median.
#
#   bench/network/run.sh [--count N] [--warmup N]
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
set -euo pipefail
count=3000
warmup=300
while [ $# -gt 0 ]; do
  case $1 in
    --count) count=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    *) echo "usage: $0 [--count N] [--warmup N]" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/../common/with-devserver.sh" bench_network
ours=$("$build/bench/network/bench_network" --url "$server_url" --count "$count" --warmup "$warmup")
echo "$ours"
node -e '
  const r = JSON.parse(process.argv[1]);
  console.log(`full sign-in p50 ${r.full.p50_us} us, raw acknowledged round trip p50 ${r.raw.p50_us} us, ` +
    `difference ${(r.full.p50_us - r.raw.p50_us).toFixed(1)} us`);
  console.log(`envelope share p50 ${r.envelope_share.p50_us} us, p99 ${r.envelope_share.p99_us} us ` +
    `(goal p50 < ${r.envelope_share_goal_us} us ${r.goal_met ? "met" : "NOT met"}): ` +
    `envelope and dispatch ${r.envelope_and_dispatch.p50_us} us, data object ${r.data_object.p50_us} us`);
' "$ours"
