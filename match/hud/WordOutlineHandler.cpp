/*
 * Drives the word's outline through two separate channels: the material's colours and the canvas
 * group's alpha. ShowOutline sets both, ChangeColor touches only the colours, and HideOutlines
 * only the alpha. A fade time of zero or less applies the result at once, without a tween.
 */
#include "match/hud/WordOutlineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {
// An outline alpha of 1 gives a glow alpha of 0.2.
engine::Color glowOf(engine::Color c) { return {c.r, c.g, c.b, c.a / 5}; }
}  // namespace

engine::Color WordOutlineHandler::colourOf(OutlineColors color) const {
  auto it = coloringMap.find(color);
  // A colour missing from the map becomes fully transparent.
  return it == coloringMap.end() ? engine::Color{0, 0, 0, 0} : it->second;
}

void WordOutlineHandler::ShowOutline(OutlineColors color, float fadeTime) {
  currentOutlineColor = color;
  const engine::Color c = colourOf(color);
  outlineMaterial->setColor(kOutlineColor, c);
  outlineMaterial->setColor(kGlowColor, glowOf(c));
  engine::ui::CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  // A hide still running would go on lowering the alpha and switch the group off at its end.
  fade_.kill();
  group->setAlpha(0);
  group->gameObject().setActive(true);
  if (fadeTime <= 0) {
    group->setAlpha(1);
    return;
  }
  fade_ = engine::ui::fade(*group, 1, fadeTime);
}

void WordOutlineHandler::ChangeColor(OutlineColors color, float fadeTime) {
  currentOutlineColor = color;
  const engine::Color c = colourOf(color);
  // The tweens capture this shared pointer, so the material they write to stays alive until they
  // are gone.
  std::shared_ptr<engine::ui::Material> m = outlineMaterial;
  outline_.kill();
  glow_.kill();
  if (fadeTime <= 0) {
    m->setColor(kOutlineColor, c);
    m->setColor(kGlowColor, glowOf(c));
    return;
  }
  outline_ = engine::tween::to(
      this, [m] { return m->getColor(kOutlineColor); }, [m](engine::Color v) { m->setColor(kOutlineColor, v); }, c,
      fadeTime);
  glow_ = engine::tween::to(
      this, [m] { return m->getColor(kGlowColor); }, [m](engine::Color v) { m->setColor(kGlowColor, v); }, glowOf(c),
      fadeTime);
}

void WordOutlineHandler::HideOutlines(float fadeTime) {
  engine::ui::CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  fade_.kill();
  if (fadeTime <= 0) {
    group->setAlpha(0);
    group->gameObject().setActive(false);
    return;
  }
  engine::Ref<engine::ui::CanvasGroup> ref(group);
  // Switched off only once the fade is complete, or it would vanish at once.
  fade_ = engine::ui::fade(*group, 0, fadeTime).onComplete([ref] {
    if (ref) ref->gameObject().setActive(false);
  });
}
