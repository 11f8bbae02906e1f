#pragma once
// Reads a card's picture from the card data as the name of its artwork
// ("CoinIcon"), and writes it back as that name. An empty name is no picture.

#include "engine/ui/Sprite.h"
#include "json/Converter.h"
#include "json/Errors.h"

#include <string>

namespace engine::ui {

class SpriteNameConverter final : public json::ConverterFor<Sprite> {
 public:
  // The texture every catalogue picture is cut from.
  static constexpr const char* Texture = "Items";

  void read(const json::Tree& tree, Sprite& value, const json::Reader&) const override {
    if (!tree.is_string()) throw json::ReadError("a picture is the name of its artwork");
    value = Sprite{tree.get<std::string>(), Texture, {}, {}, {}};
  }
  void write(const Sprite& value, json::Tree& out, const json::Writer&) const override { out = value.name; }
};

}  // namespace engine::ui
