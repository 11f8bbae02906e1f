#include "tournaments/boards/RectTransformPresets.h"

void RectTransformPresets::ApplyRectTransformChange(bool withAd) {
  engine::Transform* into = target.get();
  const engine::Transform* from = withAd ? adReference.get() : noAdReference.get();
  if (!into || !adReference || !noAdReference) return;
  // The rectangle's own settings; its corner offsets follow from them. The
  // depth is the target's own: only the flat layout is switched.
  into->setAnchors(from->anchorMin(), from->anchorMax());
  into->setPivot(from->pivot());
  into->setAnchoredPosition(from->anchoredPosition());
  into->setSizeDelta(from->sizeDelta());
  into->setLocalScale(from->localScale());
  into->setLocalRotationZ(from->localRotationZ());
  if (auto* section = adModeSection.get()) section->setActive(withAd);
  if (auto* section = noAdModeSection.get()) section->setActive(!withAd);
}

void RectTransformPresets::onCloned(const engine::CloneMap& map) {
  target = map.resolve(target);
  noAdReference = map.resolve(noAdReference);
  adReference = map.resolve(adReference);
  adModeSection = map.resolve(adModeSection);
  noAdModeSection = map.resolve(noAdModeSection);
}
