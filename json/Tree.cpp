#include "json/Tree.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/Errors.h"
#include "json/Text.h"
#include "json/TextScanner.h"

namespace json {

namespace {

// Builds the tree from the parse events (TextScanner.h). It stands in for the
// library's own builder for two reasons: nesting is limited as it is met,
// and each object's members are collected first and then moved into a map
// of the right size in one pass, where the library's builder grows the
// ordered map member by member, searching it for every new name and copying
// every key on each growth (its keys are const). That makes the library's
// builder quadratic in the number of members of an object.
class TreeBuilder {
 public:
  explicit TreeBuilder(const ParseOptions& options)
      : depthLimit_(static_cast<std::size_t>(std::clamp(options.depthLimit, 0, maxDepth))),
        rejectRepeatedKeys_(options.rejectRepeatedKeys) {}

  Tree root;
  std::string error;
  ParseFailure failure = ParseFailure::None;

  bool null() { return add(Tree(nullptr)); }
  bool boolean(bool value) { return add(Tree(value)); }
  bool number_integer(Tree::number_integer_t value) { return add(Tree(value)); }
  bool number_unsigned(Tree::number_unsigned_t value) { return add(Tree(value)); }
  bool number_float(Tree::number_float_t value, const std::string&) { return add(Tree(value)); }
  bool string(std::string& value) { return add(Tree(std::move(value))); }
  bool binary(Tree::binary_t&) { return false; }  // JSON text has no binary values.

  bool start_object(std::size_t) { return open(true); }
  bool key(std::string& name) {
    frames_[depth_ - 1].key = std::move(name);
    return true;
  }
  bool end_object() {
    Frame& frame = frames_[depth_ - 1];
    Tree object(Tree::value_t::object);
    if (!collect(frame.members, static_cast<Tree::object_t::Container&>(object.get_ref<Tree::object_t&>()))) {
      return false;
    }
    frame.members.clear();
    --depth_;
    return add(std::move(object));
  }

  bool start_array(std::size_t) { return open(false); }
  bool end_array() {
    Tree array(std::move(frames_[depth_ - 1].items));
    frames_[depth_ - 1].items.clear();
    --depth_;
    return add(std::move(array));
  }

  bool parse_error(std::size_t, const std::string&, const std::exception& exception) {
    return fail(ParseFailure::Malformed, detail::plainMessage(exception));
  }

 private:
  using Members = std::vector<std::pair<std::string, Tree>>;

  struct Frame {
    bool object = false;
    std::string key;
    Members members;
    Tree::array_t items;
  };

  // Objects up to this size find a repeated name by comparing names; larger
  // ones through a hash table, so that the whole build stays linear.
  static constexpr std::size_t smallObject = 16;

  bool fail(ParseFailure why, std::string message) {
    failure = why;
    error = std::move(message);
    return false;
  }

  bool open(bool object) {
    if (depth_ == depthLimit_) {
      return fail(ParseFailure::TooDeep, "nesting deeper than " + std::to_string(depthLimit_) + " levels");
    }
    if (depth_ == frames_.size()) frames_.emplace_back();
    frames_[depth_++].object = object;
    return true;
  }

  // Moves the collected members into the object, in order; a repeated name
  // is an error or keeps its first place and takes the last value.
  bool collect(Members& members, Tree::object_t::Container& object) {
    object.reserve(members.size());
    if (members.size() <= smallObject) {
      for (auto& member : members) {
        const auto same = std::find_if(object.begin(), object.end(),
                                       [&](const auto& earlier) { return earlier.first == member.first; });
        if (!place(object, same == object.end() ? nullptr : &*same, member)) return false;
      }
      return true;
    }
    // Keys point into `object`, whose storage was reserved and so never moves.
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(members.size());
    for (auto& member : members) {
      const auto found = index.find(member.first);
      auto* same = found == index.end() ? nullptr : &object[found->second];
      if (!place(object, same, member)) return false;
      if (!same) index.emplace(object.back().first, object.size() - 1);
    }
    return true;
  }

  bool place(Tree::object_t::Container& object, Tree::object_t::value_type* same,
             std::pair<std::string, Tree>& member) {
    if (!same) {
      object.emplace_back(std::move(member.first), std::move(member.second));
      return true;
    }
    if (rejectRepeatedKeys_) return fail(ParseFailure::RepeatedKey, "repeated member \"" + member.first + "\"");
    same->second = std::move(member.second);
    return true;
  }

  bool add(Tree&& value) {
    if (depth_ == 0) {
      root = std::move(value);
      return true;
    }
    Frame& frame = frames_[depth_ - 1];
    if (frame.object) {
      frame.members.emplace_back(std::move(frame.key), std::move(value));
    } else {
      frame.items.push_back(std::move(value));
    }
    return true;
  }

  std::size_t depthLimit_;
  bool rejectRepeatedKeys_;
  // Frames are kept when a level closes, so their buffers serve the next
  // object or array at the same depth.
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 code unit of the \uXXXX escape at `at` (the backslash), or -1.
int escapedUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = hexDigit(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool isHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// JavaScript strings may hold half of a surrogate pair (a name cut inside an
// emoji), and JSON.stringify writes it as an escape such as \ud83d. Such an
// escape becomes \ufffd (the replacement character, which is also what
// JavaScript makes of it when it writes the string as UTF-8) instead of
// failing the whole text. Escapes keep their length, so the copy, made only
// when there is something to replace, lines up with the text. Nothing when
// the text has no lone surrogate.
std::optional<std::string> replaceLoneSurrogates(std::string_view text) {
  std::optional<std::string> repaired;
  std::size_t at = text.find('\\');
  while (at != std::string_view::npos) {
    std::size_t next = at + 2;  // any escape but \u is two characters long
    const int unit = escapedUnit(text, at);
    if (unit >= 0) {
      next = at + 6;
      bool lone = isLowSurrogate(unit);
      if (isHighSurrogate(unit)) {
        lone = !isLowSurrogate(escapedUnit(text, next));
        if (!lone) next += 6;
      }
      if (lone) {
        if (!repaired) repaired.emplace(text);
        repaired->replace(at + 2, 4, "fffd");
      }
    }
    at = next < text.size() ? text.find('\\', next) : std::string_view::npos;
  }
  return repaired;
}

}  // namespace

Result<Tree> parse(std::string_view text, const ParseOptions& options, ParseFailure* failure) {
  ParseFailure ignored = ParseFailure::None;
  ParseFailure& why = failure ? *failure : ignored;
  why = ParseFailure::None;
  try {
    const std::optional<std::string> repaired = replaceLoneSurrogates(text);
    if (repaired) text = *repaired;
    TreeBuilder builder(options);
    if (!detail::TextScanner<TreeBuilder>(text, builder).run()) {
      why = builder.failure == ParseFailure::None ? ParseFailure::Malformed : builder.failure;
      return Error{"", builder.error.empty() ? "malformed JSON" : builder.error};
    }
    return std::move(builder.root);
  } catch (const std::exception& error) {
    why = ParseFailure::Malformed;
    return Error{"", detail::plainMessage(error)};
  }
}

std::string dump(const Tree& tree) { return tree.dump(-1, ' ', false, Tree::error_handler_t::replace); }

void dumpTo(std::string& out, const Tree& tree) {
  // Tree::dump builds the same serializer over a string of its own.
  nlohmann::detail::serializer<Tree> serializer(nlohmann::detail::output_adapter<char>(out), ' ',
                                                Tree::error_handler_t::replace);
  serializer.dump(tree, false, false, 0);
}

std::string excerpt(const Tree& tree, std::size_t length) {
  std::string text = dump(tree);
  if (text.size() > length) text = std::string(utf8Prefix(text, length)) + "...";
  return text;
}

}  // namespace json
