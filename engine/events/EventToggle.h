#pragma once
// Adds or removes a bound member handler by a flag, so that one list of
// subscriptions serves both for subscribing and for unsubscribing:
//
//   void Screen::setSlots(bool on) {
//     engine::toggleHandler(Slots::Status(), this, &Screen::OnStatus, on);
//     engine::toggleHandler(Slots::End(), this, &Screen::OnEnd, on);
//   }

namespace engine {

template <typename E, typename T, typename M>
void toggleHandler(E& event, T* object, M method, bool on) {
  if (on) {
    event.add(object, method);
  } else {
    event.remove(object, method);
  }
}

}  // namespace engine
