#pragma once
// Every sprite name that a scene names: the sprites its images show, the
// ones its buttons swap in, the faces and looks its components keep for
// later (tile states, hearts, banners, result sprites, mode backgrounds),
// the frames its sprite-sheet animations cut, and where each comes from.
//
//   SpriteNames names;
//   names.collect(*templateRoot, "GamePanel");
//   for (const auto& [name, found] : names.all()) ...

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class RankHandler;

namespace arttest {

class SpriteNames {
 public:
  // A sprite's name and the texture it is cut from (a frame of a sheet is
  // drawn from the sheet's artwork when it has none of its own).
  struct Use {
    std::string texture;
    std::set<std::string> origins;
  };

  // Walks `root` and all below it, active or not; `origin` says where the
  // names came from (a template's name).
  void collect(const engine::GameObject& root, const std::string& origin);
  void add(const engine::ui::Sprite& sprite, const std::string& origin);
  void add(const std::optional<engine::ui::Sprite>& sprite, const std::string& origin) {
    if (sprite) add(*sprite, origin);
  }

  const std::map<std::string, Use, std::less<>>& all() const { return names_; }

 private:
  void collectComponents(const engine::GameObject& object, const std::string& origin);
  // The cups a player card shows in every league of the league table.
  void addLeagueCups(RankHandler& rank, const std::string& origin);

  std::map<std::string, Use, std::less<>> names_;
};

}  // namespace arttest
