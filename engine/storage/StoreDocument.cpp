#include "engine/storage/StoreDocument.h"

#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

// Scans the text for bracket depth before parsing it, so that a hostile file
// never builds a tree too deep to walk.
bool textNestingWithin(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

// Builds an ordered tree in linear time. The library's own builder looks up
// every member name in the object's list before adding it, which takes
// minutes on a file with a few hundred thousand members; this one appends and
// finds repeated names with a hash set. A repeated name is an error: no store
// writes one.
class OrderedTreeBuilder : public nlohmann::json_sax<StoreJson> {
 public:
  explicit OrderedTreeBuilder(StoreJson& root) : root_(root) {}
  const std::string& error() const { return error_; }

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(StoreJson::binary(std::move(value))); }

  bool start_object(std::size_t) override {
    if (!add(StoreJson::object())) return false;
    open_.push_back({current_, {}});
    return true;
  }
  bool key(string_t& name) override {
    if (!open_.back().names.insert(name).second) {
      error_ = "repeated member \"" + name + "\"";
      return false;
    }
    pendingKey_ = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (!add(StoreJson::array())) return false;
    open_.push_back({current_, {}});
    return true;
  }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = std::string("not valid JSON: ") + e.what();
    return false;
  }

 private:
  struct Open {
    StoreJson* value;
    std::unordered_set<std::string> names;
  };

  // Adds a value to the innermost open container (or makes it the root) and
  // remembers it as the value a following start_* refers to.
  bool add(StoreJson value) {
    if (open_.empty()) {
      root_ = std::move(value);
      current_ = &root_;
      return true;
    }
    StoreJson& parent = *open_.back().value;
    if (parent.is_object()) {
      appendMember(parent, std::move(pendingKey_), std::move(value));
      current_ = &parent.get_ref<StoreJson::object_t&>().back().second;
    } else {
      auto& items = parent.get_ref<StoreJson::array_t&>();
      items.push_back(std::move(value));
      current_ = &items.back();
    }
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  StoreJson& root_;
  StoreJson* current_ = nullptr;
  std::vector<Open> open_;
  std::string pendingKey_;
  std::string error_;
};

}  // namespace

std::optional<StoreJson> parseStoreDocument(std::string_view text, std::string_view format,
                                            std::string_view bodyMember, std::string& error) {
  if (!textNestingWithin(text, kMaxStoreNesting)) {
    error = "nested too deeply";
    return std::nullopt;
  }
  StoreJson root;
  OrderedTreeBuilder builder(root);
  if (!StoreJson::sax_parse(text.begin(), text.end(), &builder)) {
    error = builder.error();
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  auto formatIt = root.find("format");
  if (formatIt == root.end() || !formatIt->is_string() || formatIt->get_ref<const std::string&>() != format) {
    error = "not a " + std::string(format) + " file";
    return std::nullopt;
  }
  auto versionIt = root.find("version");
  if (versionIt == root.end() || !versionIt->is_number_integer()) {
    error = "no format version";
    return std::nullopt;
  }
  if (*versionIt != kStoreFormatVersion) {
    error = "format version " + versionIt->dump() + " is not supported";
    return std::nullopt;
  }
  auto bodyIt = root.find(bodyMember);
  if (bodyIt == root.end() || !bodyIt->is_object()) {
    error = "no \"" + std::string(bodyMember) + "\" object";
    return std::nullopt;
  }
  return std::move(*bodyIt);
}

std::string writeStoreDocument(std::string_view format, std::string_view bodyMember, const StoreJson& body) {
  StoreJson root = StoreJson::object();
  appendMember(root, "format", format);
  appendMember(root, "version", kStoreFormatVersion);
  appendMember(root, std::string(bodyMember), body);
  return root.dump(1, ' ', false, StoreJson::error_handler_t::replace) + "\n";
}

void appendMember(StoreJson& object, std::string name, StoreJson value) {
  auto& members = static_cast<StoreJson::object_t::Container&>(object.get_ref<StoreJson::object_t&>());
  members.emplace_back(std::move(name), std::move(value));
}

bool nestingWithin(const StoreJson& tree, std::size_t limit) {
  if (!tree.is_structured()) return true;
  if (limit == 0) return false;
  for (const StoreJson& child : tree) {
    if (!nestingWithin(child, limit - 1)) return false;
  }
  return true;
}

StoreJson floatingToJson(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

std::optional<double> floatingFromJson(const StoreJson& tree) {
  if (tree.is_number()) return tree.get<double>();
  if (!tree.is_string()) return std::nullopt;
  const std::string& text = tree.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

}  // namespace engine
