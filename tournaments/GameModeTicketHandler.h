#pragma once
// The main menu's knockout-cup ticket buttons, Silver and Gold, with their
// prices, loss chances, loading state and purchase; the menu's handle on
// them (KnockoutCupController); and the fetch of the cup's settings when the
// menu is created (KnockoutCupTicketDataHandler), which also asks the store
// for the prices of store-priced tickets.
//
// A price is coloured red when the player cannot pay it in its own currency
// (coins or keys). Settings that are absent, or lack a Silver or Gold ticket
// or an integer price, keep the buttons in their loading state. A purchase
// reply that is not a 200 holding an active ticket leaves the player's
// tournament record as it was; every reply makes the buttons usable again
// and refreshes the wallet.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopCurrency.h"
#include "tournaments/KnockoutCupSettingsData.h"

namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

class GameModeTicketHandler : public engine::Behaviour {
 public:
  static constexpr const char* LossCountFormat = "{0}<size=85%>x فرصت باخت</size>";

  engine::Ref<engine::ui::Text> silverTicket, goldTicket;
  engine::Ref<engine::ui::Text> silverTicketCount, goldTicketCount;
  // Entry 0 is the Silver ticket's price display.
  std::vector<engine::Ref<engine::GameObject>> priceFields;
  std::vector<engine::Ref<engine::GameObject>> loadingFields;
  engine::Ref<engine::ui::Button> silverTicketButton, goldTicketButton;
  engine::Ref<engine::ui::Text> freeText;
  // The currency picture beside each price (layout; may be unset).
  engine::Ref<Modules::Shop::ShopCurrency> silverCurrency, goldCurrency;
  bool _isKnockoutCupMock = false;

  void Setup(const std::optional<KnockoutCupSettingsDataRecord>& record);
  void OnSilverClicked();
  void OnGoldClicked();
  void GoLoadingMode(bool on);
  // Handles the purchase reply the first success of either transport decides.
  void HandlePurchaseReply(const Modules::Network::Common::CallReply& reply);

  bool loading() const { return loading_; }

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void Buy(KnockoutTicketType type, const engine::Ref<engine::ui::Text>& priceText);
  void SetInteractable(bool on);

  engine::ScopedConnection settingsUpdated_;
  std::shared_ptr<Modules::Network::Common::ServerCall> settingsCall_;
  // The currency of each shown price, for the alert of a red one.
  Modules::Shop::Enums::CurrencyType silverCurrencyType_{}, goldCurrencyType_{};
  bool loading_ = true;
};

// The main menu's handle on the ticket buttons.
class KnockoutCupController : public engine::Behaviour {
 public:
  engine::Ref<GameModeTicketHandler> knockoutCupTicketHandlder;

  // Runs the buttons' Setup with `record` when they are set.
  void UpdateTicketButtons(const std::optional<KnockoutCupSettingsDataRecord>& record);

  void onCloned(const engine::CloneMap& map) override { knockoutCupTicketHandlder = map.resolve(knockoutCupTicketHandlder); }
};

// Fetches the cup's settings once, when the main menu is created, and asks
// the store for the prices of the store-priced tickets.
class KnockoutCupTicketDataHandler : public engine::Behaviour {
 public:
  // Raised after each settings reply this handler receives.
  engine::Event<> onKnockoutCupDataReceived;
  // Writes a store price into the menu's parameter bag under its product id
  // (the menu's layout sets it).
  std::function<void(const std::string& productId, float price)> writeToMenuBag;

  void StartKnockoutCupProcess();
  void SetEmergencyTicket();

  void start() override { StartKnockoutCupProcess(); }

 private:
  std::shared_ptr<Modules::Network::Common::ServerCall> settingsCall_;
  engine::ScopedConnection received_, skuDetails_;
  bool started_ = false;
};

namespace KnockoutSettingsRequest {
// get_knockout_data on both transports; each transport's reply is read and
// assigned to the settings holder, then `after` runs.
std::shared_ptr<Modules::Network::Common::ServerCall> Send(std::function<void()> after);
}  // namespace KnockoutSettingsRequest
