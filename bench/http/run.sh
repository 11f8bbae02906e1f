#!/usr/bin/env bash
# HTTP GET round trip on a kept-alive connection: our client against Node's
# own fetch, on the same local game server in the same run. Prints both
# clients' figures and the ratios ours/fetch (goal: p50 ratio at most 0.5).
#
#   bench/http/run.sh [--count N] [--warmup N]
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
set -euo pipefail
count=5000
warmup=500
while [ $# -gt 0 ]; do
  case $1 in
    --count) count=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    *) echo "usage: $0 [--count N] [--warmup N]" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/../common/with-devserver.sh" bench_http_get
url="$server_url/api/v1/ping"

fetch=$(node "$root/devserver/bench/http-fetch-bench.js" --url "$url" --count "$count" --warmup "$warmup")
ours=$("$build/bench/http/bench_http_get" --url "$url" --count "$count" --warmup "$warmup")
echo "fetch: $fetch"
echo "ours:  $ours"
node -e '
  const [fetch, ours] = process.argv.slice(1).map(JSON.parse);
  for (const key of ["p50_us", "p99_us"]) {
    const ratio = ours[key] / fetch[key];
    console.log(`${key}: ours ${ours[key]} us, fetch ${fetch[key]} us, ours/fetch ${ratio.toFixed(2)}` +
      (key === "p50_us" ? (ratio <= 0.5 ? " (goal <= 0.5 met)" : " (goal <= 0.5 NOT met)") : ""));
  }' "$fetch" "$ours"
