/*
 * Turns the controller's three notifications into copies of emoji templates on screen. Initialize
 * subscribes, DisplayEmoji filters by side and mute state, and CastEmoji clones the card's
 * template and destroys the copy when its animation reports the end. The callbacks hold the viewer
 * by reference handle, since the controller may outlive it.
 */
#include "match/emoji/EmojiViewer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void EmojiViewer::Initialize(const std::shared_ptr<IEmojiController>& controller) {
  if (!controller) return;
  controllers_.push_back(controller);
  engine::Ref<EmojiViewer> self(*this);
  controller->SubscribeViewer(
      [self](const EmojiCard& card, int id) {
        if (self) self->DisplayEmoji(card, id);
      },
      [self] {
        if (self) self->SetCanShow();
      },
      [self] {
        if (self) self->ClearView();
      });
}

void EmojiViewer::DisplayEmoji(const EmojiCard& card, int id) {
  // Muting is tested only here: a direct call to CastEmoji shows the card whatever canShow or the
  // id says.
  if (id == viewerId && canShow) CastEmoji(card);
}

void EmojiViewer::CastEmoji(const EmojiCard& card) {
  EmojiBase* prototype = card.emoji.get();
  engine::GameObject* place = displayPosition.get();
  if (!prototype || !place) {
    engine::Log::error("The emoji '{}' has no template or its viewer no place to show it", card.emojiID);
    return;
  }
  engine::GameObject& shown = prototype->gameObject().clone(place);
  shown.setActive(true);
  auto* emoji = shown.getComponent<EmojiBase>();
  if (!emoji) return;
  // ClearView may remove the copy before its animation ends; the handle is then empty and the
  // callback does nothing.
  engine::Ref<engine::GameObject> instance(shown);
  emoji->Show([instance] {
    if (instance) engine::Engine::current().destroy(*instance);
  });
}

void EmojiViewer::SetCanShow() {
  // A toggle, not a setter: a second call lets emoji show again.
  if (canBeMuted) canShow = !canShow;
}

void EmojiViewer::ClearView() {
  // Removes everything under the display position, so nothing permanent may be placed there.
  if (auto* place = displayPosition.get()) place->destroyChildren();
}

void EmojiViewer::onCloned(const engine::CloneMap& map) {
  displayPosition = map.resolve(displayPosition);
  // The controller's callbacks point at the original viewer, so a clone starts with no controllers
  // and needs its own Initialize.
  controllers_.clear();
}
