/*
 * Builds tweens that move one property of a UI component to a target value. Each function hands
 * tween::to() the component's address, a getter, a setter, the end value and the duration. The
 * lambdas outlive the call: their references reach the caller's object itself, so they stay valid
 * after the function returns for as long as that object exists.
 */
#include "engine/ui/UiTweens.h"

namespace engine::ui {

tween::Tween fade(CanvasGroup& g, float alpha, double seconds) {
  return tween::to(&g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, alpha, seconds);
}

tween::Tween fade(Graphic& g, float alpha, double seconds) {
  return tween::to(&g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, alpha, seconds);
}

tween::Tween fillAmount(Image& image, float amount, double seconds) {
  return tween::to(
      &image, [&image] { return image.fillAmount(); }, [&image](float v) { image.setFillAmount(v); }, amount,
      seconds);
}

tween::Tween spacing(HorizontalOrVerticalLayoutGroup& group, float value, double seconds) {
  return tween::to(
      &group, [&group] { return group.spacing(); }, [&group](float v) { group.setSpacing(v); }, value, seconds);
}

tween::Tween preferredWidth(LayoutElement& element, float width, double seconds) {
  return tween::to(
      &element, [&element] { return element.preferredWidth(); },
      [&element](float v) { element.setPreferredWidth(v); }, width, seconds);
}

tween::Tween materialFloat(Graphic& graphic, std::string property, float value, double seconds) {
  // The material is looked up once, so getter and setter work on the same object. The property
  // name is captured by value, since the parameter is gone once the function returns.
  Material& m = graphic.material();
  return tween::to(
      &graphic, [&m, property] { return m.getFloat(property); }, [&m, property](float v) { m.setFloat(property, v); },
      value, seconds);
}

tween::Tween materialColor(Graphic& graphic, std::string property, Color value, double seconds) {
  Material& m = graphic.material();
  return tween::to(
      &graphic, [&m, property] { return m.getColor(property); }, [&m, property](Color v) { m.setColor(property, v); },
      value, seconds);
}

}  // namespace engine::ui
