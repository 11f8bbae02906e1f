#pragma once
// Exceptions used inside a read or a write. Converters throw ReadError (or
// any std::exception) to reject a value; the layer adds the member path as
// the exception travels up, and the reading entry points turn it into a
// Result. WriteError is the one exception that leaves the writing entry
// points: a converter that cannot write, or a RawJson that holds no JSON.

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace json {

class PathError : public std::runtime_error {
 public:
  explicit PathError(const std::string& message) : std::runtime_error(message) {}

  // The path where the error arose, outermost first: "user.cosmetic[2].Type".
  const std::string& path() const { return path_; }
  // Called by each enclosing level while the error travels outward.
  void prependMember(std::string_view name);
  void prependIndex(std::size_t index);

 private:
  void prepend(std::string segment);

  std::string path_;
};

class ReadError : public PathError {
 public:
  using PathError::PathError;
};

class WriteError : public PathError {
 public:
  using PathError::PathError;
};

// The readable (demangled) name of a type, for error messages.
std::string typeName(std::type_index type);

namespace detail {
// An exception's message without nlohmann's "[json.exception.x.n] " prefix.
std::string plainMessage(const std::exception& error);
}  // namespace detail

// Runs `step`, naming `segment` (a member name or a list index) in the path
// of any error it throws; other exceptions become a `Wrapped` error with
// their message. Converters use it around work on one element or member.
template <class Wrapped = ReadError, class Segment, class Step>
void within(const Segment& segment, Step&& step) {
  const auto name = [&](PathError& error) {
    if constexpr (std::is_integral_v<Segment>) {
      error.prependIndex(segment);
    } else {
      error.prependMember(segment);
    }
  };
  try {
    step();
  } catch (PathError& error) {
    name(error);
    throw;
  } catch (const std::exception& error) {
    Wrapped wrapped(detail::plainMessage(error));
    name(wrapped);
    throw wrapped;
  }
}

}  // namespace json
