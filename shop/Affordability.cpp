#include "shop/Affordability.h"

#include "network/ServerAndData/UserData.h"

namespace Modules::Shop {

std::optional<int> BalanceIn(Enums::CurrencyType currency) {
  const auto& shop = ServerAndData::UserData::GetUserShop();
  if (!shop) return std::nullopt;
  return BalanceIn(*shop, currency);
}

std::optional<int> BalanceIn(const ::UserShop& shop, Enums::CurrencyType currency) {
  switch (currency) {
    case Enums::CurrencyType::COIN:
      return shop.coin;
    case Enums::CurrencyType::KEY:
      return shop.key;
    case Enums::CurrencyType::SKU:
      break;
  }
  return std::nullopt;
}

std::string_view NotEnoughCurrencyToast(Enums::CurrencyType currency) {
  return currency == Enums::CurrencyType::KEY ? "کلید کافی ندارید!" : "سکه کافی ندارید!";
}

}  // namespace Modules::Shop
