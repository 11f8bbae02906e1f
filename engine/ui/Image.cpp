/*
 * Holds the image's sprite and fill state and reports the sprite's size to the layout, which is
 * marked dirty when the sprite changes on an active image.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {

void Image::setSprite(std::optional<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  if (isActiveAndEnabled()) Layout::markDirty(gameObject());
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Reads the image's own sprite, not the override, so a button's pressed look doesn't move its
// neighbours. Without a sprite it asks for no space.
AxisSizes Image::layoutSizes(int axis) const {
  if (!sprite_) return {};
  const float size = axis == kHorizontal ? sprite_->textureRect.width : sprite_->textureRect.height;
  return {0, size, 0};
}

std::string Image::describe() const {
  std::string out = "Image";
  if (const auto& s = activeSprite()) out += fmt::format(" sprite={}", s->name);
  if (type_ == ImageType::Filled) out += fmt::format(" fill={:.2f}", fillAmount_);
  if (alpha() != 1) out += fmt::format(" alpha={:.2f}", alpha());
  if (!raycastTarget()) out += " no-touch";
  if (!enabled()) out += " (disabled)";
  return out;
}

}  // namespace engine::ui
