/*
 * Holds the outline's settings, its last requested colour and the handles of its running tweens.
 * Callers pick a colour by enum value, and coloringMap turns it into the actual colour.
 */
#pragma once
// The coloured outline around the typed word: its material's "_OutlineColor"
// and "_GlowColor" (the same colour at a fifth of its alpha), faded in and
// out through its canvas group.
#include "core/containers/SerializableDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Material.h"

#include <memory>

enum class OutlineColors { Green = 0, Yellow = 1, Magenta = 2, Red = 3 };

class WordOutlineHandler : public engine::Behaviour {
 public:
  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr const char* kGlowColor = "_GlowColor";

  // Must not be set to null: ShowOutline and ChangeColor use it without a check.
  std::shared_ptr<engine::ui::Material> outlineMaterial = std::make_shared<engine::ui::Material>();
  SerializableDictionary<OutlineColors, engine::Color> coloringMap;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  // Changes as soon as a colour is requested, before any fade ends. HideOutlines leaves it as it
  // is, so it does not tell whether the outline is visible.
  OutlineColors currentOutlineColor = OutlineColors::Yellow;

  void ShowOutline(OutlineColors color, float fadeTime);
  void ChangeColor(OutlineColors color, float fadeTime);
  void HideOutlines(float fadeTime);
  OutlineColors GetCurrentOutlineColor() const { return currentOutlineColor; }

  void Test1() { ShowOutline(OutlineColors::Green, 0.5f); }
  void Test2() { ShowOutline(OutlineColors::Red, 0.5f); }
  void Test3() { ShowOutline(OutlineColors::Yellow, 0.5f); }
  void Test4() { HideOutlines(0.7f); }
  void Test5() { ShowOutline(OutlineColors::Magenta, 0); }

  void onCloned(const engine::CloneMap& map) override { canvasGroup = map.resolve(canvasGroup); }

 private:
  engine::Color colourOf(OutlineColors color) const;
  // Separate handles let a recolouring run during a fade without either stopping the other.
  engine::tween::Tween fade_, outline_, glow_;
};
