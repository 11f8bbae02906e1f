/*
 * Builds each standard control as a small tree of game objects and returns its main component. The
 * pattern is the same throughout: a root of the default size, the components on it, the child
 * parts, and last the setters that tell the main component which parts to use. Functions that set
 * up more than a bare component hold an Engine::LifecycleBatch until they return, so the lifecycle
 * callbacks find the control complete. A new control should open its batch before creating the
 * first object.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/Engine.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

// For parts with a size of their own; stretched() is for parts that follow their parent's
// rectangle.
GameObject& child(GameObject& parent, std::string name, Vec2 size) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  go.transform().setSize(size);
  return go;
}

// The four values are insets from the parent's edges, in the order left, bottom, right, top; with
// the defaults the part fills its parent.
GameObject& stretched(GameObject& parent, std::string name, float left = 0, float bottom = 0, float right = 0, float top = 0) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  go.transform().stretch(left, bottom, right, top);
  return go;
}

// The shared look of the labels inside controls. createText() does not use it, so a plain text
// keeps the defaults of Text, such as font size 36.
Text& label(GameObject& go, std::string_view text, TextAlignment alignment) {
  Text& t = go.addComponent<Text>();
  t.setText(text);
  t.setFontSize(24);
  t.setColor(Color{0.2f, 0.2f, 0.2f, 1});
  t.setAlignment(alignment);
  return t;
}

}  // namespace

Image& createImage(GameObject& parent, std::string name) {
  // Needs no batch: there is a single component and nothing to wire to it.
  return child(parent, std::move(name), kDefaultImageSize).addComponent<Image>();
}

Text& createText(GameObject& parent, std::string name, std::string_view text) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultTextSize);
  Text& t = go.addComponent<Text>();
  t.setText(text);
  return t;
}

Button& createButton(GameObject& parent, std::string name, std::string_view text) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultButtonSize);
  Image& background = go.addComponent<Image>();
  Button& button = go.addComponent<Button>();
  // The button and its background sit on the same object, so the image covers the button's whole
  // rectangle.
  button.setTargetGraphic(&background);
  label(stretched(go, "Text"), text, TextAlignment::Center);
  return button;
}

Toggle& createToggle(GameObject& parent, std::string name, std::string_view text) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultToggleSize);
  Toggle& toggle = go.addComponent<Toggle>();
  GameObject& box = GameObject::create("Background", &go);
  // Both anchors and the pivot are the top left corner, so the box keeps its 20 by 20 size in that
  // corner whatever the size of the toggle.
  box.transform().setAnchors({0, 1}, {0, 1});
  box.transform().setPivot({0, 1});
  box.transform().setSizeDelta({20, 20});
  Image& boxImage = box.addComponent<Image>();
  Image& check = child(box, "Checkmark", {20, 20}).addComponent<Image>();
  // The left inset of 23 clears the 20 wide box and leaves a gap of 3. In the default 160 by 20
  // toggle the label gets 160 - 23 - 5 = 132 by 20 - 1 - 2 = 17.
  label(stretched(go, "Label", 23, 1, 5, 2), text, TextAlignment::Left);
  // Two different roles: the box is the target graphic of the Selectable, while the check mark is
  // what Toggle enables and disables with isOn.
  toggle.setTargetGraphic(&boxImage);
  toggle.setGraphic(&check);
  return toggle;
}

Slider& createSlider(GameObject& parent, std::string name) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultSliderSize);
  Slider& slider = go.addComponent<Slider>();
  // Insets of 5 below and above make the bar 10 high in the default height of 20, half as high as
  // the handle's area.
  stretched(go, "Background", 0, 5, 0, 5).addComponent<Image>();
  GameObject& fillArea = stretched(go, "Fill Area", 5, 5, 15, 5);
  GameObject& fill = stretched(fillArea, "Fill");
  fill.addComponent<Image>();
  // The side insets of 10 are half the handle's width of 20, so a handle centred on either end of
  // this area reaches the slider's edge and no further.
  GameObject& handleArea = stretched(go, "Handle Slide Area", 10, 0, 10, 0);
  GameObject& handle = GameObject::create("Handle", &handleArea);
  handle.transform().setSizeDelta({20, 0});
  Image& handleImage = handle.addComponent<Image>();
  slider.setFillRect(&fill.transform());
  slider.setHandleRect(&handle.transform());
  slider.setTargetGraphic(&handleImage);
  return slider;
}

InputField& createInputField(GameObject& parent, std::string name, std::string_view placeholder) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultInputFieldSize);
  Image& background = go.addComponent<Image>();
  InputField& field = go.addComponent<InputField>();
  // Placeholder and text use the same insets, so what is typed appears just where the hint was.
  // Both are aligned right, for right-to-left text.
  Text& hint = label(stretched(go, "Placeholder", 10, 7, 10, 6), placeholder, TextAlignment::Right);
  hint.setFontStyle(FontStyle::Italic);
  hint.setAlpha(0.5f);
  Text& text = label(stretched(go, "Text", 10, 7, 10, 6), "", TextAlignment::Right);
  field.setTargetGraphic(&background);
  field.setTextComponent(&text);
  field.setPlaceholder(&hint);
  return field;
}

Dropdown& createDropdown(GameObject& parent, std::string name) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultDropdownSize);
  Image& background = go.addComponent<Image>();
  Dropdown& dropdown = go.addComponent<Dropdown>();
  Text& caption = label(stretched(go, "Label", 10, 7, 25, 6), "", TextAlignment::Right);
  GameObject& arrow = GameObject::create("Arrow", &go);
  arrow.transform().setAnchors({0, 0.5f}, {0, 0.5f});
  arrow.transform().setSizeDelta({20, 20});
  arrow.transform().setAnchoredPosition({15, 0});
  arrow.addComponent<Image>();
  dropdown.setTargetGraphic(&background);
  // The caption starts empty; the drop-down has to know this label to show anything in it.
  dropdown.setCaptionText(&caption);
  return dropdown;
}

ScrollRect& createScrollView(GameObject& parent, std::string name, bool vertical, bool horizontal) {
  Engine::LifecycleBatch batch(parent.engine());
  GameObject& go = child(parent, std::move(name), kDefaultScrollViewSize);
  go.addComponent<Image>();
  ScrollRect& scroll = go.addComponent<ScrollRect>();
  GameObject& viewport = stretched(go, "Viewport");
  viewport.addComponent<RectMask2D>();
  GameObject& content = GameObject::create("Content", &viewport);
  Transform& t = content.transform();
  // With the pivot on the top edge, a change of the content's height moves its bottom edge and
  // leaves the top in place.
  t.setPivot({0.5f, 1});
  t.setAnchors({0, 1}, {1, 1});
  t.setAnchoredPosition({0, 0});
  // The anchors span the full width, so 0 means as wide as the viewport. Vertically they coincide,
  // so the value is the height itself: 200 at the default size. It is read once and does not
  // follow later changes of the viewport.
  t.setSizeDelta({0, viewport.transform().rect().height});
  scroll.setViewport(&viewport.transform());
  scroll.setContent(&t);
  scroll.setVertical(vertical);
  scroll.setHorizontal(horizontal);
  return scroll;
}

}  // namespace engine::ui
