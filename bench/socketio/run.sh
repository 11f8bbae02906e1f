#!/usr/bin/env bash
# Socket.IO acknowledged round trips, sequential and pipelined: our client
# against the official JavaScript client (socket.io-client), on the same
# local game server in the same run. Prints both clients' figures and the
# ratios (goals: our p50 at most half of theirs; our own CPU time per
# pipelined message at most 0.4 of theirs; the single-threaded server bounds
# both clients' message rate, so the rate is shown without a goal). Both
# clients wait in the kernel for replies; our figures with the loop polled
# pass after pass, as the frame loop polls it, are printed too.
#
#   bench/socketio/run.sh [--count N] [--warmup N] [--pipelined N]
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
set -euo pipefail
count=5000
warmup=500
pipelined=20000
while [ $# -gt 0 ]; do
  case $1 in
    --count) count=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --pipelined) pipelined=$2; shift 2 ;;
    *) echo "usage: $0 [--count N] [--warmup N] [--pipelined N]" >&2; exit 2 ;;
  esac
done

source "$(dirname "$0")/../common/with-devserver.sh" bench_socketio
args=(--url "$server_url" --count "$count" --warmup "$warmup" --pipelined "$pipelined")

js=$(node "$root/devserver/bench/socketio-client-bench.js" "${args[@]}")
ours=$("$build/bench/socketio/bench_socketio" "${args[@]}")
echo "socket.io-client: $js"
echo "ours:             $ours"
node -e '
  const [js, ours] = process.argv.slice(1).map(JSON.parse);
  const line = (name, a, b, ratio, goal, met) =>
    console.log(`${name}: ours ${a}, socket.io-client ${b}, ratio ${ratio.toFixed(2)}` +
      (goal ? ` (goal ${goal} ${met ? "met" : "NOT met"})` : ""));
  const p50 = ours.sequential.p50_us / js.sequential.p50_us;
  line("sequential p50 (us)", ours.sequential.p50_us, js.sequential.p50_us, p50, "ours/js <= 0.5", p50 <= 0.5);
  const p99 = ours.sequential.p99_us / js.sequential.p99_us;
  line("sequential p99 (us)", ours.sequential.p99_us, js.sequential.p99_us, p99);
  const polled = ours.sequential_polled;
  line("sequential p50, ours polled without waiting (us)", polled.p50_us, js.sequential.p50_us,
    polled.p50_us / js.sequential.p50_us);
  line("sequential p99, ours polled without waiting (us)", polled.p99_us, js.sequential.p99_us,
    polled.p99_us / js.sequential.p99_us);
  const cpu = ours.pipelined.cpu_us_per_msg / js.pipelined.cpu_us_per_msg;
  line("pipelined client CPU (user+sys) per message (us)", ours.pipelined.cpu_us_per_msg,
    js.pipelined.cpu_us_per_msg, cpu, "ours/js <= 0.4", cpu <= 0.4);
  line("pipelined msgs/s (bounded by the server)", ours.pipelined.msgs_per_sec, js.pipelined.msgs_per_sec,
    ours.pipelined.msgs_per_sec / js.pipelined.msgs_per_sec);
' "$js" "$ours"
