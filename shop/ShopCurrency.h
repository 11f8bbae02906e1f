#pragma once
// The currency icon beside a price: shows the picture its layout holds for
// the price's currency.

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shop/ShopEnums.h"

namespace Modules::Shop {

class ShopCurrency : public engine::Behaviour {
 public:
  // Layout: the picture of each currency, and the image that shows it (the
  // image on this object when unset).
  std::map<Enums::CurrencyType, engine::ui::Sprite> currencySprites;
  engine::Ref<engine::ui::Image> image;

  // The currency's picture; no picture when the layout holds none for it.
  void SetCurrencySprite(Enums::CurrencyType currency);

  void onCloned(const engine::CloneMap& map) override { image = map.resolve(image); }
};

}  // namespace Modules::Shop
