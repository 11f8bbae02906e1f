#pragma once
// One letter tile: a key cap, a tile of the typed word or of a replay row.
// It shows one character on one of five faces (default, hint = yellow,
// correct = green, absent, removed); '!' means an absent letter and shows an
// empty, faded, absent tile.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/animation/GridAnimationLoader.h"

#include <optional>
#include <string>
#include <string_view>

class CharRepresent : public engine::Behaviour {
 public:
  static constexpr std::string_view kAbsent = "!";

  std::string Character;
  engine::Ref<engine::ui::Text> charText;
  engine::Ref<engine::ui::Image> BaseImage;
  std::optional<engine::ui::Sprite> Default, Hint, Correct, Absent, Removed;
  engine::Color RemovedCharColor{0.55f, 0.55f, 0.6f, 1};
  engine::Ref<GridAnimationLoader> CorrectAnimation;
  engine::Ref<GridAnimationLoader> HintAnimation;

  // Stores the character and resets the face (absent for '!').
  void Show(std::string_view character);
  void SetHintFace(bool playAnimation);
  void SetCorrectFace(bool playAnimation);
  void SetDefaultFace() { setFace(Default); }
  void SetAbsentFace() { setFace(Absent); }
  // A key taken off by the key limiter.
  void SetDeactivateFace();
  void SetBaseImageAlpha(float targetAlpha);
  void Clear();
  static bool IsAbsent(std::string_view character) { return character == kAbsent; }

  void onCloned(const engine::CloneMap& map) override;

 private:
  void setFace(const std::optional<engine::ui::Sprite>& face);
};
