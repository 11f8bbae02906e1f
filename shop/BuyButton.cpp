/*
 * Shows a price on a button, and keeps its references pointing at the right objects when the
 * button is cloned.
 */
#include "shop/BuyButton.h"

#include <string>

#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "shop/ShopCurrency.h"

namespace Modules::Shop {

void BuyButton::UpdatePriceValue(long price) {
  if (priceValueText) {
    const auto* texts = Notification::LocalizationController::Instance();
    // For 250 the text is "250" with the picture on; for 0 it is the localised word, or the key
    // itself without a LocalizationController.
    priceValueText->setText(price == 0 ? (texts ? texts->GetString(FreeKey) : std::string(FreeKey))
                                       : std::to_string(price));
  }
  if (currencyImage) currencyImage->gameObject().setActive(price > 0);
}

void BuyButton::onCloned(const engine::CloneMap& map) {
  currencyImage = map.resolve(currencyImage);
  priceValueText = map.resolve(priceValueText);
  button_ = map.resolve(button_);
}

}  // namespace Modules::Shop
