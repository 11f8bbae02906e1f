#pragma once
// The button row of a keyed popup: one or two buttons, each showing a text
// label or an image. The cancel button is the parent object of its label.

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

class NotificationButtonHandler : public engine::Behaviour {
 public:
  NotificationButtonHandler() = default;
  NotificationButtonHandler(const NotificationButtonHandler& other);

  // How far the holder's top edge sits below its parent's with two buttons.
  static constexpr float kDoubleButtonTopInset = 105;

  engine::Ref<engine::ui::Text> okButtonText;
  engine::Ref<engine::ui::Text> cancelButtonText;
  engine::Ref<engine::ui::Image> okButtonImage;
  engine::Ref<engine::ui::Image> cancelButtonImage;
  engine::Ref<engine::Transform> buttonHolder;  // its own rectangle

  void SetupOkButton(std::string_view okText);
  void SetVisualOkButton();
  void SetupOkCancelButton(std::string_view okText, std::string_view cancelText);
  void SetVisualOkCancelButton();
  void SetSingleButtonLayoutSize();
  void SetDoubleButtonLayoutSize();

  // The distance of the holder's top edge below its parent's top edge.
  float TopInset() const;

  void awake() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void setTopInset(float inset);
  void setCancelButtonShown(bool shown);
};
