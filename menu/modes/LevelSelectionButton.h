#pragma once
// One difficulty of the picker: its entry cost, win reward and keyboard
// count. A click on a cost the player cannot pay (shown in red) gives the
// not-enough toast; any other click hands the difficulty to the panel.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"
#include "shop/ShopEnums.h"

class IlevelSelectionPanelData;

class LevelSelectionButton : public engine::Behaviour {
 public:
  // What the layout writes in the three texts until the figures arrive.
  static constexpr const char* kPlaceholder = "5555";

  // Configuration.
  ::Difficulty difficulty = ::Difficulty::VERY_EASY;
  // References.
  engine::Ref<engine::ui::Text> entryCostText;
  engine::Ref<engine::ui::Text> winRewardText;
  engine::Ref<engine::ui::Text> numberOfKeyboardsText;

  ::Difficulty GetDifficulty() const { return difficulty; }
  void SetupAction(std::function<void(::Difficulty)> onClick) { _onClick = std::move(onClick); }
  // Shows the figures of a DifficultyTurnBasedPanelData; ignores other data.
  void SetupData(const IlevelSelectionPanelData& data);
  void InitializeData(int entryCost, int winReward, int numberOfKeyboards);
  // Back to the placeholder figures, without a click action: the picker has
  // no figures for this difficulty.
  void ClearData();
  void Lock();
  void Unlock();
  // What a click does (the button's tap runs it).
  void OnClick();

 protected:
  void awake() override;
  void onEnable() override;

 private:
  // Once the cost is no longer the placeholder, colours it red when the
  // player's balance in its currency is below it, else white.
  engine::Routine ColourCostWhenSet();

  engine::Ref<engine::ui::Button> _button;
  std::function<void(::Difficulty)> _onClick;
  Modules::Shop::Enums::CurrencyType entryCurrency_ = Modules::Shop::Enums::CurrencyType::COIN;
  engine::ScopedConnection click_;
  engine::RoutineHandle colouring_;
};
