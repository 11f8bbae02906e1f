// One server operation through the whole client stack against the local
// game server, beside the raw acknowledged round trip of the same run:
//
//   full:     SocketEmitter("SignIn") -> the server's reply -> the envelope
//             read -> its response read as the sign-in data object (user,
//             worn cosmetics) -> the SignIn slot's handler;
//   raw:      an acknowledged emit whose answer is the same sign-in
//             envelope, read by nothing ("BenchEcho" echoes it);
//   envelope: the envelope's own share, in process on the reply as it
//             arrived: SocketIOHandler::Dispatch (envelope, 102 check, slot)
//             with the handler reading the data object (goal: p50 < 20 us),
//             and its two parts: envelope and dispatch alone, data object
//             alone (the JSON layer's read of the sign-in reply).
//
// The loop waits in the kernel for replies. Prints one JSON line.
//
//   bench_network --url http://127.0.0.1:<port> [--count 3000] [--warmup 300]

#include "bench/common/BenchArgs.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/GameLinks.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/net/LoopModule.h"
#include "platform/socketio/Manager.h"
#include "tests/json/SampleRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;

struct Settings {
  std::string url;
  int count = 3000;
  int warmup = 300;
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "bench_network: %s\n", message.c_str());
  std::exit(1);
}

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

std::string figures(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  return fmt::format(R"({{"count":{},"p50_us":{},"p99_us":{},"mean_us":{},"min_us":{}}})", samples.size(),
                     bench::round1(bench::rank(samples, 0.5)), bench::round1(bench::rank(samples, 0.99)),
                     bench::round1(mean), bench::round1(samples.front()));
}

std::vector<double> measure(int warmup, int count, const std::function<double()>& once) {
  for (int i = 0; i < warmup; ++i) once();
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) samples.push_back(once());
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  auto pairs = bench::parsePairs(argc, argv);
  if (pairs) {
    bench::takeText(*pairs, "url", settings.url);
    bench::takeInt(*pairs, "count", settings.count);
    bench::takeInt(*pairs, "warmup", settings.warmup);
  }
  if (!pairs || !pairs->empty() || settings.url.empty() || settings.count <= 0 || settings.warmup < 0) {
    std::fprintf(stderr, "usage: %s --url URL [--count N] [--warmup N]\n", argv[0]);
    return 2;
  }
  engine::Log::setMinLevel(engine::LogLevel::Error);
  engine::SystemClock clock;
  engine::Engine engine(clock);
  platform::net::EventLoop& loop = platform::net::LoopModule::current().loop();
  const auto deadline = Clock::now() + std::chrono::minutes(3);
  auto wait = [&](const std::function<bool()>& done) {
    while (!done()) {
      if (Clock::now() > deadline) fail("not finished within 3 minutes");
      loop.pollFor(1000);
    }
  };

  const std::size_t port = settings.url.rfind(':');
  if (port == std::string::npos) fail("the URL names no port");
  auto& handler = engine::GameObject::create("Boot").addComponent<SocketIOHandler>();
  SocketIOHandler::SetConfig(SocketConfig(settings.url.substr(0, port), settings.url.substr(port + 1)));
  handler.BootSequence();
  wait([&] { return handler.CurrentState() == Code::Managers::ManagerState::Complete; });

  // The sign-in reply as it arrives, read by the SignIn slot's handler.
  int signIns = 0;
  json::Tree lastArguments;
  std::size_t cosmetics = 0;
  engine::ScopedConnection reader = SocketIOHandler::SignIn().add([&](const SocketIO3Response& reply) {
    auto signIn = json::read<samples::SignInReply>(reply.Response.value_or(std::string()));
    if (!signIn) fail("the sign-in reply cannot be read: " + signIn.error().describe());
    cosmetics = signIn->user.cosmetic.size();
    ++signIns;
  });
  SocketIOHandler::Manager()->socket().on("SignIn", [&](const json::Tree& args) { lastArguments = args; });

  // The first sign-in makes the account (SignUp, then SignIn); later ones find it.
  SocketEmitter(EventName::SignIn).Emit();
  wait([&] { return signIns == 1; });
  if (cosmetics == 0) fail("the sign-in reply carried no cosmetics");

  const std::vector<double> full = measure(settings.warmup, settings.count, [&] {
    const int before = signIns;
    const auto start = Clock::now();
    SocketEmitter(EventName::SignIn).Emit();
    wait([&] { return signIns > before; });
    return microseconds(Clock::now() - start);
  });

  const json::Tree envelope = lastArguments.at(0);
  const std::vector<double> raw = measure(settings.warmup, settings.count, [&] {
    bool answered = false;
    const auto start = Clock::now();
    SocketIOHandler::Manager()->socket().emitWithAck(
        "BenchEcho",
        [&](const platform::socketio::AckOutcome& outcome) {
          if (outcome.args.size() != 1) fail("an acknowledgement carried " + outcome.args.dump() + " " + outcome.error);
          answered = true;
        },
        envelope);
    wait([&] { return answered; });
    return microseconds(Clock::now() - start);
  });

  const std::vector<double> share = measure(settings.warmup * 10, settings.count * 10, [&] {
    const int before = signIns;
    const auto start = Clock::now();
    SocketIOHandler::Dispatch(EventName::SignIn, lastArguments);
    const double spent = microseconds(Clock::now() - start);
    if (signIns != before + 1) fail("the slot did not run");
    return spent;
  });

  // Its two parts: the envelope and dispatch alone, and the data object alone.
  reader.reset();
  const std::vector<double> envelopeOnly = measure(settings.warmup * 10, settings.count * 10, [&] {
    const auto start = Clock::now();
    SocketIOHandler::Dispatch(EventName::SignIn, lastArguments);
    return microseconds(Clock::now() - start);
  });
  const std::string responseText = lastArguments.at(0).at("response").get<std::string>();
  const std::vector<double> dataObject = measure(settings.warmup * 10, settings.count * 10, [&] {
    const auto start = Clock::now();
    auto signIn = json::read<samples::SignInReply>(responseText);
    const double spent = microseconds(Clock::now() - start);
    if (!signIn) fail("the sign-in reply cannot be read");
    return spent;
  });

  std::vector<double> sortedShare = share;
  std::sort(sortedShare.begin(), sortedShare.end());
  const double shareP50 = bench::rank(sortedShare, 0.5);
  SocketIOHandler::DisconnectFromServer();
  std::printf("%s\n", fmt::format(R"({{"client":"ours","operation":"SignIn","envelope_bytes":{},"full":{},"raw":{},)"
                                  R"("envelope_share":{},"envelope_and_dispatch":{},"data_object":{},"envelope_share_goal_us":20,"goal_met":{}}})",
                                  json::dump(envelope).size(), figures(full), figures(raw), figures(share),
                                  figures(envelopeOnly), figures(dataObject),
                                  shareP50 < 20 ? "true" : "false")
                          .c_str());
  return 0;
}
