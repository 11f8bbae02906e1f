#pragma once
// Base of the controls a player touches (button, toggle, slider, input field,
// drop-down): whether it is interactable (its own flag and every canvas
// group above), its pressed state while a touch holds it, and how its target
// image shows that state.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

#include <optional>

namespace engine::ui {

// Sprite swap shows these on the target image (through its override sprite)
// in the matching state; the image's own sprite is the normal look, and a
// state without a sprite shows it too.
struct SpriteState {
  std::optional<Sprite> highlighted;
  std::optional<Sprite> pressed;
  std::optional<Sprite> disabled;
  friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

enum class Transition { None, SpriteSwap };
// Highlighted is the hover look of a pointer device; touches never reach it.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool value);
  // Its own flag and every canvas group above it allow interaction.
  bool isInteractable() const;

  Transition transition() const { return transition_; }
  void setTransition(Transition transition);
  Image* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Image* image);
  const SpriteState& spriteState() const { return spriteState_; }
  void setSpriteState(SpriteState state);
  SelectionState currentState() const { return state_; }

  // Makes this the selected object of the input module.
  void select();
  bool isSelected() const;

  // Brings the state and its look up to date (after a change of canvas groups).
  void refreshState();

  void awake() override;
  void onEnable() override { refreshState(); }
  void onDisable() override;
  void onCloned(const CloneMap& map) override { target_ = map.resolve(target_); }

  void handlePointerDown(const PointerEvent& event) override;
  void handlePointerUp(const PointerEvent& event) override;
  void handleSelect() override {}
  void handleDeselect() override {}

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Transition transition_ = Transition::SpriteSwap;
  Ref<Image> target_;
  SpriteState spriteState_;
  SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine::ui
