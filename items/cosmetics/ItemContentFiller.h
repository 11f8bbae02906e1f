#pragma once
// One grid of the cosmetics page: every cosmetic of one type in catalogue
// order, the owned ones first and clickable, the others in a second section
// and dimmed. The first showing, and every showing after the player's owned
// count grew, asks the server for the player's shop (shown meanwhile: the
// loading overlay) and fills the grid from the answer. An answer that does
// not read as a shop, or no answer at all, hides the overlay and keeps the
// cards shown.
//
// The cards are kept class-wide by cosmetic, so a card once made is reused
// by every later fill; a cosmetic that becomes owned gets a new clickable
// card and its dimmed one goes. Cards are keyed by type and index: the
// server numbers cosmetics within their type.

#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"
#include "items/cosmetics/ItemCard.h"
#include "network/content/ItemConstants.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common
struct UserShop;

class ItemContentFiller : public engine::Behaviour {
 public:
  using CardKey = std::pair<ItemConstants::CosmeticType, int>;

  // Editor fields.
  ItemConstants::CosmeticType cosmeticType = ItemConstants::CosmeticType::Eye;
  engine::Ref<ItemCard> itemCardTemplate;
  engine::Ref<engine::GameObject> ownedItemParent, notOwnedItemParent;
  engine::Ref<engine::GameObject> loadingOverlay;
  ItemConstants::ItemLocation location = ItemConstants::ItemLocation::Cosmetics;
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  bool firstTimeLoading = true;
  bool itemOwnedCountChanged = false;
  int cacheOwnedCosmeticCount = 0;

  static inline std::map<CardKey, engine::Ref<ItemCard>> InstantiatedOwnedItems;
  static inline std::map<CardKey, engine::Ref<ItemCard>> InstantiatedNotOwnedItems;

  // Shows the check mark of every cached owned card whose cosmetic the
  // latest user wears.
  static void HandleUserSelectedCosmetics();

  // The user-shop reply's shop, or none (logged) when it does not read as one.
  static std::optional<::UserShop> ReadUserShop(const Modules::Network::Common::CallReply& reply);

  // Fills the grid from UserData's shop.
  void FillGrid();
  // A user-shop reply: the shop stored and the grid filled when it reads as
  // one; the overlay hidden in every case.
  void HandleShopReply(const Modules::Network::Common::CallReply& reply);
  // The grid is waiting for the player's shop.
  bool Loading() const;

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  ItemCard& makeCard(engine::GameObject* parent);

  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
};
