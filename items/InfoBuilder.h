#pragma once
// The player card: name, six-part avatar, score and league cup, score
// change, hearts, crown and knockout-cup figures. Each screen calls the
// build of its own form; a build redraws what it touches and leaves the rest
// as the last build left it.
//
//   InfoBuilder& card = InfoBuilder::Create(&root, "UserInfo");
//   card.Build(status.users[0], status.currentTurn->user, GameMode::PVP_TURN_BASE);
//   card.IncreaseHealth(1, GameMode::PVP_TURN_BASE);

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CosmeticBuilder.h"
#include "items/HealthIndicator.h"
#include "items/RankDifferenceHandler.h"
#include "items/RankBorderHandler.h"
#include "items/RankHandler.h"
#include "network/converters/CosmeticRewardListConverter.h"
#include "network/dto/GameMode.h"
#include "network/dto/GameResult.h"
#include "network/dto/Users.h"
#include "tournaments/KnockoutCupUserDetails.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class InfoBuilder : public engine::Behaviour {
 public:
  static constexpr double TurnTintSeconds = 0.5;

  // Editor fields; each may be missing on a card that does not show it.
  engine::Ref<engine::ui::Text> usernameText;
  engine::Ref<RankHandler> rankHandler;
  // Optional: the league border around the avatar, set with each score.
  engine::Ref<RankBorderHandler> rankBorder;
  engine::Ref<RankDifferenceHandler> rankDifferenceHandler;
  engine::Ref<CosmeticBuilder> cosmeticBuilder;
  engine::Ref<HealthIndicator> healthIndicator;
  engine::Ref<engine::GameObject> crown, light;
  engine::Ref<KnockoutCupUserDetails> knockoutCupUserDetails;
  // The card sits on the match screen: the turn look tints it.
  bool inGame = false;
  // The name's horizontal place per game mode, for the league modes, and
  // whether the menu builds move the name at all.
  std::map<GameMode, float> gameModesNameDistance;
  float defaultGameModesNameDistance = 0;
  bool useGameModeDistance = false;

  // Builds a card's scene objects under `parent` (a root when null): the
  // name, the avatar parts, the score with its cup and change, three hearts,
  // the crown and light, and the knockout figures.
  static InfoBuilder& Create(engine::GameObject* parent, std::string name);

  // Menus and match-making.
  void Build(const User& user, bool forceBanner);
  void Build(const User& user, int score, bool forceBanner, bool isTournamentDataLoaded);
  void BuildNoRank(const User& user, int score, bool forceBanner);
  void Build(const User& user, int rank, int winStreak, int totalPlayedTurns, bool forceBanner, bool hasTicket,
             bool isTournamentDataLoaded);

  // The match screen, on every status: hearts from the user's health and
  // the turn look. `currentTurnUser` is empty once the match is over.
  void Build(const ::InGameUser& user, const std::optional<::InGameUser>& currentTurnUser, GameMode mode);
  // Adds `amount` to the health of the user last built and redraws the hearts.
  void IncreaseHealth(int amount, GameMode mode);
  void ShowHealth(int health, GameMode mode);

  // The results panel: the score shown at `oldScore`, counted to `newScore`
  // after `delay` s, its change, the crown for a winner.
  void Build(const GameResultUser& user, float delay);
  // The results panel in modes without a score: no score, crown and avatar.
  void BuildNoRank(const GameResultUser& user, float delay);

  // Spotlight off.
  void Reset();

  // The match user last drawn.
  const std::optional<::InGameUser>& InGameUser() const { return inGameUser_; }
  engine::GameObject* ScoreBlock() const { return rankHandler ? &rankHandler->gameObject() : nullptr; }

  static std::vector<ItemConstants::CosmeticItem> ConvertRewardListToCosmeticItemList(
      const CosmeticRewardList& cosmeticRewards);

  void onCloned(const engine::CloneMap& map) override;

 private:
  void setName(const std::string& name);
  // Moves the name to `x` (keeping its height) when the card moves names.
  void placeName(float x);
  void placeNameFor(GameMode mode);
  void showScoreBlock(bool shown);
  void showKnockout(bool shown);
  void showCrown(bool winner);
  void avatar(const std::vector<ItemConstants::CosmeticItem>& cosmetics, bool forceBanner);
  void turnLook(bool theirTurn);
  // The graphics that the turn look tints: the first text and every image of
  // the card's active objects, in the order of a search of the card.
  const std::vector<engine::ui::Graphic*>& turnGraphics();

  std::optional<::InGameUser> inGameUser_;
  std::optional<bool> tintedForTheirTurn_;  // the turn look last asked for
  // Every text and image of the card's objects, active or not, as found at
  // a version of the card's hierarchy.
  struct CardGraphics {
    std::uint64_t version = 0;
    std::vector<engine::ui::Text*> texts;
    std::vector<engine::ui::Image*> images;
  };
  std::optional<CardGraphics> cardGraphics_;
  std::vector<engine::ui::Graphic*> turnGraphics_;  // the active ones, reused
};
