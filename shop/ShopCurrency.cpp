/*
 * Looks up the picture for a price's currency and puts it on the icon, clearing the icon when none
 * is held.
 */
#include "shop/ShopCurrency.h"

#include "engine/core/GameObject.h"

namespace Modules::Shop {

void ShopCurrency::SetCurrencySprite(Enums::CurrencyType currency) {
  engine::ui::Image* target = image ? image.get() : getComponent<engine::ui::Image>();
  if (!target) return;
  const auto it = currencySprites.find(currency);
  target->setSprite(it == currencySprites.end() ? std::nullopt : std::optional(it->second));
}

}  // namespace Modules::Shop
