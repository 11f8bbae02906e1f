#pragma once
// The chests tab's detail area: the selected chest's picture and name, its
// two unlock buttons with their prices, and the prize description block
// (ChestInfoSetter, also used by the shop's chest window and the offers).
// It asks for the chest-contents table each time it is shown until a reply
// has come; a chest selected before then is shown once it comes.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "network/content/RewardType.h"
#include "network/dto/ChestInformation.h"
#include "shop/ShopItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class InventoryUnlockButton;

class ChestInfoSetter : public engine::Behaviour {
 public:
  // The text of each prize line; its parent two levels up is shown with it.
  std::map<RewardType, engine::Ref<engine::ui::Text>> prizeSections;
  ChestInformation allInfos;
  bool initialized = false;

  // The first table given is kept; none (a caller that has none yet) is
  // ignored, so a later table still initialises the block.
  void InitializeInfos(const ChestInformation* info);
  void SetData(const Modules::Shop::Models::ShopItem& chest);
  void SetData(ChestRarity rarity);
};

class InventoryDetailHandler : public engine::Behaviour {
 public:
  static constexpr const char* LitSpotlight = "lit";

  engine::Ref<engine::ui::Image> chestTypeImage;
  engine::Ref<engine::ui::Text> chestTypeText, selectChestText;
  engine::Ref<engine::GameObject> unlockButtons, descriptionButton;
  engine::Ref<InventoryUnlockButton> singleUnlockButton, multiUnlockButton;
  engine::Ref<engine::ui::Image> spotLight;
  engine::Ref<engine::GameObject> spotlightRays;
  // [0] lit, [1] unlit.
  std::vector<engine::ui::Sprite> spotlightSprite;
  engine::Ref<ChestInfoSetter> descriptionPopup;
  std::string noChestAvailableString = "Inventory_NoChestAvailable";
  std::string selectChestString = "Inventory_SelectChest";
  std::map<ChestRarity, engine::ui::Sprite> chestTypeSprites;
  std::map<ChestRarity, std::string> chestTypeStrings;

  bool initialized = false;
  std::function<void()> OnDetailesInitialized;
  // The last chest-contents table received.
  static inline std::optional<::ChestInformation> ChestInformation;

  void SelectChest(const Modules::Shop::Models::ShopItem& chest);
  void NoChestAvailableState();
  void ChestNotSelectedState();
  void OpenDescriptionPopup();
  void CloseDescriptionPopup();
  // A chest-contents reply's text.
  void HandleChestInfo(const std::string& response);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine WaitAndSelect(Modules::Shop::Models::ShopItem chest);
  void SetShownState(bool shown);
  void SetPrompt(const std::string& key);

  bool asking_ = false;
};
