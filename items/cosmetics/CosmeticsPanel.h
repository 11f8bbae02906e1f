#pragma once
// The cosmetics page, the tab bar's Cosmetic page: the player card at the
// top, the shop button that opens the shop at its key packs, and two tabs:
// the chests and the cosmetics (CosmeticsView and its six grids). Each
// showing refreshes the player's shop from the server, follows the player's
// updates on the card, counts the opening for analytics and lets Back lead
// to the Home page, except while a chest tutorial runs: then Back stays on
// the page until the tutorial's finish event.
//
// Built by AddTemplate under the name "CosmeticsPanel"; the first page made
// is CosmeticsPanel::Instance.

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/panels/PanelListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/InfoBuilder.h"
#include "network/content/ItemConstants.h"
#include "tutorials/ChestsSecondTutorialManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Resources;
}
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

class CosmeticsPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "CosmeticsPanel";
  static constexpr const char* TotalNumberOpenedAvgKey = "InventoryTotalNumberOpenedAvg";
  static constexpr const char* ChestsFirstTutorialFinishEvent = ChestsFirstTutorialManager::ChestsFirstTutorialFinishEvent;
  static constexpr const char* ChestsSecondTutorialFinishEvent =
      ChestsSecondTutorialManager::ChestsSecondTutorialFinishEvent;
  static constexpr int HomePage = 2;

  static inline engine::Ref<CosmeticsPanel> Instance;

  // Editor fields.
  engine::Ref<InfoBuilder> userInfo;
  engine::Ref<engine::ui::Text> itemTypeText;
  int ShopPageNumber = 0;
  engine::Ref<engine::ui::Button> ShopPanelButton;
  engine::Ref<engine::GameObject> ChestTabButton, CosmeticsTabButton;
  std::vector<engine::Ref<engine::GameObject>> localizationItems;

  int TotalNumberOpenedInSession = 0;
  bool isChestsFirstTutorialActive = false;
  bool isChestsSecondTutorialActive = false;

  static void AddTemplate(engine::Resources& resources);

  void SetItemTypeText(ItemConstants::CosmeticType type);
  static InfoBuilder* GetUserInfoBuilder();
  static int TotalNumberOpenedAvg();
  // The stored average after one more opening: (opened + avg × (s − 1)) / s,
  // rounded toward zero; 0 without sessions.
  static int NextOpenedAverage(int openedInSession, int storedAverage, int sessions);

  // Whether Back on the page leads Home now.
  bool HomeBackActionPushed() const { return homeBackAction_ != 0; }
  bool Shown() const { return shown_; }

  void awake() override;
  void start() override;
  void onDestroy() override;
  void onPanelShown() override;
  void onPanelHidden() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void pushHomeBackAction();
  void removeHomeBackAction();
  // Notes which chest tutorial runs now; true when one does.
  bool noteChestTutorials();
  void onChestTutorialFinished();
  void onShopReply(const Modules::Network::Common::CallReply& reply);
  void countOpening();

  // The localisation key of each grid's title.
  std::map<ItemConstants::CosmeticType, std::string> headerTexts_;
  std::uint64_t homeBackAction_ = 0;
  bool shown_ = false;
  std::shared_ptr<Modules::Network::Common::ServerCall> shopCall_;
  engine::Connection userUpdated_, chestsTutorialHolds_;
  std::vector<engine::Connection> tutorialEvents_;
};
