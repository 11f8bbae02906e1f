// Sequential GET round trips on one kept-alive connection with our HTTP
// client, the counterpart of devserver/bench/http-fetch-bench.js (Node's
// fetch). Prints one JSON line with the same latency fields.
//
//   bench_http_get --url http://127.0.0.1:<port>/api/v1/ping [--count 5000] [--warmup 500]

#include "bench/common/BenchArgs.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"
#include "platform/net/EventLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using platform::http::Request;
using platform::http::Response;

struct Options {
  std::string url;
  int count = 5000;
  int warmup = 500;
};

// Each take call is meant to use up the pair it recognises, so a pair still left at the end is an
// unknown option and fails the parse. A count of at least 1 keeps the mean's division and the
// front and back reads valid; a warmup of 0 just skips that loop.
bool parse(int argc, char** argv, Options& options) {
  auto pairs = bench::parsePairs(argc, argv);
  if (!pairs) return false;
  bench::takeText(*pairs, "url", options.url);
  bench::takeInt(*pairs, "count", options.count);
  bench::takeInt(*pairs, "warmup", options.warmup);
  return pairs->empty() && !options.url.empty() && options.count > 0 && options.warmup >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s --url URL [--count N] [--warmup N]\n", argv[0]);
    return 2;
  }
  platform::net::EventLoop loop;
  platform::http::Client client(loop);
  bool done = false;
  bool failed = false;
  // One request object serves every round trip. The handler writes to done and failed by
  // reference, so both are declared before it and outlive it.
  Request request(client, platform::http::Method::Get, options.url, [&](Request&, Response& response) {
    done = true;
    if (!response.isSuccess()) {
      std::fprintf(stderr, "GET %s: %s %d %s\n", options.url.c_str(), std::string(toString(response.state)).c_str(),
                   response.statusCode, response.errorText.c_str());
      failed = true;
    }
  });
  // With retries off, a sample can't hide a second attempt, and a failure ends the run.
  request.setMaxRetries(0);
  // Clears done before sending, since a value left from the previous trip would end the wait at
  // once. The time returned is in microseconds, so 1.5 ms gives 1500.0, and it includes the
  // handler's own run.
  auto roundTrip = [&] {
    done = false;
    const auto start = Clock::now();
    request.send();
    while (!done) loop.pollFor(1000);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  for (int i = 0; i < options.warmup && !failed; ++i) roundTrip();
  std::vector<double> samples;
  samples.reserve(static_cast<std::size_t>(options.count));
  // A failing trip still adds its time, but the check below returns before the samples are used.
  for (int i = 0; i < options.count && !failed; ++i) samples.push_back(roundTrip());
  if (failed) return 1;
  // Ascending order makes front the minimum and back the maximum.
  std::sort(samples.begin(), samples.end());
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  std::printf("%s\n", fmt::format(R"({{"client":"ours","url":"{}","count":{},"p50_us":{},"p99_us":{},)"
                                  R"("mean_us":{},"min_us":{},"max_us":{}}})",
                                  options.url, samples.size(), bench::round1(bench::rank(samples, 0.5)), bench::round1(bench::rank(samples, 0.99)),
                                  bench::round1(mean), bench::round1(samples.front()), bench::round1(samples.back()))
                          .c_str());
  return 0;
}
