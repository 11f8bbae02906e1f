#pragma once
// The match-making screen, shown while the server looks for an opponent (the
// request itself is sent before it opens). While shown it tells the server
// once on the socket that it is ready ("MatchMakeReady"), asks over REST
// every 0.5 s (GET match_make_ready, 302: a match), and takes the first
// match-found reply ("GameCreated" on either transport, or the 302): the
// opponent's card, the opponent's record left for the match screen under
// "opponentInfo" (replacing an unconsumed one), the versus animation, and 3 s later the
// match screen.
//
// A found-match reply without an opponent (or that cannot be read) is
// ignored and the search goes on. Cancelling (the button, once the third
// tutorial is passed; pausing or quitting the app) sends the cancel on both
// transports and leaves for the main menu on the first successful reply; a
// failed one makes the button pressable again. A pause after a match was
// found does not cancel it. Hiding the screen stops the poll and the
// match-making request's repeat, and detaches every handler.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "items/InfoBuilder.h"
#include "match/animation/GridAnimationLoader.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"
#include "network/dto/GameMode.h"
#include "network/dto/Users.h"

namespace engine {
class PanelPusher;
class Resources;
}  // namespace engine

namespace Panels {

class MatchMakePanel : public engine::Behaviour {
 public:
  using RestResponse = Modules::Network::Rest::API::RestResponse;
  using SocketIO3Response = Modules::Network::Socket::IO::SocketIO3Response;
  using Sprite = engine::ui::Sprite;

  static constexpr const char* TemplateName = "MatchMakePanel";
  static constexpr const char* GamePanelTemplate = "GamePanel";
  static constexpr const char* MainMenuTemplate = "MainMenuPanel";
  static constexpr const char* OpponentInfoKey = "opponentInfo";
  static constexpr double PollSeconds = 0.5;
  static constexpr double GamePanelDelaySeconds = 3;
  static constexpr int MatchReadyStatus = 302;
  // The versus sign's scale while hidden.
  static constexpr float VsSignRestScale = 5.88f;

  // Editor settings.
  engine::Ref<InfoBuilder> userInfoBuilder;
  engine::Ref<InfoBuilder> opponentInfoBuilder;
  engine::Ref<engine::ui::Button> cancelMatchMakeButton;
  engine::Ref<engine::PanelPusher> mainMenuPanelPusher;
  engine::Ref<engine::PanelPusher> gamePanelPusher;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::GameObject> foundedOpponentSection;
  engine::Ref<engine::GameObject> foundedOpponentMagnifier;
  engine::Ref<engine::GameObject> vsSign;
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::Transform> opponentFoundPosition;
  engine::Ref<engine::Transform> opponentOutPosition;
  engine::Ref<engine::Transform> playersEndPosition;
  engine::Ref<engine::Transform> matchMakeResult;
  engine::Ref<engine::Transform> hints;
  engine::Ref<engine::Transform> resultPosition;
  engine::Ref<engine::ui::Image> leftFakeBack;
  engine::Ref<engine::ui::Image> rightFakeBack;
  engine::Ref<engine::ui::CanvasGroup> playerRank;
  engine::Ref<engine::ui::CanvasGroup> opponentRank;
  engine::Ref<GridAnimationLoader> vsVFX;
  std::map<GameMode, Sprite> gameModeFakeBacksLeft;
  std::map<GameMode, Sprite> gameModeFakeBacksRight;
  std::map<GameMode, Sprite> gameModeBackground;
  std::optional<Sprite> gameModeFakeDefaultBackLeft;
  std::optional<Sprite> gameModeFakeDefaultBackRight;
  std::optional<Sprite> gameModeTutorialFakeDefaultBackRight;
  std::optional<Sprite> gameModeDefaultBackground;
  std::vector<GameMode> gameModesWithNoRank;
  engine::Ref<engine::ui::Button> cancelBtn;
  std::optional<Sprite> cancelPressed_English;
  std::optional<Sprite> cancelPressed_Persian;

  // Run-time state.
  bool juiceStarted = false;
  bool IsGameCreatedResponseCollected = false;

  void CancelMatchMake();
  void HandleGameCreated(const std::string& response);
  void HandleCancelMatchMakeComplete();
  void OnGamePaused(bool paused);
  void SendMatchMakeReadyRequest();
  void StartMatchMadeJucify();
  void ResetJuice();
  void SetGameModeBackground();
  void SetGameModeFakeBackgrounds();
  void FillUserInfo(const User& user, int score);
  void OnJucifyTest() { StartMatchMadeJucify(); }

  // Reply handlers (on the slots while shown).
  void OnMatchMakeReady(const RestResponse& reply);
  void OnGameCreated(const SocketIO3Response& reply);
  void OnGameCreated(const RestResponse& reply);
  // The cancel's deciding reply (the first success, else the refusal once
  // no success can come, or none when no transport answered).
  void OnCancelMatchMakeComplete(const Modules::Network::Common::CallReply& reply);

  // A cancel was sent and no reply has settled it yet.
  bool CancelPending() const { return cancelPending_; }
  bool Polling() const { return static_cast<bool>(poll_); }

  // Registers the template "MatchMakePanel": the screen's scene objects.
  static void AddTemplate(engine::Resources& resources);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onApplicationQuit() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void subscribe();
  void unsubscribe();
  void setCancelPressable(bool pressable);
  void drawOpponentCard(const User& opponent, const UserForReward& entry, const UserTournament* tournament);
  void cancelFailed(int statusCode);
  engine::Routine PollMatchMakeReady();
  engine::Routine PushGamePanelLater();

  bool subscribed_ = false;
  bool cancelPending_ = false;
  engine::RoutineHandle poll_;
  engine::RoutineHandle pushLater_;
  std::shared_ptr<Modules::Network::Common::ServerCall> cancelCall_;
};

}  // namespace Panels
