/*
 * Turns sprite-sheet JSON text into an AnimationData through lenient lookups: a member that is
 * missing or of the wrong kind becomes zero, false, an empty string or an empty object. The typed
 * helpers fetch through member() and check the kind themselves. FromJson fails as a whole just
 * when the text does not parse or its root is not an object.
 */
#include "match/animation/AnimationData.h"

#include "json/Tree.h"

namespace {

// The member `key` (exact case) when it has the wanted kind.
const json::Tree* member(const json::Tree& object, const char* key) {
  // Tested first, so the helpers can be called on array elements of unknown kind.
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

int intOf(const json::Tree& object, const char* key) {
  const json::Tree* v = member(object, key);
  if (!v || !v->is_number()) return 0;
  const double d = v->get<double>();
  // The range is checked before the cast, because converting an out-of-range double to int is
  // undefined: 3e9 gives 0, while 12.7 is cut to 12.
  return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : 0;
}

bool boolOf(const json::Tree& object, const char* key) {
  const json::Tree* v = member(object, key);
  return v && v->is_boolean() && v->get<bool>();
}

std::string textOf(const json::Tree& object, const char* key) {
  const json::Tree* v = member(object, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

const json::Tree& objectOf(const json::Tree& object, const char* key) {
  // Static because a reference to it is returned. Nested lookups then need no null checks: without
  // "meta", its "size" is empty too and w and h read 0.
  static const json::Tree empty = json::Tree::object();
  const json::Tree* v = member(object, key);
  return v && v->is_object() ? *v : empty;
}

}  // namespace

std::optional<AnimationData> AnimationData::FromJson(std::string_view text) {
  auto tree = json::parse(text);
  if (!tree || !tree->is_object()) return std::nullopt;
  AnimationData data;
  if (const json::Tree* frames = member(*tree, "frames"); frames && frames->is_array()) {
    for (const json::Tree& item : *frames) {
      // An element that is not an object still adds a frame of zero values, so frame indexes match
      // the array's.
      Frame f;
      f.filename = textOf(item, "filename");
      const json::Tree& rect = objectOf(item, "frame");
      f.frame = {intOf(rect, "x"), intOf(rect, "y"), intOf(rect, "w"), intOf(rect, "h")};
      f.rotated = boolOf(item, "rotated");
      f.trimmed = boolOf(item, "trimmed");
      const json::Tree& source = objectOf(item, "spriteSourceSize");
      f.spriteSourceSize = {intOf(source, "x"), intOf(source, "y"), intOf(source, "w"), intOf(source, "h")};
      const json::Tree& size = objectOf(item, "sourceSize");
      f.sourceSize = {intOf(size, "w"), intOf(size, "h")};
      data.frames.push_back(std::move(f));
    }
  }
  const json::Tree& meta = objectOf(*tree, "meta");
  data.meta.app = textOf(meta, "app");
  data.meta.version = textOf(meta, "version");
  data.meta.image = textOf(meta, "image");
  data.meta.format = textOf(meta, "format");
  const json::Tree& size = objectOf(meta, "size");
  data.meta.size = {intOf(size, "w"), intOf(size, "h")};
  data.meta.scale = textOf(meta, "scale");
  return data;
}
