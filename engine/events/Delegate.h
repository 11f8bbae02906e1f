#pragma once
// A callable with an identity, so that the code which added it to an event can
// remove it again by naming the same thing:
//   - a bound member function: equal when both the object and the member
//     function match;
//   - a free function: equal when the function pointer matches;
//   - any other callable (a lambda): each one made by fromCallable() has an
//     identity of its own, shared by its copies. Lambdas are normally removed
//     through the Connection that Event::add returns.
// Bound members and free functions are stored inline; calling a delegate
// never allocates.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// How an event passes its arguments to each handler: by const reference,
// unless the event is declared with a reference type (then as declared).
// Handlers that take their parameters by value copy them themselves.
template <typename T>
using EventParam = std::conditional_t<std::is_reference_v<T>, T, const T&>;

namespace detail {

// One distinct address per type: tells apart the kinds of targets whose stored
// bytes could otherwise coincide (two member pointers of different classes).
template <typename T>
inline constexpr char kTypeTag = 0;

struct MemberProbe {
  void method();
};
inline constexpr std::size_t kMethodBytes = sizeof(&MemberProbe::method);

template <typename F>
concept FunctionPointer = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>;

std::uint64_t nextCallableSerial();

}  // namespace detail

// An object and one of its member functions, for the operator forms:
//   OnUserShopDataUpdate += bind(this, &ShopPanel::onShopData);
//   OnUserShopDataUpdate -= bind(this, &ShopPanel::onShopData);
template <typename T, typename M>
struct BoundMember {
  T* object;
  M method;
};

template <typename T, typename M>
  requires std::is_member_function_pointer_v<M>
BoundMember<T, M> bind(T* object, M method) {
  return {object, method};
}

namespace detail {
template <typename T>
inline constexpr bool kIsBoundMember = false;
template <typename T, typename M>
inline constexpr bool kIsBoundMember<BoundMember<T, M>> = true;
}  // namespace detail

template <typename... Args>
class Delegate {
 public:
  // An empty delegate: calling it does nothing.
  Delegate() = default;

  // A member function bound to an object (const objects with const members too).
  template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, EventParam<Args>...>
  Delegate(T* object, M method) {
    static_assert(sizeof(M) <= detail::kMethodBytes, "member function pointer larger than expected");
    invoker_ = &callMember<T, M>;
    key_.tag = &detail::kTypeTag<M>;
    key_.object = object;
    std::memcpy(key_.method.data(), &method, sizeof(M));
  }

  template <typename T, typename M>
  Delegate(BoundMember<T, M> bound) : Delegate(bound.object, bound.method) {}  // NOLINT: implicit by design

  // A free (or static member) function.
  template <typename F>
    requires detail::FunctionPointer<F> && std::is_invocable_v<F, EventParam<Args>...>
  Delegate(F function) {  // NOLINT(google-explicit-constructor): `event += &onThing` reads naturally
    static_assert(sizeof(F) <= detail::kMethodBytes);
    invoker_ = &callFunction<F>;
    key_.tag = &detail::kTypeTag<F>;
    std::memcpy(key_.method.data(), &function, sizeof(F));
  }

  // Any other callable; it gets an identity of its own.
  template <typename F>
    requires std::is_invocable_v<std::decay_t<F>&, EventParam<Args>...>
  static Delegate fromCallable(F&& callable) {
    using Stored = std::decay_t<F>;
    Delegate d;
    d.invoker_ = &callStored<Stored>;
    d.callable_ = std::make_shared<Stored>(std::forward<F>(callable));
    d.key_.tag = &detail::kTypeTag<Stored>;
    d.key_.serial = detail::nextCallableSerial();
    return d;
  }

  void operator()(EventParam<Args>... args) const {
    if (invoker_ != nullptr) invoker_(*this, args...);
  }

  explicit operator bool() const { return invoker_ != nullptr; }

  friend bool operator==(const Delegate& a, const Delegate& b) { return a.key_ == b.key_; }

 private:
  using Invoker = void (*)(const Delegate&, EventParam<Args>...);

  struct Key {
    const void* tag = nullptr;
    const void* object = nullptr;
    std::array<unsigned char, detail::kMethodBytes> method{};
    std::uint64_t serial = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  // Not inlined: where the object is a known small local, GCC otherwise warns
  // about the virtual-call branch of the member pointer reading past it.
  // Delegates are called through invoker_ anyway.
  template <typename T, typename M>
  [[gnu::noinline]] static void callMember(const Delegate& self, EventParam<Args>... args) {
    M method;
    std::memcpy(&method, self.key_.method.data(), sizeof(M));
    T* object = static_cast<T*>(const_cast<void*>(self.key_.object));
    std::invoke(method, object, args...);
  }

  template <typename F>
  static void callFunction(const Delegate& self, EventParam<Args>... args) {
    F function;
    std::memcpy(&function, self.key_.method.data(), sizeof(F));
    std::invoke(function, args...);
  }

  template <typename Stored>
  static void callStored(const Delegate& self, EventParam<Args>... args) {
    std::invoke(*static_cast<Stored*>(self.callable_.get()), args...);
  }

  Invoker invoker_ = nullptr;
  Key key_;
  std::shared_ptr<void> callable_;
};

}  // namespace engine
