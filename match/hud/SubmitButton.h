#pragma once
// The submit key with a sprite set per state: the player's turn (its
// default set), the opponent's turn, and the hide-word power-up.
#include "core/containers/SerializableDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <optional>
#include <vector>

enum class SubmitButtonState { MainPlayer = 0, Opponent = 1, PowerUpInvis = 2 };

struct SubmitButtonSprites {
  std::optional<engine::ui::Sprite> defaultSprite;
  std::optional<engine::ui::Sprite> pressedSprite;
  std::optional<engine::ui::Sprite> disabledSprite;
};

class SubmitButton : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> buttonImage;
  SubmitButtonSprites defaultState;
  SerializableDictionary<SubmitButtonState, SubmitButtonSprites> buttonStates;

  void AddListener(std::function<void()> submitWord);
  void RemoveAllListeners();
  void Enable();
  void Disable();
  // A state without a sprite set keeps the current look (logged).
  void SetButtonState(SubmitButtonState state);
  void ResetToDefaultState() { SetButtonSprites(defaultState); }
  void SetButtonSprites(const SubmitButtonSprites& sprites);

  void onCloned(const engine::CloneMap& map) override {
    button = map.resolve(button);
    buttonImage = map.resolve(buttonImage);
  }

 private:
  std::vector<engine::Connection> listeners_;
};
