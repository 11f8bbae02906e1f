#pragma once
// How the save file turns typed values into JSON trees and back.
//
// Built-in types and their type names in the file:
//   bool "bool", 32-bit int "int", 64-bit int "int64", float "float",
//   double "double", std::string "string", system-clock time points "time"
//   (the strict UTC text of json/DateTime.h, with as many fraction
//   digits as the time point holds), std::vector<E> "list<E>" (a JSON array)
//   and maps with key_type/mapped_type/insert_or_assign (std::map,
//   std::unordered_map...) "map<K,V>" (an array of [key, value] pairs, so any
//   key type works and the map's order is kept).
// Other types go through a type handler registered for that C++ type: a
// SaveTypeHandler<T> with a type name (letters, digits, '_', '.', ':') that
// writes a T as a JSON tree and reads it back. EnumSaveType<E> is the handler
// for enumerations, stored as their numbers.
//
// Conversions throw SaveValueError; the save file turns it into a result.

#include "engine/storage/StorageResult.h"
#include "engine/storage/StoreDocument.h"
#include "json/DateTime.h"
#include "json/TypeTraits.h"

#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class SaveValueError : public std::runtime_error {
 public:
  explicit SaveValueError(const std::string& message, StorageError error = StorageError::BadValue)
      : std::runtime_error(message), error_(error) {}
  StorageError error() const { return error_; }

 private:
  StorageError error_;
};

class SaveCodec;
template <typename T>
class SaveTypeHandler;

// The untyped part of a handler, as the registry keeps it. Only
// SaveTypeHandler<T> can make one, so the type it names is always true.
class SaveTypeHandlerBase {
 public:
  virtual ~SaveTypeHandlerBase() = default;
  const std::string& typeName() const { return typeName_; }
  std::type_index type() const { return type_; }

 private:
  template <typename T>
  friend class SaveTypeHandler;
  SaveTypeHandlerBase(std::string typeName, std::type_index type) : typeName_(std::move(typeName)), type_(type) {}

  std::string typeName_;
  std::type_index type_;
};

template <typename T>
class SaveTypeHandler : public SaveTypeHandlerBase {
 public:
  explicit SaveTypeHandler(std::string typeName) : SaveTypeHandlerBase(std::move(typeName), typeid(T)) {}
  // `codec` converts nested values, custom ones included.
  virtual StoreJson write(const T& value, const SaveCodec& codec) const = 0;
  // Throws SaveValueError (or a JSON library error) when the tree is not a T.
  virtual T read(const StoreJson& tree, const SaveCodec& codec) const = 0;
};

namespace save_detail {

template <typename T>
struct IsTime : std::false_type {};
template <typename D>
struct IsTime<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {};

// Any map-like type, where the JSON layer's IsMap knows only std::map and
// std::unordered_map: the pairs form takes keys and maps of every kind.
template <typename T>
concept Map = requires(T& map, typename T::key_type key, typename T::mapped_type value) {
  map.insert_or_assign(std::move(key), std::move(value));
  map.begin();
  map.end();
};

template <typename T>
concept Int32 = std::signed_integral<T> && !std::same_as<T, bool> && sizeof(T) == 4;
template <typename T>
concept Int64 = std::signed_integral<T> && sizeof(T) == 8;

template <typename T>
inline constexpr bool kUnsupportedNumber =
    std::is_arithmetic_v<T> && !std::same_as<T, bool> && !Int32<T> && !Int64<T> && !std::same_as<T, float> &&
    !std::same_as<T, double>;

[[noreturn]] void badValue(const std::string& expected, const StoreJson& tree);

template <typename N>
N readInteger(const StoreJson& tree, const char* name) {
  std::optional<N> number = json::integerValue<N>(tree);
  if (!number) badValue(name, tree);
  return *number;
}

}  // namespace save_detail

template <typename E>
  requires std::is_enum_v<E>
class EnumSaveType : public SaveTypeHandler<E> {
 public:
  using SaveTypeHandler<E>::SaveTypeHandler;
  using Number = std::underlying_type_t<E>;
  using Wide = std::conditional_t<std::is_signed_v<Number>, std::int64_t, std::uint64_t>;

  StoreJson write(const E& value, const SaveCodec&) const override {
    return static_cast<Wide>(static_cast<Number>(value));
  }
  E read(const StoreJson& tree, const SaveCodec&) const override {
    std::optional<Number> number = json::integerValue<Number>(tree);
    if (!number) save_detail::badValue(this->typeName(), tree);
    return static_cast<E>(*number);
  }
};

class SaveCodec {
 public:
  // Registers a handler for its type, replacing an earlier one of the same
  // type. Fails when the name is taken by another type or is not valid.
  StorageStatus addHandler(std::unique_ptr<SaveTypeHandlerBase> handler);

  template <typename T>
  std::string typeName() const {
    namespace d = save_detail;
    static_assert(!d::kUnsupportedNumber<T>, "the save file stores 32- and 64-bit signed integers, float and double");
    if constexpr (std::same_as<T, bool>) {
      return "bool";
    } else if constexpr (d::Int32<T>) {
      return "int";
    } else if constexpr (d::Int64<T>) {
      return "int64";
    } else if constexpr (std::same_as<T, float>) {
      return "float";
    } else if constexpr (std::same_as<T, double>) {
      return "double";
    } else if constexpr (std::same_as<T, std::string>) {
      return "string";
    } else if constexpr (d::IsTime<T>::value) {
      return "time";
    } else if constexpr (json::IsVector<T>::value) {
      return "list<" + typeName<typename T::value_type>() + ">";
    } else if constexpr (d::Map<T>) {
      return "map<" + typeName<typename T::key_type>() + "," + typeName<typename T::mapped_type>() + ">";
    } else {
      return handlerFor(typeid(T)).typeName();
    }
  }

  template <typename T>
  StoreJson encode(const T& value) const {
    namespace d = save_detail;
    if constexpr (std::same_as<T, bool> || d::Int32<T> || d::Int64<T> || std::same_as<T, std::string>) {
      return value;
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
      return floatingToJson(value);
    } else if constexpr (d::IsTime<T>::value) {
      std::optional<std::string> text = json::formatStrictUtc(value);
      if (!text) throw SaveValueError("the time is outside the years 0000-9999");
      return *text;
    } else if constexpr (json::IsVector<T>::value) {
      StoreJson list = StoreJson::array();
      for (const auto& item : value) list.push_back(encode<typename T::value_type>(item));
      return list;
    } else if constexpr (d::Map<T>) {
      StoreJson pairs = StoreJson::array();
      for (const auto& [key, item] : value) {
        pairs.push_back(StoreJson::array({encode<typename T::key_type>(key), encode<typename T::mapped_type>(item)}));
      }
      return pairs;
    } else {
      return handler<T>().write(value, *this);
    }
  }

  template <typename T>
  T decode(const StoreJson& tree) const {
    namespace d = save_detail;
    if constexpr (std::same_as<T, bool>) {
      if (!tree.is_boolean()) d::badValue("bool", tree);
      return tree.get<bool>();
    } else if constexpr (d::Int32<T>) {
      return d::readInteger<T>(tree, "int");
    } else if constexpr (d::Int64<T>) {
      return d::readInteger<T>(tree, "int64");
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
      std::optional<double> number = floatingFromJson(tree);
      if (!number) d::badValue(typeName<T>(), tree);
      if constexpr (std::same_as<T, float>) {
        if (std::isfinite(*number) && std::fabs(*number) > std::numeric_limits<float>::max()) {
          d::badValue("float", tree);
        }
      }
      return static_cast<T>(*number);
    } else if constexpr (std::same_as<T, std::string>) {
      if (!tree.is_string()) d::badValue("string", tree);
      return tree.get<std::string>();
    } else if constexpr (d::IsTime<T>::value) {
      auto time = tree.is_string()
                      ? json::parseStrictUtc<typename T::duration>(tree.get_ref<const std::string&>())
                      : std::nullopt;
      if (!time) d::badValue("time", tree);
      return *time;
    } else if constexpr (json::IsVector<T>::value) {
      if (!tree.is_array()) d::badValue(typeName<T>(), tree);
      T list;
      list.reserve(tree.size());
      for (const StoreJson& item : tree) list.push_back(decode<typename T::value_type>(item));
      return list;
    } else if constexpr (d::Map<T>) {
      if (!tree.is_array()) d::badValue(typeName<T>(), tree);
      T map;
      for (const StoreJson& pair : tree) {
        if (!pair.is_array() || pair.size() != 2) d::badValue("[key, value] pair", pair);
        map.insert_or_assign(decode<typename T::key_type>(pair[0]), decode<typename T::mapped_type>(pair[1]));
      }
      return map;
    } else {
      return handler<T>().read(tree, *this);
    }
  }

 private:
  template <typename T>
  const SaveTypeHandler<T>& handler() const {
    return static_cast<const SaveTypeHandler<T>&>(handlerFor(typeid(T)));
  }
  // Throws SaveValueError(NoHandler) when none is registered.
  const SaveTypeHandlerBase& handlerFor(std::type_index type) const;

  std::unordered_map<std::type_index, std::unique_ptr<SaveTypeHandlerBase>> handlers_;
};

}  // namespace engine
