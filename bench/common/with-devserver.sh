# Sourced by the network benchmarks' run.sh: builds the benchmark target
# "$1" in the bench preset and starts the local game server on a free port,
# stopped again when the script exits. Sets `build`, `root` and `server_url`.
# BENCH_BUILD_DIR chooses the build folder (default build/bench).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build/bench}
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target "$1" >/dev/null
bench_state=$(mktemp -d /tmp/bench-devserver-XXXXXX)
trap '"$root/scripts/devserver-stop" "$bench_state" >/dev/null 2>&1 || true; rm -rf "$bench_state"' EXIT
"$root/scripts/devserver-start" "$bench_state" --quiet >/dev/null
server_url=$(cat "$bench_state/url")
