#pragma once
// The inventory's chests tab: one card per chest rarity the player owns
// (the CHEST items of the wallet's inventory), the detail area of the
// selected one, and its opening for keys. One opening at a time: from the
// press until its reply the unlock buttons and the cards cannot be pressed,
// so a second press sends nothing and lowers no keys. The opening keeps
// the chest it sent, so hiding the tab (which clears the selection) does
// not change what its reply reveals. The first answer of either transport
// decides; a refused or unanswered opening shows no reveal and asks for
// the wallet again, which restores the keys lowered at the press.
//
// It hosts the chests-second tutorial: once a chest's details are set up and
// a chest can be opened, a player past the second gameplay tutorial who has
// not yet passed this one gets it (on the selected chest's unlock button),
// and the page holding the tab gives up its Back action while it runs. The
// first-box card moves the chests-first tutorial on.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/content/RewardType.h"
#include "network/converters/RewardConverter.h"
#include "shop/ShopItem.h"
#include "tutorials/IChestsTutorialHosts.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common
class ChestUnlockedModal;
class InventoryDetailHandler;
class InventoryItem;

enum class InventoryUnlockButtonType { SINGLE = 0, MULTIPLE = 1 };

// An unlock button of the detail area with its key price.
class InventoryUnlockButton : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> priceHolder;
  engine::Ref<engine::ui::Button> thisButton;
  int itemPrice = 0;
  InventoryUnlockButtonType type = InventoryUnlockButtonType::SINGLE;

  // The price in digits ("رایگان" for 0), white and pressable while the
  // local keys cover it, red and not pressable otherwise, and not pressable
  // while an opening awaits its reply.
  void SetPrice(int price);
  // The single button: lowers the local keys by the price and opens the
  // selected chest, unless an opening is under way.
  void UnlockChest();
  // The multiple button: no request opens several chests, so it does
  // nothing and lowers no keys.
  void UnlockChests();
};

class ChestViewPanel : public engine::Behaviour, public IChestsSecondTutorialHost {
 public:
  static constexpr const char* SecondTutorialStartEvent = "MainMenuPanelStartForChestsSecondTutorialEvent";

  // The reply of an opening.
  struct PurchaseGameProgressShopItemResponse {
    std::optional<std::vector<std::shared_ptr<IReward>>> RewardList;
    static constexpr auto jsonMembers =
        json::members(json::member("addedRewards", &PurchaseGameProgressShopItemResponse::RewardList));
  };

  engine::Ref<InventoryDetailHandler> inventoryDetailHandler;
  engine::Ref<engine::GameObject> chestItemContainer;
  // Makes one chest card under the container.
  std::function<InventoryItem&(engine::GameObject& container)> chestItemPrefab;
  engine::Ref<ChestUnlockedModal> chestUnlockedModal;
  engine::Ref<engine::ui::Text> keyQuantity;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::GameObject> loading;

  // The last inventory item of each rarity met while the list was filled.
  std::array<std::optional<Modules::Shop::Models::ShopItem>, 8> chestsByRarity;
  bool isFilling = false;
  int rewardableChestCount = 0;
  engine::Ref<engine::Transform> ChestsFirstTutorialChestNeededKeysButton;

  static inline engine::Event<InventoryItem*> changeSelectedItem;
  // Raised while the chests-second tutorial runs on the shown tab: the page
  // that holds the tab takes its own Back action off the stack, so Back
  // does not leave the page under the tutorial.
  static inline engine::Event<> chestsSecondTutorialHoldsPage;
  static ChestViewPanel* Instance() { return instance_.get(); }

  InventoryItem* CurrentSelected() const { return currentSelected.get(); }
  // An opening awaits its reply.
  bool Opening() const { return opening_.has_value(); }

  void UnlockSingleChest();
  void UnlockChests() {}
  // Points the chests-second tutorial's step at the recorded unlock button
  // (none while there is none).
  void HandleChestsSecondTutorialStepChanged(int stepIndex) override;
  // A wallet reply's text: rebuilds the chest cards.
  void HandleGetUserShopWithChestFiltering(const std::string& response);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct OpeningChest {
    Modules::Shop::Models::ShopItem chest;
    ChestRarity rarity;
  };
  void RequestUserShop();
  void FillContainer(const std::vector<Modules::Shop::Models::ShopItem>& chests);
  void changeSelectedCard(InventoryItem* card);
  void HandlePurchaseFromInventory(const Modules::Network::Common::CallReply& reply, const OpeningChest& opening);
  void SetCardsInteractable(bool interactable);
  void RefreshUnlockButtons();
  void UpdateKeyQuantity();
  void OnInventoryDetailsInitialized();

  engine::Ref<InventoryItem> currentSelected;
  std::optional<OpeningChest> opening_;
  std::shared_ptr<Modules::Network::Common::ServerCall> openingCall_;
  engine::ScopedConnection selection_;
  engine::ScopedConnection revealClosed_;

  static inline engine::Ref<ChestViewPanel> instance_;
};
