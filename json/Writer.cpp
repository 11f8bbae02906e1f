/*
 * Non-template support for the writing rules: the shared default writer, float widening and the
 * parsing of raw JSON.
 */
#include "json/Writer.h"

#include <charconv>

namespace json {

const Writer& Writer::plain() {
  static const WriteSettings defaults;
  // The writer keeps a pointer to its settings, so they must be static too.
  static const Writer writer(defaults);
  return writer;
}

namespace detail {

double widenFloat(float value) {
  char text[32];
  const auto printed = std::to_chars(text, text + sizeof text, value);
  double wide = value;
  std::from_chars(text, printed.ptr, wide);
  return wide;
}

Tree parseRawJson(const RawJson& raw) {
  Result<Tree> tree = parse(raw.text);
  if (!tree) throw WriteError("RawJson holds no JSON: " + tree.error().message);
  return std::move(tree).value();
}

}  // namespace detail

}  // namespace json
