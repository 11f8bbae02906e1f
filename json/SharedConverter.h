#pragma once
// Reads and writes a std::shared_ptr<T> as the T it points to: JSON null is
// no object, anything else a new T read by the usual rules. Bind it where
// one object is shared by several holders:
//
//   json::member("Price", &ShopItem::Price, json::convertWith<json::SharedConverter<Price>>)

#include <memory>

#include "json/Converter.h"
#include "json/Reader.h"
#include "json/Writer.h"

namespace json {

template <class T>
class SharedConverter final : public ConverterFor<std::shared_ptr<T>> {
 public:
  void read(const Tree& tree, std::shared_ptr<T>& value, const Reader& reader) const override {
    if (tree.is_null()) {
      value.reset();
      return;
    }
    auto fresh = std::make_shared<T>();
    reader.read(tree, *fresh);
    value = std::move(fresh);
  }

  void write(const std::shared_ptr<T>& value, Tree& out, const Writer& writer) const override {
    if (value) {
      writer.write(*value, out);
    } else {
      out = nullptr;
    }
  }
};

}  // namespace json
