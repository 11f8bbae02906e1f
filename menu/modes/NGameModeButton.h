#pragma once
// The game-mode card of the main menu's carousel: its mode, whether the mode
// is played at a chosen difficulty, and how it looks when highlighted
// (selected border, picture moved, card scaled up) and when not.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menu/modes/BISScrollableItemBase.h"

class NGameModeButton : public BISScrollableItemBase {
 public:
  NGameModeButton() = default;
  // The layout values; a clone starts unlocked and not highlighted.
  NGameModeButton(const NGameModeButton& other);

  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  bool hasDifficulty = false;
  // The card's own sorting canvas and its order when highlighted and not.
  engine::Ref<engine::ui::Canvas> canvas;
  int selectedOrderIndex = 1;
  int unselectedOrderIndex = 0;
  engine::Ref<engine::ui::Image> selectedBorder, unselectedBorder, itemImage;
  // The picture's local position when not highlighted and when highlighted.
  engine::Vec2 startLocalPosition{}, endLocalPosition{};
  float selectedScaleFactor = 1.3f;

  void OnScrollDone() override;
  void OnScrollStart() override;
  // Brings a newly highlighted card in front halfway through its move.
  void OnScrollMiddle() override { ChangeLayer(); }
  void Lock(bool state) override { locked_ = state; }
  ::GameMode GameMode() const override { return gameMode; }
  bool HasDifficulty() const override { return hasDifficulty; }
  bool IsLocked() const override { return locked_; }
  std::unique_ptr<IBISScrollableItemData> GetData() const override;
  void Highlight(bool enable, float time) override;
  ::GameMode GetGameMode() const { return gameMode; }
  void OnSelected() {}
  bool highlighted() const { return highlighted_; }

  void onCloned(const engine::CloneMap& map) override;

 private:
  void ChangeLayer();

  bool locked_ = false;
  bool highlighted_ = false;
  // The running highlight, replaced by the next one.
  engine::tween::Tween selectedFade_, unselectedFade_, pictureMove_, cardScale_;
};
