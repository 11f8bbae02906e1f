/*
 * Builds the amount text as one parent object with three text children, and stores each child in
 * the reference that SetValue later writes through.
 */
#include "items/RewardItemValue.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

engine::ui::Text& layer(engine::GameObject& parent, const char* name, engine::Vec2 offset, engine::Vec2 size,
                        float fontSize, engine::Color color) {
  engine::GameObject& go = engine::GameObject::create(name, &parent);
  go.transform().setAnchoredPosition(offset);
  go.transform().setSize(size);
  auto& text = go.addComponent<engine::ui::Text>();
  text.setFontSize(fontSize);
  text.setAlignment(engine::ui::TextAlignment::Center);
  text.setPersianDigits(true);
  text.setColor(color);
  return text;
}

}  // namespace

RewardItemValue& RewardItemValue::Create(engine::GameObject& parent, engine::Vec2 at, engine::Vec2 size,
                                         float fontSize) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& go = engine::GameObject::create("RewardItemValue", &parent);
  go.transform().setAnchoredPosition(at);
  go.transform().setSize(size);
  auto& value = go.addComponent<RewardItemValue>();
  // Ink under cream: the number reads on light and dark cards alike.
  const engine::Color ink{0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1};
  // The layers share one size and font size, so the shadow differs from the overlay only by its
  // offset, 2 to the right and 3 down. The cream text is created last because it has to lie over
  // both ink layers.
  value.shadowText = &layer(go, "Shadow", {2, -3}, size, fontSize, ink);
  value.overlayText = &layer(go, "Overlay", {0, 0}, size, fontSize, ink);
  value.valueText = &layer(go, "Value", {0, 0}, size, fontSize, engine::Color{1, 0.965f, 0.91f, 1});
  return value;
}
