/*
 * Draws the bar, animates its steps and builds its template in code. UpdateVisual either shows the
 * all-claimed banner and asks whether an ad can be watched, or dresses the steps and starts the
 * loop each state calls for. Taps leave through the callback given to Setup. A granted claim
 * passes from the bar to the step to its animator, and the end of the flight returns through the
 * step to the caller's callback. While it runs, isClaiming on the step holds off taps and most
 * redrawing, and _claimAnimation on the animator tells whether the flight still has to be
 * finished.
 */
#include "items/RewardsBarPrefabHandler.h"

#include <algorithm>
#include <string>

#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/RewardsArt.h"
#include "items/Timer.h"
#include "json/Json.h"
#include "network/Rest/API/RestRequester.h"
#include "network/VersionHandler/NativeUserController.h"
#include "services/RewardedAdButton.h"
#include "services/ads/AdCallbacks.h"

namespace Modules::GameProgress::Rewards {

namespace ui = engine::ui;
using engine::GameObject;
using Network::Rest::API::EndPointName;
using Network::Rest::API::RestRequester;
using Network::Rest::API::RestResponse;

// ---- step animations ----

void RewardsBarStepPrefabAnimator::start() {
  // The rest pose has to be saved before the clear, which can only restore items that already have
  // a saved state.
  SaveOriginalStates();
  ClearAnimationSequences(false);
}

void RewardsBarStepPrefabAnimator::onEnable() {
  // A claim still marked as running when the step comes back is ended rather than resumed, so its
  // finish callback is not lost.
  if (_claimAnimation) HardClaimRewardAnimation();
}

void RewardsBarStepPrefabAnimator::onDisable() {
  // The menu left or hidden during the flight: the claim ends at once, so
  // the bar still asks again.
  if (_claimAnimation) HardClaimRewardAnimation();
}

// Repoints the copied references through the clone map, so that a copied step animates its own
// reward and not the one it was copied from. A new reference member needs its line here too.
void RewardsBarStepPrefabAnimator::onCloned(const engine::CloneMap& map) {
  handler = map.resolve(handler);
  for (auto& item : itemsInfluencedByAnimations) item = map.resolve(item);
}

// Keeps the local position and scale, since those are the two things the loops and the flight
// change. Saving again in the middle of a tween would make the displaced pose the new rest pose.
void RewardsBarStepPrefabAnimator::SaveOriginalStates() {
  for (const auto& item : itemsInfluencedByAnimations) {
    if (item) _initialStates[item.get()] = {item->transform().localPosition(), item->transform().localScale()};
  }
}

// Stops both tweens and puts the items back to their saved pose; items without a saved pose stay
// where they are. Each play method calls this first, otherwise a new pulse would begin at whatever
// scale the last one had reached, for example 1.1 instead of 1. Killing the flight does not end
// the claim: that is the work of FinishClaim.
void RewardsBarStepPrefabAnimator::ClearAnimationSequences(bool) {
  loop_.kill();
  flight_.kill();
  for (const auto& item : itemsInfluencedByAnimations) {
    if (!item) continue;
    auto saved = _initialStates.find(item.get());
    if (saved == _initialStates.end()) continue;
    item->transform().setLocalPosition(saved->second.position);
    item->transform().setLocalScale(saved->second.scale);
  }
}

// Changes only the alpha of the images under the reward and keeps their colours. The amount is a
// Text, so it is not touched.
void RewardsBarStepPrefabAnimator::ChangeRewardAlpha(float alpha) {
  if (!handler || !handler->reward) return;
  for (ui::Image* image : handler->reward->getComponentsInChildren<ui::Image>(true)) {
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
  }
}

// A slow, slight pulse for the step being worked on: 0.8 s up to scale 1.05 and 0.8 s back,
// repeated until ClearAnimationSequences kills it.
void RewardsBarStepPrefabAnimator::PlayInProgressIdleAnimation() {
  ClearAnimationSequences(false);
  if (!handler || !handler->reward) return;
  loop_ = engine::tween::scale(handler->reward->transform(), 1.05f, 0.8)
              .setLoops(-1, engine::tween::LoopType::Yoyo)
              .setEase(engine::tween::Ease::InOutSine)
              .setTarget(handler->reward.get());
}

// The reward is made opaque and active first, because an earlier StopReadyToClaimAnimation may
// have left it at alpha 0. The pulse is stronger and quicker than the idle one: scale 1.15, with
// 0.45 s each way.
void RewardsBarStepPrefabAnimator::PlayReadyToClaimAnimation() {
  ChangeRewardAlpha(1);
  if (handler && handler->reward) handler->reward->setActive(true);
  ClearAnimationSequences(false);
  if (!handler || !handler->reward) return;
  loop_ = engine::tween::scale(handler->reward->transform(), 1.15f, 0.45)
              .setLoops(-1, engine::tween::LoopType::Yoyo)
              .setEase(engine::tween::Ease::InOutSine)
              .setTarget(handler->reward.get());
}

// Leaves the reward in its rest pose but invisible through alpha, with the object still active;
// Unhide or the next ready or claim animation makes it visible again.
void RewardsBarStepPrefabAnimator::StopReadyToClaimAnimation() {
  ClearAnimationSequences(false);
  ChangeRewardAlpha(0);
}

void RewardsBarStepPrefabAnimator::Unhide() { ChangeRewardAlpha(1); }

// Starts the flight, or finishes at once when there is no reward to move, so the caller's callback
// runs in both cases. The flag is raised first, since onDisable and the sequence's end both use it
// to tell whether a claim is still open.
void RewardsBarStepPrefabAnimator::PlayClaimAnimation(::RewardType) {
  _claimAnimation = true;
  ChangeRewardAlpha(1);
  ClearAnimationSequences(false);
  if (!handler || !handler->reward) {
    FinishClaim();
    return;
  }
  // Every kind flies the same way: along x to the target, then down (or up)
  // to it; without a target it rises off the bar.
  engine::Transform& moving = handler->reward->transform();
  // Read after the clear above, so the flight starts from the rest pose and not from a pulse.
  // Without a target x stays equal to start.x: the first leg then covers no distance but still
  // takes its time before the rise of 400.
  const engine::Vec3 start = moving.position();
  engine::Vec3 target{start.x, start.y + 400, start.z};
  if (ClaimTarget) {
    if (GameObject* to = ClaimTarget()) target = to->transform().position();
  }
  // The sequence can outlive this component, so its end goes through a checked reference. It also
  // tests the flag, because onDisable may have finished the claim already.
  engine::Ref<RewardsBarStepPrefabAnimator> self(*this);
  auto sequence = engine::tween::sequence();
  // The legs are appended, so they run one after the other: the whole flight lasts twice
  // slidingRightclaimDuration plus the two delays of 0.002.
  sequence.append(engine::tween::moveX(moving, target.x, slidingRightclaimDuration)
                      .setDelay(0.002)
                      .setEase(engine::tween::Ease::OutSine));
  sequence.append(engine::tween::moveY(moving, target.y, slidingRightclaimDuration)
                      .setDelay(0.002)
                      .setEase(engine::tween::Ease::OutSine));
  sequence.onComplete([self] {
    if (self && self->_claimAnimation) self->FinishClaim();
  });
  sequence.setTarget(this);
  // Kept so that ClearAnimationSequences can kill the flight when the step is hidden or redrawn.
  flight_ = sequence;
}

// The single end of a claim, whether the flight completed, was cut short or never started. The
// flag falls first, so nothing that follows can finish the same claim again. The clear moves the
// reward back onto the bar, so its icon is hidden before the callback; otherwise the claimed
// reward would reappear there until the next redraw.
void RewardsBarStepPrefabAnimator::FinishClaim() {
  _claimAnimation = false;
  ClearAnimationSequences(false);
  if (handler) {
    if (handler->rewardIcon) handler->rewardIcon->gameObject().setActive(false);
    handler->HandleClaimAnimFinished();
  }
}

void RewardsBarStepPrefabAnimator::HardClaimRewardAnimation() { FinishClaim(); }

// ---- one step ----

void RewardsBarStepPrefabHandler::onCloned(const engine::CloneMap& map) {
  backImage = map.resolve(backImage);
  rewardIcon = map.resolve(rewardIcon);
  rewardAmount = map.resolve(rewardAmount);
  button = map.resolve(button);
  quote = map.resolve(quote);
  reward = map.resolve(reward);
  animator = map.resolve(animator);
}

// Sets the x scale to -1 instead of negating it, so calling it on every redraw keeps the picture
// mirrored and does not flip it back.
void RewardsBarStepPrefabHandler::FlipBackImageDirection() {
  if (!backImage) return;
  engine::Vec3 scale = backImage->transform().localScale();
  scale.x = -1;
  backImage->transform().setLocalScale(scale);
}

void RewardsBarStepPrefabHandler::PlayReadyToClaimAnimation() {
  if (animator) animator->PlayReadyToClaimAnimation();
}

void RewardsBarStepPrefabHandler::PlayInProgressIdleAnimation() {
  if (animator) animator->PlayInProgressIdleAnimation();
}

void RewardsBarStepPrefabHandler::ClearAnims(bool isInactive) {
  if (animator) animator->ClearAnimationSequences(isInactive);
}

// The callback and the flag are stored before the animator is called, because it may finish inside
// that very call when the step has no reward. Without an animator the claim ends immediately, so
// the callback still runs.
void RewardsBarStepPrefabHandler::PlayClaimAnimation(::RewardType type, std::function<void()> onFinished) {
  onClaimAnimFinished = std::move(onFinished);
  isClaiming = true;
  if (quote) quote->gameObject().setActive(false);
  if (animator) {
    animator->PlayClaimAnimation(type);
  } else {
    HandleClaimAnimFinished();
  }
}

void RewardsBarStepPrefabHandler::HandleClaimAnimFinished() {
  // Lets one claim report its end only once; a further call finds the flag down and does nothing.
  if (!isClaiming) return;
  // Lowered before the callback runs, so that a redraw started from it treats this step as an
  // ordinary one again.
  isClaiming = false;
  // Copied: the action may start a refresh that redraws this step.
  const auto finished = onClaimAnimFinished;
  if (finished) finished();
}

// ---- the bar ----

void RewardsBarPrefabHandler::onCloned(const engine::CloneMap& map) {
  for (auto& step : rewardsBarStepPrefabHandlers) step = map.resolve(step);
  notifPanel = map.resolve(notifPanel);
  allClaimedBanner = map.resolve(allClaimedBanner);
  allClaimedTimer = map.resolve(allClaimedTimer);
  mainTimer = map.resolve(mainTimer);
  timeBreakerOutline = map.resolve(timeBreakerOutline);
  rewardedAdButton = map.resolve(rewardedAdButton);
  adCallbacks = map.resolve(adCallbacks);
}

void RewardsBarPrefabHandler::onDestroy() {
  // The answer to the ad question has no bar to show it on any more, so a request still under way
  // is cancelled.
  if (adRequest_) adRequest_->Cancel();
}

// Connects the bar to its owner. The handlers are added with +=, so a second call would subscribe
// the ad callback, and for a native user the taps, once more.
void RewardsBarPrefabHandler::Setup(std::function<void(int)> onClicked, std::function<void()> onTimerFinished) {
  onRewardButtonClicked = std::move(onClicked);
  // Step taps are wired only for a native user; the timers and the ad callback below are connected
  // for everyone.
  if (VersionHandler::NativeUserController::IsNativeUser()) {
    engine::Ref<RewardsBarPrefabHandler> self(*this);
    for (std::size_t j = 0; j < rewardsBarStepPrefabHandlers.size(); ++j) {
      const auto& step = rewardsBarStepPrefabHandlers[j];
      if (!step || !step->button) continue;
      engine::Ref<RewardsBarStepPrefabHandler> view = step;
      // The index j is copied into the handler: it is the step's place in the list, and the number
      // the owner receives.
      step->button->onClick += [self, view, j] {
        // A step in its claim flight has been claimed already.
        if (!self || !view || view->IsClaiming()) return;
        if (self->onRewardButtonClicked) self->onRewardButtonClicked(static_cast<int>(j));
      };
    }
  }
  // Both countdowns end in the same action, whichever of the two is showing: the banner's when all
  // steps are claimed, the pill's otherwise.
  for (const auto& timer : {allClaimedTimer, mainTimer}) {
    if (timer) timer->OnCounterFinished(onTimerFinished);
  }
  if (adCallbacks) {
    // A rewarded ad changes the reset on the server, so it leads to the same action as a finished
    // countdown.
    adCallbacks->rewardsBarRefresh += [onTimerFinished] {
      if (onTimerFinished) onTimerFinished();
    };
  }
}

// True only when the data says every step is claimed and no step is still in its flight. With four
// claimed steps and one still flying, three handlers are not claiming, 3 differs from 4, and the
// normal bar stays up so that the flight is not cut off by hiding its step. The next redraw after
// the flight can then show the banner.
bool RewardsBarPrefabHandler::IsAllStepsClaimed(const std::vector<RewardsBarStepData>& steps) const {
  const bool everyClaimed = std::all_of(steps.begin(), steps.end(), [](const RewardsBarStepData& step) {
    return step.state == RewardsBarRewardState::Claimed;
  });
  const auto notClaiming = std::count_if(rewardsBarStepPrefabHandlers.begin(), rewardsBarStepPrefabHandlers.end(),
                                         [](const auto& step) { return step && !step->IsClaiming(); });
  return everyClaimed && static_cast<std::size_t>(notClaiming) == steps.size();
}

// Draws one state of the bar. The resources are matched to the steps by index and may be fewer
// than the steps; a step without one shows no icon.
void RewardsBarPrefabHandler::UpdateVisual(const RewardsBarData& data,
                                           const std::vector<std::optional<RewardsBarRewardResource>>& resources) {
  const engine::UtcTime resetDate = data.ResetDate;
  if (IsAllStepsClaimed(data.RewardsBarSteps)) {
    // The steps give way to the banner, which has its own countdown, so the main one is stopped
    // together with its pill.
    for (const auto& step : rewardsBarStepPrefabHandlers) {
      if (step) step->gameObject().setActive(false);
    }
    if (mainTimer) mainTimer->StopCounterAndHide();
    if (allClaimedBanner) allClaimedBanner->setActive(true);
    if (allClaimedTimer) allClaimedTimer->InitCounter(resetDate, false, std::nullopt, false, false);
    // Asked on every redraw of the all-claimed bar; the ad button's visibility follows the answer
    // when it arrives.
    AskForAd();
    return;
  }
  if (allClaimedBanner) allClaimedBanner->setActive(false);
  if (rewardedAdButton) rewardedAdButton->setActive(false);
  for (const auto& step : rewardsBarStepPrefabHandlers) {
    // Undoes what an earlier draw hid, such as the icon of a claimed step or all steps under the
    // banner. A step in its flight is left out, as its objects belong to the animation until it
    // ends.
    if (!step || step->IsClaiming()) continue;
    step->gameObject().setActive(true);
    if (step->quote) step->quote->gameObject().setActive(false);
    if (step->rewardIcon) step->rewardIcon->gameObject().setActive(true);
    if (step->reward) step->reward->setActive(true);
  }
  // Guards against a server list longer or shorter than the four views; only pairs that exist on
  // both sides are dressed.
  const std::size_t count = std::min(data.RewardsBarSteps.size(), rewardsBarStepPrefabHandlers.size());
  for (std::size_t i = 0; i < count; ++i) {
    RewardsBarStepPrefabHandler* step = rewardsBarStepPrefabHandlers[i].get();
    if (!step) continue;
    const RewardsBarStepData& stepData = data.RewardsBarSteps[i];
    // Picks the picture: Claimed (3) shares the ready one at 2, and the first and last steps use
    // the end pieces, which begin at index 4. InProgress therefore gives 1 in the middle and 5 at
    // an end, and Claimed gives 2 or 6. The order of stepsBackImageList must match this.
    const auto back = static_cast<std::size_t>(std::min(static_cast<int>(stepData.state), 2));
    const bool end = i == 0 || i + 1 == count;
    // The end piece is drawn for one side only, so step 0, at the right end of the bar, shows it
    // mirrored.
    if (i == 0) step->FlipBackImageDirection();
    const std::size_t picture = end ? back + 4 : back;
    if (step->backImage && picture < stepsBackImageList.size()) {
      step->backImage->setSprite(RewardArt(stepsBackImageList[picture]));
    }
    const std::optional<RewardsBarRewardResource> resource = i < resources.size() ? resources[i] : std::nullopt;
    if (step->rewardIcon) {
      if (resource) {
        step->rewardIcon->setSprite(RewardArt(resource->icon));
      } else {
        step->rewardIcon->gameObject().setActive(false);
      }
    }
    if (step->rewardAmount) {
      const long long amount = stepData.reward ? RewardAmount(*stepData.reward) : 0;
      // An amount of 50 reads "50"; a missing reward or an amount of 0 leaves the label empty
      // instead of showing a zero.
      step->rewardAmount->setText(amount > 0 ? std::to_string(amount) : "");
    }
    if (stepData.state == RewardsBarRewardState::AvailableToClaim) {
      if (step->quote) step->quote->gameObject().setActive(true);
      step->PlayReadyToClaimAnimation();
    } else if (!step->IsClaiming()) {
      if (step->quote) step->quote->gameObject().setActive(false);
      switch (stepData.state) {
        case RewardsBarRewardState::InProgress:
          step->PlayInProgressIdleAnimation();
          // Shown only with a resource, so that an icon hidden above for want of a picture stays
          // hidden.
          if (step->rewardIcon && resource) step->rewardIcon->gameObject().setActive(true);
          break;
        // A claimed step keeps its background but loses its icon and amount, including the amount
        // set a few lines earlier.
        case RewardsBarRewardState::Claimed:
          step->ClearAnims(false);
          if (step->rewardIcon) step->rewardIcon->gameObject().setActive(false);
          if (step->rewardAmount) step->rewardAmount->setText("");
          break;
        default:
          step->ClearAnims(true);
          break;
      }
    }
  }
  if (mainTimer) mainTimer->InitCounter(resetDate, false, std::nullopt, false, false);
}

// Asks the server whether a video may be watched for the bar. An earlier question is cancelled
// first, so the latest redraw's request is the one kept, and the reply goes through a checked
// reference because the bar may be gone by then.
void RewardsBarPrefabHandler::AskForAd() {
  if (adRequest_) adRequest_->Cancel();
  engine::Ref<RewardsBarPrefabHandler> self(*this);
  adRequest_ = RestRequester::Create(EndPointName::can_watch_reward_bar_video, RestRequester::Method::Get);
  adRequest_->OnOutcome([self](const RestResponse* response) {
    if (self) self->ShowAd(response);
  });
  adRequest_->Send();
}

// Expects a bare JSON true or false with status 200. On any other outcome the button keeps its
// state, which is hidden unless an earlier answer showed it, since the normal bar and the template
// both switch it off.
void RewardsBarPrefabHandler::ShowAd(const RestResponse* response) {
  adRequest_.reset();
  if (!response || response->StatusCode() != 200 || !response->Response()) return;
  auto tree = json::parse(*response->Response());
  if (!tree || !tree->is_boolean()) {
    engine::Log::warning("The rewards-bar video answer is no bool");
    return;
  }
  const bool canWatch = tree->get<bool>();
  if (rewardedAdButton) rewardedAdButton->setActive(canWatch);
  if (canWatch && timeBreakerOutline) timeBreakerOutline->setText(TimeBreakerText);
}

// An index outside the list, or an empty slot, is ignored, and in that case onClaimAnimFinished is
// not called.
void RewardsBarPrefabHandler::PlayRewardClaimAnimation(int stepIndex, ::RewardType rewardType,
                                                       std::function<void()> onClaimAnimFinished) {
  if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= rewardsBarStepPrefabHandlers.size()) return;
  if (auto* step = rewardsBarStepPrefabHandlers[static_cast<std::size_t>(stepIndex)].get()) {
    step->PlayClaimAnimation(rewardType, std::move(onClaimAnimFinished));
  }
}

// Takes the graphic hit by the pointer and climbs its parents, so a hit on something inside a
// step's button counts as a hit on the button. With nothing under the pointer the loop does not
// run and the answer is false.
bool RewardsBarPrefabHandler::IsRewardsBarStepButtonUnderMouse() const {
  const ui::Graphic* hit = ui::raycast(engine::Engine::current(), ui::Input::pointerPosition());
  for (const GameObject* at = hit ? &hit->gameObject() : nullptr; at; at = at->parent()) {
    for (const auto& step : rewardsBarStepPrefabHandlers) {
      if (step && step->button && at == &step->button->gameObject()) return true;
    }
  }
  return false;
}

// Closes the open info panel on a press anywhere outside the step buttons. Closing it on a step
// press as well would let the toggle that follows find it hidden and open it again.
void RewardsBarPrefabHandler::update() {
  if (!notifPanel || !notifPanel->activeSelf() || !ui::Input::getPointerDown()) return;
  // A tap on a step decides through the step's own toggle.
  if (!IsRewardsBarStepButtonUnderMouse()) HideNotifPanel();
}

void RewardsBarPrefabHandler::ToggleNotifPanel() {
  if (notifPanel) notifPanel->setActive(!notifPanel->activeSelf());
}

void RewardsBarPrefabHandler::ShowNotifPanel() {
  if (notifPanel) notifPanel->setActive(true);
}

void RewardsBarPrefabHandler::HideNotifPanel() {
  if (notifPanel) notifPanel->setActive(false);
}

// Gives the step's reward object, not the whole step, and null for an index out of range or an
// empty slot.
engine::GameObject* RewardsBarPrefabHandler::GetRewardsBarTutorialObjetcs(int stepIndex) {
  if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= rewardsBarStepPrefabHandlers.size()) return nullptr;
  const auto& step = rewardsBarStepPrefabHandlers[static_cast<std::size_t>(stepIndex)];
  return step ? step->reward.get() : nullptr;
}

// The count is compared with 4, the number of steps BuildBar creates; a bar with another number of
// steps needs this changed too.
bool RewardsBarPrefabHandler::IsAllClaiming() const {
  return std::count_if(rewardsBarStepPrefabHandlers.begin(), rewardsBarStepPrefabHandlers.end(),
                       [](const auto& step) { return step && step->IsClaiming(); }) == 4;
}

// ---- the template ----

namespace {

constexpr float kStepWidth = 230;
constexpr float kStepHeight = 130;

// Builds one step and links its parts. Children are created from back to front: background,
// reward, quote, then the button on top.
RewardsBarStepPrefabHandler& BuildStep(GameObject& bar, std::size_t index) {
  GameObject& root = GameObject::create("Step" + std::to_string(index), &bar);
  // Step 0 sits at the right end: the bar reads right to left.
  root.transform().setAnchoredPosition({(1.5f - static_cast<float>(index)) * kStepWidth, -10});
  root.transform().setSize({kStepWidth, kStepHeight});
  auto& step = root.addComponent<RewardsBarStepPrefabHandler>();
  step.backImage = &RewardPicture(root, "BackImage", "RewardsBarStep-Inactive", {0, 0}, {kStepWidth, kStepHeight});
  GameObject& reward = GameObject::create("Reward", &root);
  reward.transform().setSize({120, 110});
  step.reward = &reward;
  // Off until a tutorial lifts a copy of the reward and plays it.
  reward.addComponent<ui::Animator>().setEnabled(false);
  ui::Image& icon = RewardPicture(reward, "RewardIcon", "CoinIcon", {0, 10}, {84, 84});
  icon.setPreserveAspect(true);
  step.rewardIcon = &icon;
  ui::Text& amount = RewardLabel(reward, "RewardAmount", "", {0, -42}, {200, 44}, 34);
  amount.setColor(widgets::kInk);
  step.rewardAmount = &amount;
  ui::Image& quote = RewardPicture(root, "Quote", "RewardsBarQuote", {0, 92}, {150, 66});
  ui::Text& take = RewardLabel(quote.gameObject(), "QuoteText", "بگیر!", {0, 4}, {140, 50}, 30);
  take.setColor(widgets::kInk);
  quote.gameObject().setActive(false);
  step.quote = &quote;
  // Over the step's pictures, so that a tap anywhere on the step reaches it.
  ui::Button& button = ui::createButton(root, "Button");
  button.transform().stretch();
  // Made transparent rather than switched off, so the button keeps a graphic that a tap can hit.
  if (auto* face = button.gameObject().getComponent<ui::Image>()) face->setColor({1, 1, 1, 0});
  step.button = &button;
  auto& animator = root.addComponent<RewardsBarStepPrefabAnimator>();
  animator.handler = &step;
  // The icon and the amount are children of the reward, so moving and scaling this one object
  // carries both along.
  animator.itemsInfluencedByAnimations = {&reward};
  step.animator = &animator;
  return step;
}

// The timer component sits on its own label, so a timer that hides itself takes just that text
// away.
Timer& BuildTimer(GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size, float fontSize) {
  ui::Text& label = RewardLabel(parent, name, "", position, size, fontSize, {1.0f, 0.965f, 0.91f, 1});
  auto& timer = label.gameObject().addComponent<Timer>();
  timer.CounterText = &label;
  return timer;
}

GameObject& BuildBar(GameObject* parent) {
  GameObject& root = GameObject::create(RewardsBarPresentation::TemplateName, parent);
  root.transform().setSize({4 * kStepWidth + 40, 170});
  auto& bar = root.addComponent<RewardsBarPrefabHandler>();
  // UpdateVisual addresses these by index: middle pieces by state from 0, end pieces by state from
  // 4. Inserting or removing an entry shifts the pictures of the end steps.
  bar.stepsBackImageList = {"RewardsBarStep-Inactive",    "RewardsBarStep-InProgress",    "RewardsBarStep-Ready",
                            "RewardsBarStep-Ready",       "RewardsBarStepEnd-Inactive",   "RewardsBarStepEnd-InProgress",
                            "RewardsBarStepEnd-Ready"};
  for (std::size_t i = 0; i < 4; ++i) bar.rewardsBarStepPrefabHandlers.push_back(&BuildStep(root, i));

  // The time left, in a small pill over the bar's left end.
  ui::Image& pill = RewardPicture(root, "MainTimerPill", "RewardsBarTimerPill", {-(1.5f * kStepWidth), 84}, {210, 50});
  // The countdown sits on the pill, so hiding it hides the pill too.
  ui::Text& mainLabel = RewardLabel(pill.gameObject(), "MainTimer", "", {0, 0}, {200, 46}, 30, {1.0f, 0.965f, 0.91f, 1});
  bar.mainTimer = &pill.gameObject().addComponent<Timer>();
  bar.mainTimer->CounterText = &mainLabel;

  ui::Image& banner = RewardPicture(root, "AllClaimedBanner", "RewardsBarAllClaimedBanner", {0, -10}, {4 * kStepWidth, kStepHeight});
  RewardLabel(banner.gameObject(), "AllClaimedText", "همهٔ جایزه‌ها را گرفتی! تا جایزه‌های تازه:", {150, 28}, {600, 50}, 32)
      .setColor(widgets::kInk);
  bar.allClaimedTimer = &BuildTimer(banner.gameObject(), "AllClaimedTimer", {150, -28}, {300, 50}, 36);
  bar.allClaimedTimer->CounterText->setColor(widgets::kInk);
  ui::Button& ad = ui::createButton(banner.gameObject(), "RewardedAdButton", "");
  ad.transform().setAnchoredPosition({-300, 0});
  ad.transform().setSize({300, 100});
  widgets::dressButton(ad, widgets::ButtonFace::Success, 26);
  bar.timeBreakerOutline = &RewardLabel(ad.gameObject(), "TimeBreakerOutline", "", {0, 4}, {290, 90}, 26);
  bar.timeBreakerOutline->setColor(widgets::kInk);
  auto& adButton = ad.gameObject().addComponent<RewardedAdButton>();
  adButton.placement = "Cosmetic";
  adButton.button = &ad;
  auto& callbacks = ad.gameObject().addComponent<AdCallbacks>();
  callbacks.adComponent = &adButton;
  engine::Ref<RewardedAdButton> adLink(&adButton);
  engine::Ref<AdCallbacks> callbacksLink(&callbacks);
  ad.onClick += [adLink, callbacksLink] {
    if (callbacksLink) callbacksLink->OnRewardAdClicked();
    if (adLink) adLink->RequestAd();
  };
  // A paid-out ad halves the wait on the server, then the bar asks again.
  adButton.successCallBackActions += [callbacksLink] {
    if (callbacksLink) callbacksLink->RewardBarAdCallback();
  };
  bar.adCallbacks = &callbacks;
  // Hidden until ShowAd gets a positive answer.
  ad.gameObject().setActive(false);
  bar.rewardedAdButton = &ad.gameObject();
  banner.gameObject().setActive(false);
  bar.allClaimedBanner = &banner.gameObject();

  // The info panel above the bar; a tap on it closes it.
  ui::Button& info = ui::createButton(root, "NotifPanel");
  info.transform().setAnchoredPosition({0, 230});
  info.transform().setSize({800, 230});
  if (auto* face = info.gameObject().getComponent<ui::Image>()) face->setSprite(RewardArt("Panel"));
  RewardLabel(info.gameObject(), "Info", "با هر بازی پله‌های نوار جایزه پر می‌شوند. جایزهٔ هر پلهٔ آماده را با یک ضربه بگیر!",
        {0, 0}, {740, 200}, 32)
      .setColor(widgets::kInk);
  // The handler holds a checked reference, so a tap does nothing once the panel is gone.
  engine::Ref<GameObject> panel(&info.gameObject());
  info.onClick += [panel] {
    if (panel) panel->setActive(false);
  };
  info.gameObject().setActive(false);
  bar.notifPanel = &info.gameObject();
  return root;
}

}  // namespace

// Registers the builder under the template name unless that name is already taken, so repeated
// calls do no harm and a template registered earlier is kept.
void RewardsBarPrefabHandler::AddTemplate(engine::Resources& resources) {
  if (!resources.has(RewardsBarPresentation::TemplateName)) resources.add(RewardsBarPresentation::TemplateName, &BuildBar);
}

}  // namespace Modules::GameProgress::Rewards
