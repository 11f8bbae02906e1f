#pragma once
// Converters: code that reads a type from the JSON tree and writes it back,
// for types the default rules do not cover (polymorphic rewards, lists in
// an unusual wire form...). A converter lists the types it handles:
//
//   class CosmeticListConverter final : public json::ConverterFor<std::vector<CosmeticItem>> {
//    public:
//     void read(const json::Tree& tree, std::vector<CosmeticItem>& out, const json::Reader& reader) const override;
//     // write() not overridden: this converter cannot write.
//   };
//
// It reaches a value in one of two ways: bound to a record member by
// declaration (json::convertWith<C>, see Record.h), which holds for every
// read and write of that member; or passed in ReadSettings, where the reader
// asks it, for every declared type it meets, whether it handles that type
// (WriteSettings do the same for writing).
// A converter keeps no state of its own, so instances are made freely.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "json/Errors.h"
#include "json/Tree.h"

namespace json {

class Reader;
class Writer;

class Converter {
 public:
  virtual ~Converter() = default;

  virtual bool canConvert(std::type_index type) const = 0;
  // `value` points to an object of the type named by `type`.
  virtual void readAny(const Tree& tree, std::type_index type, void* value, const Reader& reader) const = 0;
  virtual void writeAny(const void* value, std::type_index type, Tree& out, const Writer& writer) const = 0;
};

// The part of a converter that handles one type T.
template <class T>
class ConverterOf {
 public:
  virtual ~ConverterOf() = default;

  // Reads `tree` (any JSON value, null included unless the settings ignore
  // nulls) into `value`; throws ReadError (or any std::exception) to reject it.
  virtual void read(const Tree& tree, T& value, const Reader& reader) const = 0;
  // Writes `value` into `out` (a null tree); by default the converter
  // cannot write and says so with a WriteError.
  virtual void write(const T& value, Tree& out, const Writer& writer) const;
};

template <class... Ts>
class ConverterFor : public Converter, public ConverterOf<Ts>... {
 public:
  using ConverterOf<Ts>::read...;
  using ConverterOf<Ts>::write...;

  bool canConvert(std::type_index type) const final { return ((type == typeid(Ts)) || ...); }

  void readAny(const Tree& tree, std::type_index type, void* value, const Reader& reader) const final {
    (void)((type == typeid(Ts) && (read(tree, *static_cast<Ts*>(value), reader), true)) || ...);
  }

  void writeAny(const void* value, std::type_index type, Tree& out, const Writer& writer) const final {
    (void)((type == typeid(Ts) && (write(*static_cast<const Ts*>(value), out, writer), true)) || ...);
  }
};

template <class T>
void ConverterOf<T>::write(const T&, Tree&, const Writer&) const {
  throw WriteError(typeName(typeid(*this)) + " cannot write " + typeName(typeid(T)));
}

// Asked in order, for every declared type met (the root type, members,
// list elements, map values); the first that handles the type converts it.
// Members bound to a converter by declaration do not ask.
using Converters = std::vector<std::shared_ptr<const Converter>>;

// The first of `converters` that handles `type`, or null.
const Converter* findConverter(const Converters& converters, std::type_index type);

struct ReadSettings {
  Converters converters{};
  // A JSON null leaves the record member as it is, instead of resetting it.
  bool ignoreNulls = false;
};

struct WriteSettings {
  Converters converters{};
};

}  // namespace json
