/*
 * Runs a countdown on a Counter of the same object and turns each update into a slider value,
 * which the fill image then copies.
 */
#include "core/testboot/SliderEventHandler.h"

#include "engine/core/GameObject.h"

namespace Code::OtherClient {

void SliderEventHandler::awake() {
  sliderRect = &transform();
  slider = getComponent<engine::ui::Slider>();
  counter = &gameObject().getOrAddComponent<::OtherClient::Counter>();
  // Subscribed before StartCountDown, so an update raised by that call is received too.
  counter->OnCounterUpdated.add(this, &SliderEventHandler::onCounterUpdated);
  counter->OnCounterPause.add(this, &SliderEventHandler::onCounterPaused);
  counter->OnCounterStopped.add(this, &SliderEventHandler::onCounterStopped);
  counter->StartCountDown(kSeconds);
}

void SliderEventHandler::onCounterUpdated(float secondsLeft) {
  // The fraction still left: 7.5 of 15 seconds gives 0.5.
  if (slider) slider->setValue(secondsLeft / kSeconds);
  ChangeSlashvalue();
}

void SliderEventHandler::ChangeSlashvalue() {
  if (slash && slider) slash->setFillAmount(slider->value());
}

void SliderEventHandler::ChangeYPosition(float deltaY) {
  if (!sliderRect) return;
  engine::Vec2 position = sliderRect->anchoredPosition();
  position.y += deltaY;
  sliderRect->setAnchoredPosition(position);
}

}  // namespace Code::OtherClient
