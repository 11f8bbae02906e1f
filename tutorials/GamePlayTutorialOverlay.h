#pragma once
// The gameplay tutorials' overlay, drawn over every screen (a canvas of its
// own, made at boot). Each frame it looks for the step of a running gameplay
// tutorial that waits for the player, and shows it:
//   - a step whose target can be pressed now (a key, the submit key, a
//     power-up card) dims the screen around the target, so that only the
//     target takes a touch, and pressing the target completes the step;
//   - any other step dims the whole screen under the step's text and a
//     "tap to continue" line, and a tap anywhere completes it.
// A completed step that waits for the match (the tutorial does not go on by
// itself) shows nothing. The texts are string-table keys: the tutorial's
// name and the step index ("FirstGamePlayTutorial_9").

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace engine {
class Resources;
}

class GamePlayTutorialOverlay : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "GamePlayTutorialOverlay";
  static constexpr const char* TapToContinueKey = "Tutorial_TapToContinue";

  enum class Tutorial { None, First, Second, Third };

  // Registers the template (its own canvas, above the panels and below the popups).
  static void AddTemplate(engine::Resources& resources);
  static engine::GameObject& Build(engine::GameObject* parent);

  // The string-table key of a step's text.
  static std::string StepTextKey(Tutorial tutorial, int stepIndex);

  // Parts, wired by the template.
  engine::Ref<engine::GameObject> tapArea;                 // the whole screen, dimmed
  std::array<engine::Ref<engine::GameObject>, 4> shades;   // below, above, left and right of a target
  engine::Ref<engine::GameObject> messageBox;
  engine::Ref<engine::ui::Text> message;
  engine::Ref<engine::ui::Text> hint;

  // The step shown now (None: nothing is shown).
  Tutorial shownTutorial() const { return shown_.tutorial; }
  int shownStep() const { return shown_.step; }
  // Whether the shown step waits for its target to be pressed (else for a tap).
  bool waitsForTarget() const { return static_cast<bool>(targetButton_); }

  // A tap on the dimmed screen: completes the shown step when it has no target.
  void OnTap();

  void update() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  struct Shown {
    Tutorial tutorial = Tutorial::None;
    int step = -1;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  void show(const Shown& step, engine::ui::Button* target);
  void hide();
  // The step's texts, again once the string table has loaded if it had not.
  void showTexts();
  void placeShades(const engine::ui::Button& target);
  void completeShown();

  Shown shown_;
  bool textsLocalized_ = false;
  engine::Ref<engine::ui::Button> targetButton_;
  engine::Connection targetPressed_;
};

// The touch surface of the dimmed screen: a tap on it goes to the overlay.
class GamePlayTutorialTapArea : public engine::Behaviour, public engine::ui::PointerClickHandler {
 public:
  engine::Ref<GamePlayTutorialOverlay> overlay;
  void handlePointerClick(const engine::ui::PointerEvent&) override {
    if (auto* owner = overlay.get()) owner->OnTap();
  }
  void onCloned(const engine::CloneMap& map) override { overlay = map.resolve(overlay); }
};
