#pragma once
// One place on the match screen where emoji appear: the player's side
// (viewerId 1) or the opponent's (2). Each emoji shown is a copy of its
// card's template under `displayPosition`, removed when it is done; several
// can be on screen at once. Muting (when `canBeMuted`) stops later emoji
// from showing; closing the match screen removes those on screen.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "match/emoji/IEmojiController.h"

class EmojiViewer : public engine::Behaviour {
 public:
  // Editor settings.
  engine::Ref<engine::GameObject> displayPosition;
  int viewerId = 1;
  bool canBeMuted = true;
  bool canShow = true;

  // Subscribes to the controller (and keeps it while this viewer lives).
  void Initialize(const std::shared_ptr<IEmojiController>& controller);
  void DisplayEmoji(const EmojiCard& card, int id);
  void CastEmoji(const EmojiCard& card);
  void SetCanShow();
  void ClearView();
  void TestCast() {}

  void onCloned(const engine::CloneMap& map) override;

 private:
  std::vector<std::shared_ptr<IEmojiController>> controllers_;
};
