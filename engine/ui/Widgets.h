#pragma once
// The standard controls with their usual parts and default sizes, the way an
// editor's "create UI element" menu builds them, so that a screen built in
// code has sensible rectangles everywhere. Each returns its main component;
// awake() and onEnable() run once the parts are wired.
//
//   auto& canvas = ui::Canvas::createRoot("Canvas");
//   auto& ok = ui::createButton(canvas.gameObject(), "OK", "تایید");
//   ok.onClick += [] { ... };

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <string_view>

namespace engine::ui {

inline constexpr Vec2 kDefaultImageSize{100, 100};
inline constexpr Vec2 kDefaultTextSize{200, 50};
inline constexpr Vec2 kDefaultButtonSize{160, 30};
inline constexpr Vec2 kDefaultToggleSize{160, 20};
inline constexpr Vec2 kDefaultSliderSize{160, 20};
inline constexpr Vec2 kDefaultInputFieldSize{160, 30};
inline constexpr Vec2 kDefaultDropdownSize{160, 30};
inline constexpr Vec2 kDefaultScrollViewSize{200, 200};

Image& createImage(GameObject& parent, std::string name);
Text& createText(GameObject& parent, std::string name, std::string_view text = "");
// An image with a button, and a centred label child "Text".
Button& createButton(GameObject& parent, std::string name, std::string_view label = "");
// Children "Background" (the box) with "Checkmark", and "Label".
Toggle& createToggle(GameObject& parent, std::string name, std::string_view label = "");
// Children "Background", "Fill Area"/"Fill" and "Handle Slide Area"/"Handle".
Slider& createSlider(GameObject& parent, std::string name);
// An image with the field, and label children "Placeholder" and "Text".
InputField& createInputField(GameObject& parent, std::string name, std::string_view placeholder = "");
// An image with the drop-down, a caption child "Label" and an "Arrow".
Dropdown& createDropdown(GameObject& parent, std::string name);
// An image with the scroll view, a masked "Viewport" and its "Content",
// anchored to the top of the viewport and as large as it.
ScrollRect& createScrollView(GameObject& parent, std::string name, bool vertical = true, bool horizontal = false);

}  // namespace engine::ui
