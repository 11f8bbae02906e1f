#pragma once
// The outcome of a store operation: a value, or the reason it is missing.
// A missing key and a stored value can never be confused: a failure carries
// no value at all, and value() on a failure throws.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

enum class StorageError {
  None,
  MissingKey,   // nothing is stored under the key
  WrongType,    // the key holds a value of another type
  BadValue,     // the stored value (or the value to store) cannot be converted
  NoHandler,    // no type handler is registered for a custom type
  WriteFailed,  // the file could not be written; the change is kept in memory
};

template <typename T>
class StorageResult {
 public:
  static StorageResult success(T value) { return StorageResult(std::move(value)); }
  static StorageResult failure(StorageError error, std::string message) {
    return StorageResult(error, std::move(message));
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  StorageError error() const { return error_; }
  const std::string& message() const { return message_; }

  const T& value() const& {
    if (!value_) throw std::logic_error("no stored value: " + message_);
    return *value_;
  }
  T value() && {
    if (!value_) throw std::logic_error("no stored value: " + message_);
    return std::move(*value_);
  }
  T valueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  T valueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

 private:
  explicit StorageResult(T value) : value_(std::move(value)) {}
  StorageResult(StorageError error, std::string message) : error_(error), message_(std::move(message)) {}

  std::optional<T> value_;
  StorageError error_ = StorageError::None;
  std::string message_;
};

template <>
class StorageResult<void> {
 public:
  static StorageResult success() { return StorageResult(StorageError::None, {}); }
  static StorageResult failure(StorageError error, std::string message) {
    return StorageResult(error, std::move(message));
  }

  bool ok() const { return error_ == StorageError::None; }
  explicit operator bool() const { return ok(); }
  StorageError error() const { return error_; }
  const std::string& message() const { return message_; }

 private:
  StorageResult(StorageError error, std::string message) : error_(error), message_(std::move(message)) {}

  StorageError error_;
  std::string message_;
};

using StorageStatus = StorageResult<void>;

}  // namespace engine
