/*
 * Measures and places the children of rows and columns, one axis at a time. calculateAxis()
 * gathers the children's sizes into totals_, which a parent group reads through layoutSizes() and
 * which placeAxis() uses along the main axis, so an axis must be measured before it is placed.
 * Both steps take their children from layoutChildren() and their sizes from childSizes(), so they
 * agree on who takes part. The setters only store a value and request a later pass through
 * setDirty().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace engine::ui {
namespace {

float& at(Vec2& v, int axis) { return axis == kHorizontal ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == kHorizontal ? v.x : v.y; }

Vec2 sizeOf(const Rect& r) { return {r.width, r.height}; }

// A disabled layout element does not count, so its child is laid out as usual.
bool ignoresLayout(const GameObject& o) {
  for (const auto& c : o.components()) {
    const auto* e = dynamic_cast<const LayoutElement*>(c.get());
    if (e != nullptr && e->enabled() && e->ignoreLayout()) return true;
  }
  return false;
}

}  // namespace

// A change made while the group is inactive schedules nothing; onEnable() marks the object dirty
// later, so the change is still picked up.
void LayoutGroup::setDirty() {
  if (isActiveAndEnabled()) Layout::markDirty(gameObject());
}

void LayoutGroup::setPadding(Padding padding) {
  padding_ = padding;
  setDirty();
}

void LayoutGroup::setChildAlignment(ChildAlignment alignment) {
  alignment_ = alignment;
  setDirty();
}

void LayoutGroup::onEnable() {
  engine().module<LayoutSystem>().watch(*this);
  Layout::markDirty(gameObject());
}

void LayoutGroup::onDisable() {
  if (auto* system = engine().findModule<LayoutSystem>()) system->unwatch(*this);
  // The parent is marked rather than this object, since the group no longer places anything but a
  // surrounding layout may have to adjust.
  if (GameObject* p = gameObject().parent()) Layout::markDirty(*p);
}

std::uint64_t LayoutGroup::signature() const {
  const Rect own = transform().rect();
  std::uint64_t h = kHashSeed;
  h = hashMix(hashMix(h, own.width), own.height);
  for (const auto& child : gameObject().children()) {
    const Transform& t = child->transform();
    const Vec2 span = t.anchorMax() - t.anchorMin();
    h = hashMix(h, static_cast<std::uint64_t>(child->instanceId()));
    h = hashMix(h, static_cast<std::uint64_t>(child->activeSelf()));
    // The child's size is worked out from its anchors: with a group 200 wide, anchors from 0 to 1
    // and a size delta of -20, it is 180. Position is left out, so moving a child does not change
    // the digest.
    h = hashMix(hashMix(h, t.sizeDelta().x + span.x * own.width), t.sizeDelta().y + span.y * own.height);
  }
  return h;
}

std::vector<Transform*> LayoutGroup::layoutChildren() const {
  std::vector<Transform*> out;
  for (const auto& child : gameObject().children()) {
    // Children waiting to be destroyed are skipped, so they leave no gap.
    if (child->activeInHierarchy() && !child->destroyPending() && !ignoresLayout(*child)) out.push_back(&child->transform());
  }
  return out;
}

float LayoutGroup::innerSize(int axis) const { return at(sizeOf(transform().rect()), axis) - paddingTotal(axis); }

// Relies on the enum's order, three columns per row: MiddleRight is 5, giving 5 % 3 = 2, so 1
// horizontally, and 5 / 3 = 1, so 0.5 vertically.
float LayoutGroup::alignmentOnAxis(int axis) const {
  const int index = static_cast<int>(alignment_);
  return axis == kHorizontal ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// The surplus may be negative: centred content of 140 in an inner size of 100 starts 20 before the
// padding edge and overflows both sides equally.
float LayoutGroup::startOffset(int axis, float required) const {
  const float surplus = innerSize(axis) - required;
  return paddingStart(axis) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::placeChild(Transform& child, int axis, float pos, float size) {
  Vec2 min = child.anchorMin(), max = child.anchorMax();
  // Both anchors meet on the left or top edge, which makes the size delta below equal to the
  // child's size on this axis. The other axis is written back unchanged.
  at(min, axis) = at(max, axis) = axis == kHorizontal ? 0.0f : 1.0f;
  child.setAnchors(min, max);
  Vec2 delta = child.sizeDelta();
  at(delta, axis) = size;
  child.setSizeDelta(delta);
  Vec2 anchored = child.anchoredPosition();
  // `pos` counts downwards while y grows upwards, hence the negation: pos 10, size 40 and pivot y
  // 0.25 give -10 - 30 = -40.
  at(anchored, axis) = axis == kHorizontal ? pos + size * child.pivot().x : -pos - size * (1 - child.pivot().y);
  child.setAnchoredPosition(anchored);
}

void LayoutGroup::placeChildKeepingSize(Transform& child, int axis, float pos) {
  // The size is read before placeChild() collapses the anchors, so a stretched child keeps the
  // size it had resolved to.
  placeChild(child, axis, pos, at(sizeOf(child.rect()), axis));
}

// ---- horizontal and vertical ------------------------------------------------

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
  spacing_ = spacing;
  setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildControlSize(bool width, bool height) {
  control_[kHorizontal] = width;
  control_[kVertical] = height;
  setDirty();
}

void HorizontalOrVerticalLayoutGroup::setChildForceExpand(bool width, bool height) {
  expand_[kHorizontal] = width;
  expand_[kVertical] = height;
  setDirty();
}

void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool reverse) {
  reverse_ = reverse;
  setDirty();
}

AxisSizes HorizontalOrVerticalLayoutGroup::childSizes(const Transform& child, int axis) const {
  AxisSizes s;
  if (control_[axis]) {
    s = Layout::sizesOf(child.gameObject(), axis);
  } else {
    // An uncontrolled child asks for exactly its current size, so it counts in full and is never
    // squeezed.
    s.min = s.preferred = at(sizeOf(child.rect()), axis);
  }
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

// Sizes add up along the arrangement, while across it the largest child decides. Preferred widths
// of 50 and 70 with spacing 10 and padding 5 on each side make a row of 140. Without children only
// the padding remains.
void HorizontalOrVerticalLayoutGroup::calculateAxis(int axis) {
  const std::vector<Transform*> children = layoutChildren();
  AxisSizes total;
  const bool main = isMainAxis(axis);
  for (const Transform* child : children) {
    const AxisSizes s = childSizes(*child, axis);
    if (main) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  if (main && children.size() > 1) {
    const float gaps = spacing_ * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  const float pad = paddingTotal(axis);
  // Raising preferred to at least min keeps the divisor in placeAxis() from being negative.
  totals_[axis] = {total.min + pad, std::max(total.preferred, total.min) + pad, total.flexible};
}

void HorizontalOrVerticalLayoutGroup::placeAxis(int axis) {
  std::vector<Transform*> children = layoutChildren();
  // Only this local list is turned round; the hierarchy order stays as it is.
  if (reverse_) std::reverse(children.begin(), children.end());
  const float size = at(sizeOf(transform().rect()), axis);
  const float inner = size - paddingTotal(axis);
  const float align = alignmentOnAxis(axis);

  if (!isMainAxis(axis)) {
    // Across the arrangement every child gets the whole inner size, limited
    // by its preferred size unless it is flexible.
    for (Transform* child : children) {
      const AxisSizes s = childSizes(*child, axis);
      // With an inner size of 200, a minimum of 50 and a preferred size of 120, a child gets 120,
      // or 200 when it is flexible.
      const float space = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
      const float start = startOffset(axis, space);
      if (control_[axis]) {
        placeChild(*child, axis, start, space);
      } else {
        const float own = at(sizeOf(child->rect()), axis);
        // The child keeps its size and is aligned within its space: 80 centred in 200 starts 60
        // further in.
        placeChildKeepingSize(*child, axis, start + (space - own) * align);
      }
    }
    return;
  }

  // Along the arrangement: between the minimum and preferred sizes as room
  // allows; what is left beyond the preferred sizes goes to flexible
  // children, or shifts the row by the alignment when none is flexible.
  const AxisSizes total = totals_[axis];
  float pos = paddingStart(axis);
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      // totals_ includes the padding, but startOffset() expects content without it.
      pos = startOffset(axis, total.preferred - paddingTotal(axis));
    } else {
      perFlexible = surplus / total.flexible;
    }
  }
  float towardsPreferred = 1;
  // Equal totals skip the division by zero. With totals of 100 and 200 and a size of 150 the
  // factor is 0.5, so a child asking for 40 to 80 gets 60.
  if (total.min != total.preferred) towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (Transform* child : children) {
    const AxisSizes s = childSizes(*child, axis);
    // perFlexible is nonzero only when there is surplus, and then every child is already at its
    // preferred size. A surplus of 90 over flexible values 1 and 2 adds 30 and 60.
    const float childSize = lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
    if (control_[axis]) {
      placeChild(*child, axis, pos, childSize);
    } else {
      const float own = at(sizeOf(child->rect()), axis);
      placeChildKeepingSize(*child, axis, pos + (childSize - own) * align);
    }
    // Advances by the allotted space, not by the size an uncontrolled child kept.
    pos += childSize + spacing_;
  }
}

}  // namespace engine::ui
