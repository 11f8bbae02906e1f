#pragma once
// An image: a sprite drawn in the object's rectangle, tinted by the colour,
// optionally filled only in part (a cooldown mask, a progress bar).

#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public engine::Describable {
 public:
  const std::optional<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::optional<Sprite> sprite);
  // Drawn instead of the sprite while set; buttons show their pressed and
  // disabled looks through it, so the image keeps its own sprite.
  const std::optional<Sprite>& overrideSprite() const { return override_; }
  void setOverrideSprite(std::optional<Sprite> sprite) { override_ = std::move(sprite); }
  const std::optional<Sprite>& activeSprite() const { return override_ ? override_ : sprite_; }

  ImageType type() const { return type_; }
  void setType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  // Which edge or corner the fill starts from (0 = left, bottom or the first
  // corner of the method).
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  // 0..1, used when the type is Filled.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool value) { preserveAspect_ = value; }

  // The sprite's size is the image's preferred size.
  AxisSizes layoutSizes(int axis) const override;
  std::string describe() const override;

 private:
  std::optional<Sprite> sprite_;
  std::optional<Sprite> override_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
