#pragma once
// An ordered list of HTTP header fields. Names compare without regard to
// case; `add` keeps earlier fields of the same name, `set` replaces them.
// Names and values come from callers and servers, so the request checks them
// with `invalidHeader` before anything is written to the wire.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

class Headers {
 public:
  using Field = std::pair<std::string, std::string>;

  void set(std::string_view name, std::string_view value);
  void add(std::string_view name, std::string_view value);
  void remove(std::string_view name);
  bool contains(std::string_view name) const;
  // The first field of that name.
  std::optional<std::string_view> get(std::string_view name) const;
  // Every field of that name, in order.
  std::vector<std::string_view> getAll(std::string_view name) const;

  const std::vector<Field>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  // A description of the first field that could not be written safely
  // (a name that is not an HTTP token, CR, LF or NUL in a value), or nothing.
  std::optional<std::string> invalidHeader() const;

 private:
  std::vector<Field> fields_;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform::http
