#!/usr/bin/env bash
# Peak memory of the client over a whole match: the optimised program runs
# headless against the local game server, which puts it into a match with
# the bot at sign-in (short turns; nobody types, so the player's turns run
# out and the match ends by health), until the results panel; then the
# process's peak resident set size is read from /usr/bin/time.
# Goal: under 60 MB.
#
#   bench/match/peak-memory.sh [--frames N]
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
set -euo pipefail
frames=1800
while [ $# -gt 0 ]; do
  case $1 in
    --frames) frames=$2; shift 2 ;;
    *) echo "usage: $0 [--frames N]" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/../common/with-devserver.sh" tarnwick
curl -fsS -X POST "$server_url/control/games" -H 'Content-Type: application/json' \
  -d '{"autoMatch": true, "turnMs": 2000, "graceMs": 500, "botDelayMs": 300, "word": null, "botWords": null}' >/dev/null
data=$(mktemp -d /tmp/bench-match-data-XXXXXX)
out=$(mktemp /tmp/bench-match-out-XXXXXX)
trap '"$root/scripts/devserver-stop" "$bench_state" >/dev/null 2>&1 || true; rm -rf "$bench_state" "$data" "$out"' EXIT
/usr/bin/time -v "$build/app/tarnwick" --headless --frames "$frames" --data-dir "$data" --environment Local \
  --env-url "$server_url/environment.json" >"$out" 2>&1 || { tail -40 "$out" >&2; exit 1; }
peak_kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$out")
finished=$(curl -fsS "$server_url/control/games" | node -e \
  'let t="";process.stdin.on("data",d=>t+=d).on("end",()=>{const g=JSON.parse(t).games;console.log(g.filter(x=>x.finished).length+"/"+g.length)})')
results=$(grep -c "Panel shown: EndGameModalPanel" "$out" || true)
peak_mb=$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
met=$(awk -v kb="$peak_kb" 'BEGIN { print (kb < 60 * 1024) ? "met" : "NOT met" }')
echo "{\"frames\": $frames, \"matches_finished\": \"$finished\", \"results_panels\": $results, \"peak_rss_mb\": $peak_mb}"
echo "peak resident memory over a whole match: $peak_mb MB (goal < 60 MB $met)"
[ "${finished%%/*}" -ge 1 ] || { echo "no match finished within $frames frames" >&2; exit 1; }
