/*
 * Derives positions, rectangles and world mappings from the stored anchors, pivot, offset, size
 * delta, rotation and scale. Nothing derived is cached: the Transform methods climb through the
 * parents on each call, so a change to a parent shows at once in its children. frameIn() does the
 * same work one level at a time from a parent's finished frame, sharing the rectangle and anchor
 * helpers with the methods. The two paths must agree, so a change to the order of scale, rotation
 * and translation belongs in both.
 */
#include "engine/core/Transform.h"

#include "engine/core/TransformFrame.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Counter-clockwise with x to the right and y up: (1, 0) turned by 90 degrees gives about (0, 1).
Vec2 rotate(Vec2 p, float degrees) {
  if (degrees == 0) return p;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The rectangle and the anchor reference point of `t` in a parent of
// rectangle `pr` (none for a root).
Rect rectIn(const Transform& t, const Rect* pr) {
  Vec2 size = t.sizeDelta();
  if (pr != nullptr) {
    // Size delta is added to the span between the anchors. With anchors at 0.25 and 0.75 in a
    // parent 400 wide and a delta of 20, the width is 200 + 20 = 220; with equal anchors it is the
    // delta alone.
    size.x += (t.anchorMax().x - t.anchorMin().x) * pr->width;
    size.y += (t.anchorMax().y - t.anchorMin().y) * pr->height;
  }
  return {-t.pivot().x * size.x, -t.pivot().y * size.y, size.x, size.y};
}

Vec2 anchorReferenceIn(const Transform& t, const Rect* pr) {
  if (pr == nullptr) return {};
  const Vec2 min = t.anchorMin(), max = t.anchorMax(), pivot = t.pivot();
  // The pivot picks the point between the anchors. With anchors 0 and 1 and pivot 0.25, a parent
  // spanning -200 to 200 gives -200 + 0.25 * 400 = -100.
  const Vec2 anchorPoint{lerp(min.x, max.x, pivot.x), lerp(min.y, max.y, pivot.y)};
  return {pr->x + anchorPoint.x * pr->width, pr->y + anchorPoint.y * pr->height};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::copyLayoutFrom(const Transform& o) {
  anchorMin_ = o.anchorMin_;
  anchorMax_ = o.anchorMax_;
  pivot_ = o.pivot_;
  anchored_ = o.anchored_;
  sizeDelta_ = o.sizeDelta_;
  z_ = o.z_;
  rotationZ_ = o.rotationZ_;
  scale_ = o.scale_;
}

Vec2 Transform::anchorReference() const {
  const Transform* p = parent();
  if (p == nullptr) return {};
  const Rect pr = p->rect();
  return anchorReferenceIn(*this, &pr);
}

Vec3 Transform::localPosition() const {
  const Vec2 ref = anchorReference();
  return {ref.x + anchored_.x, ref.y + anchored_.y, z_};
}

// Only the offset from the anchor reference is stored, so the local position set here shifts later
// if the parent's rectangle or the anchors change.
void Transform::setLocalPosition(Vec3 p) {
  const Vec2 ref = anchorReference();
  anchored_ = {p.x - ref.x, p.y - ref.y};
  z_ = p.z;
}

// Recursive, since a stretched parent's size depends in turn on its own parent.
Rect Transform::rect() const {
  if (const Transform* p = parent()) {
    const Rect pr = p->rect();
    return rectIn(*this, &pr);
  }
  return rectIn(*this, nullptr);
}

void Transform::setSize(Vec2 size) {
  Vec2 stretchPart{};
  if (const Transform* p = parent()) {
    const Rect pr = p->rect();
    stretchPart = {(anchorMax_.x - anchorMin_.x) * pr.width, (anchorMax_.y - anchorMin_.y) * pr.height};
  }
  // Stores what the anchors don't already supply: a size of 250 with anchors 0 and 1 in a parent
  // 300 wide leaves a delta of -50.
  sizeDelta_ = size - stretchPart;
}

void Transform::stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // With margins left 10 and right 30 in a parent 200 wide, both pivots 0.5, the delta is -40 and
  // the width 160. The offset is 5 - 15 = -10, so the rectangle spans -90 to 70 within -100 to
  // 100.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // With stretched anchors the pivot's reference point sits at pivot-fractions
  // of the parent; shift it so that the margins land where asked.
  anchored_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
}

// Applies scale, then rotation, then translation, and passes the result up as a point in the
// parent's space until a root is reached. Rotation affects x and y only; z is just scaled and
// shifted.
Vec3 Transform::localToWorld(Vec3 p) const {
  const Vec2 scaled{p.x * scale_.x, p.y * scale_.y};
  const Vec2 r = rotate(scaled, rotationZ_);
  const Vec3 lp = localPosition();
  const Vec3 inParent{lp.x + r.x, lp.y + r.y, lp.z + p.z * scale_.z};
  const Transform* pt = parent();
  return pt ? pt->localToWorld(inParent) : inParent;
}

// Undoes localToWorld() in reverse: the ancestors first, from the root down, then this
// translation, rotation and scale.
Vec3 Transform::worldToLocal(Vec3 w) const {
  const Transform* pt = parent();
  const Vec3 inParent = pt ? pt->worldToLocal(w) : w;
  const Vec3 lp = localPosition();
  const Vec2 r = rotate({inParent.x - lp.x, inParent.y - lp.y}, -rotationZ_);
  // An axis scaled to 0 has no inverse; its coordinate becomes 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(r.x, scale_.x), safeDiv(r.y, scale_.y), safeDiv(inParent.z - lp.z, scale_.z)};
}

Vec3 Transform::position() const {
  const Transform* pt = parent();
  // The local position is already in the parent's space, so the parent does the mapping; this
  // transform's own scale and rotation don't move its pivot.
  return pt ? pt->localToWorld(localPosition()) : localPosition();
}

void Transform::setPosition(Vec3 p) {
  const Transform* pt = parent();
  setLocalPosition(pt ? pt->worldToLocal(p) : p);
}

float Transform::rotationZ() const {
  const Transform* pt = parent();
  return rotationZ_ + (pt ? pt->rotationZ() : 0.0f);
}

void Transform::setRotationZ(float degrees) {
  const Transform* pt = parent();
  // World rotation is the plain sum up the chain: asking for 90 under a parent at 30 stores 60.
  // Angles aren't wrapped to 0 to 360.
  rotationZ_ = degrees - (pt ? pt->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  const Transform* pt = parent();
  if (pt == nullptr) return scale_;
  const Vec3 ps = pt->lossyScale();
  return {ps.x * scale_.x, ps.y * scale_.y, ps.z * scale_.z};
}

namespace {

Rect bounds(const Vec2 (&corners)[4]) {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

// Gives the axis-aligned box around the four mapped corners, so a rotated rectangle yields a
// larger box: a 100 by 100 square at 45 degrees gives about 141 by 141.
Rect Transform::worldRect() const {
  const Rect r = rect();
  auto xy = [](Vec3 p) { return Vec2{p.x, p.y}; };
  const Vec2 corners[4] = {
      xy(localToWorld({r.x, r.y, 0})), xy(localToWorld({r.xMax(), r.y, 0})),
      xy(localToWorld({r.x, r.yMax(), 0})), xy(localToWorld({r.xMax(), r.yMax(), 0}))};
  return bounds(corners);
}

TransformFrame frameIn(const Transform& transform, const TransformFrame* parent) {
  TransformFrame f;
  f.rect = rectIn(transform, parent != nullptr ? &parent->rect : nullptr);
  const Vec2 ref = anchorReferenceIn(transform, parent != nullptr ? &parent->rect : nullptr);
  // Local to parent: scale, rotate, then move to the local position.
  const Vec3 scale = transform.localScale();
  const float degrees = transform.localRotationZ();
  // The images of the local unit axes after scale and rotation; they form the columns (a, b) and
  // (c, d) of the matrix.
  const Vec2 ex = rotate({scale.x, 0}, degrees), ey = rotate({0, scale.y}, degrees);
  const Vec2 t = ref + transform.anchoredPosition();
  if (parent == nullptr) {
    f.a = ex.x, f.b = ex.y, f.c = ey.x, f.d = ey.y, f.tx = t.x, f.ty = t.y;
    return f;
  }
  const TransformFrame& p = *parent;
  // Parent matrix times local matrix. The axes take only the parent's linear part, while the
  // origin t below also takes its translation.
  f.a = p.a * ex.x + p.c * ex.y;
  f.b = p.b * ex.x + p.d * ex.y;
  f.c = p.a * ey.x + p.c * ey.y;
  f.d = p.b * ey.x + p.d * ey.y;
  f.tx = p.a * t.x + p.c * t.y + p.tx;
  f.ty = p.b * t.x + p.d * t.y + p.ty;
  return f;
}

Rect TransformFrame::worldRect() const {
  if (b == 0 && c == 0) {  // not rotated: the corners' bounds are two of them
    const float x0 = a * rect.x + tx, x1 = a * rect.xMax() + tx, y0 = d * rect.y + ty, y1 = d * rect.yMax() + ty;
    // A negative scale swaps the edges, hence min and abs: a = -2 over -50 to 50 with tx = 0 gives
    // x0 = 100 and x1 = -100, so x is -100 and the width 200.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  }
  auto map = [this](float x, float y) { return Vec2{a * x + c * y + tx, b * x + d * y + ty}; };
  const Vec2 corners[4] = {map(rect.x, rect.y), map(rect.xMax(), rect.y), map(rect.x, rect.yMax()),
                           map(rect.xMax(), rect.yMax())};
  return bounds(corners);
}

}  // namespace engine
