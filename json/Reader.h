#pragma once
// The reading rules: how a JSON tree becomes a typed value.
//
// - Record (see Record.h): from an object; members matched by name in any
//   letter case (an exact match wins when two names differ only in case);
//   unknown members ignored; missing members keep their current value. Two
//   keys that name one member (differing only in letter case) are a repeated
//   key: the last one is read (as the parser keeps the last value of a name
//   given twice), or, when the reader rejects repeated keys, it is an error.
// - bool: true/false. Integers: a number or a number held in text ("123"),
//   within the type's range (a float only when it is a whole number).
//   Floating point: a number or a number held in text.
// - std::string: text; a number or boolean gives its JSON text.
// - Enumerations (declared with TW_JSON_ENUM): a member's number, or text
//   holding it or a member name in any letter case; a number that names no
//   member is an error unless the enumeration accepts others
//   (TW_JSON_OPEN_ENUM).
// - TimePoint: ISO 8601 text (see DateTime.h).
// - std::vector: from an array. std::map / std::unordered_map: from an
//   object; keys are text, enumerations (name or number) or integers.
// - std::optional: null gives no value, anything else a value.
// - Tree: the value itself; RawJson: its compact text.
// - JSON null resets the value to its default (for a record member left as
//   it is when the settings ignore nulls); a converter, when one handles the
//   type, sees the null like any other value.
// - Any other type needs a converter; without one it is an error.
// A mismatch throws ReadError naming the member path.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/Converter.h"
#include "json/DateTime.h"
#include "json/Enum.h"
#include "json/Errors.h"
#include "json/Record.h"
#include "json/Text.h"
#include "json/Tree.h"
#include "json/TypeTraits.h"

namespace json {

class Reader {
 public:
  // With `rejectRepeatedKeys`, two keys of an object that name one record
  // member are an error (see ParseOptions).
  explicit Reader(const ReadSettings& settings, bool rejectRepeatedKeys = false)
      : settings_(&settings), rejectRepeatedKeys_(rejectRepeatedKeys) {}

  // A reader with the default settings: no converters, nulls not ignored.
  static const Reader& plain();

  const ReadSettings& settings() const { return *settings_; }
  bool rejectsRepeatedKeys() const { return rejectRepeatedKeys_; }

  // Reads `tree` into `value`, asking the settings' converters first.
  template <class T>
  void read(const Tree& tree, T& value) const;
  // The same, with `member` (or `index`) added to the path of an error.
  template <class T>
  void read(const Tree& tree, T& value, std::string_view member) const;
  template <class T>
  void read(const Tree& tree, T& value, std::size_t index) const;

  // Throws a ReadError with this message.
  [[noreturn]] void fail(std::string message) const { throw ReadError(message); }

 private:
  const ReadSettings* settings_;
  bool rejectRepeatedKeys_;
};

namespace detail {

// "expected <what>, got <JSON type> [value]".
[[noreturn]] void expected(std::string_view what, const Tree& tree);
// "<value> out of range for <type>".
[[noreturn]] void outOfRange(const Tree& tree, std::string_view type);
// "unknown <enumeration> '<text>'".
[[noreturn]] void unknownName(std::string_view enumeration, std::string_view text);
// "<number> names no <enumeration>".
[[noreturn]] void unknownNumber(std::string_view enumeration, const Tree& tree);
// "repeated member "<key>"".
[[noreturn]] void repeatedKey(std::string_view key);
// An optional sign and digits only (so a failed parse means out of range).
bool looksLikeInteger(std::string_view text);

template <class I>
I readInteger(const Tree& tree) {
  std::optional<I> value;
  switch (tree.type()) {
    case Tree::value_t::number_integer:
    case Tree::value_t::number_unsigned:
      value = integerValue<I>(tree);
      break;
    case Tree::value_t::number_float: {
      const double number = tree.get_ref<const Tree::number_float_t&>();
      if (number != std::trunc(number)) expected("integer", tree);
      // Bounds as doubles; 2^63 and 2^64 themselves are out of range.
      if (number >= static_cast<double>(std::numeric_limits<I>::min()) &&
          number < static_cast<double>(std::numeric_limits<I>::max()) + 1.0) {
        value = static_cast<I>(number);
      }
      break;
    }
    case Tree::value_t::string: {
      const auto& text = tree.get_ref<const std::string&>();
      value = parseInteger<I>(text);
      if (!value && !looksLikeInteger(text)) expected("integer", tree);
      break;
    }
    default:
      expected("integer", tree);
  }
  if (!value) outOfRange(tree, typeName(typeid(I)));
  return *value;
}

template <class K>
K readMapKey(const std::string& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    static_assert(NamedEnum<K>, "declare the enumeration's member names with TW_JSON_ENUM");
    const auto value = enumFromText<K>(key);
    if (!value) unknownName(enumTable<K>.typeName, key);
    return *value;
  } else if constexpr (std::is_integral_v<K>) {
    const auto value = parseInteger<K>(key);
    if (!value) throw ReadError("expected integer key, got '" + key + "'");
    return *value;
  } else {
    static_assert(std::is_same_v<K, std::string>, "map keys are text, enumerations or integers");
  }
}

// Finds the member named `key`, starting at `cursor`: replies usually list
// members in declaration order, so the next match is most often the next name.
template <Record T>
std::size_t findMember(std::string_view key, std::size_t& cursor) {
  constexpr auto& names = memberNames<T>;
  constexpr std::size_t count = names.size();
  if constexpr (namePairs(names, true) > 0) {
    for (std::size_t i = 0; i < count; ++i) {
      if (names[i] == key) return i;
    }
  }
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t i = cursor + n;
    if (i >= count) i -= count;
    if (equalsIgnoreCase(names[i], key)) {
      cursor = i + 1;
      return i;
    }
  }
  return count;
}

template <class C>
const C& boundConverter() {
  static const C converter;
  return converter;
}

template <Record T, std::size_t I>
void readMember(const Reader& reader, const Tree& tree, T& record) {
  constexpr const auto& member = std::get<I>(T::jsonMembers);
  using M = std::remove_cvref_t<decltype(member)>;
  auto& field = record.*(member.pointer);
  if constexpr (std::is_void_v<typename M::Converter>) {
    reader.read(tree, field, member.name);
  } else {
    using Slot = ConverterOf<typename M::Type>;
    static_assert(std::is_base_of_v<Slot, typename M::Converter>,
                  "the bound converter does not handle this member's type");
    within(member.name,
           [&] { static_cast<const Slot&>(boundConverter<typename M::Converter>()).read(tree, field, reader); });
  }
}

template <Record T>
using MemberReader = void (*)(const Reader&, const Tree&, T&);

template <Record T, std::size_t... I>
constexpr std::array<MemberReader<T>, sizeof...(I)> memberReaders(std::index_sequence<I...>) {
  return {&readMember<T, I>...};
}

template <Record T>
void readRecord(const Reader& reader, const Tree& tree, T& record) {
  static_assert(namePairs(memberNames<T>, false) == 0, "two members of this record have the same name");
  static constexpr auto readers = memberReaders<T>(std::make_index_sequence<memberCount<T>>{});

  if (!tree.is_object()) expected("object", tree);
  constexpr std::size_t count = memberCount<T>;
  constexpr std::size_t absent = SIZE_MAX;
  const auto& object = static_cast<const Tree::object_t::Container&>(tree.get_ref<const Tree::object_t&>());
  // Where each member's key is (the last one when keys differing only in
  // letter case name it twice); then the members are read in document order.
  std::array<std::size_t, count> at;
  at.fill(absent);
  std::array<std::size_t, count> order{};
  std::size_t found = 0;
  std::size_t cursor = 0;
  for (std::size_t position = 0; position < object.size(); ++position) {
    const std::size_t index = findMember<T>(object[position].first, cursor);
    if (index == count) continue;
    if (at[index] == absent) {
      order[found++] = index;
    } else if (reader.rejectsRepeatedKeys()) {
      repeatedKey(object[position].first);
    }
    at[index] = position;
  }
  // Already sorted unless a repeat moved a member later. An insertion sort:
  // the list is short and nearly sorted, and GCC's optimiser warns (falsely)
  // about std::sort's insertion threshold on arrays this small.
  if constexpr (count > 1) {
    for (std::size_t i = 1; i < found && i < count; ++i) {
      const std::size_t member = order[i];
      std::size_t j = i;
      for (; j > 0 && at[order[j - 1]] > at[member]; --j) order[j] = order[j - 1];
      order[j] = member;
    }
  }
  const bool ignoreNulls = reader.settings().ignoreNulls;
  for (std::size_t i = 0; i < found; ++i) {
    const Tree& value = object[at[order[i]]].second;
    if (ignoreNulls && value.is_null()) continue;
    readers[order[i]](reader, value, record);
  }
}

template <class T>
void readDefault(const Reader& reader, const Tree& tree, T& value) {
  if constexpr (std::is_same_v<T, Tree>) {
    value = tree;
    return;
  } else {
    if (tree.is_null()) {
      if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        value = T{};
        return;
      }
    }
    if constexpr (std::is_same_v<T, RawJson>) {
      value.text = dump(tree);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!tree.is_boolean()) expected("boolean", tree);
      value = tree.get_ref<const Tree::boolean_t&>();
    } else if constexpr (std::is_enum_v<T>) {
      static_assert(NamedEnum<T>, "declare the enumeration's member names with TW_JSON_ENUM");
      if (tree.is_string()) {
        const auto& text = tree.get_ref<const std::string&>();
        const auto parsed = enumFromText<T>(text);
        if (!parsed) unknownName(enumTable<T>.typeName, text);
        value = *parsed;
      } else if (tree.is_number()) {
        const auto parsed = enumFromNumber<T>(readInteger<std::underlying_type_t<T>>(tree));
        if (!parsed) unknownNumber(enumTable<T>.typeName, tree);
        value = *parsed;
      } else {
        expected("number or member name", tree);
      }
    } else if constexpr (std::is_integral_v<T>) {
      value = readInteger<T>(tree);
    } else if constexpr (std::is_floating_point_v<T>) {
      std::optional<double> number;
      if (tree.is_number()) {
        number = tree.get<double>();
      } else if (tree.is_string()) {
        number = parseNumber(tree.get_ref<const std::string&>());
      }
      if (!number) expected("number", tree);
      if (std::abs(*number) > std::numeric_limits<T>::max()) outOfRange(tree, typeName(typeid(T)));
      value = static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (tree.is_string()) {
        value = tree.get_ref<const std::string&>();
      } else if (tree.is_number() || tree.is_boolean()) {
        value = tree.dump();
      } else {
        expected("text", tree);
      }
    } else if constexpr (std::is_same_v<T, TimePoint>) {
      if (!tree.is_string()) expected("date-time text", tree);
      const auto& text = tree.get_ref<const std::string&>();
      const auto time = parseDateTime(text);
      if (!time) throw ReadError("invalid date-time '" + text + "'");
      value = *time;
    } else if constexpr (IsOptional<T>::value) {
      if (!value) value.emplace();
      reader.read(tree, *value);
    } else if constexpr (IsVector<T>::value) {
      if (!tree.is_array()) expected("array", tree);
      const auto& items = tree.get_ref<const Tree::array_t&>();
      value.clear();
      value.reserve(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) {
        typename T::value_type item{};
        reader.read(items[i], item, i);
        value.push_back(std::move(item));
      }
    } else if constexpr (IsMap<T>::value) {
      if (!tree.is_object()) expected("object", tree);
      value.clear();
      for (const auto& entry : tree.get_ref<const Tree::object_t&>()) {
        within(std::string_view(entry.first), [&] {
          typename T::mapped_type mapped{};
          reader.read(entry.second, mapped);
          value.insert_or_assign(readMapKey<typename T::key_type>(entry.first), std::move(mapped));
        });
      }
    } else if constexpr (Record<T>) {
      readRecord(reader, tree, value);
    } else {
      throw ReadError("no converter reads " + typeName(typeid(T)));
    }
  }
}

}  // namespace detail

template <class T>
void Reader::read(const Tree& tree, T& value) const {
  if (!settings_->converters.empty()) {
    if (const Converter* converter = findConverter(settings_->converters, typeid(T))) {
      converter->readAny(tree, typeid(T), &value, *this);
      return;
    }
  }
  detail::readDefault(*this, tree, value);
}

template <class T>
void Reader::read(const Tree& tree, T& value, std::string_view member) const {
  within(member, [&] { read(tree, value); });
}

template <class T>
void Reader::read(const Tree& tree, T& value, std::size_t index) const {
  within(index, [&] { read(tree, value); });
}

}  // namespace json
