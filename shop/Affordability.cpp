/*
 * Compares a price with the wallet's balance in the same currency. An amount or balance that
 * cannot be determined is an empty optional, which CanAfford treats as not affordable.
 */
#include "shop/Affordability.h"

#include "json/Text.h"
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

std::optional<int> PriceAmount(const Models::Price& price) {
  if (price.Currency == Enums::CurrencyType::SKU) return std::nullopt;
  // "250" gives 250, while "-5", " 250" and an empty text give none.
  const std::string_view text = price.Value;
  // Only plain digits: no sign, no spaces.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return json::parseInteger<int>(text);
}

bool CanAfford(const Models::Price& price) {
  const auto amount = PriceAmount(price);
  const auto balance = BalanceIn(price.Currency);
  // Both optionals are tested before they are read. A price equal to the balance is affordable:
  // 100 coins pay for "100". A price of "0" still needs a wallet.
  return amount && balance && *balance >= *amount;
}

std::string_view NotEnoughCurrencyToast(Enums::CurrencyType currency) {
  return currency == Enums::CurrencyType::KEY ? "کلید کافی ندارید!" : "سکه کافی ندارید!";
}

}  // namespace Modules::Shop
