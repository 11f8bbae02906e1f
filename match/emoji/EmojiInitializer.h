#pragma once
// Wires the emoji system of the match screen each time it is enabled: a new
// controller over the catalogue, the panel (bound to its first controller
// for good) and every viewer. Disabled, it lets the controller go from the
// reply slots; the viewers still clear when the match screen closes.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "match/emoji/EmojiSelector.h"
#include "match/emoji/EmojiSystemController.h"
#include "match/emoji/EmojiSystemDataProviderBase.h"
#include "match/emoji/EmojiViewer.h"

template <typename T>
class EmojiInitializerBase : public engine::Behaviour {
 public:
  // Editor settings.
  engine::Ref<EmojiSelector> emojiSelector;
  std::vector<engine::Ref<EmojiViewer>> emojiViewers;
  engine::Ref<EmojiSystemDataProviderBase> emojiDataProvider;

  const std::shared_ptr<T>& controller() const { return controller_; }
  bool initialized() const { return initialized_; }

  virtual void Initialize() {
    if (initialized_) return;
    controller_ = std::make_shared<T>();
    EmojiSystemDataProviderBase* provider = emojiDataProvider.get();
    controller_->Initialize(provider);
    if (auto* selector = emojiSelector.get()) {
      static const std::vector<EmojiCard> none;
      selector->Initialize(controller_, provider ? provider->GetEmojis() : none);
    }
    for (const auto& viewer : emojiViewers) {
      if (auto* v = viewer.get()) v->Initialize(controller_);
    }
    initialized_ = true;
  }

  void onCloned(const engine::CloneMap& map) override {
    emojiSelector = map.resolve(emojiSelector);
    for (auto& viewer : emojiViewers) viewer = map.resolve(viewer);
    emojiDataProvider = map.resolve(emojiDataProvider);
    controller_.reset();
    initialized_ = false;
  }

 protected:
  void onEnable() override { Initialize(); }
  void onDisable() override {
    controller_.reset();
    initialized_ = false;
  }

  std::shared_ptr<T> controller_;
  bool initialized_ = false;
};

class EmojiInitializer : public EmojiInitializerBase<EmojiSystemController> {
 public:
  // Editor setting: the cooldown after a cast, in seconds (0 or more).
  float requestDelay = 0;

  void Initialize() override;

 protected:
  void onDisable() override;
};
