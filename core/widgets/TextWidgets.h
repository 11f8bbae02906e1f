#pragma once
// Small label helpers: Persian digits for the Persian language, and a shadow
// label that follows its reference.

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// Each time it is enabled, the label on its object shows Persian digits when
// the display language is Persian, Latin digits otherwise.
class FontHandler : public engine::Behaviour {
 public:
  void onEnable() override;
};

// Every frame the shadow label takes the reference label's text and alpha
// (keeping its own colour).
class ShadowTextHandler : public engine::Behaviour {
 public:
  ShadowTextHandler() = default;
  ShadowTextHandler(const ShadowTextHandler& other)
      : engine::Behaviour(other),
        ReferenceTextMeshPro(other.ReferenceTextMeshPro),
        ShadowTextMeshPro(other.ShadowTextMeshPro) {}

  engine::Ref<engine::ui::Text> ReferenceTextMeshPro;
  engine::Ref<engine::ui::Text> ShadowTextMeshPro;

  void update() override;
  void onCloned(const engine::CloneMap& map) override;
};
