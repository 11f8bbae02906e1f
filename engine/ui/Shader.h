#pragma once
// The shaders the program ships, by name. Code that makes a material for a
// named shader asks first whether the shader exists, as it would on a device
// whose build stripped it.
#include <set>
#include <string>
#include <string_view>

namespace engine::ui {

class Shader {
 public:
  static bool exists(std::string_view name) { return names().count(name) > 0; }
  static void add(std::string name) { names().insert(std::move(name)); }
  static void remove(std::string_view name) {
    if (auto it = names().find(name); it != names().end()) names().erase(it);
  }

 private:
  static std::set<std::string, std::less<>>& names() {
    static std::set<std::string, std::less<>> shipped{"Custom/SpriteSheetAnimation"};
    return shipped;
  }
};

}  // namespace engine::ui
