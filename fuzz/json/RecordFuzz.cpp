// Feeds arbitrary bytes to the record reader: a sign-in reply with nested
// records, lists, maps keyed by enumerations, date-times, a raw member and
// converters (bound and from settings). Reading must fail cleanly or
// succeed; what it read must write out and read back to the same text.
// Reading straight from the text, where it does not give up, must read what
// reading through the tree reads. The bare parse must agree with itself with
// and without repeated names allowed, and with the library's strict parser
// wherever the layer does not mean to differ (it reads lone surrogate
// escapes and limits the nesting).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {


template <class T>
void readWriteRead(std::string_view text, const json::ReadSettings& settings) {
  static const auto rereadSettings = samples::rewardSettings();
  static const auto writeSettings = samples::rewardWriteSettings();
  const auto first = json::read<T>(text, settings);
  if (!first) {
    if (first.error().message.empty()) __builtin_trap();
    return;
  }
  const std::string written = json::write(*first, writeSettings);
  const auto second = json::read<T>(written, rereadSettings);
  if (!second || json::write(*second, writeSettings) != written) __builtin_trap();
}

// A straight read succeeds only where the tree path does, with the same value.
template <class T>
void straightAsTree(std::string_view text) {
  T straight{};
  if (!json::detail::readText(text, straight, {}, {})) return;
  const auto tree = json::parse(text);
  if (!tree) __builtin_trap();
  const auto viaTree = json::fromTree<T>(*tree);
  if (!viaTree || json::write(*viaTree) != json::write(straight)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const auto withConverter = samples::rewardSettings();
  static const json::ReadSettings plain;
  readWriteRead<samples::SignInReply>(text, withConverter);
  readWriteRead<samples::SignInReply>(text, plain);
  readWriteRead<samples::InGameUser>(text, plain);
  straightAsTree<samples::SignInReply>(text);
  straightAsTree<samples::InGameUser>(text);

  auto tree = json::parse(text);
  if (tree && json::parse(json::dump(*tree)).value() != *tree) __builtin_trap();

  // Refusing repeated names only turns a success into a failure that says so.
  json::ParseFailure failure = json::ParseFailure::None;
  const auto unique = json::parse(text, {.rejectRepeatedKeys = true}, &failure);
  if (unique.ok() != (failure == json::ParseFailure::None)) __builtin_trap();
  if (unique && (!tree || *unique != *tree)) __builtin_trap();
  if (!unique && tree && failure != json::ParseFailure::RepeatedKey) __builtin_trap();

  if (text.find("\\u") == std::string_view::npos) {
    json::ParseFailure why = json::ParseFailure::None;
    const auto ours = json::parse(text, {}, &why);
    if (why != json::ParseFailure::TooDeep) {
      const bool accepted = nlohmann::ordered_json::accept(text);
      if (ours.ok() != accepted) __builtin_trap();
      if (accepted && json::dump(*ours) != json::dump(nlohmann::ordered_json::parse(text))) __builtin_trap();
    }
  }
  return 0;
}
