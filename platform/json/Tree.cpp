#include "platform/json/Tree.h"

#include <utility>
#include <vector>

#include "platform/json/Errors.h"

namespace platform::json {

namespace {

// Builds the tree from nlohmann's parse events. It stands in for the
// library's own builder for two reasons: nesting is limited as it is met,
// and each object's members are collected first and moved into a map of the
// right size, where the library's builder grows the ordered map member by
// member and copies every key on each growth (its keys are const).
class TreeBuilder {
 public:
  Tree root;
  std::string error;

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
    auto& members = object.get_ref<Tree::object_t&>();
    members.reserve(frame.members.size());
    // A repeated key keeps its first place and takes the last value.
    for (auto& [name, value] : frame.members) members[std::move(name)] = std::move(value);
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
    error = detail::plainMessage(exception);
    return false;
  }

 private:
  struct Frame {
    bool object = false;
    std::string key;
    std::vector<std::pair<std::string, Tree>> members;
    Tree::array_t items;
  };

  bool open(bool object) {
    if (depth_ == static_cast<std::size_t>(maxDepth)) {
      error = "nesting deeper than " + std::to_string(maxDepth) + " levels";
      return false;
    }
    if (depth_ == frames_.size()) frames_.emplace_back();
    frames_[depth_++].object = object;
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

  // Frames are kept when a level closes, so their buffers serve the next
  // object or array at the same depth.
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;
};

}  // namespace

Result<Tree> parse(std::string_view text) {
  try {
    TreeBuilder builder;
    if (!Tree::sax_parse(text.begin(), text.end(), &builder)) {
      return Error{"", builder.error.empty() ? "malformed JSON" : builder.error};
    }
    return std::move(builder.root);
  } catch (const std::exception& error) {
    return Error{"", detail::plainMessage(error)};
  }
}

std::string dump(const Tree& tree) { return tree.dump(-1, ' ', false, Tree::error_handler_t::replace); }

}  // namespace platform::json
