#pragma once
// Creating tweens, sequences and delayed calls (all on the current engine's
// TweenManager).
//
// `to` tweens any float, int, Vec2, Vec3 or Color property reached through a
// getter and a setter. The getter is read once, when the tween starts (after
// its delay), for the start value; the setter is called on every step. The
// target is the Object whose destruction kills the tween: the getter and
// setter may capture it by reference, because neither runs once it is gone.
// Pass nullptr for a value that belongs to no object (and no longer than the
// captures live).
//
// A property shortcut is one line over `to`, for instance in engine/ui:
//
//   Tween fade(CanvasGroup& g, float alpha, double seconds) {
//     return to(&g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, alpha, seconds);
//   }

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace engine::tween {

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
                     std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace detail {
// `angular`: a rotation in degrees that turns the short way round.
template <TweenValue T>
Tween makeValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                     double duration, bool angular = false);
}  // namespace detail

// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds.
// The value type is what the getter returns.
template <typename Getter, typename Setter, typename T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
  requires TweenValue<T> && std::invocable<Setter&, T>
Tween to(Object* target, Getter getter, Setter setter, std::type_identity_t<T> end, double duration) {
  return detail::makeValueTween<T>(target, std::function<T()>(std::move(getter)),
                                   std::function<void(T)>(std::move(setter)), end, duration);
}

// An empty sequence; add to it before the next tween update.
Sequence sequence();

// Calls `fn` after `seconds` of game time (real time when `unscaled`). `fn`
// is the handle's onComplete. Kill the handle to cancel the call; set a
// target on it to tie it to an object.
Tween delayedCall(double seconds, std::function<void()> fn, bool unscaled = false);

// Kills every root tween and sequence whose target is `target`; returns how many.
int killAll(const Object& target, bool complete = false);

}  // namespace engine::tween
