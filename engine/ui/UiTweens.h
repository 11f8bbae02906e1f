#pragma once
// Tween shortcuts for UI properties. Each tween dies with the component it
// animates; see engine/tween/Tweens.h for the tween handle.

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <string>

namespace engine::ui {

tween::Tween fade(CanvasGroup& group, float alpha, double seconds);
tween::Tween fade(Graphic& graphic, float alpha, double seconds);
tween::Tween fillAmount(Image& image, float amount, double seconds);
tween::Tween spacing(HorizontalOrVerticalLayoutGroup& group, float spacing, double seconds);
tween::Tween preferredWidth(LayoutElement& element, float width, double seconds);
// Tweens a property of the graphic's own material copy.
tween::Tween materialFloat(Graphic& graphic, std::string property, float value, double seconds);
tween::Tween materialColor(Graphic& graphic, std::string property, Color value, double seconds);

}  // namespace engine::ui
