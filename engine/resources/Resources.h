#pragma once
// Templates by name: factory functions that build an object tree, registered
// by code at start-up (the app's built-in resources). An app-wide manager
// that is not in the scene looks for a template named exactly like its type.
//
//   Resources::current().add("PanelStack", [](GameObject* parent) -> GameObject& {
//     auto& root = GameObject::create("PanelStack", parent);
//     root.addComponent<PanelStack>().headless = false;  // set before awake()
//     return root;
//   });
//   GameObject* stack = Resources::current().instantiate("PanelStack", canvas);
//
// A live object is copied with GameObject::clone, not through here.

#include "engine/core/Engine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources final : public EngineModule {
 public:
  // Builds the template's tree under `parent` (a root when null) and returns
  // its root. It runs inside a LifecycleBatch: awake()/onEnable() of what it
  // adds run after it returns, so the fields it sets are seen by them.
  using Factory = std::function<GameObject&(GameObject* parent)>;

  explicit Resources(Engine& engine);
  static Resources& current() { return Engine::current().module<Resources>(); }

  // Registers `factory` under `name`, replacing (with a warning) an earlier one.
  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;
  // Every registered template's name, in name order.
  std::vector<std::string> names() const;

  // The root of a new copy of the template, or nullptr (logged) when no
  // template has that name or its factory throws; a factory that throws
  // leaves nothing of what it built behind.
  GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);

 private:
  Engine& engine_;
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
