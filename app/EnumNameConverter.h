#pragma once
// Reads and writes an enumeration by its member name only ("Prod", in any
// letter case), for files that people write by hand: a number, which the
// JSON layer's default rule would take, is refused.

#include "json/Json.h"

#include <string>

namespace app {

template <json::NamedEnum E>
class EnumNameConverter final : public json::ConverterFor<E> {
 public:
  void read(const json::Tree& tree, E& value, const json::Reader& reader) const override {
    const std::string choices = listChoices();
    if (!tree.is_string()) reader.fail("expected one of " + choices + ", got " + json::excerpt(tree, 40));
    const auto& text = tree.get_ref<const std::string&>();
    const bool number = !text.empty() && (text.front() == '-' || text.front() == '+' || (text.front() >= '0' && text.front() <= '9'));
    const auto parsed = number ? std::nullopt : json::enumFromText<E>(text);
    if (!parsed) reader.fail("expected one of " + choices + ", got \"" + text + "\"");
    value = *parsed;
  }
  void write(const E& value, json::Tree& out, const json::Writer&) const override {
    out = std::string(json::enumName(value).value_or(""));
  }

 private:
  static std::string listChoices() {
    std::string out;
    for (std::string_view name : json::enumTable<E>.names) {
      if (!out.empty()) out += ", ";
      out += name;
    }
    return out;
  }
};

}  // namespace app
