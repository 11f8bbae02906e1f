#pragma once
// The knockout-cup block of the results panel: after a loss or a draw the
// lose view (win streak and played matches with their changes, three loss
// boxes, and for a Silver holder out of losses the Emergency ticket offer),
// after a win the win view (the two figures counted up from their old to
// their new values with a pulse per step).
//
// The Emergency offer (TicketButtonHandler) buys the ticket with coins or
// keys, or through the store: the store's proof is kept until the server's
// validation reply arrives (KnockoutPendingProofs), so neither closing the
// results nor a restart loses a paid ticket. Only a 200 reply holding an
// active ticket is stored; the first answer of either transport decides.

#include <optional>
#include <string>
#include <vector>

#include "core/widgets/AnimatedCheckBox.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/dto/GameResult.h"
#include "shop/ShopEnums.h"
#include "tournaments/KnockoutCupSettingsData.h"

namespace Modules::Network::Common {
struct CallReply;
}
struct PurchaseProductSucceedData;

class TicketButtonHandler : public engine::Behaviour {
 public:
  static constexpr const char* ClickLogLine = "ticket button clicked from endgame , calling for market....";
  // How long a press keeps the button off unless a reply came meanwhile.
  static constexpr double PressWaitSeconds = 0.5;

  engine::Ref<engine::ui::Text> priceTextTMP, lossRewardCountTMP;
  engine::Ref<engine::ui::Image> keyIcon, coinIcon;
  engine::Ref<engine::ui::Text> priceCurrencyLableTMP;
  engine::Ref<engine::ui::Button> button;
  std::string ticketPriceValue;
  Modules::Shop::Enums::CurrencyType currencyType = Modules::Shop::Enums::CurrencyType::COIN;
  std::string skuValue;
  bool ticketClaimed = false;
  // Raised when the player confirms the success notice.
  engine::Event<> onTicketClaimed;

  void Setup(const KnockoutTicket& emergencyTicket);
  void OnClick();
  void HandlePurchaseReply(const Modules::Network::Common::CallReply& reply);

  void awake() override;
  void onEnable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void StartPressWait();
  void BuyInStore();
  void SetInteractable(bool on);
  engine::tween::Tween pressWait_;
};

class KnockoutCupEndGameResultLoseStatus : public engine::Behaviour {
 public:
  engine::Ref<AnimatedCheckBox> checkbox1, checkbox2, checkbox3;
  engine::Ref<engine::ui::Text> winCrownsCount, winProgressCount, totalGamesCount, totalGamesProgressCount;
  engine::Ref<TicketButtonHandler> ticketButton;
  std::vector<engine::Ref<AnimatedCheckBox>> checkBoxes;

  // `emergencyTicket` may be null (the settings hold none): the offer then
  // stays hidden.
  void ShowInfo(int winCrowns, int winProgress, int totalGames, int totalGamesProgress,
                const UserTournament& tournament, const KnockoutTicket* emergencyTicket, bool isDraw);
  // Whether the offer is due: a Silver holder who has used up the losses.
  static bool OffersEmergency(const UserKnockoutCupData& cup);

  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;
};

class KnockoutCupEndGameResultWinStatus : public engine::Behaviour {
 public:
  static constexpr double WinCrownsDelay = 5.8;
  static constexpr double TotalGamesDelay = 7.7;

  engine::Ref<engine::ui::Text> winCrownsCount, totalGamesCount, totalGamesProgressCount, winProgressCount;
  engine::Color rankIncreaseColor{0, 1, 0, 1};
  engine::Color rankDecreaseColor{1, 0, 0, 1};
  engine::Color winCrownOriginalColor{1, 1, 1, 1}, totalGamesOriginalColor{1, 1, 1, 1};

  void ShowInfo(int winCrownsTarget, int winProgressTarget, int totalGamesTarget, int totalGamesProgress,
                int oldWinStreak, int oldTotalPlayedTurns);

  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void Count(const engine::Ref<engine::ui::Text>& text, int from, int to, engine::Color increase,
             engine::Color decrease, engine::Color resting, double delay);
};

class KnockoutCupEndGameResult : public engine::Behaviour {
 public:
  engine::Ref<KnockoutCupEndGameResultLoseStatus> losesStatusHandler;
  engine::Ref<KnockoutCupEndGameResultWinStatus> winsStatusHandler;

  // The player's entry last shown.
  std::optional<KnockOutGameResultUser> data;

  void Initialize(const KnockOutGameResultUser& entry, GameResultEnum gameResult);

  // Builds the block, hidden, under `parent` (the results panel), centred
  // at `at` on the 1080x1920 reference screen.
  static KnockoutCupEndGameResult& Build(engine::GameObject& parent, engine::Vec2 at);

  void onCloned(const engine::CloneMap& map) override;
};

// Store proofs of knockout tickets paid in the store and not yet validated,
// kept in the save file under "PendingStorePurchases" (a JSON list of the
// request bodies), so that a proof survives the results panel and a restart.
namespace KnockoutPendingProofs {
void Keep(const std::string& body);
void Forget(const std::string& body);
std::vector<std::string> All();
// Sends every kept proof again; a 200 holding an active ticket is stored
// and announced with "shopBuySuccess". Called as the main menu shows.
void ResendAll();
}  // namespace KnockoutPendingProofs
