#pragma once
// The results panel that closes a match. The match screen hands it the
// server's GameResult (Init); when shown it decides from the winners and
// losers lists whether the player won, lost or drew, shows both player
// cards with their score change, the hidden word, the coins earned and, in
// the knockout cup, the cup's streak view; it refreshes the player's shop
// data, offers a rewarded ad that pays extra coins, records the finished
// game for the statistics (save file "TotalPlayedGames") and reports the
// result to analytics. OK leads to the main menu.
//
// One panel per match: a second Init for the game last shown, or while a
// results panel is up, is ignored. The ad's "received" text shows only
// once the server has accepted the claim.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/InfoBuilder.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/panels/PlayedGames.h"
#include "network/Common/ServerCall.h"
#include "match/widgets/SmallEffectWidgets.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/dto/GameMode.h"
#include "network/dto/GameResult.h"
#include "services/RewardedAdButton.h"
#include "tournaments/KnockoutCupEndGameResult.h"

namespace engine {
class Resources;
}

namespace Panels {

class EndGameModalPanel : public engine::Behaviour {
 public:
  using GameResultEnum = ::GameResultEnum;
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;

  static constexpr const char* TemplateName = "EndGameModalPanel";
  static constexpr const char* MainMenuTemplate = "MainMenuPanel";
  static constexpr const char* TotalPlayedGamesKey = "TotalPlayedGames";
  static constexpr const char* ClaimText = "دریافت کن";
  static constexpr const char* ClaimedText = "دریافت شد";
  static constexpr double AdClickGuardSeconds = 1.0;
  static constexpr double AcceptButtonFadeSeconds = 1.0;

  // Editor settings.
  engine::Ref<InfoBuilder> userInfoBuilder, opponentInfoBuilder;
  engine::Ref<engine::ui::Text> mainWordText;
  engine::Ref<engine::ui::Image> resultImage;
  // Win, draw, lose.
  std::array<std::optional<engine::ui::Sprite>, 3> resultSprite;
  engine::Ref<EndGameCoinReward> coinRewardItem;
  engine::Ref<KnockoutCupEndGameResult> knockoutCupEndGameResult;
  engine::Ref<RewardedAdButton> rewardedAdButton;
  engine::Ref<engine::ui::Text> rewardedAdValue, rewardedAdText;
  engine::Ref<GridAnimationLoader> winParticle, findAnswerParticle;
  engine::Ref<engine::GameObject> endGameCoinReward;
  std::vector<GameMode> gameModesWithoutRankHandler;
  float WinParticleDelay = 3.0f;
  float FindAnswerParticleDelay = 0.12f;
  float DelayToCountTheScores = 3.55f;
  engine::Ref<engine::GameObject> EndGameReward;
  std::map<GameMode, float> acceptButtonDelay;
  // The OK button and its image.
  engine::Ref<engine::ui::Image> acceptButton;
  engine::Ref<engine::ui::Button> okButton;

  // The result to show.
  static inline std::optional<GameResult> LastGameResult;
  static inline const std::set<int> GamesToSendAnalytic{5, 10, 15, 20, 25, 30};
  // Whether the reward area is shown; kept until a result sets it.
  static inline bool ShowEndGameRewards = false;

  // Stores the result and pushes the panel (once per match).
  static void Init(const GameResult& gameResult);

  // Each argument is the player's or the opponent's entry in that list, or null.
  static bool IsWin(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                    const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner);
  static bool IsLose(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                     const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner);
  static bool IsDraw(const GameResultUser* mainUserAsLooser, const GameResultUser* opponentAsLooser,
                     const GameResultUser* mainUserAsWinner, const GameResultUser* opponentAsWinner);

  // The stored record (empty when absent or unreadable).
  static PlayedGames TotalPlayedGames();
  // Records a game once and sends the statistics events.
  static void UpdatePlayedGames(const std::string& gameId, GameResultEnum gameResult);

  void OnRewardAdClicked();
  void OnRewardedAdSuccess();
  // The click sound.
  void OkClicked();

  InfoBuilder* UserInfoBuilder() const { return userInfoBuilder.get(); }
  InfoBuilder* OpponentInfoBuilder() const { return opponentInfoBuilder.get(); }
  // How this showing read the result; none when the lists fit no outcome.
  const std::optional<GameResultEnum>& Result() const { return result_; }
  bool AdClaimed() const { return adClaimed_; }

  // Registers the template "EndGameModalPanel".
  static void AddTemplate(engine::Resources& resources);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void show(const GameResult& result);
  void showAcceptButton();
  void showAdButton();
  void refreshShop();
  void stopListening();
  void fillCards(const GameResultUser& player, const GameResultUser& opponent, GameMode mode);
  // Shows the coins of `rewards`' COIN rewards; true when there was one.
  bool showCoins(const RewardList& rewards, GameMode mode);
  void showKnockout(const GameResult& result, GameResultEnum outcome);
  void reportScoreAndFee(const GameResult& result, const GameResultUser& player);
  void applyRewardAreaVisibility();
  void goToMainMenu();

  void OnUserShop(const RestResponse& reply);
  void OnUserShop(const SocketIO3Response& reply);
  void handleUserShop(int statusCode, const std::optional<std::string>& response);
  void handleClaim(const Modules::Network::Common::CallReply& reply);

  std::optional<GameResultEnum> result_;
  bool shopRestListening_ = false;
  bool shopSocketListening_ = false;
  std::shared_ptr<Modules::Network::Common::ServerCall> claimCall_;
  bool claimSent_ = false;
  bool adClaimed_ = false;
  engine::tween::Tween rewardedAdButtonRoutine;
  std::vector<engine::tween::Tween> delayed_;

  static inline std::string lastShownGameId_;
  static inline engine::Ref<EndGameModalPanel> shownPanel_;
};

}  // namespace Panels
