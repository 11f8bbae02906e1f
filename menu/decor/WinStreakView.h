#pragma once
// The main menu's win-streak badge: the streak in digits, its picture and
// text colour telling a running streak from none.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WinStreakView : public engine::Behaviour {
 public:
  std::optional<engine::ui::Sprite> winningStreakSprite, noStreakSprite;
  // The text's look with and without a streak.
  engine::Color winningStreakFontAsset = engine::Color::white();
  engine::Color noStreakFontAsset = engine::Color::white();
  engine::Ref<engine::ui::Image> winStreakImage;
  engine::Ref<engine::ui::Text> winStreakText;
  engine::Ref<engine::GameObject> toolTipContainer;

  WinStreakView() = default;
  WinStreakView(const WinStreakView&) = delete;

  void UpdateView(int winStreak);

 protected:
  // Listens to the main menu's win streak from creation on.
  void awake() override;
  // Hides the tooltip; the badge shows only once the third tutorial is passed.
  void onEnable() override;

 private:
  engine::ScopedConnection streakParsed_;
};
