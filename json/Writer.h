#pragma once
// The writing rules, the mirror of Reader.h: records become objects with
// their members in declaration order, enumerations their numbers, date-times
// ISO 8601 UTC text, std::optional without a value null, maps objects (keys
// as text; enumeration and integer keys as their numbers), RawJson its JSON.
// Members bound to a converter are written by it, types a converter of the
// settings handles by that converter; any other type without a rule throws
// WriteError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/Converter.h"
#include "json/DateTime.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "json/Record.h"
#include "json/Tree.h"
#include "json/TypeTraits.h"

namespace json {

class Writer {
 public:
  explicit Writer(const WriteSettings& settings) : settings_(&settings) {}

  // A writer with the default settings: no converters.
  static const Writer& plain();

  const WriteSettings& settings() const { return *settings_; }

  // Writes `value` into `out`, replacing what `out` held, asking the
  // settings' converters first.
  template <class T>
  void write(const T& value, Tree& out) const;
  // The same, with `member` (or `index`) added to the path of an error.
  template <class T>
  void write(const T& value, Tree& out, std::string_view member) const {
    within<WriteError>(member, [&] { write(value, out); });
  }
  template <class T>
  void write(const T& value, Tree& out, std::size_t index) const {
    within<WriteError>(index, [&] { write(value, out); });
  }

  template <class T>
  Tree toTree(const T& value) const {
    Tree out;
    write(value, out);
    return out;
  }

 private:
  const WriteSettings* settings_;
};

namespace detail {

// The double that prints as the float's shortest form (0.1f as 0.1).
double widenFloat(float value);
Tree parseRawJson(const RawJson& raw);

template <class K>
std::string mapKeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else {
    static_assert(std::is_integral_v<K>, "map keys are text, enumerations or integers");
    return std::to_string(key);
  }
}

template <Record T, std::size_t I>
void writeMember(const Writer& writer, const T& record, Tree& object) {
  constexpr const auto& member = std::get<I>(T::jsonMembers);
  using M = std::remove_cvref_t<decltype(member)>;
  const auto& field = record.*(member.pointer);
  Tree item;
  if constexpr (std::is_void_v<typename M::Converter>) {
    writer.write(field, item, member.name);
  } else {
    using Slot = ConverterOf<typename M::Type>;
    static_assert(std::is_base_of_v<Slot, typename M::Converter>,
                  "the bound converter does not handle this member's type");
    within<WriteError>(member.name, [&] {
      static_cast<const Slot&>(boundConverter<typename M::Converter>()).write(field, item, writer);
    });
  }
  appendMember(object, std::string(member.name), std::move(item));
}

template <class T>
void writeDefault(const Writer& writer, const T& value, Tree& out) {
  if constexpr (std::is_same_v<T, Tree>) {
    out = value;
  } else if constexpr (std::is_same_v<T, RawJson>) {
    out = value.text.empty() ? Tree() : parseRawJson(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (std::is_same_v<T, float>) {
    out = widenFloat(value);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<std::int64_t>(value);
    } else {
      out = static_cast<std::uint64_t>(value);
    }
  } else if constexpr (std::is_same_v<T, TimePoint>) {
    out = formatDateTime(value);
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      writer.write(*value, out);
    } else {
      out = nullptr;
    }
  } else if constexpr (IsVector<T>::value) {
    out = Tree::array();
    auto& items = out.get_ref<Tree::array_t&>();
    items.reserve(value.size());
    std::size_t index = 0;
    for (const auto& element : value) {
      writer.write(static_cast<const typename T::value_type&>(element), items.emplace_back(), index++);
    }
  } else if constexpr (IsMap<T>::value) {
    out = Tree::object();
    for (const auto& [key, mapped] : value) {
      std::string text = mapKeyText(key);
      Tree item;
      writer.write(mapped, item, std::string_view(text));
      appendMember(out, std::move(text), std::move(item));
    }
  } else if constexpr (Record<T>) {
    out = Tree::object();
    [&]<std::size_t... I>(std::index_sequence<I...>) { (writeMember<T, I>(writer, value, out), ...); }
    (std::make_index_sequence<memberCount<T>>{});
  } else {
    throw WriteError("no converter writes " + typeName(typeid(T)));
  }
}

}  // namespace detail

template <class T>
void Writer::write(const T& value, Tree& out) const {
  if (!settings_->converters.empty()) {
    if (const Converter* converter = findConverter(settings_->converters, typeid(T))) {
      converter->writeAny(&value, typeid(T), out, *this);
      return;
    }
  }
  detail::writeDefault(*this, value, out);
}

}  // namespace json
