#pragma once
// What a click on a cosmetic card does, and the equip it carries out. On the
// cosmetics page every click on an owned cosmetic equips it: the cosmetic
// replaces the equipped one of its type in the signed-in player's list, the
// list is saved and sent whole ("UpdateCosmetic" / update_cosmetic), and the
// user the server returns becomes the latest user, which redraws the player
// card and moves the grids' check marks. A click on a shop card does nothing.
//
// Every equip reply is applied, in the order the replies arrive, except one
// that answers an earlier click than a reply already applied: the screen
// never goes back to an older list.
//
//   ItemCardActions::Instance().SelectAction(item, ItemCardState::Owned, ItemLocation::Cosmetics);

#include "engine/events/Event.h"
#include "network/content/ItemConstants.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Network::Common {
struct CallReply;
}  // namespace Modules::Network::Common

enum class ItemCardState { Selected = 0, Owned = 1, NotOwned = 2 };

class ItemCardActions {
 public:
  using Action = std::function<void()>;
  using ItemLocation = ItemConstants::ItemLocation;

  // The process-wide actions, made on first use.
  static ItemCardActions& Instance();

  ItemCardActions();

  std::map<ItemLocation, std::map<ItemCardState, Action>> locationtoActionListMap;
  std::map<ItemCardState, Action> cosmeticStateActions, shopStateActions;
  ItemConstants::CosmeticItem cachedItem;
  ItemCardState cachedState = ItemCardState::Selected;
  ItemLocation cachedLocation = ItemLocation::Cosmetics;

  // Raised by the leaderboard rows that show the player's own entry; held here.
  std::function<void()> UserEnteredLeaderBoardView;
  std::function<void(bool)> UserExitedLeaderBoardView;

  // Remembers the three values and runs the table's action; a location or
  // state without an entry does nothing.
  void SelectAction(const ItemConstants::CosmeticItem& itemData, ItemCardState state, ItemLocation location);
  // Equips the remembered cosmetic.
  void SelectCosmeticItem();

  // The request body for an equipped list: one {"RewardType": 3, "Value":
  // {"Type", "Rarity", "Index"}} per cosmetic, in list order.
  static std::string ConvertToRequestBody(const std::vector<ItemConstants::CosmeticItem>& cosmetics);
  // Applies an equip reply's user, when it reads as one; whether it did.
  static bool ApplyReply(const std::string& response);

  // Raised after an equip reply was applied and the check marks moved.
  static inline engine::Event<> OnEquipApplied;

  // A reply to the equip request numbered `request` (1 for the first).
  void HandleReply(std::uint64_t request, const Modules::Network::Common::CallReply& reply);

 private:

  std::uint64_t nextRequest_ = 0;
  // The newest request whose reply has been applied.
  std::uint64_t newestApplied_ = 0;
};
