#pragma once
// What a shop item costs. Value is text: a count of coins or keys, or for
// SKU prices the store product reference. A price is shared by every holder
// of it (std::shared_ptr), so a rewritten Value is seen by all of them.

#include <string>

#include "json/Record.h"
#include "shop/ShopEnums.h"

namespace Modules::Shop::Models {

struct Price {
  Enums::CurrencyType Currency = Enums::CurrencyType::COIN;
  std::string Value;

  static constexpr auto jsonMembers =
      json::members(json::member("Currency", &Price::Currency), json::member("Value", &Price::Value));
};

}  // namespace Modules::Shop::Models
