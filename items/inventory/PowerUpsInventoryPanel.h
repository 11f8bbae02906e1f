#pragma once
// The inventory's power-ups tab: one card per POWER item the shop sells,
// with how many of that power-up (ability and rarity) the player owns, and
// a detail area describing the selected one. Each time it is shown it asks
// for the player's power-ups, then for the shop items; it buys and uses
// nothing. Hiding it ends both requests.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "powerups/LiveUserPowerUp.h"
#include "shop/ShopItem.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
}
class IReward;
class PowerUpsInventoryPanel;

class PowerUpDetailHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::ui::Image> powerUpIcon;
  engine::Ref<engine::ui::Text> name, nameShadow, description, subDescription;

  void Show(const IReward& reward);
  void Hide();
};

class InventoryPowerUp : public engine::Behaviour {
 public:
  static constexpr const char* ClickSound = "Sfx - Click";

  Modules::Shop::Models::ShopItem powerUpItem;
  int quantity = 0;
  engine::Ref<PowerUpsInventoryPanel> panel;
  engine::Ref<engine::ui::Text> nameText, quantityText, statusText;
  engine::Ref<engine::ui::Image> picture, background;
  engine::Ref<engine::GameObject> selectedIndicator;
  engine::Ref<engine::ui::Button> button;

  void SetData(const Modules::Shop::Models::ShopItem& item, int count, PowerUpsInventoryPanel& owner);
  void ShowDetails(bool playSound);
  void SelectItem();
  void UnSelectItem();

 protected:
  void awake() override;
};

class PowerUpsInventoryPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> container;
  // Makes one card under the container.
  std::function<InventoryPowerUp&(engine::GameObject& container)> cardTemplate;
  engine::Ref<PowerUpDetailHandler> detailHandler;

  std::map<PowerUpAbility, OwnedRarities> ownedPowerUps;
  engine::Ref<InventoryPowerUp> DefaultSelectedPowerUp;

  void LoadDetails(const IReward& powerUp, InventoryPowerUp& card);
  InventoryPowerUp* CurrentSelected() const { return currentSelected.get(); }
  // The two replies' texts.
  void HandleUserPowerUp(const std::string& response);
  void HandleShopItems(const std::string& response);
  // The owned count of a power-up; 0 when the ability or rarity is absent.
  int OwnedCount(const IReward& powerUp) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void RequestShopItems();
  void EndCalls();

  engine::Ref<InventoryPowerUp> currentSelected;
  std::vector<std::shared_ptr<Modules::Network::Common::ServerCall>> calls_;
};
