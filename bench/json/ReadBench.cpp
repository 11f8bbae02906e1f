// Reading a 4 KB sign-in reply into typed records, beside nlohmann's own
// parse of the same text. The typed read parses the text into a tree and
// binds the records from it; the goal is that binding costs no more than the
// parse, i.e. the typed read takes at most twice the raw parse.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {


const std::string& replyText() {
  static const std::string text = [] {
    std::ifstream file(TW_JSON_SAMPLE_REPLY);
    std::stringstream content;
    content << file.rdbuf();
    if (content.str().empty()) throw std::runtime_error("missing " TW_JSON_SAMPLE_REPLY);
    return content.str();
  }();
  return text;
}

void typedRead(const json::ReadSettings& settings) {
  auto reply = json::read<samples::SignInReply>(replyText(), settings);
  if (!reply) throw std::runtime_error(reply.error().describe());
  benchmark::DoNotOptimize(reply);
}

template <class Library>
void rawParse() {
  auto tree = Library::parse(replyText());
  benchmark::DoNotOptimize(tree);
}

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * replyText().size()));
}

// nlohmann's parse into its ordered tree (the tree type this layer uses) and
// into its default, map-based one.
void BM_RawParseOrdered(benchmark::State& state) {
  for (auto _ : state) rawParse<nlohmann::ordered_json>();
  setBytes(state);
}
BENCHMARK(BM_RawParseOrdered);

void BM_RawParse(benchmark::State& state) {
  for (auto _ : state) rawParse<nlohmann::json>();
  setBytes(state);
}
BENCHMARK(BM_RawParse);

// This layer's parse, text to tree, the first half of a typed read.
void BM_TreeParse(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = json::parse(replyText());
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state);
}
BENCHMARK(BM_TreeParse);

// One object with many members (as a large store file holds): the parse
// stays linear in the number of members, where nlohmann's own builder for
// the ordered tree searches the object for every new name.
void BM_TreeParseWideObject(benchmark::State& state) {
  std::string text = "{";
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":{\"int\":" + std::to_string(i) + "}";
  }
  text += "}";
  for (auto _ : state) {
    auto tree = json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TreeParseWideObject)->RangeMultiplier(8)->Range(1 << 9, 1 << 18)->Complexity(benchmark::oN);

// The whole typed read, text to records. The counters give its time over
// nlohmann's raw parse of the same text, timed interleaved after the
// measured loop: typed_per_raw against the ordered tree, typed_per_raw_map
// against the map-based one.
void BM_TypedRead(benchmark::State& state) {
  const auto settings = samples::rewardSettings();
  for (auto _ : state) typedRead(settings);
  setBytes(state);

  using Clock = std::chrono::steady_clock;
  Clock::duration typed{}, ordered{}, mapped{};
  for (int i = 0; i < 2000; ++i) {
    const auto start = Clock::now();
    typedRead(settings);
    const auto second = Clock::now();
    rawParse<nlohmann::ordered_json>();
    const auto third = Clock::now();
    rawParse<nlohmann::json>();
    typed += second - start;
    ordered += third - second;
    mapped += Clock::now() - third;
  }
  state.counters["typed_per_raw"] = static_cast<double>(typed.count()) / static_cast<double>(ordered.count());
  state.counters["typed_per_raw_map"] = static_cast<double>(typed.count()) / static_cast<double>(mapped.count());
}
BENCHMARK(BM_TypedRead);

// Binding alone, from an already parsed tree.
void BM_BindFromTree(benchmark::State& state) {
  const auto settings = samples::rewardSettings();
  const auto tree = json::Tree::parse(replyText());
  for (auto _ : state) {
    auto reply = json::fromTree<samples::SignInReply>(tree, settings);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_BindFromTree);

void BM_Write(benchmark::State& state) {
  const auto reply = json::read<samples::SignInReply>(replyText(), samples::rewardSettings()).value();
  const auto settings = samples::rewardWriteSettings();
  for (auto _ : state) {
    auto text = json::write(reply, settings);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_Write);

// The local game server's sign-in response (the text inside the envelope's
// "response"), read as the network benchmark's slot handler reads it.
void BM_ServerSignInResponse(benchmark::State& state) {
  static const std::string text = [] {
    std::ifstream file(TW_JSON_SERVER_SIGN_IN);
    std::stringstream content;
    content << file.rdbuf();
    if (content.str().empty()) throw std::runtime_error("missing " TW_JSON_SERVER_SIGN_IN);
    return content.str();
  }();
  for (auto _ : state) {
    auto reply = json::read<samples::SignInReply>(text);
    if (!reply || reply->user.cosmetic.empty()) throw std::runtime_error("the sign-in response cannot be read");
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ServerSignInResponse);

}  // namespace

BENCHMARK_MAIN();
