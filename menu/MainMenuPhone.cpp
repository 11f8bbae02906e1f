// The main menu's phone-verification button and the registration page it
// opens.

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "json/Json.h"
#include "menu/MainMenuPanel.h"
#include "menu/MainMenuReplies.h"
#include "network/Common/ServerCall.h"
#include "network/content/IReward.h"
#include "network/converters/RewardConverter.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using namespace MainMenuReplies;

namespace {

// The two flags pick the state of the verification button. Both start as false, which is the state
// that offers registration.
struct PhoneVerificationData {
  bool isPhoneVerified = false;
  bool isRewardClaimed = false;
  std::optional<std::string> phoneNumber;

  static constexpr auto jsonMembers =
      json::members(json::member("isPhoneVerified", &PhoneVerificationData::isPhoneVerified),
                    json::member("isRewardClaimed", &PhoneVerificationData::isRewardClaimed),
                    json::member("phoneNumber", &PhoneVerificationData::phoneNumber));
};

// Uses one name for both the sprite and its texture. A missing button, or one without an Image, is
// left alone, so callers may pass null.
void SetButtonSprite(engine::ui::Button* button, const std::string& name) {
  if (!button) return;
  auto* image = button->gameObject().getComponent<engine::ui::Image>();
  if (!image) return;
  engine::ui::Sprite sprite;
  sprite.name = name;
  sprite.textureName = name;
  image->setSprite(sprite);
}

// Grows and shrinks the claim button, 0.3 s after it starts, then every 1.9 s.
engine::Routine Pulse(engine::Ref<engine::GameObject> button) {
  // One round is three steps of 0.1 s plus the 1.6 s pause, which makes the 1.9 s period. The last
  // scale is 1.0, so the button rests at its normal size during the pause.
  co_await engine::waitRealSeconds(0.3);
  while (button) {
    for (float scale : {1.1f, 0.9f, 1.0f}) {
      // The button can be destroyed during any wait, so the reference is tested again before each
      // use and the routine ends once it is gone.
      if (!button) co_return;
      button->transform().setLocalScale({scale, scale, scale});
      co_await engine::waitRealSeconds(0.1);
    }
    co_await engine::waitRealSeconds(1.6);
  }
}

}  // namespace

// The call object is kept after it has ended, so a non-null pointer alone does not mean that a
// claim is on its way.
bool MainMenuPanel::ClaimPending() const { return claimCall_ && !claimCall_->Ended(); }

// A stop can cut the pulse at scale 1.1 or 0.9, so the size is put back to 1. Without a running
// pulse the scale is not touched.
void MainMenuPanel::StopPulse() {
  if (!pulse_.running()) return;
  stopRoutine(pulse_);
  if (phoneVerificationBtn) phoneVerificationBtn->transform().setLocalScale({1, 1, 1});
}

// Picks one of three button states. A claimed reward hides the button whatever the other flag
// says; verified but unclaimed makes it a pulsing claim button; neither makes it open the
// registration page. An unreadable reply leaves the button and its pulse as they were.
void MainMenuPanel::HandlePhoneVerificationStatusChanged(const std::string& json) {
  auto state = json::read<PhoneVerificationData>(json);
  if (!state) {
    engine::Log::error("The verification reply could not be read: {}", state.error().describe());
    return;
  }
  // Must come before a new pulse starts: pulse_ holds a single handle, so a second verified reply
  // would otherwise leave the first routine running with nothing to stop it by.
  StopPulse();
  engine::ui::Button* button = phoneVerificationBtn.get();
  auto showParticle = [this](bool shown) {
    if (phoneVerificationParticle) phoneVerificationParticle->setActive(shown);
  };
  if (state->isRewardClaimed) {
    if (button) button->gameObject().setActive(false);
    showParticle(false);
    return;
  }
  if (button) button->gameObject().setActive(true);
  engine::Ref<MainMenuPanel> self(*this);
  if (state->isPhoneVerified) {
    if (button) {
      // This handler runs for every verification reply and += only adds. Without the clear, one
      // tap would run an action for each earlier reply, including that of the previous state.
      button->onClick.clear();
      button->onClick += [self] {
        if (self) self->ClaimReward();
      };
      // A claim still on its way keeps the button locked until it answers.
      if (!ClaimPending()) button->setInteractable(true);
    }
    SetButtonSprite(button, readyToClaim);
    showParticle(true);
    if (button) pulse_ = startRoutine(Pulse(engine::Ref<engine::GameObject>(button->gameObject())));
    return;
  }
  showParticle(false);
  SetButtonSprite(button, notVerify);
  if (button) {
    button->onClick.clear();
    button->onClick += [self] {
      if (self) self->OpenPhoneRegistrationPanel();
    };
  }
}

// Sends one claim at a time: a tap while one is pending does nothing, and the button is locked
// until the outcome is known.
void MainMenuPanel::ClaimReward() {
  if (ClaimPending()) return;
  if (phoneVerificationBtn) phoneVerificationBtn->setInteractable(false);
  engine::Ref<MainMenuPanel> self(*this);
  claimCall_ = ServerCall::Create(Modules::Network::Socket::IO::EventName::ClaimPhoneVerificationReward,
                                  Modules::Network::Rest::API::EndPointName::claim_phone_verification_reward,
                                  ServerCall::Method::Post);
  // The callback is set before Send so that no answer can come ahead of it. It holds a weak-style
  // reference that is tested first, because the menu may be gone by then.
  claimCall_->OnDecided([self](const CallReply& reply) {
    if (self) self->HandleClaimPhoneReward(reply);
  });
  claimCall_->Send();
}

void MainMenuPanel::HandleClaimPhoneReward(const CallReply& reply) {
  std::shared_ptr<IReward> reward;
  // Any other status, a missing body or text that does not parse leaves reward null, so all these
  // cases end in the single failure branch below.
  if (reply.statusCode() == 200 && reply.response()) {
    auto tree = json::parse(*reply.response());
    if (tree) {
      auto read = json::fromTree<std::shared_ptr<IReward>>(*tree, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
      if (read) reward = *read;
    }
  }
  // A 200 can land here too, when its reward is of another type than COIN or KEY. The button is
  // unlocked so the player can tap again.
  if (!reward || (reward->RewardType() != RewardType::COIN && reward->RewardType() != RewardType::KEY)) {
    // Nothing was granted that the menu can show: the next verification
    // reply decides the button again.
    engine::Log::error("The phone reward claim gave no coins or keys (status {})", reply.statusCode());
    if (phoneVerificationBtn) phoneVerificationBtn->setInteractable(true);
    return;
  }
  engine::Log::info("Phone reward claimed ({})", reward->RewardType() == RewardType::KEY ? "keys" : "coins");
  // The wallet shows the reward; the verification state hides the button.
  SendRead(Operations::UserShop);
  // The success path does not unlock the button itself; it asks for the verification state anew
  // and leaves the button to that reply.
  SendRead(Operations::PhoneVerified);
}

void MainMenuPanel::OpenPhoneRegistrationPanel() {
  if (!phoneRegistrationPanel) {
    engine::Log::error("The main menu has no registration page pusher");
    return;
  }
  phoneRegistrationPanel->push();
}

// --- the registration page ----------------------------------------------------

void PhoneRegistrationPanel::onEnable() {
  // The page can be enabled more than once, and the test on backAction_ keeps it from pushing a
  // second back action while it still holds one.
  auto* back = BackButtonHandler::Instance();
  if (!back || backAction_) return;
  engine::Ref<PhoneRegistrationPanel> self(*this);
  backAction_ = back->AddBackAction([self] {
    if (self) self->BackButtonPop();
  });
}

void PhoneRegistrationPanel::start() {
  if (!submitButton) return;
  engine::Ref<PhoneRegistrationPanel> self(*this);
  submitButton->onClick += [self] {
    if (!self) return;
    // The page's own pusher goes with the page: the next screen is pushed
    // on the stack that held it.
    const std::string next = self->settingPanelPusher ? self->settingPanelPusher->panelTemplate : std::string();
    // The stack and the template name are both taken before NormalPop closes the page. After that
    // call nothing is read through self.
    engine::Ref<engine::PanelStack> stack(engine::PanelStack::findFor(*self));
    self->NormalPop();
    if (stack && !next.empty()) stack->push(next);
  };
}

// Closes the page through the stack that holds it; without a stack or a Panel component nothing is
// closed. NormalPop ends here as well.
void PhoneRegistrationPanel::BackButtonPop() {
  // The back key has taken this page's action off the stack already.
  backAction_.reset();
  if (engine::PanelStack* stack = engine::PanelStack::findFor(*this)) {
    if (auto* panel = gameObject().getComponent<engine::Panel>()) stack->close(*panel);
  }
}

// The way out when the back key was not pressed: this page's action is still registered and has to
// be removed first, or a later back press would run it for a closed page.
void PhoneRegistrationPanel::NormalPop() {
  if (backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  BackButtonPop();
}
