#pragma once
// One grid of the cosmetics page: every cosmetic of one type in catalogue
// order, the owned ones first and clickable, the others in a second section
// and dimmed. The first showing, and every showing after the player's owned
// count grew, asks the server for the player's shop (shown meanwhile: the
// loading overlay) and fills the grid from the answer. An answer that does
// not read as a shop, or no answer at all, hides the overlay and keeps the
// cards shown.
//
// The grid is a recycling list of rows of Columns cards: the owned rows, a
// title row, then the locked rows. Only the rows in the scroll view's
// viewport plus one row each side have objects; scrolling moves rows that
// leave to the indices that enter and binds their cards again. The grid
// keeps the cosmetics it lists (the data); the class-wide maps hold the card
// showing each cosmetic now, keyed by type and index (the server numbers
// cosmetics within their type): a cosmetic that becomes owned is shown by a
// clickable card and leaves the locked map.

#include "engine/core/Behaviour.h"
#include "engine/ui/ScrollRect.h"
#include "items/cosmetics/ItemCard.h"
#include "network/content/ItemConstants.h"
#include "network/content/Rewards.h"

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
  static constexpr int Columns = 3;
  // A hidden row: Columns cards (right to left) and the locked cards' title.
  engine::Ref<engine::GameObject> rowTemplate;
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
  static bool IsWorn(const CardKey& key);

  // The user-shop reply's shop, or none (logged) when it does not read as one.
  static std::optional<::UserShop> ReadUserShop(const Modules::Network::Common::CallReply& reply);

  // Fills the grid from UserData's shop.
  void FillGrid();
  // A user-shop reply: the shop stored and the grid filled when it reads as
  // one; the overlay hidden in every case.
  void HandleShopReply(const Modules::Network::Common::CallReply& reply);
  // The grid is waiting for the player's shop.
  bool Loading() const;
  // The cosmetics listed, owned ones and locked ones, in catalogue order.
  const std::vector<CosmeticReward>& OwnedCosmetics() const { return owned_; }
  const std::vector<CosmeticReward>& LockedCosmetics() const { return locked_; }
  // Rows of the list: the owned rows, the title row, the locked rows.
  int RowCount() const;

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::GameObject& makeRow(engine::GameObject& content);
  void bindRow(engine::GameObject& row, int index);
  int ownedRows() const;

  std::vector<CosmeticReward> owned_, locked_;

  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
};
