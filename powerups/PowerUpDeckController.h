#pragma once
// The in-match card deck (scene singleton): one card per power-up, the
// round counter, and the deck's side of the server's power-up replies.
//
// It listens (while it exists) to the replies of use_power_up, of
// get_user_power_up and to the opponent's reported uses, and raises them on
// PowerUpApplier: a reply to the player's own use raises its newest use
// (once per use, though both transports deliver it) and then the state;
// each newly reported opponent use is raised once, however often the poll
// repeats it; every power-up state raises LiveUserPowerUpModified.
//
// Cards can be pressed only while the deck is unlocked, outside their
// cooldown and not sold out.
#include "core/MonoSingleton.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUpCardView.h"

#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

class PowerUpDeckController : public Packages::Singleton::MonoSingleton<PowerUpDeckController> {
 public:
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;

  // The match's current turn number (the match screen installs it).
  static inline int (*TurnNumberSource)() = nullptr;
  // Positions in the opponent's use list already announced; one set for the
  // whole process, emptied only by ResetUsed.
  static inline std::set<int> ShownPowerUpsByIndex;

  std::vector<engine::Ref<PowerUpCardView>> cards;
  engine::Ref<engine::GameObject> board;

  void NextRound();
  void EnableAllCards();
  void DisableAllCards();
  void ResetCooldownsAndDisableUntilNextRound();
  void ApplyLatestServerState();
  void ResetUsed();
  // The scene object of the first card of that ability; throws
  // std::out_of_range ("no matching element") when the deck has none.
  engine::GameObject& GetPowerUp(PowerUpAbility ability) const;
  // Asks the server to use a power-up: socket "UsePowerUp" and POST
  // use_power_up with {"ability", "rarity"}.
  void UsePowerUp(PowerUpAbility ability, PowerUpRarity rarity);

  // Shows or hides the deck and its board.
  void SetVisible(bool visible);

  int Round() const { return round_; }
  bool Locked() const { return locked_; }
  const std::optional<LiveUserPowerUp>& LatestState() const { return state_; }

  // Reply handlers.
  void OnUsePowerUp(const SocketIO3Response& reply);
  void OnUsePowerUp(const RestResponse& reply);
  void OnUserPowerUp(const SocketIO3Response& reply);
  void OnUserPowerUp(const RestResponse& reply);
  void OnOpponentUsedPowerUp(const SocketIO3Response& reply);
  void OnOpponentUsedPowerUps(const RestResponse& reply);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  void setSubscribed(bool on);
  void refreshCards();
  void ownUseReply(const std::optional<std::string>& response);
  void stateReply(const std::optional<std::string>& response);
  void opponentUses(const std::optional<std::string>& response);

  bool subscribed_ = false;
  int round_ = 0;
  bool locked_ = false;
  std::optional<LiveUserPowerUp> state_;
  std::size_t ownUsesRaised_ = 0;
};
