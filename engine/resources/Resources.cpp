#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine {

namespace {

// What a failed factory added under `parent` (or at the root) from index
// `firstNew` on: the new objects are appended after the existing ones.
std::vector<Ref<GameObject>> addedSince(Engine& engine, const Ref<GameObject>& parent, bool hadParent,
                                        std::size_t firstNew) {
  std::vector<Ref<GameObject>> added;
  if (hadParent && !parent) return added;  // the parent itself went away
  const auto& list = hadParent ? parent->children() : engine.roots();
  for (std::size_t i = firstNew; i < list.size(); ++i) added.emplace_back(list[i].get());
  return added;
}

}  // namespace

Resources::Resources(Engine& engine) : engine_(engine) {}

void Resources::add(std::string name, Factory factory) {
  auto [it, inserted] = factories_.insert_or_assign(std::move(name), std::move(factory));
  if (!inserted) Log::warning("Resources: template '{}' registered again; the new factory replaces the old", it->first);
}

bool Resources::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> Resources::names() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

GameObject* Resources::instantiate(std::string_view name, GameObject* parent) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    Log::error("Resources: no template named '{}'", name);
    return nullptr;
  }
  // A copy: the factory may register templates itself.
  Factory factory = it->second;
  const Ref<GameObject> parentRef(parent);
  const std::size_t firstNew = parent ? parent->childCount() : engine_.roots().size();
  GameObject* root = nullptr;
  Engine::LifecycleBatch batch(engine_);
  try {
    root = &factory(parent);
  } catch (const std::exception& e) {
    Log::error("Resources: template '{}' failed to build: {}", name, e.what());
  } catch (...) {
    Log::error("Resources: template '{}' failed to build: unknown exception", name);
  }
  if (!root) {
    for (const Ref<GameObject>& added : addedSince(engine_, parentRef, parent != nullptr, firstNew)) {
      if (added) engine_.destroyImmediate(*added);
    }
  }
  return root;
}

}  // namespace engine
