/*
 * Positions a content rectangle relative to a viewport and reports when either has changed.
 * Setters and scroll calls work out a distance, moveContent applies it, and changed() compares the
 * resulting rectangles with the remembered ones before raising the event. lateUpdate runs the same
 * clamp and comparison, which catches moves made elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::ui {
namespace {

float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

// Listeners and the remembered rectangles are not copied. The copied references still name the
// original's objects until onCloned maps them.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_) {}

void ScrollRect::onCloned(const CloneMap& map) {
  content_ = map.resolve(content_);
  viewport_ = map.resolve(viewport_);
}

void ScrollRect::setContent(Transform* content) {
  content_ = content;
  // Taking the new content's rectangle as the baseline means the swap by itself does not count as
  // a move.
  remember();
}

Transform& ScrollRect::viewport() const {
  Transform* v = viewport_.get();
  return v ? *v : transform();
}

// Requires content to be set. Growing around the pivot keeps small content on its side: with a
// view 100 high, content 60 high and pivot y 1, the bottom drops by 40 and the top stays put.
Rect ScrollRect::contentBounds(const Rect& view) const {
  const Transform& c = *content_.get();
  Rect r = c.worldRect();
  const Vec2 pivot = c.pivot();
  if (r.width < view.width) {
    r.x -= (view.width - r.width) * pivot.x;
    r.width = view.width;
  }
  if (r.height < view.height) {
    r.y -= (view.height - r.height) * pivot.y;
    r.height = view.height;
  }
  return r;
}

float ScrollRect::normalized(int axis) const {
  if (!content_) return 0;
  const Rect view = viewport().worldRect();
  const Rect content = contentBounds(view);
  const float hidden = sizeOf(content, axis) - sizeOf(view, axis);
  // Nothing is hidden, so there is no range to divide by, and the answer is one end or the other.
  if (hidden <= 0) return minOf(view, axis) > minOf(content, axis) ? 1.0f : 0.0f;
  // With the view at 0 and 100 wide, content at -50 and 300 wide hides 200, giving 50 / 200 =
  // 0.25.
  return (minOf(view, axis) - minOf(content, axis)) / hidden;
}

void ScrollRect::setNormalized(int axis, float value) {
  if (!content_) return;
  const Rect view = viewport().worldRect();
  const Rect content = contentBounds(view);
  const float hidden = sizeOf(content, axis) - sizeOf(view, axis);
  const float wantedMin = minOf(view, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
  const float d = wantedMin - minOf(content, axis);
  // The value is already limited to 0..1, so no further clamping is needed. The horizontal and
  // vertical switches do not apply here.
  moveContent(axis == 0 ? Vec2{d, 0} : Vec2{0, d}, false, false);
}

void ScrollRect::moveContent(Vec2 delta, bool clampX, bool clampY) {
  Transform* c = content_.get();
  if (c == nullptr) return;
  const Rect view = viewport().worldRect();
  const Rect content = contentBounds(view);
  // Returns the part of d that keeps the view covered. With the view at 0 and 200 hidden, the
  // content's minimum stays in -200..0, so from -150 a move of -100 is cut to -50. contentBounds
  // keeps hidden from being negative, as std::clamp needs lo <= hi.
  auto clampAxis = [&](int axis, float d) {
    const float hidden = sizeOf(content, axis) - sizeOf(view, axis);
    const float now = minOf(content, axis);
    const float lo = minOf(view, axis) - hidden, hi = minOf(view, axis);
    return std::clamp(now + d, lo, hi) - now;
  };
  if (clampX) delta.x = clampAxis(0, delta.x);
  if (clampY) delta.y = clampAxis(1, delta.y);
  if (delta.x == 0 && delta.y == 0) return;
  const Vec3 p = c->position();
  c->setPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void ScrollRect::clampContent() {
  // A zero delta still has an effect: clamping turns it into whatever distance brings the content
  // back.
  moveContent({}, horizontal_, vertical_);
  changed();
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
  setNormalized(0, position.x);
  setNormalized(1, position.y);
  changed();
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
  setNormalized(0, value);
  changed();
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
  setNormalized(1, value);
  changed();
}

void ScrollRect::scrollBy(Vec2 delta) {
  moveContent({horizontal_ ? delta.x : 0, vertical_ ? delta.y : 0}, true, true);
  changed();
}

void ScrollRect::scrollTo(const Transform& target) {
  const Rect view = viewport().worldRect();
  const Rect t = target.worldRect();
  // Y grows upwards, so tops are aligned through yMax: a target top at 40 under a view top at 100
  // moves the content up by 60.
  moveContent({horizontal_ ? view.x - t.x : 0, vertical_ ? view.yMax() - t.yMax() : 0}, true, true);
  changed();
}

void ScrollRect::remember() {
  if (const Transform* c = content_.get()) lastContent_ = c->worldRect();
  lastView_ = viewport().worldRect();
}

void ScrollRect::changed() {
  const Transform* c = content_.get();
  if (c == nullptr) return;
  const Rect content = c->worldRect();
  const Rect view = viewport().worldRect();
  if (content == lastContent_ && view == lastView_) return;
  // Stored before the event is raised, so a listener that scrolls again is compared with the
  // current rectangles.
  lastContent_ = content;
  lastView_ = view;
  onValueChanged(normalizedPosition());
}

void ScrollRect::lateUpdate() { clampContent(); }

std::string ScrollRect::describe() const {
  const Vec2 n = normalizedPosition();
  return fmt::format("ScrollRect ({:.2f}, {:.2f})", n.x, n.y);
}

}  // namespace engine::ui
