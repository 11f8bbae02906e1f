/*
 * Fills two ticket buttons from a shared settings record and sends their purchases. Each time the
 * buttons are enabled they request the settings; the reply goes into KnockoutCupSettingsData,
 * whose update event leads to Setup. Setup writes prices and colours and ends the loading mode,
 * and Buy later reads the price colour back to decide between an alert and a purchase. A separate
 * handler sends the same request once and turns store-priced tickets into a price query to the
 * store.
 */
#include "tournaments/GameModeTicketHandler.h"

#include <map>

#include "core/alerts/AlertSystem.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "shop/Affordability.h"
#include "shop/Marketplace.h"
#include "shop/MarketplaceManager.h"
#include "tournaments/KnockoutTicketPurchase.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;

namespace {

// More than a look: Buy compares the price text with this exact colour to refuse a purchase, so
// whatever recolours that text also changes what a tap does.
constexpr engine::Color kCannotPay{1, 0, 0, 1};
constexpr engine::Color kCanPay{1, 1, 1, 1};

// For a tolerance of 3, the three characters {0} are replaced by 3. The format has to contain
// them, as replace throws when find comes back without a position.
std::string LossCount(int tolerance) {
  std::string text = GameModeTicketHandler::LossCountFormat;
  text.replace(text.find("{0}"), 3, std::to_string(tolerance));
  return text;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (auto* o = object.get()) o->setActive(on);
}

// Whether the player can pay `price` in its own currency; an unknown wallet
// is not judged here (the server decides).
bool CanPay(const Modules::Shop::Models::Price& price, int amount) {
  // A balance equal to the price is enough: 100 pays for 100, 99 does not.
  const std::optional<int> balance = Modules::Shop::BalanceIn(price.Currency);
  return !balance || amount <= *balance;
}

}  // namespace

namespace KnockoutSettingsRequest {

std::shared_ptr<ServerCall> Send(std::function<void()> after) {
  using Modules::Network::Rest::API::EndPointName;
  using Modules::Network::Socket::IO::EventName;
  auto call = ServerCall::Create(EventName::GetKnockoutData, EndPointName::get_knockout_data, ServerCall::Method::Get);
  // Runs for each reply, not once per request. An unanswered call or a status other than 200
  // leaves the stored record alone and skips the callback.
  call->OnEachReply([after = std::move(after)](const CallReply& reply) {
        if (!reply.answered()) return;
        if (reply.statusCode() != 200) {
          engine::Log::warning("The knockout-cup settings request was answered with status {}", reply.statusCode());
          return;
        }
        KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(
            KnockoutCupSettingsData::ReadReply(reply.response().value_or("")));
        // Called after the record is stored, because SetEmergencyTicket reads it back from the
        // holder.
        if (after) after();
      })
      .Send();
  return call;
}

}  // namespace KnockoutSettingsRequest

// --- the ticket buttons ----------------------------------------------------------

void GameModeTicketHandler::awake() {
  if (auto* manager = Managers::MasterManager::GameManager.get()) _isKnockoutCupMock = manager->IsKnockoutMock();
  // In mock mode the event is ignored, while a direct call to Setup, as from UpdateTicketButtons,
  // still fills the buttons.
  settingsUpdated_ = KnockoutCupSettingsData::OnKnockoutDataUpdate += [this] {
    if (!_isKnockoutCupMock) Setup(KnockoutCupSettingsData::KnockoutCupSettingsDataRecord());
  };
}

void GameModeTicketHandler::start() {
  if (silverTicketButton) silverTicketButton->onClick += [this] { OnSilverClicked(); };
  if (goldTicketButton) goldTicketButton->onClick += [this] { OnGoldClicked(); };
}

void GameModeTicketHandler::onEnable() {
  if (!_isKnockoutCupMock) GoLoadingMode(true);
  // An earlier request is cancelled before it is replaced, so this object keeps a single one. No
  // callback is passed, since the buttons listen to the update event instead.
  if (settingsCall_) settingsCall_->Cancel();
  settingsCall_ = KnockoutSettingsRequest::Send(nullptr);
}

void GameModeTicketHandler::onDisable() {
  if (settingsCall_) settingsCall_->Cancel();
  settingsCall_.reset();
}

// Validates both tickets before touching any label, so one bad price cannot leave the pair half
// updated. A missing record, a missing ticket and a price that is not an integer all end in
// loading mode.
void GameModeTicketHandler::Setup(const std::optional<KnockoutCupSettingsDataRecord>& record) {
  const KnockoutTicket* silver = record ? KnockoutCupSettingsData::FindTicket(*record, KnockoutTicketType::Silver) : nullptr;
  const KnockoutTicket* gold = record ? KnockoutCupSettingsData::FindTicket(*record, KnockoutTicketType::Gold) : nullptr;
  const std::optional<int> silverPrice = silver ? json::parseInteger<int>(silver->Price->Value) : std::nullopt;
  const std::optional<int> goldPrice = gold ? json::parseInteger<int>(gold->Price->Value) : std::nullopt;
  if (!silverPrice || !goldPrice) {
    engine::Log::warning("The knockout-cup settings hold no priced Silver and Gold tickets: the ticket buttons wait");
    GoLoadingMode(true);
    return;
  }
  silverCurrencyType_ = silver->Price->Currency;
  goldCurrencyType_ = gold->Price->Currency;
  if (silverTicket) {
    silverTicket->setColor(CanPay(*silver->Price, *silverPrice) ? kCanPay : kCannotPay);
    silverTicket->setText(silver->Price->Value);
  }
  // Compares the text itself: "0" is free, while another spelling of zero such as "00" is not.
  const bool free = silver->Price->Value == "0";
  if (!priceFields.empty()) SetActive(priceFields[0], !free);
  // Has to be set before GoLoadingMode(false) below, which looks at this object's active flag to
  // decide whether the Silver price may show.
  if (freeText) freeText->gameObject().setActive(free);
  if (goldTicket) {
    goldTicket->setColor(CanPay(*gold->Price, *goldPrice) ? kCanPay : kCannotPay);
    goldTicket->setText(gold->Price->Value);
  }
  if (silverCurrency) silverCurrency->SetCurrencySprite(silverCurrencyType_);
  if (goldCurrency) goldCurrency->SetCurrencySprite(goldCurrencyType_);
  if (silverTicketCount) silverTicketCount->setText(LossCount(silver->LossTolerance));
  if (goldTicketCount) goldTicketCount->setText(LossCount(gold->LossTolerance));
  if (!_isKnockoutCupMock) GoLoadingMode(false);
}

// Swaps the loading fields with the price fields of the same index and locks or unlocks both
// buttons. With a free Silver ticket, leaving loading mode keeps price field 0 hidden and shows
// field 1.
void GameModeTicketHandler::GoLoadingMode(bool on) {
  loading_ = on;
  SetInteractable(!on);
  if (on && freeText) freeText->gameObject().setActive(false);
  // Reads the object's own flag, so the answer does not depend on whether a parent is hidden at
  // the moment.
  const bool freeShowing = freeText && freeText->gameObject().activeSelf();
  for (std::size_t i = 0; i < loadingFields.size(); ++i) {
    SetActive(loadingFields[i], on);
    if (i >= priceFields.size()) continue;
    SetActive(priceFields[i], !on && (i != 0 || !freeShowing));
  }
  if (on) {
    // Also reaches price fields beyond the length of loadingFields, which the loop above does not
    // visit.
    for (auto& field : priceFields) SetActive(field, false);
  }
}

void GameModeTicketHandler::SetInteractable(bool on) {
  if (silverTicketButton) silverTicketButton->setInteractable(on);
  if (goldTicketButton) goldTicketButton->setInteractable(on);
}

void GameModeTicketHandler::OnSilverClicked() { Buy(KnockoutTicketType::Silver, silverTicket); }
void GameModeTicketHandler::OnGoldClicked() { Buy(KnockoutTicketType::Gold, goldTicket); }

// Refuses while loading, then refuses with an alert when the price is red; otherwise sends the
// purchase. Prices come from the last Setup, so a balance that changed since then does not count
// here.
void GameModeTicketHandler::Buy(KnockoutTicketType type, const engine::Ref<engine::ui::Text>& priceText) {
  if (loading_) return;
  if (priceText && priceText->color() == kCannotPay) {
    const CurrencyType currency = type == KnockoutTicketType::Silver ? silverCurrencyType_ : goldCurrencyType_;
    AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(currency)), 0, "FFFFFF");
    return;
  }
  // Both buttons stay locked until the reply, so a second tap cannot start another purchase
  // meanwhile.
  SetInteractable(false);
  // The callback may outlive the buttons, so it holds this reference and tests it instead of using
  // a bare this.
  engine::Ref<GameModeTicketHandler> self(*this);
  KnockoutTicketPurchase::Send(KnockoutTicketPurchase::MenuTicketBody(type), [self](const CallReply& reply) {
    // The reply is applied even when the buttons have gone meanwhile.
    if (self) {
      self->HandlePurchaseReply(reply);
      return;
    }
    // The same steps as HandlePurchaseReply without the buttons: a granted ticket still reaches
    // the player's record.
    if (auto record = KnockoutTicketPurchase::GrantedRecord(reply)) UserData::SetUserTournamentData(*record);
    KnockoutTicketPurchase::RefreshWallet();
  });
}

void GameModeTicketHandler::HandlePurchaseReply(const CallReply& reply) {
  if (auto record = KnockoutTicketPurchase::GrantedRecord(reply)) UserData::SetUserTournamentData(*record);
  KnockoutTicketPurchase::RefreshWallet();
  // Not simply true: if the settings are being loaded again when the reply comes, the buttons stay
  // locked until Setup ends that.
  SetInteractable(!loading_);
}

// Points every reference at the clone's own objects, so a copied menu does not write to the labels
// of its source. A new reference field needs a line here too.
void GameModeTicketHandler::onCloned(const engine::CloneMap& map) {
  silverTicket = map.resolve(silverTicket);
  goldTicket = map.resolve(goldTicket);
  silverTicketCount = map.resolve(silverTicketCount);
  goldTicketCount = map.resolve(goldTicketCount);
  for (auto& field : priceFields) field = map.resolve(field);
  for (auto& field : loadingFields) field = map.resolve(field);
  silverTicketButton = map.resolve(silverTicketButton);
  goldTicketButton = map.resolve(goldTicketButton);
  freeText = map.resolve(freeText);
  silverCurrency = map.resolve(silverCurrency);
  goldCurrency = map.resolve(goldCurrency);
}

void KnockoutCupController::UpdateTicketButtons(const std::optional<KnockoutCupSettingsDataRecord>& record) {
  if (knockoutCupTicketHandlder) knockoutCupTicketHandlder->Setup(record);
}

// --- the settings fetch ----------------------------------------------------------

void KnockoutCupTicketDataHandler::StartKnockoutCupProcess() {
  // Public and also called by start, so a repeated call must not attach a second listener or send
  // a second request.
  if (started_) return;
  started_ = true;
  // Attached before the request goes out, so that no reply can come ahead of the listener.
  received_ = onKnockoutCupDataReceived += [this] { SetEmergencyTicket(); };
  engine::Ref<KnockoutCupTicketDataHandler> self(*this);
  settingsCall_ = KnockoutSettingsRequest::Send([self] {
    if (self) self->onKnockoutCupDataReceived();
  });
}

void KnockoutCupTicketDataHandler::SetEmergencyTicket() {
  const auto settings = KnockoutCupSettingsData::KnockoutCupSettingsDataRecord();
  if (!settings) return;
  // One store product per ticket type, the first in the list.
  std::map<KnockoutTicketType, std::string> products;
  for (const KnockoutTicket& ticket : settings->KnockoutAvaiableTickets) {
    // emplace keeps an entry that is already there: of two store-priced Silver tickets, the later
    // one is ignored. Tickets in other currencies are skipped.
    if (ticket.Price && ticket.Price->Currency == CurrencyType::SKU) products.emplace(ticket.TicketType, ticket.Price->Value);
  }
  if (products.empty()) return;
  std::vector<std::string> skus;
  for (const auto& [type, sku] : products) skus.push_back(sku);
  ::Marketplace* store = MarketplaceManager::Instance() ? MarketplaceManager::Instance()->Marketplace() : nullptr;
  if (!store) return;
  // Attached once, however many settings replies come.
  if (!skuDetails_.connected()) {
    // Connected before the query below, so its answer finds a listener. Each product the store
    // reports is written to the bag, without comparing it with the ones asked for.
    skuDetails_ = store->SkuDetailsSucceed += [this](const std::vector<SkuDetailsSucceedData>& details) {
      for (const SkuDetailsSucceedData& d : details) {
        if (writeToMenuBag) writeToMenuBag(d.productId, d.price);
      }
    };
  }
  store->SkuDetails(skus);
}
