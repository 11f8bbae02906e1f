#pragma once
// A material: a shader name and named float, colour and texture properties
// that code sets (an outline colour, a dissolve amount). Renderers share a
// material until one of them asks for its own copy (Graphic::material()).

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::ui {

class Material {
 public:
  explicit Material(std::string name = "", std::string shader = "") : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }

  bool hasProperty(std::string_view property) const { return properties_.find(property) != properties_.end(); }

  // Reading a property that was never set (or holds another kind) gives 0,
  // clear or an empty texture name.
  void setFloat(std::string_view property, float value) { set(property, value); }
  float getFloat(std::string_view property) const { return get<float>(property, 0.0f); }
  void setColor(std::string_view property, Color value) { set(property, value); }
  Color getColor(std::string_view property) const { return get<Color>(property, Color::clear()); }
  void setTexture(std::string_view property, std::string textureName) { set(property, std::move(textureName)); }
  std::string getTexture(std::string_view property) const { return get<std::string>(property, std::string()); }

 private:
  using Value = std::variant<float, Color, std::string>;

  template <typename T>
  void set(std::string_view property, T value) {
    // Found first, so that re-setting a property (every frame of a tween)
    // allocates nothing.
    if (auto it = properties_.find(property); it != properties_.end()) {
      it->second = std::move(value);
    } else {
      properties_.emplace(std::string(property), std::move(value));
    }
  }
  template <typename T>
  T get(std::string_view property, T fallback) const {
    auto it = properties_.find(property);
    if (it == properties_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
  }

  std::string name_;
  std::string shader_;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine::ui
