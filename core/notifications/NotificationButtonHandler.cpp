/*
 * Switches a popup's button row between one and two buttons, and between text labels and images.
 * The four setup methods first choose the layout, which places the row's top edge and shows or
 * hides the cancel button, and then turn the wanted label or image on and the other one off. A
 * null label or image reference is skipped.
 */
#include "core/notifications/NotificationButtonHandler.h"

#include "engine/core/GameObject.h"

namespace {

void show(const engine::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

}  // namespace

// buttonHolder is left out because it must name the copy's own transform: awake() sets it, and
// until then the inset methods fall back to transform().
NotificationButtonHandler::NotificationButtonHandler(const NotificationButtonHandler& other)
    : engine::Behaviour(other),
      okButtonText(other.okButtonText),
      cancelButtonText(other.cancelButtonText),
      okButtonImage(other.okButtonImage),
      cancelButtonImage(other.cancelButtonImage) {}

void NotificationButtonHandler::onCloned(const engine::CloneMap& map) {
  okButtonText = map.resolve(okButtonText);
  cancelButtonText = map.resolve(cancelButtonText);
  okButtonImage = map.resolve(okButtonImage);
  cancelButtonImage = map.resolve(cancelButtonImage);
}

void NotificationButtonHandler::awake() { buttonHolder = &transform(); }

void NotificationButtonHandler::setTopInset(float inset) {
  // Moves the top edge only (an offset of the upper corner): the height
  // changes and the pivot follows by its share, so the bottom stays.
  engine::Transform& holder = buttonHolder ? *buttonHolder : transform();
  const engine::Vec2 pivot = holder.pivot();
  const float oldInset = TopInset();
  engine::Vec2 size = holder.sizeDelta();
  engine::Vec2 position = holder.anchoredPosition();
  // Going from inset 0 to 105 with a pivot y of 1 takes 105 off both height and position, so the
  // top drops and the bottom stays. With a pivot y of 0 only the height changes. Working from the
  // difference means that repeating the same inset changes nothing.
  size.y += oldInset - inset;
  position.y += (oldInset - inset) * pivot.y;
  holder.setSizeDelta(size);
  holder.setAnchoredPosition(position);
}

float NotificationButtonHandler::TopInset() const {
  const engine::Transform& holder = buttonHolder ? *buttonHolder : transform();
  const engine::Transform* parent = holder.parent();
  if (parent == nullptr) return 0;
  const engine::Rect own = holder.worldRect();
  const engine::Rect outer = parent->worldRect();
  // A rectangle's y is its bottom edge, so y plus height is its top: a parent top at 300 and an
  // own top at 195 give 105.
  return (outer.y + outer.height) - (own.y + own.height);
}

void NotificationButtonHandler::setCancelButtonShown(bool shown) {
  // The button is reached through its label, so without a label reference it keeps its current
  // state.
  if (!cancelButtonText) return;
  if (engine::GameObject* button = cancelButtonText->gameObject().parent()) button->setActive(shown);
}

void NotificationButtonHandler::SetSingleButtonLayoutSize() {
  setTopInset(0);
  setCancelButtonShown(false);
}

void NotificationButtonHandler::SetDoubleButtonLayoutSize() {
  setTopInset(kDoubleButtonTopInset);
  setCancelButtonShown(true);
}

void NotificationButtonHandler::SetupOkButton(std::string_view okText) {
  SetSingleButtonLayoutSize();
  show(okButtonText.get(), true);
  if (okButtonText) okButtonText->setText(okText);
  show(okButtonImage.get(), false);
}

void NotificationButtonHandler::SetVisualOkButton() {
  SetSingleButtonLayoutSize();
  show(okButtonText.get(), false);
  show(okButtonImage.get(), true);
}

void NotificationButtonHandler::SetupOkCancelButton(std::string_view okText, std::string_view cancelText) {
  SetDoubleButtonLayoutSize();
  show(okButtonText.get(), true);
  if (okButtonText) okButtonText->setText(okText);
  show(okButtonImage.get(), false);
  show(cancelButtonText.get(), true);
  if (cancelButtonText) cancelButtonText->setText(cancelText);
  show(cancelButtonImage.get(), false);
}

void NotificationButtonHandler::SetVisualOkCancelButton() {
  SetDoubleButtonLayoutSize();
  show(okButtonText.get(), false);
  show(okButtonImage.get(), true);
  show(cancelButtonText.get(), false);
  show(cancelButtonImage.get(), true);
}
