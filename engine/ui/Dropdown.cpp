/*
 * Keeps the chosen index within the options and mirrors the chosen option into the caption text
 * and image. Setting a value also closes the list, and raises onValueChanged only when the clamped
 * index differs and notification is wanted. A click toggles the list while the dropdown is active
 * and interactable.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {

// The open state and onValueChanged are not copied, so the copy starts closed and without the
// original's listeners. Its captions are the original's until onCloned remaps them.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_) {}

void Dropdown::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  captionText_ = map.resolve(captionText_);
  captionImage_ = map.resolve(captionImage_);
}

void Dropdown::setOptions(std::vector<Option> options) {
  options_ = std::move(options);
  set(value_, false);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, std::nullopt});
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::set(int value, bool notify) {
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  // With 3 options a value of 5 becomes 2; with none, any value becomes 0.
  const int v = std::clamp(value, 0, last);
  const bool changed = v != value_;
  value_ = v;
  expanded_ = false;
  // Refreshed before the event is raised, so listeners find the caption and index already up to
  // date.
  refreshShownValue();
  if (changed && notify) onValueChanged(value_);
}

void Dropdown::refreshShownValue() {
  // With no options the index 0 is not below the size, so nothing is chosen and the caption is
  // blanked.
  const Option* chosen = value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
  if (Text* t = captionText_.get()) t->setText(chosen ? std::string_view(chosen->text) : std::string_view());
  if (Image* i = captionImage_.get()) {
    i->setSprite(chosen ? chosen->image : std::nullopt);
    i->setEnabled(chosen != nullptr && chosen->image.has_value());
  }
}

void Dropdown::setCaptionText(Text* text) {
  captionText_ = text;
  refreshShownValue();
}

void Dropdown::setCaptionImage(Image* image) {
  captionImage_ = image;
  refreshShownValue();
}

void Dropdown::show() {
  if (isActiveAndEnabled() && isInteractable()) expanded_ = true;
}

void Dropdown::handlePointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  if (expanded_) {
    hide();
  } else {
    show();
  }
}

void Dropdown::onDisable() {
  // Closed here so that the list is not still open when the dropdown is enabled again.
  expanded_ = false;
  Selectable::onDisable();
}

std::string Dropdown::describe() const {
  const std::string caption = value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)].text : "";
  std::string out = fmt::format("Dropdown {} \"{}\"", value_, caption);
  if (expanded_) out += " open";
  if (!isInteractable()) out += " (not interactable)";
  return out;
}

}  // namespace engine::ui
