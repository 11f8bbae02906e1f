/*
 * Reads reply envelopes from text or from a parsed tree, writes them back, and pulls the reset
 * countdown out of a response. Both readers end in the same EnvelopeFields, whose "response"
 * member goes through ResponseTextConverter, so later code sees the result as text however it was
 * sent.
 */
#include "network/Common/Envelope.h"

#include <cmath>
#include <limits>

namespace Modules::Network::Common {

void ResponseTextConverter::read(const json::Tree& tree, std::optional<std::string>& value,
                                 const json::Reader&) const {
  if (tree.is_null()) {
    value.reset();
  } else if (tree.is_string()) {
    value = tree.get_ref<const std::string&>();
  } else {
    // An unwrapped {"a": 1} becomes the text {"a":1}, the same kind of value a wrapped response
    // gives.
    value = json::dump(tree);
  }
}

void ResponseTextConverter::write(const std::optional<std::string>& value, json::Tree& out,
                                  const json::Writer&) const {
  if (value) {
    out = *value;
  } else {
    out = nullptr;
  }
}

json::Result<EnvelopeFields> ReadEnvelope(std::string_view text) { return json::read<EnvelopeFields>(text); }

json::Result<EnvelopeFields> ReadEnvelope(const json::Tree& argument) {
  if (argument.is_string()) return ReadEnvelope(std::string_view(argument.get_ref<const std::string&>()));
  if (!argument.is_object()) {
    return json::Error{"", "expected an envelope object, got " + std::string(argument.type_name())};
  }
  return json::fromTree<EnvelopeFields>(argument);
}

std::string WriteEnvelope(const EnvelopeFields& fields) { return json::write(fields); }

std::optional<std::int32_t> ReadSecondsUntilReset(const std::optional<std::string>& response) {
  if (!response) return std::nullopt;
  auto tree = json::parse(*response);
  // Text that does not parse counts the same as no countdown; no error is passed on.
  if (!tree || !tree->is_object()) return std::nullopt;
  const json::Tree* seconds = nullptr;
  for (const auto& [key, item] : tree->items()) {
    // The first key that matches in any letter case wins; later ones are not looked at.
    if (json::equalsIgnoreCase(key, "totalSecondsUntilFinish")) {
      seconds = &item;
      break;
    }
  }
  if (!seconds) return std::nullopt;
  std::optional<double> number;
  if (seconds->is_number()) {
    number = seconds->get<double>();
  } else if (seconds->is_string()) {
    number = json::parseNumber(seconds->get_ref<const std::string&>());
  }
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const double truncated = std::trunc(*number);
  // Converting a double outside the 32-bit range is undefined behaviour, so the range is tested
  // first: 59.9 gives 59, while 3000000000 gives nothing.
  if (truncated < std::numeric_limits<std::int32_t>::min() || truncated > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(truncated);
}

}  // namespace Modules::Network::Common
