// Our Socket.IO client against the local game server, the counterpart of
// devserver/bench/socketio-client-bench.js (the official JavaScript
// client): over a WebSocket, (a) sequential acknowledged round trips of a
// small payload, (b) pipelined acknowledged messages, all emitted at once.
// The server acknowledges "BenchEcho" with the argument it got. Prints one
// JSON line with the same fields as the JavaScript side.
//
// The pipelined run also reports the process's own CPU time (user plus
// system) per message: the local server bounds the message rate of both
// clients, so the rate says little about the client's own cost.
//
// While waiting for replies the loop waits in the kernel (pollFor), as
// Node's event loop does. The sequential round trips are measured a second
// time ("sequential_polled") with the loop polled pass after pass, the way
// the engine's frame loop polls it (without the frames in between).
//
//   bench_socketio --url http://127.0.0.1:<port> [--count 5000] [--warmup 500] [--pipelined 20000]

#include "bench/common/BenchArgs.h"
#include "platform/net/EventLoop.h"
#include "platform/socketio/Manager.h"

#include <fmt/format.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Tree = json::Tree;
using namespace platform;

struct Settings {
  std::string url;
  int count = 5000;
  int warmup = 500;
  int pipelined = 20000;
  std::string payload = R"({"word":"سلام","row":1})";
};

bool parse(int argc, char** argv, Settings& settings) {
  auto pairs = bench::parsePairs(argc, argv);
  if (!pairs) return false;
  bench::takeText(*pairs, "url", settings.url);
  bench::takeInt(*pairs, "count", settings.count);
  bench::takeInt(*pairs, "warmup", settings.warmup);
  bench::takeInt(*pairs, "pipelined", settings.pipelined);
  return pairs->empty() && !settings.url.empty() && settings.count > 0 && settings.warmup >= 0 &&
         settings.pipelined > 0;
}

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// User plus system CPU time of this process so far.
double cpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto us = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
  return us(usage.ru_utime) + us(usage.ru_stime);
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "bench_socketio: %s\n", message.c_str());
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    std::fprintf(stderr, "usage: %s --url URL [--count N] [--warmup N] [--pipelined N]\n", argv[0]);
    return 2;
  }
  engine::Log::setMinLevel(engine::LogLevel::Warning);
  net::EventLoop loop;
  socketio::Options options;
  options.transports = socketio::TransportMode::WebSocketOnly;
  options.query["userId"] = "bench";
  options.headers = [](http::Headers& headers) { headers.set("gameversion", "1.0.0"); };
  options.reconnection = false;
  options.timeout = std::chrono::seconds(10);
  socketio::Manager manager(loop, settings.url, options);
  socketio::Socket& socket = manager.socket();
  std::string error;
  socket.onError([&](const std::string& message) { error = message; });
  socket.onDisconnect([&](const std::string& reason) { error = "disconnected: " + reason; });

  const auto deadline = Clock::now() + std::chrono::minutes(2);
  bool blocking = true;
  auto wait = [&](const auto& done) {
    while (!done()) {
      if (!error.empty()) fail(error);
      if (Clock::now() > deadline) fail("not finished within 2 minutes");
      if (blocking) {
        loop.pollFor(1000);
      } else {
        loop.poll();
      }
    }
  };
  wait([&] { return socket.isOpen(); });

  const Tree expected = Tree::array({settings.payload});
  auto roundTrip = [&] {
    bool answered = false;
    const auto start = Clock::now();
    socket.emitWithAck(
        "BenchEcho",
        [&](const socketio::AckOutcome& outcome) {
          if (outcome.args != expected) fail("an acknowledgement carried " + outcome.args.dump() + " " + outcome.error);
          answered = true;
        },
        settings.payload);
    wait([&] { return answered; });
    return microseconds(Clock::now() - start);
  };
  // Latency figures in microseconds, as the JavaScript side prints them.
  auto sequential = [&] {
    for (int i = 0; i < settings.warmup; ++i) roundTrip();
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(settings.count));
    for (int i = 0; i < settings.count; ++i) samples.push_back(roundTrip());
    std::sort(samples.begin(), samples.end());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return fmt::format(R"({{"count":{},"p50_us":{},"p99_us":{},"mean_us":{},"min_us":{},"max_us":{}}})",
                       samples.size(), bench::round1(bench::rank(samples, 0.5)), bench::round1(bench::rank(samples, 0.99)), bench::round1(mean),
                       bench::round1(samples.front()), bench::round1(samples.back()));
  };
  const std::string waited = sequential();
  blocking = false;
  const std::string polled = sequential();
  blocking = true;

  int acked = 0;
  const double cpuStart = cpuMicroseconds();
  const auto start = Clock::now();
  for (int i = 0; i < settings.pipelined; ++i) {
    socket.emitWithAck(
        "BenchEcho",
        [&](const socketio::AckOutcome& outcome) {
          if (outcome.args != expected) {
            fail("a pipelined acknowledgement carried " + outcome.args.dump() + " " + outcome.error);
          }
          ++acked;
        },
        settings.payload);
  }
  wait([&] { return acked == settings.pipelined; });
  const double seconds = microseconds(Clock::now() - start) / 1e6;
  const double cpu = cpuMicroseconds() - cpuStart;
  socket.disconnect();

  std::printf("%s\n", fmt::format(R"({{"client":"ours","event":"BenchEcho","payload_bytes":{},"sequential":{},)"
                                  R"("sequential_polled":{},"pipelined":{{"count":{},"seconds":{:.4f},"msgs_per_sec":{},)"
                                  R"("cpu_us":{},"cpu_us_per_msg":{:.2f}}}}})",
                                  settings.payload.size(), waited, polled, settings.pipelined, seconds,
                                  std::lround(settings.pipelined / seconds), std::lround(cpu), cpu / settings.pipelined)
                          .c_str());
  return 0;
}
