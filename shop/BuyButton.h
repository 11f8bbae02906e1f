#pragma once
// A button that shows a price: the amount with its currency's picture, or
// the localised "Free" without one for a price of 0.

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Modules::Shop {

class ShopCurrency;

class BuyButton : public engine::Behaviour {
 public:
  static constexpr const char* FreeKey = "Free";

  // Layout.
  engine::Ref<ShopCurrency> currencyImage;
  engine::Ref<engine::ui::Text> priceValueText;

  engine::ui::Button* Button() const { return button_.get(); }
  void UpdatePriceValue(long price);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void awake() override { button_ = getComponent<engine::ui::Button>(); }

 private:
  engine::Ref<engine::ui::Button> button_;
};

}  // namespace Modules::Shop
