/*
 * Takes the player from the sign-in request to the next panel. Initial subscribes to the sign-up
 * and sign-in replies of both transports before SignIn sends anything, and whichever good reply
 * comes first is stored in UserData and raises the loading step, which leads to Route. Failures of
 * either transport meet in SignInFailed, which counts down the transports still owing an answer
 * and offers a retry when none is left. The attempt number ties timers and callbacks to the
 * request that started them, and the loading step makes replies after the first success do
 * nothing. AddTemplate builds the panel's object tree.
 */
#include "menu/LoadingPanel.h"

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/audio/AudioManager.h"
#include "core/boot/ClientVersionHandler.h"
#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "core/services/RewardsInfoManagerService.h"
#include "core/services/ServiceLocator.h"
#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "json/Json.h"
#include "menu/HintTextHandler.h"
#include "menu/LoadingDataCacheManager.h"
#include "menu/MainMenuPanel.h"
#include "menu/pages/PlayerSettings.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/Envelope.h"
#include "network/Common/PlayerIdText.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/SignInAgain.h"
#include "network/ServerAndData/SignInRoad.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/VersionHandler/NativeUserController.h"
#include "network/content/ItemConstants.h"
#include "network/converters/TreeLookup.h"
#include "platform/android/Device.h"
#include "tutorials/TutorialMasterManager.h"

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::VersionHandler::NativeUserController;
using ServerAndData::SignInRoad;
using ServerAndData::UserData;

// Without a localization controller the key itself is shown, so the label is not left empty.
void LoadingPanel::start() {
  engine::Log::info("Loading panel shown");
  if (loadingText) {
    auto* localization = Modules::Notification::LocalizationController::Instance();
    loadingText->setText(localization ? localization->GetString(LoadingTextKey) : std::string(LoadingTextKey));
  }
  Initial();
}

// A disabled panel hears no more replies, so a late one can't start a second sign-in or wipe.
void LoadingPanel::onDisable() { Detach(); }

// Subscribes, prepares the item constants and the skip button, and only then signs in. The four
// handlers hold a Ref and test it, because the events are static and can fire after the panel is
// gone.
void LoadingPanel::Initial() {
  engine::Ref<LoadingPanel> self(*this);
  auto text = [](const std::optional<std::string>& response) { return response.value_or(""); };
  socketSignUp_ = SocketIOHandler::SignUp() += [self, text](const SocketIO3Response& r) {
    if (self) self->HandleSignUp(text(r.Response));
  };
  restSignUp_ = RestHandler::SignUp() += [self, text](const RestResponse& r) {
    if (self) self->HandleSignUp(text(r.Response()));
  };
  socketSignIn_ = SocketIOHandler::SignIn() += [self, text](const SocketIO3Response& r) {
    if (!self) return;
    // The status is tested before the text is read: anything but success goes to the refusal path,
    // so an error body isn't parsed as a player. The REST handler below follows the same rule.
    if (r.StatusCode != Modules::Network::Common::kStatusSuccess) {
      self->HandleSignInRefused(r.StatusCode);
    } else {
      self->HandleSignIn(text(r.Response));
    }
  };
  restSignIn_ = RestHandler::SignIn() += [self, text](const RestResponse& r) {
    if (!self) return;
    if (r.StatusCode() != Modules::Network::Common::kStatusSuccess) {
      self->HandleSignInRefused(r.StatusCode());
    } else {
      self->HandleSignIn(text(r.Response()));
    }
  };
  ItemConstants::InitData();
  if (skipTutorialButton) {
    const bool dev = ClientVersionHandler::CurrentBuildEnvironment == BuildEnvironment::Dev;
    skipTutorialButton->gameObject().setActive(dev);
    // Cleared first, so that running Initial again leaves one click handler and not two.
    skipTutorialButton->onClick.clear();
    if (dev) {
      skipTutorialButton->onClick += [self] {
        if (self) self->SkipTutorial();
      };
    }
  }
  // Comes after the subscriptions above, so that a quick reply finds its handler.
  SignIn();
  InitiateRewardsInfoManagerService();
}

void LoadingPanel::Detach() {
  SocketIOHandler::SignUp().remove(socketSignUp_);
  RestHandler::SignUp().remove(restSignUp_);
  SocketIOHandler::SignIn().remove(socketSignIn_);
  RestHandler::SignIn().remove(restSignIn_);
}

// Starts one attempt, both for the first sign-in and for each retry from the popup. It opens the
// window in which a new account may wipe the device, sends the request and starts the timer for
// this attempt.
void LoadingPanel::SignIn() {
  signInPending_ = true;
  // Noted before sending, because storing the player later changes what the device knows;
  // NewAccountOfSignIn needs to know how this request went out.
  signedInAsNewUser_ = Modules::Network::Common::PlayerIdOrNewUser(UserData::LoadUserId()) == "NewUser";
  // Raised before Send, so that the callback and the watchdog both carry the new number. An
  // attempt that is no longer current finds a different number and stays quiet.
  ++signInAttempt_;
  engine::Ref<LoadingPanel> self(*this);
  const int attempt = signInAttempt_;
  // Send returns how many answers to wait for, and SignInFailed counts that number down.
  signInsUnanswered_ = SignInRoad::Send(signedInAsNewUser_, [self, attempt] {
    if (self && self->signInAttempt_ == attempt) self->SignInFailed("the REST sign-in got no reply");
  });
  startRoutine(SignInWatchdog(signInAttempt_));
}

// Waits in real seconds and then gives up on the attempt, unless the player is signed in or a
// newer attempt has begun. For example, attempt 1 fails, the popup raises the number to 2 and the
// retry to 3, so the watchdog of attempt 1 compares 1 with 3 and ends.
engine::Routine LoadingPanel::SignInWatchdog(int attempt) {
  co_await engine::waitRealSeconds(SignInAnswerSeconds);
  if (attempt != signInAttempt_ || _currentLoadingStep >= TotalLoadingSteps) co_return;
  // Time is up for every transport at once. If 2 were still counted here, SignInFailed would lower
  // that to 1 and return without showing the popup.
  signInsUnanswered_ = 0;
  SignInFailed("no sign-in reply came in time");
}

void LoadingPanel::HandleSignInRefused(std::int32_t statusCode) {
  if (_currentLoadingStep >= TotalLoadingSteps) return;
  engine::Log::error("The sign-in was refused (status {})", statusCode);
  SignInFailed("the server refused the sign-in");
}

// Called once for each failed answer. With two transports out, the first failure lowers the count
// from 2 to 1 and waits for the other; the second lowers it to 0 and shows the popup. A count
// already at 0 goes straight to the popup.
void LoadingPanel::SignInFailed(const char* why) {
  if (_currentLoadingStep >= TotalLoadingSteps) return;
  if (signInsUnanswered_ > 0) --signInsUnanswered_;
  // The other transport's answer may still sign the player in.
  if (signInsUnanswered_ > 0) return;
  engine::Log::error("Sign-in failed ({}); the connection-error popup offers a retry", why);
  ShowSignInError();
}

void LoadingPanel::ShowSignInError() {
  // The same number also silences a REST "no reply" callback of the failed attempt that comes in
  // late.
  ++signInAttempt_;  // the watchdog of the failed attempt stays quiet
  errorShown_ = true;
  engine::Ref<LoadingPanel> self(*this);
  Modules::Network::Common::ShowConnectionErrorRetry([self] {
    // A good reply may have signed the player in while the popup was open; the retry then does
    // nothing.
    if (!self || self->_currentLoadingStep >= TotalLoadingSteps) return;
    self->errorShown_ = false;
    self->SignIn();
  });
}

// Runs right after the sign-in is sent and doesn't wait for its reply.
void LoadingPanel::InitiateRewardsInfoManagerService() {
  using Modules::Utilities::ServiceLocator::Scripts::RewardsInfoManagerService;
  using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;
  // A second pass in one process finds the service registered by the first.
  ServiceLocator::GetOrCreate<RewardsInfoManagerService>()->GetChestInformation(nullptr, nullptr);
}

void LoadingPanel::SkipTutorial() { NativeUserController::SkipTutorial(); }

void LoadingPanel::HandleSignUp(const std::string& json) {
  // Only the answer to this panel's own sign-in is a new account of this
  // device; a push at any other time must not wipe a signed-in player.
  if (!signInPending_ || signedUp_) {
    // A repeated "SignUp" ends here too, as does one that follows a REST reply already handled as
    // a new account, since both find signedUp_ set.
    engine::Log::warning("SignUp arrived outside this device's sign-in; nothing is wiped");
    return;
  }
  auto user = json::read<User>(json, UserData::UserReadSettings());
  if (!user) {
    engine::Log::error("SignUp reply is not a player: {}", user.error().describe());
    return;
  }
  WipeForNewAccount(*user);
}

// Shared by the "SignUp" push and by a sign-in reply that names a new account. The flag is set
// first, so that a second notice of the same account can't wipe again.
void LoadingPanel::WipeForNewAccount(const User& user) {
  signedUp_ = true;
  engine::Log::info("SignUp: new player {}", Modules::Network::Common::MaskedPlayerId(user.userId));
  if (engine::SaveFile* file = SaveFileUtility::File()) {
    // A failed delete is logged and the wipe goes on, so the preferences are still cleared and the
    // player is still stored.
    if (auto status = file->deleteFile(); !status) engine::Log::error("The save file could not be deleted: {}", status.message());
  }
  PlayerPrefsUtility::DeleteAll();
  PlayerPrefsUtility::Save();
  // Stored last, so that nothing kept for the new player falls to the deletes above.
  UserData::SetUserData(user);
}

// Gives the player only when this reply has to do the work of a missing "SignUp". If the push came
// first, signedUp_ is set and the result is none; if the request carried a known player id, an
// ordinary sign-in must leave the device's data alone.
std::optional<User> LoadingPanel::NewAccountOfSignIn(const std::string& json) const {
  // "SignUp" comes on the socket only: over REST, or when the REST reply is
  // the first to arrive, the reply to a sign-in sent without a player id
  // names the account the server has just made.
  if (!signInPending_ || signedUp_ || !signedInAsNewUser_) return std::nullopt;
  return SignInRoad::PlayerOfReply(json);
}

// Handles a reply of status 200 from either transport. The order matters: wipe if the account is
// new, apply settings, read the player, store it, then settle the tutorials and route.
void LoadingPanel::HandleSignIn(const std::string& json) {
  // The first good reply raises the step from 0 to 1, which equals TotalLoadingSteps, so the other
  // transport's reply stops here and neither counts a session nor routes again.
  if (_currentLoadingStep >= TotalLoadingSteps) return;
  // Must precede the settings below: after a wipe the stored volumes are gone and the defaults of
  // 1 apply, not the previous player's values.
  if (std::optional<User> created = NewAccountOfSignIn(json)) WipeForNewAccount(*created);
  UpdateMusicVolume(PlayerPrefsUtility::GetFloat(Managers::AudioManager::kMusicVolumeKey, 1));
  UpdateSfxVolume(PlayerPrefsUtility::GetFloat(Managers::AudioManager::kSfxVolumeKey, 1));
  ChangeVibrationState(PlayerPrefsUtility::GetInt(Managers::AudioManager::kVibrationStateKey, 1));

  std::optional<User> user = SignInRoad::PlayerOfReply(json);
  if (!user) {
    engine::Log::error("Sign-in reply without a readable player");
    SignInFailed("the reply names no player");
    return;
  }
  // The tree is used without a check of its own, because a player has just been read from the same
  // text.
  auto tree = json::parse(json);
  // Reset for each reply. A missing or null member means no game to resume, and a mode that can't
  // be read is logged and treated the same way, so the sign-in still goes on.
  onGoingGame_ = false;
  if (const json::Tree* ongoing = content::memberIgnoringCase(*tree, "onGoingGame");
      ongoing && !ongoing->is_null()) {
    auto mode = json::fromTree<::GameMode>(*ongoing);
    if (mode) {
      onGoingGame_ = true;
      onGoingGameMode_ = *mode;
    } else {
      engine::Log::error("Sign-in reply's onGoingGame is not a game mode: {}", mode.error().describe());
    }
  }
  engine::Log::info("onGoingGame => {}, gameMode => {}", onGoingGame_,
                    json::enumName(onGoingGameMode_).value_or("?"));
  // From here a "SignUp" counts as unrelated and wipes nothing. The session number rises after the
  // player was read, so failed replies don't count as sessions.
  signInPending_ = false;
  Managers::GameManager::IncreaseSessionNumber();
  UserData::SetUserData(*user);
  // Set before routing, because the main menu's player card reads it and waits while it is empty.
  UserData::User = *user;
  SignInRoad::PlayerStored(user->userId);
  ServerAndData::SignInAgain::SignedIn();
  if (errorShown_) {
    errorShown_ = false;
    Modules::Network::Common::CloseConnectionErrorRetry();
  }
  // The tutorial flags have to be settled before the step is raised, since Route reads them to
  // choose the panel.
  SetTutorialsStateOfOldUsers();
  IncrementLoadingStep();
}

void LoadingPanel::UpdateMusicVolume(float value) { Menu::Pages::ApplyMusicVolume(value); }

void LoadingPanel::UpdateSfxVolume(float value) { Menu::Pages::ApplySfxVolume(value); }

void LoadingPanel::ChangeVibrationState(int value) { Menu::Pages::ApplyVibrationState(static_cast<float>(value)); }

void LoadingPanel::SetTutorialsStateOfOldUsers() {
  // The flag lies in the preferences, so a wipe for a new account removes it and that player
  // starts with the tutorial.
  if (PlayerPrefsUtility::GetString("firstGame") == "DONE") SkipTutorial();
}

void LoadingPanel::IncrementLoadingStep() {
  // Players who aren't native users skip the tutorials, which sends them to the main menu in Route
  // unless a game is ongoing.
  if (!NativeUserController::IsNativeUser()) NativeUserController::SkipTutorial();
  ++_currentLoadingStep;
  if (_currentLoadingStep != TotalLoadingSteps) return;
  // The copy finds the first manager held and removes itself.
  auto& cacheObject = engine::GameObject::create(LoadingDataCacheManager::ObjectName);
  cacheObject.addComponent<LoadingDataCacheManager>();
  cacheObject.clone(nullptr);
  Route();
}

// Picks one destination in order of priority. An ongoing game wins even if the first tutorial
// isn't passed; next comes the main menu; otherwise the first tutorial is played as a match. A
// missing tutorial manager counts as not passed.
void LoadingPanel::Route() {
  using Managers::GameManager;
  auto push = [](engine::Ref<engine::PanelPusher>& pusher, const char* name) {
    if (pusher) {
      pusher->push();
    } else {
      engine::Log::error("LoadingPanel has no pusher for {}", name);
    }
  };
  if (onGoingGame_) {
    // The mode is set before the request goes out, in both match-making branches.
    GameManager::ChangeActiveGameMode(onGoingGameMode_);
    GameManager::SendMatchMakeRequest();
    push(matchMakePanelPusher, MatchMakeTemplate);
    return;
  }
  auto* tutorials = TutorialMasterManager::Instance();
  if (tutorials && tutorials->IsFirstGamePlayTutorialPassed()) {
    push(mainMenuPanelPusher, MainMenuTemplate);
    return;
  }
  GameManager::ChangeActiveGameMode(::GameMode::First_GamePlay_TUTORIAL);
  GameManager::SendMatchMakeRequest();
  push(matchMakePanelPusher, MatchMakeTemplate);
}

// The factory runs for each panel created, while the registrations after it run once per call. The
// pushers know their targets by name only, so both names need a registered template.
void LoadingPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = engine::GameObject::create(TemplateName, parent);
    root.transform().stretch();
    root.addComponent<engine::ui::Image>().setSprite(engine::ui::Sprite{
        "LoadingBackground", "LoadingBackground", {0, 0, 1080, 1920}, {0.5f, 0.5f}, {}, widgets::kScreenBackground});
    root.addComponent<engine::Panel>().transition = engine::PanelTransition::Fade;
    auto& panel = root.addComponent<LoadingPanel>();
    panel.loadingText = &engine::ui::createText(root, "LoadingText");
    panel.loadingText->transform().setAnchoredPosition({0, -300});
    panel.loadingText->transform().setSize({900, 160});
    panel.loadingText->setAlignment(engine::ui::TextAlignment::Center);
    panel.loadingText->setFontSize(40);
    auto& menu = root.addComponent<engine::PanelPusher>();
    menu.panelTemplate = MainMenuTemplate;
    panel.mainMenuPanelPusher = &menu;
    auto& match = root.addComponent<engine::PanelPusher>();
    match.panelTemplate = MatchMakeTemplate;
    panel.matchMakePanelPusher = &match;
    panel.skipTutorialButton = &engine::ui::createButton(root, "SkipTutorialButton", "رد کردن آموزش");
    panel.skipTutorialButton->transform().setAnchoredPosition({0, -700});
    panel.skipTutorialButton->transform().setSize({480, 120});
    widgets::secondaryButton(*panel.skipTutorialButton);
    auto& hint = engine::ui::createText(root, "HintText");
    hint.transform().setAnchoredPosition({0, -480});
    hint.transform().setSize({900, 200});
    hint.setAlignment(engine::ui::TextAlignment::Center);
    hint.setFontSize(34);
    auto& hints = hint.gameObject().addComponent<HintTextHandler>();
    hints.HintTextUI = &hint;
    for (int i = 0; i < HintCount; ++i) hints.HintTexts.push_back(std::string(HintKeyPrefix) + std::to_string(i));
    return root;
  });
  // An existing registration is kept, so a fuller template registered earlier isn't replaced by
  // these least forms.
  if (!resources.has(MainMenuTemplate)) MainMenuPanel::AddTemplate(resources);
  if (!resources.has(MatchMakeTemplate)) {
    resources.add(MatchMakeTemplate, [](engine::GameObject* parent) -> engine::GameObject& {
      auto& root = engine::GameObject::create(MatchMakeTemplate, parent);
      root.addComponent<engine::Panel>();
      return root;
    });
  }
}
