/*
 * Shows the outcome of a knockout-cup match and sells the ticket offered when the losses run out.
 * Initialize reads the settings, activates the lose or the win view and fills both. A press on the
 * offer goes to the server directly for coins or keys, or first through the store, whose proof is
 * then sent for validation; while the button exists, both routes end in HandlePurchaseReply. A
 * store proof is kept before sending, forgotten once answered and otherwise sent again by
 * ResendAll. The purchase code also changes two pieces of shared state: the stored tournament data
 * and the game manager's pause timeout.
 */
#include "tournaments/KnockoutCupEndGameResult.h"

#include <cstdlib>
#include <string>

#include "core/SaveFileUtility.h"
#include "core/alerts/AlertSystem.h"
#include "core/managers/GameManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "shop/Affordability.h"
#include "shop/Marketplace.h"
#include "shop/MarketplaceManager.h"
#include "shop/PendingStorePurchases.h"
#include "tournaments/KnockoutTicketPurchase.h"

using Modules::Network::Common::CallReply;
using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;

namespace {

// BuyInStore sets this longer tolerance before it opens the store; the reply and failure handlers
// go back to the shorter one below.
constexpr int StorePauseToleranceSeconds = 660;
constexpr int PauseToleranceSeconds = 120;

void SetActive(engine::Component* part, bool on) {
  if (part) part->gameObject().setActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void SetPauseTolerance(int seconds, float delay) {
  // The scene's game manager (the master manager's), found without it.
  auto* manager = engine::Engine::current().findObjectOfType<Managers::GameManager>();
  if (!manager) return;
  if (delay > 0) {
    manager->ChangeTimeoutWithDelay(seconds, delay);
  } else {
    manager->ChangeTimeoutImmidiate(seconds);
  }
}

void Notify(const std::string& key, std::function<void()> onOk = nullptr) {
  NotificationSystem* notifications = NotificationSystem::GetInstance();
  // Without a notification system the confirmation still runs, so a granted ticket raises
  // onTicketClaimed even though no notice could be shown.
  if (!notifications) {
    engine::Log::warning("No notification system to show \"{}\"", key);
    if (onOk) onOk();
    return;
  }
  auto ok = [onOk](const NotificationSystem::CloseAction& close) {
    if (onOk) onOk();
    close();
  };
  // The same handler is passed for both callbacks, so either way of leaving the notice runs onOk
  // first and then closes it.
  notifications->ShowNotification(key, ok, ok);
}

// The shown amount of a store product id "name-amount": the amount in
// thousands, the remainder dropped; none when the id has no such field.
std::optional<int> StorePriceInThousands(const std::string& sku) {
  const auto dash = sku.find('-');
  if (dash == std::string::npos) return std::nullopt;
  // A second dash ends the amount: "cup-45500-x" yields "45500", shown as 45. With one dash the
  // amount runs to the end of the id.
  const auto end = sku.find('-', dash + 1);
  const std::optional<long long> amount =
      json::parseInteger<long long>(sku.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1));
  if (!amount || *amount < 0) return std::nullopt;
  return static_cast<int>(*amount / 1000);
}

// Applies the validation reply of a store proof, whether or not the offer
// that started it is still shown: a reply ends the proof's wait, a granted
// ticket is stored.
void ApplyStoreProofReply(const std::string& body, const CallReply& reply, engine::Ref<TicketButtonHandler> button) {
  // An unanswered proof stays in the list, so the next ResendAll tries it again.
  if (reply.answered()) KnockoutPendingProofs::Forget(body);
  // HandlePurchaseReply does its own storing, notice and wallet refresh, hence the early return.
  // The steps below serve a closed panel and a resend; there a reply without a ticket shows no
  // notice.
  if (button) {
    button->HandlePurchaseReply(reply);
    return;
  }
  SetPauseTolerance(PauseToleranceSeconds, 1);
  if (auto record = KnockoutTicketPurchase::GrantedRecord(reply)) {
    UserData::SetUserTournamentData(*record);
    Notify("shopBuySuccess");
  }
  KnockoutTicketPurchase::RefreshWallet();
}

}  // namespace

// --- the Emergency offer ---------------------------------------------------------

void TicketButtonHandler::awake() {
  if (button) button->onClick += [this] { OnClick(); };
}

// Being shown again starts a fresh offer: the claimed mark of an earlier purchase would otherwise
// keep StartPressWait from turning the button back on.
void TicketButtonHandler::onEnable() {
  ticketClaimed = false;
  SetInteractable(true);
}

void TicketButtonHandler::SetInteractable(bool on) {
  if (button) button->setInteractable(on);
}

void TicketButtonHandler::Setup(const KnockoutTicket& ticket) {
  // The figure is one less than the ticket's tolerance, so a LossTolerance of 3 reads "+2".
  SetText(lossRewardCountTMP, "+" + std::to_string(ticket.LossTolerance - 1));
  // The price is a shared pointer that may be null; a default Price then stands in. Tickets that
  // come from FindTicket have one.
  const Modules::Shop::Models::Price price = ticket.Price ? *ticket.Price : Modules::Shop::Models::Price{};
  ticketPriceValue = price.Value;
  skuValue = price.Value;
  currencyType = price.Currency;
  SetText(priceTextTMP, price.Value);
  SetActive(priceCurrencyLableTMP.get(), currencyType == CurrencyType::SKU);
  SetActive(coinIcon.get(), currencyType == CurrencyType::COIN);
  SetActive(keyIcon.get(), currencyType == CurrencyType::KEY);
  // For a store product the value is a product id, not an amount, so the text written above is
  // replaced by the thousands taken from the id, or by nothing when the id holds none. skuValue
  // keeps the full id for BuyInStore.
  if (currencyType == CurrencyType::SKU) {
    const std::optional<int> shown = StorePriceInThousands(skuValue);
    if (!shown) engine::Log::warning("The Emergency ticket's store product \"{}\" names no price", skuValue);
    SetText(priceTextTMP, shown ? std::to_string(*shown) : std::string());
  }
}

void TicketButtonHandler::StartPressWait() {
  SetInteractable(false);
  // Drops the wait of an earlier press, which could otherwise turn the button on in the middle of
  // this one.
  pressWait_.kill();
  pressWait_ = engine::tween::delayedCall(PressWaitSeconds, [this] {
                 // A grant may arrive before the wait ends and does not kill it; this check keeps
                 // the button off after a claim.
                 if (!ticketClaimed) SetInteractable(true);
               }).setTarget(this);
}

void TicketButtonHandler::OnClick() {
  engine::Log::info("{}", ClickLogLine);
  if (currencyType == CurrencyType::SKU) {
    StartPressWait();
    BuyInStore();
    return;
  }
  // Coin and key prices arrive as text. One that is not a whole number ends the press here, before
  // the button is turned off or anything is sent.
  const std::optional<int> amount = json::parseInteger<int>(ticketPriceValue);
  if (!amount) {
    engine::Log::warning("The Emergency ticket's price \"{}\" is not a whole number", ticketPriceValue);
    return;
  }
  const std::optional<int> balance = Modules::Shop::BalanceIn(currencyType);
  // An unknown balance does not block the purchase; the request goes out and the reply decides. An
  // exact balance is enough: a price of 50 with 50 held passes.
  if (balance && *amount > *balance) {
    AlertSystem::ShowAlert(std::string(Modules::Shop::NotEnoughCurrencyToast(currencyType)), 0, "FFFFFF");
    return;
  }
  StartPressWait();
  // The reply can come after the panel is gone, so the callback holds a Ref and tests it. Without
  // the button a granted ticket is still stored, just without a notice.
  engine::Ref<TicketButtonHandler> self(*this);
  KnockoutTicketPurchase::Send(KnockoutTicketPurchase::EmergencyTicketBody(nullptr), [self](const CallReply& reply) {
    if (self) {
      self->HandlePurchaseReply(reply);
    } else if (auto record = KnockoutTicketPurchase::GrantedRecord(reply)) {
      UserData::SetUserTournamentData(*record);
    }
  });
}

void TicketButtonHandler::BuyInStore() {
  ::Marketplace* store = MarketplaceManager::Instance() ? MarketplaceManager::Instance()->Marketplace() : nullptr;
  if (!store) {
    engine::Log::warning("No store adapter: the Emergency ticket cannot be bought in the store");
    Notify("shopBuyFailed");
    return;
  }
  // Raised only once a store is known to exist, because the paths that lower it again are the
  // callbacks set below.
  SetPauseTolerance(StorePauseToleranceSeconds, 0);
  engine::Ref<TicketButtonHandler> self(*this);
  // Both callbacks are assigned, not added, so they replace those of an earlier press. They must
  // be in place before PurchaseProduct is called at the end.
  store->PurchaseProductSucceed = [self](const PurchaseProductSucceedData& proof) {
    const std::string body = KnockoutTicketPurchase::EmergencyTicketBody(&proof);
    // Kept before it is sent: a restart before the reply sends it again.
    KnockoutPendingProofs::Keep(body);
    // The callback carries the exact body that was kept, since Forget is given that text to pick
    // the entry to drop.
    KnockoutTicketPurchase::Send(body, [body, self](const CallReply& reply) { ApplyStoreProofReply(body, reply, self); });
  };
  store->PurchaseProductFailed = [self](const std::string& message) {
    engine::Log::warning("The store purchase of the Emergency ticket failed: {}", message);
    SetPauseTolerance(PauseToleranceSeconds, 1);
    Notify("shopBuyFailed");
  };
  store->PurchaseProduct(skuValue, KnockoutTicketType::Emergency);
}

// Ends a purchase of any currency while the button exists. A grant locks the button and stores the
// record before the notice is shown; anything else unlocks the button at once, without waiting for
// the rest of PressWaitSeconds. The wallet is refreshed in both cases.
void TicketButtonHandler::HandlePurchaseReply(const CallReply& reply) {
  SetPauseTolerance(PauseToleranceSeconds, 1);
  if (auto record = KnockoutTicketPurchase::GrantedRecord(reply)) {
    SetInteractable(false);
    ticketClaimed = true;
    UserData::SetUserTournamentData(*record);
    engine::Ref<TicketButtonHandler> self(*this);
    // onTicketClaimed waits for the player to leave the notice, by which time the panel may be
    // gone, hence the Ref. Its listeners can count on the new record being stored already.
    Notify("shopBuySuccess", [self] {
      if (self) self->onTicketClaimed();
    });
  } else {
    ticketClaimed = false;
    pressWait_.kill();
    SetInteractable(true);
    Notify("shopBuyFailed");
  }
  KnockoutTicketPurchase::RefreshWallet();
}

// A clone starts with references to the source's widgets; each is mapped to its counterpart in the
// copy. The press wait is reset, so that the clone does not take over the source's pending call.
void TicketButtonHandler::onCloned(const engine::CloneMap& map) {
  priceTextTMP = map.resolve(priceTextTMP);
  lossRewardCountTMP = map.resolve(lossRewardCountTMP);
  keyIcon = map.resolve(keyIcon);
  coinIcon = map.resolve(coinIcon);
  priceCurrencyLableTMP = map.resolve(priceCurrencyLableTMP);
  button = map.resolve(button);
  pressWait_ = {};
}

// --- the lose view -----------------------------------------------------------------

bool KnockoutCupEndGameResultLoseStatus::OffersEmergency(const UserKnockoutCupData& cup) {
  return cup.ActiveTicketType == KnockoutTicketType::Silver && cup.Losses >= cup.MaxLossTolerance;
}

void KnockoutCupEndGameResultLoseStatus::ShowInfo(int winCrowns, int winProgress, int totalGames,
                                                  int totalGamesProgress, const UserTournament& tournament,
                                                  const KnockoutTicket* emergencyTicket, bool isDraw) {
  // Filled on every call because onCloned empties it. The order matters: checkbox1 is visited
  // first and gets the highest number, 3.
  checkBoxes = {checkbox1, checkbox2, checkbox3};
  SetText(winCrownsCount, std::to_string(winCrowns));
  SetText(winProgressCount, std::to_string(winProgress));
  SetText(totalGamesCount, std::to_string(totalGames));
  SetText(totalGamesProgressCount, std::to_string(totalGamesProgress));

  // Without a knockout record the boxes and the offer are worked out from default cup data.
  const UserKnockoutCupData cup = tournament.KnockoutTournament.value_or(UserKnockoutCupData{});
  int allowance = cup.MaxLossTolerance;
  int toMark = cup.Losses;
  // Boxes are numbered downwards, 3 to 1. Boxes beyond the allowance are locked first, then the
  // losses fill up from the last box. With 2 allowed and 1 lost, box 3 is locked, box 2 is
  // unchecked and box 1 is checked. With 3 allowed and 2 lost, box 3 is unchecked, box 2 is
  // animated and box 1 is simply checked.
  int k = static_cast<int>(checkBoxes.size());
  for (auto& ref : checkBoxes) {
    if (AnimatedCheckBox* box = ref.get()) {
      if (allowance < 3) {
        box->Lock();
        // Each locked box makes up one missing loss, so an allowance of 1 locks two boxes before
        // the count reaches 3.
        ++allowance;
      } else if (k == toMark) {
        // The loss just suffered is the first marked box; a draw adds none.
        if (k == cup.Losses && !isDraw) {
          box->CheckWithAnimation();
        } else {
          box->Check();
        }
        --toMark;
      } else {
        box->Uncheck();
      }
    }
    // Counted down outside the null check, so a missing box does not shift the numbers of those
    // after it.
    --k;
  }

  const bool offer = OffersEmergency(cup) && emergencyTicket;
  if (OffersEmergency(cup) && !emergencyTicket) {
    engine::Log::warning("The knockout-cup settings hold no Emergency ticket: no offer is shown");
  }
  if (TicketButtonHandler* ticket = ticketButton.get()) {
    // The button's parent is switched, not the button itself, so the whole offer appears or
    // disappears. Setup runs only for a due offer, as the ticket pointer may be null otherwise.
    if (engine::GameObject* parent = ticket->gameObject().parent()) parent->setActive(offer);
    if (offer) ticket->Setup(*emergencyTicket);
  }
}

// Clears the marks when the view is hidden, so the next result does not start from old ones.
void KnockoutCupEndGameResultLoseStatus::onDisable() {
  for (auto& box : checkBoxes) {
    if (box) box->Uncheck();
  }
}

void KnockoutCupEndGameResultLoseStatus::onCloned(const engine::CloneMap& map) {
  checkbox1 = map.resolve(checkbox1);
  checkbox2 = map.resolve(checkbox2);
  checkbox3 = map.resolve(checkbox3);
  winCrownsCount = map.resolve(winCrownsCount);
  winProgressCount = map.resolve(winProgressCount);
  totalGamesCount = map.resolve(totalGamesCount);
  totalGamesProgressCount = map.resolve(totalGamesProgressCount);
  ticketButton = map.resolve(ticketButton);
  // The list still refers to the source's boxes; ShowInfo rebuilds it from the three resolved
  // fields.
  checkBoxes.clear();
}

// --- the win view --------------------------------------------------------------------

void KnockoutCupEndGameResultWinStatus::ShowInfo(int winCrownsTarget, int, int totalGamesTarget,
                                                 int totalGamesProgress, int oldWinStreak, int oldTotalPlayedTurns) {
  SetText(totalGamesProgressCount, "+ " + std::to_string(totalGamesProgress));
  // The old figures stand until the delays run out; Count then steps them to the targets.
  SetText(winCrownsCount, std::to_string(oldWinStreak));
  SetText(totalGamesCount, std::to_string(oldTotalPlayedTurns));
  Count(winCrownsCount, oldWinStreak, winCrownsTarget, rankIncreaseColor, rankDecreaseColor, winCrownOriginalColor,
        WinCrownsDelay);
  // Played matches pass the decrease colour for both directions, so their steps look the same
  // whether the figure rises or falls.
  Count(totalGamesCount, oldTotalPlayedTurns, totalGamesTarget, rankDecreaseColor, rankDecreaseColor,
        totalGamesOriginalColor, TotalGamesDelay);
}

// Builds one sequence: a delay, then for each step a pulse up, the new number at the peak, a pulse
// down and a short pause, 0.45 in all. From 3 to 5 it shows 4, then 5, and is done 0.9 after the
// delay. Equal values start nothing.
void KnockoutCupEndGameResultWinStatus::Count(const engine::Ref<engine::ui::Text>& ref, int from, int to,
                                              engine::Color increase, engine::Color decrease, engine::Color resting,
                                              double delay) {
  engine::ui::Text* text = ref.get();
  if (!text || from == to) return;
  // Stops a count still running on this text, so that two sequences do not write to it in turn.
  // The sequence is targeted at the text and the pulses act on its transform, hence two calls.
  engine::tween::killAll(*text);
  engine::tween::killAll(text->transform());
  const engine::Color step = to > from ? increase : decrease;
  const engine::Vec3 restingScale = text->transform().localScale();
  const int direction = to > from ? 1 : -1;
  auto sequence = engine::tween::sequence();
  sequence.appendInterval(delay);
  for (int i = 1; i <= std::abs(to - from); ++i) {
    sequence.append(engine::tween::scale(text->transform(), restingScale * 1.4f, 0.2)
                        .setEase(engine::tween::Ease::InOutQuad));
    // The number is worked out while the sequence is built and captured by value; the loop
    // variable is long gone when the callback runs. The Ref is tested because the text may be gone
    // too.
    sequence.appendCallback([ref, value = from + direction * i, step] {
      if (!ref) return;
      ref->setText(std::to_string(value));
      ref->setColor(step);
    });
    sequence.append(engine::tween::scale(text->transform(), restingScale, 0.2).setEase(engine::tween::Ease::InOutQuad));
    sequence.appendInterval(0.05);
  }
  // After the last step the resting colour and scale are set outright, leaving no trace of the
  // pulses.
  sequence.appendCallback([ref, resting, restingScale] {
    if (!ref) return;
    ref->setColor(resting);
    ref->transform().setLocalScale(restingScale);
  });
  sequence.setTarget(text);
}

// Stops the animations of the two texts that Count drives, so they do not run on while the view is
// hidden.
void KnockoutCupEndGameResultWinStatus::onDisable() {
  for (auto* text : {winCrownsCount.get(), totalGamesCount.get()}) {
    if (!text) continue;
    engine::tween::killAll(*text);
    engine::tween::killAll(text->transform());
  }
}

void KnockoutCupEndGameResultWinStatus::onCloned(const engine::CloneMap& map) {
  winCrownsCount = map.resolve(winCrownsCount);
  totalGamesCount = map.resolve(totalGamesCount);
  totalGamesProgressCount = map.resolve(totalGamesProgressCount);
  winProgressCount = map.resolve(winProgressCount);
}

// --- the block -----------------------------------------------------------------------

void KnockoutCupEndGameResult::Initialize(const KnockOutGameResultUser& entry, GameResultEnum gameResult) {
  data = entry;
  gameObject().setActive(true);
  // The ticket pointer found below points into this local copy, which must therefore outlive both
  // ShowInfo calls. Setup copies what it needs from the ticket.
  const auto settings = KnockoutCupSettingsData::KnockoutCupSettingsDataRecord();
  const KnockoutTicket* emergency =
      settings ? KnockoutCupSettingsData::FindTicket(*settings, KnockoutTicketType::Emergency) : nullptr;
  // Anything but a win, a draw included, shows the lose view; the draw flag passed to it only
  // stops the newest loss from being animated.
  const bool won = gameResult == GameResultEnum::Win;
  if (auto* lose = losesStatusHandler.get()) {
    lose->gameObject().setActive(!won);
    // Changes are new minus old and may be negative: a streak of 4 that ends passes 0 and -4.
    lose->ShowInfo(entry.newWinStreak, entry.newWinStreak - entry.oldWinStreak, entry.newTotalPlayedTurns,
                   entry.newTotalPlayedTurns - entry.oldTotalPlayedTurns, entry.userTournament, emergency,
                   gameResult == GameResultEnum::Equal);
  }
  if (auto* win = winsStatusHandler.get()) {
    win->gameObject().setActive(won);
    win->ShowInfo(entry.newWinStreak, entry.newWinStreak - entry.oldWinStreak, entry.newTotalPlayedTurns,
                  entry.newTotalPlayedTurns - entry.oldTotalPlayedTurns, entry.oldWinStreak,
                  entry.oldTotalPlayedTurns);
  }
}

void KnockoutCupEndGameResult::onCloned(const engine::CloneMap& map) {
  losesStatusHandler = map.resolve(losesStatusHandler);
  winsStatusHandler = map.resolve(winsStatusHandler);
}

// --- store proofs waiting for their validation -----------------------------------------

namespace KnockoutPendingProofs {

// The shop keeps every store proof under one save-file key.
std::vector<std::string> All() { return Modules::Shop::PendingStorePurchases::All(); }
void Keep(const std::string& body) { Modules::Shop::PendingStorePurchases::Keep(body); }
void Forget(const std::string& body) { Modules::Shop::PendingStorePurchases::Forget(body); }

void ResendAll() {
  // All() returns a copy, so a reply that forgets its proof cannot disturb this loop.
  for (const std::string& body : All()) {
    // The list is shared with other shop purchases, whose proofs must not be sent as ticket
    // requests.
    if (!Modules::Shop::PendingStorePurchases::IsKnockoutTicketProof(body)) continue;
    // The empty button reference makes ApplyStoreProofReply store the ticket and show the notice
    // itself.
    KnockoutTicketPurchase::Send(body, [body](const CallReply& reply) { ApplyStoreProofReply(body, reply, {}); });
  }
}

}  // namespace KnockoutPendingProofs
