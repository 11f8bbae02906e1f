/*
 * Shows one match result and carries its side effects: sounds, analytics, the played games record,
 * the shop refresh and the rewarded-ad claim. Init stores the result in a static and pushes the
 * panel; onEnable then reads that static and show() derives the outcome from the winners and
 * losers lists, which decides nearly everything drawn after it. Server replies come back later
 * through listeners and a claim call, and delayed effects run as tweens, so onDisable has to undo
 * all of these before the panel goes away. The statics outlive a panel: they hold the last result,
 * the id of the game last shown, the panel now up and whether the reward area is visible.
 */
#include "match/panels/EndGameModalPanel.h"
#include "core/audio/PlaySound.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "core/SaveFileUtility.h"
#include "core/audio/AudioManager.h"
#include "core/badges/BadgeCenter.h"
#include "core/managers/GameManager.h"
#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "json/Json.h"
#include "match/panels/GamePanel.h"
#include "menu/LoadingDataCacheManager.h"
#include "menu/MainMenuPanel.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/content/IReward.h"
#include "network/converters/RewardConverter.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "tutorials/TutorialMasterManager.h"

namespace Panels {

using Managers::GameManager;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;
using Method = platform::http::Method;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;

namespace {

using RestSlot = void (EndGameModalPanel::*)(const EndGameModalPanel::RestResponse&);
using SocketSlot = void (EndGameModalPanel::*)(const EndGameModalPanel::SocketIO3Response&);

using Managers::playSound;

// The rewarded-ad claim's reply: the player's coins after the payment.
struct ClaimedCoins {
  // Optional, so that a reply without the field is told apart from a balance of 0: handleClaim
  // leaves the shown coins alone in the first case and sets them to 0 in the second.
  std::optional<int> coin;
  static constexpr auto jsonMembers = json::members(json::member("coin", &ClaimedCoins::coin));
};

// Every mode except the real-reward one is reported under the in-game name, the knockout cup and
// the tutorials included.
std::string itemName(GameMode mode) {
  return mode == GameMode::PVP_TURN_BASE_REAL_REWARD ? "RealReward_Normal_7days" : "InGameReward_Normal_7days";
}

// Reports a resource event; a failure is logged and the panel carries on.
void trackResource(GAResourceFlowType flow, ResourceEventItemType type, const std::string& id,
                   ResourceEventCurrency currency, int amount) {
  try {
    // Without an analytics instance the event is dropped without a log line.
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackResourceEvent(flow, type, id, currency, amount);
  } catch (const std::exception& e) {
    engine::Log::error("Resource event {} not reported: {}", id, e.what());
  }
}

// Exceptions stop here because show() sends its first analytic before the cards are filled: one
// that escaped would leave the player with a half-built panel.
void sendMatchAnalytic(const std::string& status) {
  try {
    GamePanel::SendAnalytic(nullptr, status);
  } catch (const std::exception& e) {
    engine::Log::error("Match analytic \"{}\" not sent: {}", status, e.what());
  }
}

// Prefers the stack that holds the match screen, so the results open over that match, and
// otherwise takes whichever stack the engine finds. Null when there is none, which Init must
// check.
engine::PanelStack* stackForResults() {
  if (GamePanel::instance) {
    if (auto* stack = engine::PanelStack::findFor(*GamePanel::instance)) return stack;
  }
  return engine::Engine::current().findObjectOfType<engine::PanelStack>();
}

}  // namespace

// All four entries count: the player only among the winners and the opponent only among the
// losers. A player listed as winner whose opponent is in neither list is therefore no win, and
// show() ends up with no outcome.
bool EndGameModalPanel::IsWin(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                              const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner) {
  return mainUserAsWinner && opponentAsLooser && !mainUserAsLooser && !opponentAsWinner;
}

// The mirror of IsWin, just as strict about all four entries.
bool EndGameModalPanel::IsLose(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                               const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner) {
  return opponentAsWinner && mainUserAsLooser && !mainUserAsWinner && !opponentAsLooser;
}

// A draw arrives as both players in the losers list and nobody in the winners list. Both among the
// winners fits none of the three tests.
bool EndGameModalPanel::IsDraw(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                               const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner) {
  return mainUserAsLooser && opponentAsLooser && !mainUserAsWinner && !opponentAsWinner;
}

void EndGameModalPanel::Init(const GameResult& gameResult) {
  const std::string gameId = gameResult.gameId.empty() ? GamePanel::CurrentGameID : gameResult.gameId;
  // onEnable registers the panel and onDisable clears it; the active check also lets a new result
  // through if the registered panel is no longer visible.
  if (shownPanel_ && shownPanel_->gameObject().activeInHierarchy()) {
    engine::Log::warning("A results panel is shown already; the end of game {} is ignored", gameId);
    return;
  }
  // An empty id cannot identify a game, so such a result is never taken for a repeat.
  if (!gameId.empty() && gameId == lastShownGameId_) {
    engine::Log::warning("The results of game {} were shown already", gameId);
    return;
  }
  engine::PanelStack* stack = stackForResults();
  if (!stack) {
    engine::Log::error("No panel stack for the results of game {}", gameId);
    return;
  }
  // Stored only once a stack is known: had the id been kept earlier, a failed Init would make a
  // later call for the same game look like a repeat. Stored before the push, because onEnable
  // reads LastGameResult.
  LastGameResult = gameResult;
  lastShownGameId_ = gameId;
  stack->push(TemplateName);
}

PlayedGames EndGameModalPanel::TotalPlayedGames() {
  engine::SaveFile* save = SaveFileUtility::File();
  if (!save) return {};
  auto stored = save->get<PlayedGames>(TotalPlayedGamesKey);
  if (!stored) {
    // A missing key only means that no game has been recorded yet, so it is not logged; other read
    // errors are. Both give an empty record.
    if (stored.error() != engine::StorageError::MissingKey) {
      engine::Log::error("The played games record cannot be read: {}", stored.message());
    }
    return {};
  }
  return std::move(stored).value();
}

// Reads the whole record, adds the game and writes it all back. With 4 games stored, a new one
// makes n = 5, which is in GamesToSendAnalytic, so "5 game finished" is sent; the next game makes
// 6 and sends no such event.
void EndGameModalPanel::UpdatePlayedGames(const std::string& gameId, GameResultEnum gameResult) {
  PlayedGames games = TotalPlayedGames();
  // A game already recorded leaves before the events too, so showing it again cannot repeat a
  // milestone.
  if (games.contains(gameId)) return;
  games.insert_or_assign(gameId, static_cast<int>(gameResult));
  if (engine::SaveFile* save = SaveFileUtility::File()) {
    save->set(TotalPlayedGamesKey, games);
  } else {
    engine::Log::warning("No save file: game {} is not recorded", gameId);
  }
  // Counts the game just added. Without a save file the record starts empty on each call, so the
  // count is 1.
  const int n = static_cast<int>(games.size());
  if (GamesToSendAnalytic.contains(n)) {
    AnalyticsManager::SendAppmetricaDesignEvent(std::to_string(n) + " game finished");
  }
  // Computed from the whole record, the new game included, so this must come after the insert.
  for (const StatisticEvent& event : PlayedGamesEvents(games)) {
    AnalyticsManager::SendAnalyticEvent(event.eventName, event.parameterName, event.value);
  }
}

void EndGameModalPanel::awake() {
  if (okButton) {
    okButton->onClick.add([this] {
      OkClicked();
      goToMainMenu();
    });
  }
  if (rewardedAdButton) {
    rewardedAdButton->successCallBackActions.add([this] { OnRewardedAdSuccess(); });
    if (rewardedAdButton->button) {
      // The click guard runs before the ad is requested, so the button is already disabled when
      // the request starts. The reward does not hang on this click but on successCallBackActions
      // above.
      rewardedAdButton->button->onClick.add([this] {
        OnRewardAdClicked();
        if (rewardedAdButton) rewardedAdButton->RequestAd();
      });
    }
  }
}

// Points the references at the clone's own objects. A new Ref to something inside the template
// needs a line here as well, or the clone would go on using the template's object.
void EndGameModalPanel::onCloned(const engine::CloneMap& map) {
  userInfoBuilder = map.resolve(userInfoBuilder);
  opponentInfoBuilder = map.resolve(opponentInfoBuilder);
  mainWordText = map.resolve(mainWordText);
  resultImage = map.resolve(resultImage);
  coinRewardItem = map.resolve(coinRewardItem);
  knockoutCupEndGameResult = map.resolve(knockoutCupEndGameResult);
  rewardedAdButton = map.resolve(rewardedAdButton);
  rewardedAdValue = map.resolve(rewardedAdValue);
  rewardedAdText = map.resolve(rewardedAdText);
  winParticle = map.resolve(winParticle);
  findAnswerParticle = map.resolve(findAnswerParticle);
  endGameCoinReward = map.resolve(endGameCoinReward);
  EndGameReward = map.resolve(EndGameReward);
  acceptButton = map.resolve(acceptButton);
  okButton = map.resolve(okButton);
}

void EndGameModalPanel::onEnable() {
  shownPanel_ = this;
  // State of one showing: without this reset, a panel enabled again would still count its ad as
  // claimed and refuse the next one.
  result_.reset();
  claimSent_ = false;
  adClaimed_ = false;
  if (!LastGameResult) {
    engine::Log::error("The results panel has no result to show");
    return;
  }
  show(*LastGameResult);
}

void EndGameModalPanel::onDisable() {
  // Cleared only if it still points here; a panel enabled in the meantime has put itself in this
  // slot and must stay registered.
  if (shownPanel_.get() == this) shownPanel_ = {};
  stopListening();
  rewardedAdButtonRoutine.kill();
  // The delayed callbacks hold this panel's pointer, so none may fire once it is hidden.
  for (auto& tween : delayed_) tween.kill();
  delayed_.clear();
  if (auto* audio = Managers::AudioManager::Instance()) audio->ResumeMusic("Music - Main");
  if (endGameCoinReward) endGameCoinReward->transform().setLocalScale({0, 0, 0});
}

// Runs once per enable. The buttons and the shop refresh come first and do not depend on the
// outcome; then the outcome is worked out and drawn. A result that fits no outcome still gets the
// word, the buttons and the score report, but no filled cards, sprite, sound or record.
void EndGameModalPanel::show(const GameResult& result) {
  showAdButton();
  showAcceptButton();
  for (InfoBuilder* card : {userInfoBuilder.get(), opponentInfoBuilder.get()}) {
    if (!card) continue;
    card->gameObject().setActive(true);
    if (card->rankHandler) card->rankHandler->UpdateGameModeWithActiveGameMode();
  }
  refreshShop();
  if (auto* audio = Managers::AudioManager::Instance()) audio->PauseMusic("Music - Main");

  const std::string& me = UserData::Instance()->UserId();
  // Splits each list into the player's entry and the opponent's, null where absent. The three
  // outcome tests rest on these four pointers.
  const auto [mainUserAsLooser, opponentAsLooser] = Utils::ExtractUsers(result.losers, me);
  const auto [mainUserAsWinner, opponentAsWinner] = Utils::ExtractUsers(result.winners, me);

  std::string word;
  for (const auto& letter : result.mainWord) word += letter;
  if (mainWordText) mainWordText->setText(word);

  // A drawn player stands in the losers list, so falling back to that entry covers losses and
  // draws alike. With no entry in either list nothing is sent.
  if (const GameResultUser* own = mainUserAsWinner ? mainUserAsWinner : mainUserAsLooser) {
    AnalyticsManager::SendAnalyticEvent("EndGame_Score", "Score", own->newScore);
  }
  sendMatchAnalytic("FINISHED Game");

  // Hidden until applyRewardAreaVisibility() below, which can only decide once the outcome has set
  // ShowEndGameRewards.
  if (EndGameReward) EndGameReward->setActive(false);
  if (findAnswerParticle) {
    // Kept in delayed_ so that onDisable can kill it. The particle is tested again inside the
    // callback because it runs only after the delay.
    delayed_.push_back(engine::tween::delayedCall(
        FindAnswerParticleDelay, [this] { if (findAnswerParticle) findAnswerParticle->PlayAnimation(); }, true));
    delayed_.back().setTarget(this);
  }

  // What each outcome shows: the entries of both cards, whose rewards pay
  // coins (none in a loss), the result sprite (win, draw, lose), the sound
  // and the analytics.
  struct Outcome {
    GameResultEnum result;
    const GameResultUser* player;
    const GameResultUser* opponent;
    // Null for a loss, which skips showCoins altogether, its resource events included.
    const RewardList* coins;
    // Index into resultSprite, whose order is win, draw, lose: a loss is 2 and a draw 1, unlike
    // the order of the tests below.
    std::size_t sprite;
    const char* sound;
    const char* analytic;
    // Sent only when the active mode is the third gameplay tutorial.
    const char* tutorialAnalytic;
  };
  std::optional<Outcome> outcome;
  if (IsWin(mainUserAsLooser, opponentAsLooser, mainUserAsWinner, opponentAsWinner)) {
    outcome = Outcome{GameResultEnum::Win, mainUserAsWinner, opponentAsLooser, &mainUserAsWinner->earnedRewards, 0,
                      "Sfx - Win", "WON", "Third Game Won"};
  } else if (IsLose(mainUserAsLooser, opponentAsLooser, mainUserAsWinner, opponentAsWinner)) {
    outcome = Outcome{GameResultEnum::Lose, mainUserAsLooser, opponentAsWinner, nullptr, 2,
                      "Sfx - Lose", "LOST", "Third Game Lost"};
  } else if (IsDraw(mainUserAsLooser, opponentAsLooser, mainUserAsWinner, opponentAsWinner)) {
    outcome = Outcome{GameResultEnum::Equal, mainUserAsLooser, opponentAsLooser, &mainUserAsLooser->earnedRewards, 1,
                      "Sfx - Draw", "Draw", "Third Game Draw"};
  } else {
    engine::Log::warning("Game {}: the player is neither a winner, a loser nor in a draw", result.gameId);
  }
  if (outcome) {
    // Stays empty when no outcome fits, which is what Result() then reports.
    result_ = outcome->result;
    const bool won = outcome->result == GameResultEnum::Win;
    const bool thirdTutorial = GameManager::ActiveGameMode == GameMode::Third_GamePlay_Tutorial;
    if (won && winParticle) {
      delayed_.push_back(engine::tween::delayedCall(
          WinParticleDelay, [this] { if (winParticle) winParticle->PlayAnimation(); }, true));
      delayed_.back().setTarget(this);
    }
    // The null test must come first, since a loss has no reward list to dereference.
    const bool coins = outcome->coins && showCoins(*outcome->coins, result.gameMode);
    // Worked on as copies: the score reset and the winner flags are meant for the cards and must
    // not change the stored result.
    GameResultUser player = *outcome->player;
    // A win in the third tutorial is shown as 0 to 0, so the card counts no score change.
    if (won && thirdTutorial) player.oldScore = player.newScore = 0;
    player.IsWinner = won;
    GameResultUser opponent = *outcome->opponent;
    // Set from the opponent's side rather than as the opposite of won: in a draw neither card is
    // marked as the winner.
    opponent.IsWinner = outcome->result == GameResultEnum::Lose;
    fillCards(player, opponent, result.gameMode);
    if (resultImage) resultImage->setSprite(resultSprite[outcome->sprite]);
    showKnockout(result, outcome->result);
    // In the knockout cup the reward area stays hidden even when coins were earned, though
    // showCoins has already set and reported them.
    ShowEndGameRewards = coins && result.gameMode != GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
    playSound(outcome->sound);
    UpdatePlayedGames(result.gameId, outcome->result);
    sendMatchAnalytic(outcome->analytic);
    if (thirdTutorial) GamePanel::SendFTUEAnalytic(12, outcome->tutorialAnalytic, GamePanel::GetTurnNumberCache());
  }

  // Runs with or without an outcome; without one, the static flag still holds what an earlier
  // result set.
  applyRewardAreaVisibility();
  // Tutorial games stop here: their score blocks are left as they are, and no rank points or
  // entrance fee are reported.
  if (GamePanel::IsTutorialGame(result.gameMode)) return;

  const bool noRank = std::find(gameModesWithoutRankHandler.begin(), gameModesWithoutRankHandler.end(),
                                result.gameMode) != gameModesWithoutRankHandler.end();
  for (InfoBuilder* card : {userInfoBuilder.get(), opponentInfoBuilder.get()}) {
    // Comes after fillCards so that this setting is the last word on the block's visibility.
    if (card && card->ScoreBlock()) card->ScoreBlock()->setActive(!noRank);
  }
  if (const GameResultUser* own = mainUserAsWinner ? mainUserAsWinner : mainUserAsLooser) {
    reportScoreAndFee(result, *own);
  }
}

void EndGameModalPanel::showAdButton() {
  if (!rewardedAdButton) return;
  // Hidden first, so that the early return below leaves no button. It is offered only after the
  // third tutorial has been passed, and neither in that tutorial nor in the knockout cup.
  rewardedAdButton->gameObject().setActive(false);
  const GameMode mode = GameManager::ActiveGameMode;
  if (!TutorialMasterManager::ThirdTutorialPassed() || mode == GameMode::Third_GamePlay_Tutorial ||
      mode == GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    return;
  }
  rewardedAdButton->gameObject().setActive(true);
  rewardedAdButton->InstantEnable();
  if (rewardedAdValue) {
    auto* cache = LoadingDataCacheManager::instance();
    auto difficulty = cache ? cache->GetDifficultySystem() : nullptr;
    // Without the cache or its difficulty data the value is left blank instead of showing the
    // template's text.
    rewardedAdValue->setText(difficulty ? difficulty->EndGameRewardedAdCoinReward : std::string());
  }
  // Puts back the text that a claim in an earlier showing may have replaced.
  if (rewardedAdText) rewardedAdText->setText(ClaimText);
}

void EndGameModalPanel::showAcceptButton() {
  // OK cannot be pressed while it is still invisible; the fade's completion enables it. With a
  // delay of 2 s and the 1 s fade, that is 3 s after the panel opens.
  if (okButton) okButton->setInteractable(false);
  if (!acceptButton) return;
  acceptButton->setAlpha(0);
  const GameMode mode = GameManager::ActiveGameMode;
  float delay = 0;
  if (auto it = acceptButtonDelay.find(mode); it != acceptButtonDelay.end()) {
    delay = it->second;
  } else {
    // A mode missing from the map is not an error: the fade starts at once and the button works
    // after 1 s.
    engine::Log::warning("No delay defined for {}. Defaulting to 0.", json::enumName(mode).value_or("?"));
  }
  engine::ui::Image* image = acceptButton.get();
  // Its caption comes in with it: a caption never shows without its button.
  for (engine::ui::Text* caption : image->gameObject().getComponentsInChildren<engine::ui::Text>(true)) {
    caption->setAlpha(0);
    auto captionFade = engine::ui::fade(*caption, 1, AcceptButtonFadeSeconds);
    // Same delay, length and clock as the button's fade below, which keeps the two in step.
    captionFade.setDelay(delay).setUnscaled();
    delayed_.push_back(captionFade);
  }
  auto fade = engine::ui::fade(*image, 1, AcceptButtonFadeSeconds);
  fade.setDelay(delay).setUnscaled().onComplete([this] {
    if (okButton) okButton->setInteractable(true);
  });
  delayed_.push_back(fade);
}

void EndGameModalPanel::fillCards(const GameResultUser& player, const GameResultUser& opponent, GameMode mode) {
  // The player's card is always filled: without the client's tournament copy
  // only its score entry is left alone (a card left unfilled would show the
  // template's blank name and score on the player's own result).
  auto& tournament = UserData::userTournament;
  if (tournament && tournament->ActiveTournament) {
    // Brings the client's copy of the tournament up to the new score; only the first entry of this
    // mode is changed.
    for (auto& entry : *tournament->ActiveTournament) {
      if (entry.GameMode == mode) {
        entry.Score = player.newScore;
        break;
      }
    }
  }
  const bool noRank = std::find(gameModesWithoutRankHandler.begin(), gameModesWithoutRankHandler.end(), mode) !=
                      gameModesWithoutRankHandler.end();
  const float delay = DelayToCountTheScores;
  auto build = [noRank, delay](InfoBuilder* card, const GameResultUser& user) {
    if (!card) return;
    // Both cards take the same path, chosen by mode and not by player, so the two always match in
    // layout.
    if (noRank) {
      card->BuildNoRank(user, delay);
    } else {
      card->Build(user, delay);
    }
  };
  build(userInfoBuilder.get(), player);
  build(opponentInfoBuilder.get(), opponent);
}

// Counts only non-null COIN rewards whose value is a 64-bit integer; others are passed over
// silently. The return value tells show() whether the reward area has anything to present.
bool EndGameModalPanel::showCoins(const RewardList& rewards, GameMode mode) {
  bool any = false;
  for (const auto& reward : rewards) {
    if (!reward || reward->RewardType() != RewardType::COIN) continue;
    const auto* amount = std::get_if<std::int64_t>(&reward->Value());
    if (!amount) continue;
    // Set before the widget is looked at: a panel without coinRewardItem still reports the coins
    // and still returns true.
    any = true;
    if (coinRewardItem) coinRewardItem->SetAmount(static_cast<int>(*amount));
    trackResource(GAResourceFlowType::Source, ResourceEventItemType::GameEndResults,
                  "GameEndResults-" + itemName(mode), ResourceEventCurrency::Coin, static_cast<int>(*amount));
  }
  if (any && coinRewardItem) coinRewardItem->gameObject().setActive(true);
  return any;
}

void EndGameModalPanel::showKnockout(const GameResult& result, GameResultEnum outcome) {
  if (!knockoutCupEndGameResult) return;
  const KnockOutGameResultUser* entry = nullptr;
  if (result.gameMode == GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    // A draw looks in the losers list too, in line with IsDraw, where both players are listed as
    // losers.
    const auto& list = outcome == GameResultEnum::Win ? result.KnockOutWinners : result.knockOutLosers;
    entry = Utils::ExtractUsers(list, UserData::Instance()->UserId()).first;
    if (!entry) engine::Log::warning("Knockout result of game {} without the player's entry", result.gameId);
  }
  // Without an entry the view is switched off, so other modes, or a cup result lacking the player,
  // show no leftover streak.
  knockoutCupEndGameResult->gameObject().setActive(entry != nullptr);
  if (entry) knockoutCupEndGameResult->Initialize(*entry, outcome);
}

// Reports two separate things: the rank points gained or lost, and the fee paid to enter. Rank
// points count only in the two turn-based modes named here. A score going from 120 to 135 is a
// Source of 15, and an unchanged score sends nothing.
void EndGameModalPanel::reportScoreAndFee(const GameResult& result, const GameResultUser& player) {
  const GameMode mode = result.gameMode;
  const int change = player.newScore - player.oldScore;
  if ((mode == GameMode::PVP_TURN_BASE || mode == GameMode::PVP_TURN_BASE_REAL_REWARD) && change != 0) {
    trackResource(change > 0 ? GAResourceFlowType::Source : GAResourceFlowType::Sink,
                  ResourceEventItemType::GameEndResults, "GameEndResults-" + itemName(mode),
                  ResourceEventCurrency::RankPoint, change);
  }
  const auto& fees = MainMenuPanel::GameModeEntranceFees;
  auto byMode = fees.find(mode);
  // Fees are looked up by mode and then by the active difficulty; a gap at either level means
  // there is no fee to report.
  if (byMode == fees.end()) return;
  auto price = byMode->second.find(GameManager::ActiveDifficulty);
  if (price == byMode->second.end()) return;
  const std::string& text = price->second.Value;
  int fee = 0;
  // Reads the leading digits and ignores what follows, so "50 x" gives 50. An empty text or one
  // starting with a space fails and is logged.
  if (std::from_chars(text.data(), text.data() + text.size(), fee).ec != std::errc()) {
    engine::Log::warning("Entrance fee \"{}\" is not a number", text);
    return;
  }
  // Free entry, a fee of 0, is not reported as a purchase.
  if (fee >= 1) {
    trackResource(GAResourceFlowType::Sink, ResourceEventItemType::GameModeFee, itemName(mode),
                  ResourceEventCurrency::Coin, fee);
  }
}

// Used both at the end of show() and when a shop reply arrives, so the two cannot disagree about
// the area.
void EndGameModalPanel::applyRewardAreaVisibility() {
  if (EndGameReward) EndGameReward->setActive(ShowEndGameRewards);
}

// Listens on both transports, then asks. The flags prevent a second registration and tell
// stopListening what to remove. The casts pick the right OnUserShop overload, and add and remove
// must name the same one.
void EndGameModalPanel::refreshShop() {
  if (!shopRestListening_) {
    RestHandler::GetUserShop().add(this, static_cast<RestSlot>(&EndGameModalPanel::OnUserShop));
    shopRestListening_ = true;
  }
  if (!shopSocketListening_) {
    SocketIOHandler::GetUserShop().add(this, static_cast<SocketSlot>(&EndGameModalPanel::OnUserShop));
    shopSocketListening_ = true;
  }
  // Sent after the listeners are in place, so no reply can arrive unheard.
  ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, Method::Get)->Send();
}

void EndGameModalPanel::stopListening() {
  if (shopRestListening_) RestHandler::GetUserShop().remove(this, static_cast<RestSlot>(&EndGameModalPanel::OnUserShop));
  if (shopSocketListening_) {
    SocketIOHandler::GetUserShop().remove(this, static_cast<SocketSlot>(&EndGameModalPanel::OnUserShop));
  }
  shopRestListening_ = shopSocketListening_ = false;
  // The claim's callback holds this panel's pointer, so a call still under way is cancelled before
  // the panel goes.
  if (claimCall_) {
    claimCall_->Cancel();
    claimCall_.reset();
  }
}

void EndGameModalPanel::OnUserShop(const RestResponse& reply) {
  // Each listener serves one reply and takes itself off before handling it. The flag is cleared
  // along with it so that stopListening does not remove it again.
  RestHandler::GetUserShop().remove(this, static_cast<RestSlot>(&EndGameModalPanel::OnUserShop));
  shopRestListening_ = false;
  handleUserShop(reply.StatusCode(), reply.Response());
}

void EndGameModalPanel::OnUserShop(const SocketIO3Response& reply) {
  // Independent of the REST listener: if both transports answer, handleUserShop runs once for
  // each.
  SocketIOHandler::GetUserShop().remove(this, static_cast<SocketSlot>(&EndGameModalPanel::OnUserShop));
  shopSocketListening_ = false;
  handleUserShop(reply.StatusCode, reply.Response);
}

void EndGameModalPanel::handleUserShop(int statusCode, const std::optional<std::string>& response) {
  applyRewardAreaVisibility();
  // Only status 200 with a readable body replaces the shop data; after a failure the player keeps
  // what UserData already holds.
  if (statusCode != 200 || !response) {
    engine::Log::error("The shop refresh failed with status {}", statusCode);
    return;
  }
  auto shop = json::read<UserShop>(*response, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!shop) {
    engine::Log::error("The shop refresh reply cannot be read: {}", shop.error().describe());
    return;
  }
  UserData::SetUserShop(*shop);
  // Passes on every chest in the inventory, not just those gained in this match, and an empty list
  // when there are none.
  std::vector<Modules::Shop::Models::ShopItem> chests;
  for (const auto& item : shop->inventory) {
    if (item.Category == Modules::Shop::Enums::ShopItemCategory::CHEST) chests.push_back(item);
  }
  BadgeCenter::HandleNewChests(chests);
}

void EndGameModalPanel::OnRewardAdClicked() {
  if (!rewardedAdButton) return;
  rewardedAdButton->InstantDisableWithoutFade();
  // A further click restarts the guard second; otherwise the older timer would enable the button
  // too early.
  rewardedAdButtonRoutine.kill();
  rewardedAdButtonRoutine = engine::tween::delayedCall(AdClickGuardSeconds, [this] {
    // Once a claim is out, the timer must not bring the button back: handleClaim alone decides
    // that.
    if (rewardedAdButton && !claimSent_) rewardedAdButton->InstantEnable();
  });
  rewardedAdButtonRoutine.setTarget(this);
}

void EndGameModalPanel::OnRewardedAdSuccess() {
  // The first flag stops a second success callback while a claim is under way, the second one
  // after it was paid.
  if (claimSent_ || adClaimed_) return;
  claimSent_ = true;
  // The guard timer is no longer needed, since the button now waits for the claim's answer.
  rewardedAdButtonRoutine.kill();
  if (rewardedAdButton) rewardedAdButton->InstantDisableWithoutFade();
  json::Tree body = json::Tree::object();
  body["GameId"] = GamePanel::CurrentGameID;
  // The server pays once and refuses the twin over the other transport: the
  // first success decides, a refusal counts only when no success can come.
  claimCall_ = ServerCall::Create(EventName::ClaimWatchVideoCoin, EndPointName::claim_watch_video_coin, Method::Post);
  claimCall_->SetBody(json::dump(body)).OnDecided([this](const CallReply& reply) { handleClaim(reply); }).Send();
}

void EndGameModalPanel::handleClaim(const CallReply& reply) {
  // The call is decided, so stopListening has nothing left to cancel.
  claimCall_.reset();
  if (adClaimed_ || !claimSent_) return;
  if (reply.statusCode() != 200) {
    // Nothing was paid: the player may watch again.
    engine::Log::error("The rewarded-ad coin claim failed with status {}", reply.statusCode());
    // Reopens the way for OnRewardedAdSuccess, which would otherwise ignore the next ad watched.
    claimSent_ = false;
    if (rewardedAdButton) rewardedAdButton->InstantEnable();
    return;
  }
  // Status 200 alone settles the claim: the text changes and the button stays disabled even if the
  // body below turns out unreadable. claimSent_ stays true as well, so a guard timer could not
  // enable the button again.
  adClaimed_ = true;
  if (rewardedAdText) rewardedAdText->setText(ClaimedText);
  if (rewardedAdButton) rewardedAdButton->InstantDisableWithoutFade();
  // The reply holds the player's coins after the payment.
  const auto paid = json::read<ClaimedCoins>(reply.response().value_or(std::string()));
  if (paid && paid->coin) {
    // Sets the total instead of adding to it: a reply of 350 makes the balance 350, whatever was
    // shown before.
    UserData::SetUserShopCoins(*paid->coin);
  } else {
    engine::Log::warning("The rewarded-ad claim reply holds no coins; the shown coins stay");
  }
}

void EndGameModalPanel::OkClicked() { playSound("Sfx - Click"); }

void EndGameModalPanel::goToMainMenu() {
  // The main menu is the root page after a match: the finished match's
  // screens below it are taken off.
  MainMenuPanel::ShowAsRoot(*this);
}

}  // namespace Panels
