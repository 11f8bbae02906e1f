#include <gtest/gtest.h>

#include <string>

#include "json/Tree.h"

namespace {


// An object with `count` members "k0".."k<count-1>", then `tail` appended
// inside the braces; large counts take the builder's hashed path.
std::string objectText(int count, const std::string& tail = "") {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + tail + "}";
}

TEST(JsonParse, ARepeatedKeyTakesTheLastValueInItsFirstPlaceUnlessRefused) {
  const json::ParseOptions refuse{.rejectRepeatedKeys = true};
  for (const int count : {2, 40}) {
    SCOPED_TRACE(count);
    const std::string text = objectText(count, ",\"k1\":[\"again\"]");
    const auto kept = json::parse(text);
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_EQ(kept->size(), static_cast<std::size_t>(count));
    EXPECT_EQ(std::next(kept->begin()).key(), "k1");
    EXPECT_EQ(kept->at("k1"), json::Tree::array({"again"}));

    json::ParseFailure failure = json::ParseFailure::None;
    const auto refused = json::parse(text, refuse, &failure);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "repeated member \"k1\"");
    EXPECT_EQ(failure, json::ParseFailure::RepeatedKey);

    const auto unique = json::parse(objectText(count), refuse, &failure);
    ASSERT_TRUE(unique);
    EXPECT_EQ(failure, json::ParseFailure::None);
    EXPECT_EQ(json::dump(*unique), objectText(count));
  }
  // The same name in different objects is no repeat.
  EXPECT_TRUE(json::parse(R"({"a":{"a":1},"b":[{"a":2},{"a":3}]})", refuse));
}

TEST(JsonParse, SaysWhyItFailed) {
  const struct {
    const char* name;
    std::string text;
    json::ParseOptions options;
    json::ParseFailure failure;
  } cases[] = {
      {"truncated", R"({"a":)", {}, json::ParseFailure::Malformed},
      {"invalid UTF-8", "[\"\xc3\x28\"]", {}, json::ParseFailure::Malformed},
      {"trailing text", "[] x", {}, json::ParseFailure::Malformed},
      {"at the limit", std::string(3, '[') + std::string(3, ']'), {.depthLimit = 3}, json::ParseFailure::None},
      {"beyond the limit", std::string(4, '['), {.depthLimit = 3}, json::ParseFailure::TooDeep},
      {"a limit above the layer's", std::string(json::maxDepth + 1, '['), {.depthLimit = 1000},
       json::ParseFailure::TooDeep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json::ParseFailure failure = json::ParseFailure::RepeatedKey;
    const auto result = json::parse(c.text, c.options, &failure);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(result.ok(), c.failure == json::ParseFailure::None);
  }
  EXPECT_EQ(json::parse(std::string(4, '['), {.depthLimit = 3}).error().message, "nesting deeper than 3 levels");
}

}  // namespace
