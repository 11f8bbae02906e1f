#pragma once
// Turns the difference between the wallet before and after a shop purchase
// into feedback: the coin and key counters show the new counts, every
// increase flies to its counter, and every newly owned cosmetic lights the
// cosmetics red dot. The purchase reply handler calls HandleUserShopUpdates
// before it stores the new wallet, so UserData still holds the old one.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "network/dto/UserShop.h"
#include "shop/ShopEnums.h"

namespace Modules {
class NumberCounter;
}

namespace Modules::Shop {

class ShopRewardParticleController;

class UserShopComparer : public engine::Behaviour {
 public:
  // Layout of the shop page.
  engine::Ref<ShopRewardParticleController> shopRewardParticleController;
  engine::Ref<NumberCounter> coinCounter;
  engine::Ref<NumberCounter> keyCounter;

  // The wallet last compared; unset, it is the stored wallet.
  static const std::optional<::UserShop>& TmpUserShop();
  // Nothing raises it; the comparer's animation handlers listen to it.
  static inline std::function<void(Enums::CurrencyType, int)> PlayerResourceUpdated;

  void HandleUserShopUpdates(const ::UserShop& newUserShop);

 protected:
  void start() override;

 private:
  static std::optional<::UserShop>& tmp();
};

}  // namespace Modules::Shop
