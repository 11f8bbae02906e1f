#pragma once
// The profile page, pushed from the main menu: the player's id, name and
// card, a link to the cosmetics page and the rename dialog
// (UsernameHandler). Each showing asks the rename price and then the
// first-rename reward; the edit button waits for them. The first time the
// page opens on a device the rename dialog opens by itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/panels/PanelListener.h"
#include "network/content/Rewards.h"

class InfoBuilder;
class BackButtonHandler;
namespace engine {
class PanelPopper;
class Resources;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

namespace Menu::Pages {

class UsernameHandler;

// Marks the profile panel; it has no behaviour.
class MainMenuProfilePanelController : public engine::Behaviour {};

class MainMenuProfile : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "MainMenuProfile";

  // The rename price in coins: 0 until the first price reply, then kept.
  static inline std::int32_t ChangeUserNamePrice = 0;
  static inline std::optional<CoinReward> FirstChangeNameReward;
  // Raised once FirstChangeNameReward is stored.
  static inline engine::Event<> FirstChangeNamePriceUpdated;

  // The tab-bar page the cosmetics link opens.
  int CosmeticPageNumber = 3;
  engine::Ref<engine::ui::Button> CosmeticPanelButton;
  engine::Ref<engine::ui::Button> EditUsernameButton;
  engine::Ref<InfoBuilder> UserInfoBuilder;
  engine::Ref<engine::ui::Text> userId;
  engine::Ref<engine::ui::InputField> userName;
  engine::Ref<engine::PanelPopper> popper;
  // The close control that pops the page.
  engine::Ref<engine::GameObject> popperObject;
  engine::Ref<engine::GameObject> profileSection;
  engine::Ref<engine::GameObject> renameSection;
  engine::Ref<engine::GameObject> webRequestSpinner;
  engine::Ref<UsernameHandler> usernameHandler;

  // The page's back action: the profile section again, and the page closes.
  void OnPanelChanged();
  void SetupPopupLockBehavior();
  void HandlePriceReply(const Modules::Network::Common::CallReply& reply);
  void HandleRewardReply(const Modules::Network::Common::CallReply& reply);
  // Opens / closes the rename section (the edit and back buttons).
  void ShowRenameSection();
  void ShowProfileSection();

  static void AddTemplate(engine::Resources& resources);

 protected:
  void start() override;
  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;

 private:
  void RequestReward();
  void CancelCalls();

  std::uint64_t backAction_ = 0;
  std::vector<std::shared_ptr<Modules::Network::Common::ServerCall>> calls_;
  engine::ScopedConnection nameUpdated_;
};

}  // namespace Menu::Pages
