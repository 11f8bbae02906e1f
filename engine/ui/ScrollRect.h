#pragma once
// A scroll view: content larger than its viewport, moved to show a part of
// it. Headless, it has no inertia or elastic edges: positions are set, or
// moved by a distance, and the content always covers the viewport (content
// smaller than the viewport stays at its pivot's side, e.g. the top for a
// top pivot). The normalised position runs 0..1 on each axis: 0 shows the
// left or bottom edge of the content, 1 the right or top edge.
//
// After the frame's updates the content is brought back within bounds if
// something moved or resized it, and onValueChanged is raised whenever the
// content moved, by this component or by anything else.

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class ScrollRect : public Behaviour, public engine::Describable, public ScrollHandler {
 public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  Transform* content() const { return content_.get(); }
  void setContent(Transform* content);
  // The visible window; the scroll view's own rectangle when not set.
  Transform& viewport() const;
  void setViewport(Transform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void setVertical(bool value) { vertical_ = value; }

  Vec2 normalizedPosition() const { return {normalized(0), normalized(1)}; }
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalized(0); }
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const { return normalized(1); }
  void setVerticalNormalizedPosition(float value);

  // Moves the content by `delta` viewport units along the scrolling axes, as a
  // drag would (positive y brings up what lies below).
  void scrollBy(Vec2 delta);
  // Brings `target` (inside the content) to the top-left of the viewport, as
  // far as the content allows.
  void scrollTo(const Transform& target);
  // The mouse wheel over the view scrolls it.
  void handleScroll(const ScrollEvent& event) override { scrollBy(event.delta); }

  Event<Vec2> onValueChanged;

  // Brings the content back within bounds along the scrolling axes.
  void clampContent();

  void onEnable() override { remember(); }
  void lateUpdate() override;
  void onCloned(const CloneMap& map) override;
  std::string describe() const override;

 private:
  // The content's rectangle, grown to the viewport's size around the
  // content's pivot when it is smaller.
  Rect contentBounds(const Rect& view) const;
  float normalized(int axis) const;
  void setNormalized(int axis, float value);
  // Moves the content's lower-left corner by `delta` (world units), clamped
  // so that the content still covers the viewport.
  void moveContent(Vec2 delta, bool clampX, bool clampY);
  void changed();
  void remember();
  Ref<Transform> content_;
  Ref<Transform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  Rect lastContent_;
  Rect lastView_;
};

}  // namespace engine::ui
