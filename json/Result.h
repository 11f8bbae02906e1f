#pragma once
// What the reading entry points return: a value, or an error naming the
// member path where reading stopped.

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace json {

struct Error {
  // Where reading stopped, e.g. "user.cosmetic[2].Type"; empty at the root.
  std::string path;
  // What was wrong there, e.g. "expected number, got string".
  std::string message;

  // "path: message", or just the message at the root.
  std::string describe() const;

  friend bool operator==(const Error&, const Error&) = default;
};

// Thrown by Result::value() on a result that holds an error: a caller bug,
// since every caller is expected to test the result first.
class BadResultAccess : public std::logic_error {
 public:
  explicit BadResultAccess(const Error& error);
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return check(), std::get<0>(state_); }
  const T& value() const& { return check(), std::get<0>(state_); }
  T&& value() && { return check(), std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The error; an empty error when the result holds a value.
  const Error& error() const {
    static const Error none;
    return ok() ? none : std::get<1>(state_);
  }

 private:
  void check() const {
    if (!ok()) throw BadResultAccess(std::get<1>(state_));
  }

  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), error_(std::move(error)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  void value() const {
    if (failed_) throw BadResultAccess(error_);
  }
  const Error& error() const { return error_; }

 private:
  bool failed_ = false;
  Error error_;
};

}  // namespace json
