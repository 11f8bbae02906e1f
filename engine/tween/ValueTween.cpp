// Tweens of plain values (float, int, Vec2, Vec3, Color) and the creation
// functions of Tweens.h.

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine::tween {
namespace detail {
namespace {

// Arithmetic of the tweened types: sums (relative and incremental tweens),
// differences and interpolation that hits both ends exactly.
float plus(float a, float b) { return a + b; }
int plus(int a, int b) { return a + b; }
Vec2 plus(Vec2 a, Vec2 b) { return a + b; }
Vec3 plus(Vec3 a, Vec3 b) { return a + b; }
Color plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

float minus(float a, float b) { return a - b; }
int minus(int a, int b) { return a - b; }
Vec2 minus(Vec2 a, Vec2 b) { return a - b; }
Vec3 minus(Vec3 a, Vec3 b) { return a - b; }
Color minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

float times(float a, int k) { return a * static_cast<float>(k); }
int times(int a, int k) { return a * k; }
Vec2 times(Vec2 a, int k) { return a * static_cast<float>(k); }
Vec3 times(Vec3 a, int k) { return a * static_cast<float>(k); }
Color times(Color a, int k) {
  const float f = static_cast<float>(k);
  return {a.r * f, a.g * f, a.b * f, a.a * f};
}

float mix(float a, float b, float t) { return lerp(a, b, t); }
int mix(int a, int b, float t) { return static_cast<int>(std::lround(a + static_cast<double>(b - a) * t)); }
Vec2 mix(Vec2 a, Vec2 b, float t) { return lerp(a, b, t); }
Vec3 mix(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }
Color mix(Color a, Color b, float t) { return lerp(a, b, t); }

// Brings an angle difference into -180..180 degrees.
float shortestTurn(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

template <TweenValue T>
class ValueNode final : public Node {
 public:
  ValueNode(std::function<T()> getter, std::function<void(T)> setter, T end, bool angular)
      : getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end), angular_(angular) {}

 protected:
  void startup() override {
    start_ = getter_();
    end_ = relative ? plus(start_, endSetting_) : endSetting_;
    landing_ = end_;
    if constexpr (std::same_as<T, float>) {
      // Turning the short way may pass 360: it still lands on the angle asked for.
      const float turn = end_ - start_;
      if (angular_ && !relative && std::fabs(turn) > 180) end_ = start_ + shortestTurn(turn);
    }
  }

  bool applyLoop(double t, Mode, Context& ctx) override {
    if (targetDead()) return ctx.ok();
    const int base = loopType == LoopType::Incremental ? completedLoops : 0;
    const float f = easedFraction(t);
    if (f >= 1) {
      setter_(base == 0 ? landing_ : valueAt(base + 1));
    } else {
      const T from = valueAt(base);
      setter_(f <= 0 ? from : mix(from, valueAt(base + 1), f));
    }
    return ctx.ok();
  }

 private:
  // The value at the end of loop `k` of an incremental tween.
  T valueAt(int k) const {
    if (k == 0) return start_;
    if (k == 1) return end_;
    return plus(start_, times(minus(end_, start_), k));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endSetting_;
  T start_{};
  T end_{};
  T landing_{};  // the exact value at the end of the first loop
  bool angular_;
};

}  // namespace

template <TweenValue T>
Tween makeValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                     double duration, bool angular) {
  auto node = std::make_unique<ValueNode<T>>(std::move(getter), std::move(setter), end, angular);
  node->duration = validSeconds(duration);
  Tween handle = TweenManager::current().adopt(std::move(node));
  handle.setTarget(target);
  return handle;
}

template Tween makeValueTween<float>(Object*, std::function<float()>, std::function<void(float)>, float, double,
                                     bool);
template Tween makeValueTween<int>(Object*, std::function<int()>, std::function<void(int)>, int, double, bool);
template Tween makeValueTween<Vec2>(Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, double, bool);
template Tween makeValueTween<Vec3>(Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, double, bool);
template Tween makeValueTween<Color>(Object*, std::function<Color()>, std::function<void(Color)>, Color, double,
                                     bool);

}  // namespace detail

Sequence sequence() { return TweenManager::current().adoptSequence(std::make_unique<detail::SequenceNode>()); }

Tween delayedCall(double seconds, std::function<void()> fn, bool unscaled) {
  auto node = std::make_unique<detail::IntervalNode>();
  node->duration = detail::validSeconds(seconds);
  node->unscaled = unscaled;
  node->onCompleteFn = std::move(fn);
  return TweenManager::current().adopt(std::move(node));
}

int killAll(const Object& target, bool complete) {
  TweenManager* manager = TweenManager::existing();
  return manager ? manager->killAll(target, complete) : 0;
}

}  // namespace engine::tween
