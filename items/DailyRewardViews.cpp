/*
 * Builds the daily rewards' screens in code and drives them: the menu button, the calendar popup,
 * the day tiles, the chest balloon and the claim popup. AddDailyRewardTemplates registers the
 * builders, and the views later instantiate them by name, so it has to run before a popup is
 * shown. Each builder fills its component's refs, and onCloned turns copied refs into the copy's
 * own. A tile holds its model weakly, redraws when the model announces dailyRewardData and passes
 * taps back to it. The claim view makes the claim popup and reports completion at once, or for the
 * last day when the popup is closed.
 */
#include "items/DailyRewardViews.h"

#include <algorithm>
#include <string>

#include "core/localization/LocalizationController.h"
#include "core/localization/RTLHelper.h"
#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widgets.h"
#include "items/AtlasManager.h"
#include "items/DailyRewardsUtilities.h"
#include "items/ItemAppearance.h"
#include "items/RewardsArt.h"
#include "items/Timer.h"

namespace Modules::GameProgress::Rewards {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

// Ignores an empty ref, so a view can be drawn without some of its parts. A GameObject ref picks
// this overload over the template below, because a non-template function wins an equal match; the
// template therefore handles components.
void setActive(const engine::Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
template <class C>
void setActive(const engine::Ref<C>& component, bool active) {
  // Switches the component's whole object, so whatever hangs under it, such as a button's label,
  // goes with it.
  if (component) component->gameObject().setActive(active);
}

// Changes the alpha alone: the colour is read back first so that the graphic keeps its tint.
void setAlpha(ui::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->setColor(c);
}

// What a day's (or a claim's) first reward shows: its icon, and its amount
// for coins and keys or the number of rewards of its kind otherwise.
struct RewardLook {
  engine::ui::Sprite picture;
  long long count = 0;
};

// Gives nothing for an empty list, a list of nulls or a reward without a picture. The callers then
// leave the icon and amount as they were.
std::optional<RewardLook> lookOf(const RewardList& rewards) {
  // Null entries are skipped, so the look may come from a later entry than the front one.
  const auto first = std::find_if(rewards.begin(), rewards.end(), [](const auto& r) { return r != nullptr; });
  if (first == rewards.end()) return std::nullopt;
  const IReward& reward = **first;
  const std::optional<engine::ui::Sprite> picture = RewardCardSprite(reward);
  if (!picture) {
    engine::Log::warning("A daily reward of an unknown kind is drawn without a picture");
    return std::nullopt;
  }
  RewardLook look{*picture, RewardAmount(reward)};
  // Coins and keys keep their amount; another kind shows how many rewards of that kind the list
  // holds. {CHEST, COIN, CHEST} gives the chest's picture and 2, while {COIN, CHEST} gives the
  // coin's picture and the coin amount.
  if (reward.RewardType() != ::RewardType::COIN && reward.RewardType() != ::RewardType::KEY) {
    look.count = std::count_if(rewards.begin(), rewards.end(),
                               [&](const auto& r) { return r && r->RewardType() == reward.RewardType(); });
  }
  return look;
}

}  // namespace

// ---- the menu button ----

void DailyRewardButtonHandlerView::onCloned(const engine::CloneMap& map) {
  // The copy constructor carries over refs to the source's icons; without this step the copy would
  // switch the source's images.
  Icon = map.resolve(Icon);
  IconWithHint = map.resolve(IconWithHint);
}

// Also switches the button itself on, since CreateDailyRewardButton leaves it hidden. One of the
// two icons shows at a time.
void DailyRewardButtonHandlerView::Show(bool hasHint) {
  gameObject().setActive(true);
  setActive(IconWithHint, hasHint);
  setActive(Icon, !hasHint);
}

void DailyRewardButtonHandlerView::DestroyButton() { engine::destroy(gameObject()); }

void DailyRewardButtonHandlerView::OnButtonClicked() {
  // The model is a raw pointer that this view does not own or clear, so it must stay alive as long
  // as the button can be tapped. A tap before Setup does nothing.
  if (modelView) modelView->OnButtonClicked();
}

// ---- the popup ----

void DailyRewardsMainPopup::onCloned(const engine::CloneMap& map) {
  rewardsContainerTransform = map.resolve(rewardsContainerTransform);
  lastRewardContainerTransform = map.resolve(lastRewardContainerTransform);
}

void DailyRewardsMainPopup::Close() {
  // The callback is copied because it may lead to DestroyPopup, which sets OnClose to null; called
  // through the member, the function could be destroyed while it is still running.
  const auto close = OnClose;
  if (close) close();
  engine::destroy(gameObject());
}

DailyRewardsMainPopupHandlerView::DailyRewardsMainPopupHandlerView(std::string popupTemplate, GameObject& parent)
    : dailyRewardsMainPopupPrefab(std::move(popupTemplate)), parent_(&parent) {}

// The popup's close hook captures this view's address, so the popup must not outlive the view with
// the hook in place.
DailyRewardsMainPopupHandlerView::~DailyRewardsMainPopupHandlerView() { DestroyPopup(); }

void DailyRewardsMainPopupHandlerView::Show() {
  // A second Show while the popup is open keeps the open one and its tiles.
  if (popupHandler || !parent_) return;
  GameObject* popup = engine::Resources::current().instantiate(dailyRewardsMainPopupPrefab, parent_.get());
  popupHandler = popup ? popup->getComponent<DailyRewardsMainPopup>() : nullptr;
  if (!popupHandler) {
    engine::Log::error("The daily-reward popup \"{}\" cannot be made", dailyRewardsMainPopupPrefab);
    return;
  }
  // Reads the view's OnClose at the moment of closing, so Setup may be called before or after
  // Show.
  popupHandler->OnClose = [this] {
    if (OnClose) OnClose();
  };
}

// Null until Show has made a popup, and again after DestroyPopup, so the tiles can be placed only
// in between.
GameObject* DailyRewardsMainPopupHandlerView::GetRewardsContainerTransform() {
  return popupHandler ? popupHandler->rewardsContainerTransform.get() : nullptr;
}

GameObject* DailyRewardsMainPopupHandlerView::GetLastRewardContainerTransform() {
  return popupHandler ? popupHandler->lastRewardContainerTransform.get() : nullptr;
}

void DailyRewardsMainPopupHandlerView::DestroyPopup() {
  if (popupHandler) {
    // The hook is dropped first, so taking the popup down from code does not report a close by the
    // player, and nothing calls back into a view that is being destroyed.
    popupHandler->OnClose = nullptr;
    engine::destroy(popupHandler->gameObject());
  }
  popupHandler = nullptr;
}

// ---- a day tile ----

DailyRewardHandlerView::DailyRewardHandlerView(const DailyRewardHandlerView& other)
    : engine::Behaviour(other),
      deactivateBackground(other.deactivateBackground),
      readyBackground(other.readyBackground),
      claimedBackground(other.claimedBackground),
      rewardIcon(other.rewardIcon),
      rewardAmount(other.rewardAmount),
      rewardClaimButton(other.rewardClaimButton),
      TimerHolder(other.TimerHolder),
      timer(other.timer),
      CheckedIcon(other.CheckedIcon),
      Wings(other.Wings),
      DayCaptionText(other.DayCaptionText),
      ChestInfoButton(other.ChestInfoButton),
      ChestInfoPrefabRTL(other.ChestInfoPrefabRTL),
      ChestInfoPrefabLTR(other.ChestInfoPrefabLTR) {}

// The copy constructor leaves out the model, its subscription, the timer flag and the pause
// routine, so a copy starts unbound and needs its own Setup. The balloon template names are plain
// strings and need no mapping.
void DailyRewardHandlerView::onCloned(const engine::CloneMap& map) {
  deactivateBackground = map.resolve(deactivateBackground);
  readyBackground = map.resolve(readyBackground);
  claimedBackground = map.resolve(claimedBackground);
  rewardIcon = map.resolve(rewardIcon);
  rewardAmount = map.resolve(rewardAmount);
  rewardClaimButton = map.resolve(rewardClaimButton);
  TimerHolder = map.resolve(TimerHolder);
  timer = map.resolve(timer);
  CheckedIcon = map.resolve(CheckedIcon);
  Wings = map.resolve(Wings);
  DayCaptionText = map.resolve(DayCaptionText);
  ChestInfoButton = map.resolve(ChestInfoButton);
}

// Binds the tile to a day but does not draw it: the first drawing comes with the model's next
// dailyRewardData announcement. The model must not be null.
void DailyRewardHandlerView::Setup(std::shared_ptr<DailyRewardHandler> model) {
  // Held weakly, so a tile does not keep its day alive; each handler locks it and does nothing
  // once it is gone.
  _modelView = model;
  if (rewardIcon) rewardIcon->setPreserveAspect(true);
  // The subscription is a member and ends with the tile, which is why the handler can capture this
  // directly. Assigning a new one replaces the old, so a tile set up again follows its new model
  // alone.
  changed_ = model->OnPropertyChanged += [this](const std::string& name) {
    if (name == "dailyRewardData") Redraw();
  };
  // A repeated Setup must not add a second click handler, or one tap would claim twice. The
  // handlers already there look up the current model when tapped, so they serve the new one as
  // well.
  if (rewardClaimButton && !rewardClaimButton->onClick.empty()) return;
  // The click handlers hold a Ref and test it, so a click that arrives after the tile is destroyed
  // has no effect.
  engine::Ref<DailyRewardHandlerView> self(*this);
  if (rewardClaimButton) {
    rewardClaimButton->onClick += [self] {
      if (self) self->OnRewardClaimButtonClicked();
    };
  }
  if (ChestInfoButton) {
    ChestInfoButton->onClick += [self] {
      if (self) self->OnChestInfoButtonClicked();
    };
  }
}

namespace {

// The rarity of a day's first chest reward.
std::optional<ChestRarity> firstChestRarity(const RewardList& rewards) {
  // Walks past nulls and other kinds to the first chest, whose value is turned into a rarity.
  for (const auto& reward : rewards) {
    if (reward && reward->RewardType() == ::RewardType::CHEST) return ItemAppearance::ChestRarityOf(reward->Value());
  }
  return std::nullopt;
}

}  // namespace

void DailyRewardHandlerView::OnChestInfoButtonClicked() {
  auto model = _modelView.lock();
  if (!model || !ChestInfoButton) return;
  const std::optional<ChestRarity> rarity = firstChestRarity(model->RewardData().Rewards);
  if (!rarity) return;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  // Without a localization controller the language is taken as Persian, which selects the
  // right-to-left balloon.
  const bool rtl = Modules::Localization::RTLHelper::IsRTLLanguage(localization ? localization->GetCurrentLanguage() : "fa");
  GameObject* balloon = engine::Resources::current().instantiate(rtl ? ChestInfoPrefabRTL : ChestInfoPrefabLTR, &gameObject());
  auto* popup = balloon ? balloon->getComponent<DailyRewardChestInfoPopup>() : nullptr;
  if (!popup) {
    engine::Log::error("The chest balloon cannot be made");
    return;
  }
  // Puts the balloon's root on the info button. BuildChestInfo sets the visible panel 200 to the
  // right with a width of 400, so it reaches from the button's centre to 400 beyond it.
  balloon->transform().setPosition(ChestInfoButton->transform().position());
  popup->ShowPopup(ChestInformationSource ? ChestInformationSource() : ::ChestInformation{}, *rarity);
}

void DailyRewardHandlerView::UpdateCaption(int index) {
  if (!DayCaptionText) return;
  // The index counts from zero and the words from one: index 0 asks for the ordinal of 1. The
  // result is a localization key, which is shown as it is when there is no controller.
  const std::string key = DailyRewardsUtilities::OrdinalConverter::ToOrdinalWords(index + 1);
  auto* localization = Modules::Notification::LocalizationController::Instance();
  DayCaptionText->setText(localization ? localization->GetString(key) : key);
}

// Draws from the model's current data and not from what changed, so it can run any number of times
// and in any state.
void DailyRewardHandlerView::Redraw() {
  auto model = _modelView.lock();
  if (!model) return;
  const DailyRewardData& data = model->RewardData();
  // Remembered for the delayed check in OnRewardClaimButtonClicked, which tests the state last
  // drawn.
  rewardState = data.State;
  // For None, the backgrounds, claim button, timer and dimming stay as they are; the reward, the
  // chest button and the caption are still drawn.
  const bool drawState = data.State != DailyRewardState::None;
  if (drawState) {
    const bool ready = data.State == DailyRewardState::ReadyToEarn;
    const bool earned = data.State == DailyRewardState::Earned;
    setActive(readyBackground, ready);
    setActive(claimedBackground, earned);
    // Takes every remaining state, such as Waiting, so exactly one of the three backgrounds shows.
    setActive(deactivateBackground, !ready && !earned);
  }
  if (const auto look = lookOf(data.Rewards)) {
    if (rewardIcon) {
      rewardIcon->gameObject().setActive(true);
      rewardIcon->setSprite(look->picture);
    }
    if (rewardAmount) rewardAmount->setText(std::to_string(look->count));
  }
  // A chest day (its first reward a chest) offers the chest's balloon.
  setActive(ChestInfoButton, !data.Rewards.empty() && data.Rewards.front() &&
                                 data.Rewards.front()->RewardType() == ::RewardType::CHEST);
  if (drawState) {
    // While this day's claim awaits its answer the button stays hidden.
    setActive(rewardClaimButton, data.State == DailyRewardState::ReadyToEarn && !model->ClaimPending());
    // A waiting day without a remaining time gets no countdown: it falls to the branch that hides
    // the holder.
    if (data.State == DailyRewardState::Waiting && data.RemainedTimeToActivate) {
      setActive(TimerHolder, true);
      if (timer) {
        if (!timerHooked_) {
          // One end action for the tile's whole life, however often it waits.
          timerHooked_ = true;
          engine::Ref<DailyRewardHandlerView> self(*this);
          timer->OnCounterFinished([self] {
            // The timer may finish after the tile is gone, so the tile is tested before it is
            // used.
            if (!self) return;
            if (self->timer) self->timer->StopCounterAndHide();
            // The tile is passed as a parameter and not captured: a coroutine copies its
            // parameters into its own frame, while the captures belong to a temporary lambda that
            // is gone after the first wait.
            self->startRoutine([](engine::Ref<DailyRewardHandlerView> view) -> engine::Routine {
              // Lets the timer's own callback return first. HandleTimerFinished may change the
              // day's data, and the redraw that follows may start this same timer again.
              co_await engine::nextFrame();
              if (!view) co_return;
              if (auto m = view->_modelView.lock()) m->HandleTimerFinished();
            }(self));
          });
        }
        // Runs on every redraw of a waiting day, so the countdown starts over from the model's
        // remaining time.
        timer->InitCounter(*data.RemainedTimeToActivate, false, std::nullopt, false, false);
      }
    } else {
      setActive(TimerHolder, false);
    }
    const bool earned = data.State == DailyRewardState::Earned;
    setActive(CheckedIcon, earned);
    // The full values matter as much as the dimmed ones: they restore a tile that was earned when
    // last drawn and now stands for another state.
    setAlpha(rewardIcon.get(), earned ? 0.5f : 1.f);
    setAlpha(rewardAmount.get(), earned ? 0.75f : 1.f);
    if (Wings) Wings->setAlpha(earned ? 0.5f : 1.f);
  }
  UpdateCaption(data.DayIndex);
}

void DailyRewardHandlerView::OnRewardClaimButtonClicked() {
  auto model = _modelView.lock();
  if (!model) return;
  // Hidden before the model is told, so a quick second tap cannot start another claim.
  setActive(rewardClaimButton, false);
  model->OnRewardClaimButtonClicked();
  // A claim that could not start shows the button again after the pause;
  // one that awaits its answer keeps it hidden (a failure redraws the tile).
  stopRoutine(pause_);
  // Takes the place of an earlier pause, so at most one is running. The tile goes in as a
  // parameter, as in Redraw's timer routine.
  pause_ = startRoutine([](engine::Ref<DailyRewardHandlerView> view) -> engine::Routine {
    co_await engine::waitSeconds(ClaimButtonPauseSeconds);
    if (!view) co_return;
    auto m = view->_modelView.lock();
    // Everything is checked afresh after the 2 seconds. If the answer came after 1 second and the
    // day is now Earned, the button stays hidden; if the claim is still pending, the redraw after
    // the answer decides.
    if (m && view->rewardState == DailyRewardState::ReadyToEarn && !m->ClaimPending()) {
      setActive(view->rewardClaimButton, true);
    }
  }(engine::Ref<DailyRewardHandlerView>(*this)));
}

// ---- the chest balloon ----

void DailyRewardChestInfoPopup::onCloned(const engine::CloneMap& map) {
  // Both balloons use these three refs, whatever their direction: BuildChestInfo fills the same
  // ones for left-to-right.
  chestKindCaptionRTL = map.resolve(chestKindCaptionRTL);
  coinAmountRTL = map.resolve(coinAmountRTL);
  cosmeticsAmountRTL = map.resolve(cosmeticsAmountRTL);
}

void DailyRewardChestInfoPopup::ShowPopup(const ::ChestInformation& chestInfo, ChestRarity chestRarity) {
  if (chestKindCaptionRTL) {
    // A rarity without a card gives an empty name.
    const auto* card = AtlasManager::GetChestRewardCardOrDefault(chestRarity);
    chestKindCaptionRTL->setText(card ? card->Name() : "");
  }
  const auto texts = chestInfo.GetInfo(chestRarity);
  // A kind missing from the chest's information becomes an empty text, so the balloon still opens
  // without it.
  const auto textOf = [&](::RewardType type) {
    const auto it = texts.find(type);
    return it == texts.end() ? std::string() : it->second;
  };
  if (coinAmountRTL) coinAmountRTL->setText(textOf(::RewardType::COIN));
  if (cosmeticsAmountRTL) cosmeticsAmountRTL->setText(textOf(::RewardType::COSMETIC));
}

void DailyRewardChestInfoPopup::Close() { engine::destroy(gameObject()); }

// ---- the claim ----

void DailyRewardClaimPopup::onCloned(const engine::CloneMap& map) {
  darkBackground = map.resolve(darkBackground);
  amountCg = map.resolve(amountCg);
  rewardTransform = map.resolve(rewardTransform);
  rewardTargetPos = map.resolve(rewardTargetPos);
  rewardIcon = map.resolve(rewardIcon);
  rewardAmount = map.resolve(rewardAmount);
  wings = map.resolve(wings);
}

// Reads isLast, so Setup(last) must come first. With the default times a normal day darkens from 0
// to 0.5 s, flies the reward from 0.5 to 1.2 s and fades the amount in from 1.5 to 2.5 s. The last
// day flies from 1 to 1.7 s and shows its amount from 2 to 3 s.
void DailyRewardClaimPopup::ShowRewardClaimPopup(const RewardList& claimedRewards, std::function<void()> onClose,
                                                 GameObject* startingPointTransform) {
  OnPopupClose = std::move(onClose);
  if (const auto look = lookOf(claimedRewards)) {
    if (rewardIcon) {
      rewardIcon->setSprite(look->picture);
      rewardIcon->setPreserveAspect(true);
    }
    if (rewardAmount) rewardAmount->setText("x" + std::to_string(look->count));
  }
  if (darkBackground) {
    // Starts from clear, so the background is seen to darken; it stops at 0.8 and the screen
    // behind stays faintly visible.
    darkBackground->setAlpha(0);
    ui::fade(*darkBackground, 0.8f, 0.5).setUnscaled().setTarget(this);
  }
  if (amountCg) {
    // Cleared now and not when the fade begins, or the amount would be visible during the delay,
    // before the reward has arrived.
    amountCg->setAlpha(0);
    ui::fade(*amountCg, 1.f, 1.0).setDelay(isLast ? lastAmountDelay : normalAmountDelay).setUnscaled().setTarget(this);
  }
  if (rewardTransform && rewardTargetPos) {
    // Without a starting point the reward keeps its template place, {0, 120}, which is also the
    // target's, so it appears to stand still.
    if (startingPointTransform) rewardTransform->transform().setPosition(startingPointTransform->transform().position());
    engine::tween::move(rewardTransform->transform(), rewardTargetPos->transform().position(),
                        isLast ? lastTransferDuration : normalTransferDuration)
        .setDelay(isLast ? lastTransferDelay : normalTransferDelay)
        .setEase(engine::tween::Ease::OutSine)
        .setUnscaled()
        .setTarget(this);
  }
  setActive(wings, isLast);
}

void DailyRewardClaimPopup::Close() {
  // The copy outlives the component, so the callback can run after the popup has been given up for
  // destruction. The calendar popup does it the other way round and calls back first.
  const auto close = OnPopupClose;
  engine::destroy(gameObject());
  if (close) close();
}

DayRewardClaimHandlerView::DayRewardClaimHandlerView(GameObject* popupParent) : popupParent_(popupParent) {}

// The first argument is where the reward's flight starts, usually the tile, and not the popup's
// parent; that one is given to the constructor.
void DayRewardClaimHandlerView::Setup(GameObject* popUpTransform, bool last) {
  popupContainer = popUpTransform;
  isLast = last;
}

// Needs the model from the other Setup overload, because the claimed rewards are read from it.
void DayRewardClaimHandlerView::ShowClaim(std::function<void()> onShowCompleted) {
  GameObject* popup =
      popupParent_ ? engine::Resources::current().instantiate(prefab, popupParent_.get()) : nullptr;
  auto* claimPopup = popup ? popup->getComponent<DailyRewardClaimPopup>() : nullptr;
  if (!claimPopup || !_modelView) {
    engine::Log::error("The daily-reward claim popup \"{}\" cannot be made", prefab);
    // Completion is reported even though nothing was shown, so the caller's sequence goes on.
    if (onShowCompleted) onShowCompleted();
    return;
  }
  // Must precede ShowRewardClaimPopup, which picks its delays and the wings by this flag.
  claimPopup->Setup(isLast);
  if (isLast) {
    // The last day reports its new state when the player closes the popup.
    claimPopup->ShowRewardClaimPopup(_modelView->ClaimedRewards(), std::move(onShowCompleted), popupContainer.get());
    return;
  }
  // A normal day needs no close callback: its completion is reported right below, while the popup
  // is still on screen.
  claimPopup->ShowRewardClaimPopup(_modelView->ClaimedRewards(), nullptr, popupContainer.get());
  if (onShowCompleted) onShowCompleted();
}

void DayRewardClaimHandlerView::ShowFail() {
  // The tile's claim button coming back is the whole recovery.
  engine::Log::info("A daily-reward claim failed");
}

// ---- the templates ----

namespace {

constexpr engine::Color kCream{1.0f, 0.965f, 0.91f, 1};

// One builder serves both tile sizes; `last` adds the wings. Places are measured from the tile's
// centre, so for a 280 by 320 tile the top is 160 and the caption stands at 130.
GameObject& BuildTile(GameObject* parent, const char* name, engine::Vec2 size, bool last) {
  GameObject& root = GameObject::create(name, parent);
  root.transform().setSize(size);
  auto& tile = root.addComponent<DailyRewardHandlerView>();
  tile.deactivateBackground = &RewardPicture(root, "DeactivateBackground", "DailyRewardTile-Deactivated", {0, 0}, size);
  tile.readyBackground = &RewardPicture(root, "ReadyBackground", "DailyRewardTile-Ready", {0, 0}, size).gameObject();
  tile.claimedBackground = &RewardPicture(root, "ClaimedBackground", "DailyRewardTile-Claimed", {0, 0}, size);
  // A new tile looks deactivated until Redraw gives it a state.
  tile.readyBackground->setActive(false);
  tile.claimedBackground->gameObject().setActive(false);
  const float top = size.y / 2;
  if (last) {
    auto& wings = RewardPicture(root, "Wings", "DailyRewardWings", {0, 30}, {size.x * 0.7f, size.y * 0.6f}).gameObject();
    tile.Wings = &wings.addComponent<ui::CanvasGroup>();
  }
  tile.DayCaptionText = &RewardLabel(root, "DayCaptionText", "", {0, top - 30}, {size.x - 20, 50}, 30);
  tile.rewardIcon = &RewardPicture(root, "RewardIcon", "CoinIcon", {0, 40}, {100, 100});
  tile.rewardAmount = &RewardLabel(root, "RewardAmount", "", {0, -25}, {size.x - 20, 44}, 34);
  tile.CheckedIcon = &RewardPicture(root, "CheckedIcon", "Checkmark", {size.x / 2 - 40, top - 40}, {56, 56});
  tile.CheckedIcon->gameObject().setActive(false);
  ui::Button& info = ui::createButton(root, "ChestInfoButton");
  info.transform().setAnchoredPosition({-size.x / 2 + 52, 40});
  info.transform().setSize({96, 96});
  if (auto* face = info.gameObject().getComponent<ui::Image>()) face->setSprite(RewardArt("InfoButton"));
  // The face is a plain disc: the mark says what the button is for.
  RewardLabel(info.gameObject(), "Mark", "؟", {0, 4}, {86, 86}, 52).setColor({0x3B / 255.f, 0x2A / 255.f, 0x20 / 255.f, 1});
  // Redraw brings it back for a day whose first reward is a chest.
  info.gameObject().setActive(false);
  tile.ChestInfoButton = &info;
  // The claim button and the countdown share the tile's foot.
  const engine::Vec2 foot{0, -top + 56};
  // Both current sizes end at 240: the small tile allows 250 and the last one 870. The foot of a
  // 320-high tile is at -104, so the 96-high button reaches down to -152, just inside the edge at
  // -160.
  const float footWidth = std::min(size.x - 30, 240.f);
  ui::Button& claim = ui::createButton(root, "ClaimButton", "بگیر");
  claim.transform().setAnchoredPosition(foot);
  claim.transform().setSize({footWidth, 96});
  widgets::dressButton(claim, widgets::ButtonFace::Success, 34);
  claim.gameObject().setActive(false);
  tile.rewardClaimButton = &claim;
  // The pill and the countdown share this holder, so Redraw shows or hides both with one switch.
  GameObject& holder = GameObject::create("Timer", &root);
  holder.transform().setAnchoredPosition(foot);
  holder.transform().setSize({footWidth, 60});
  RewardPicture(holder, "TimerBack", "RewardsBarTimerPill", {0, 0}, {footWidth, 56});
  ui::Text& countdown = RewardLabel(holder, "Countdown", "", {0, 0}, {footWidth - 10, 52}, 30, kCream);
  tile.timer = &countdown.gameObject().addComponent<Timer>();
  tile.timer->CounterText = &countdown;
  holder.setActive(false);
  tile.TimerHolder = &holder;
  return root;
}

GameObject& BuildPopup(GameObject* parent) {
  GameObject& root = GameObject::create(DailyRewardsMainPopup::TemplateName, parent);
  root.transform().stretch();
  auto& backdrop = root.addComponent<ui::Image>();
  backdrop.setColor({0, 0, 0, 0.6f});
  auto& popup = root.addComponent<DailyRewardsMainPopup>();
  ui::Image& panel = RewardPicture(root, "Panel", "PopupBackground", {0, 40}, {980, 1420});
  panel.setType(ui::ImageType::Sliced);
  RewardLabel(panel.gameObject(), "Title", "جایزهٔ روزانه", {0, 640}, {700, 90}, 56).setFontStyle(ui::FontStyle::Bold);
  RewardLabel(panel.gameObject(), "Subtitle", "هر روز سر بزن و جایزه‌ات را بگیر!", {0, 565}, {860, 60}, 34);
  ui::Button& close = ui::createButton(panel.gameObject(), "CloseButton");
  close.transform().setAnchoredPosition({420, 640});
  close.transform().setSize({100, 100});
  if (auto* face = close.gameObject().getComponent<ui::Image>()) face->setSprite(RewardArt("CloseIcon"));
  engine::Ref<DailyRewardsMainPopup> link(&popup);
  close.onClick += [link] {
    if (link) link->Close();
  };
  GameObject& days = GameObject::create("RewardsContainer", &panel.gameObject());
  days.transform().setAnchoredPosition({0, 170});
  days.transform().setSize({900, 680});
  auto& grid = days.addComponent<ui::GridLayoutGroup>();
  // Three columns of 280 with two gaps of 30 fill the container's 900 exactly; two rows take 670
  // of its 680. That makes room for six tiles, with the last day in its own container below.
  grid.setCellSize({280, 320});
  grid.setSpacing({30, 30});
  // The first day stands at the top right, for right-to-left reading.
  grid.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
  grid.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 3);
  popup.rewardsContainerTransform = &days;
  GameObject& lastDay = GameObject::create("LastRewardContainer", &panel.gameObject());
  lastDay.transform().setAnchoredPosition({0, -420});
  // The same size as the last day's tile in AddDailyRewardTemplates; change the two together.
  lastDay.transform().setSize({900, 300});
  popup.lastRewardContainerTransform = &lastDay;
  return root;
}

// The balloon opens over the tile, to the right of its button (which sits
// at the tile's left); its captions stand on the reading side.
GameObject& BuildChestInfo(GameObject* parent, const char* name, bool rightToLeft) {
  GameObject& root = GameObject::create(name, parent);
  root.transform().setSize({420, 250});
  ui::Button& back = ui::createButton(root, "Balloon");
  back.transform().setAnchoredPosition({200, 40});
  back.transform().setSize({400, 240});
  if (auto* face = back.gameObject().getComponent<ui::Image>()) {
    face->setSprite(RewardArt("Panel"));
    face->setType(ui::ImageType::Sliced);
  }
  // Mirrors the rows: right-to-left puts captions at x 100 and values at -70, left-to-right puts
  // them at -100 and 70.
  const float side = rightToLeft ? 1.f : -1.f;
  auto& popup = root.addComponent<DailyRewardChestInfoPopup>();
  popup.chestKindCaptionRTL = &RewardLabel(back.gameObject(), "ChestKind", "", {0, 70}, {360, 56}, 34);
  RewardLabel(back.gameObject(), "CoinsCaption", "سکه", {side * 100, 6}, {150, 50}, 30);
  popup.coinAmountRTL = &RewardLabel(back.gameObject(), "Coins", "", {-side * 70, 6}, {200, 50}, 30);
  RewardLabel(back.gameObject(), "CosmeticsCaption", "آیتم", {side * 100, -60}, {150, 50}, 30);
  popup.cosmeticsAmountRTL = &RewardLabel(back.gameObject(), "Cosmetics", "", {-side * 70, -60}, {200, 50}, 30);
  engine::Ref<DailyRewardChestInfoPopup> link(&popup);
  back.onClick += [link] {
    if (link) link->Close();
  };
  return root;
}

GameObject& BuildClaimPopup(GameObject* parent) {
  GameObject& root = GameObject::create(DailyRewardClaimPopup::TemplateName, parent);
  root.transform().stretch();
  auto& popup = root.addComponent<DailyRewardClaimPopup>();
  ui::Image& dark = ui::createImage(root, "DarkBackground");
  dark.transform().stretch();
  // Opaque black on purpose: the darkness on screen comes from the canvas group's alpha, which
  // ShowRewardClaimPopup animates.
  dark.setColor({0, 0, 0, 1});
  popup.darkBackground = &dark.gameObject().addComponent<ui::CanvasGroup>();
  // An empty object that marks where the flight ends; the wings are centred on the same point.
  GameObject& target = GameObject::create("RewardTargetPos", &root);
  target.transform().setAnchoredPosition({0, 120});
  popup.rewardTargetPos = &target;
  auto& wings = RewardPicture(root, "Wings", "DailyRewardWings", {0, 120}, {620, 420}).gameObject();
  wings.setActive(false);
  popup.wings = &wings;
  GameObject& reward = GameObject::create("Reward", &root);
  reward.transform().setAnchoredPosition({0, 120});
  reward.transform().setSize({300, 300});
  popup.rewardTransform = &reward;
  popup.rewardIcon = &RewardPicture(reward, "RewardIcon", "CoinIcon", {0, 0}, {260, 260});
  // Kept outside the Reward object, so the amount fades in at its own place and does not travel
  // with the reward.
  GameObject& amount = GameObject::create("Amount", &root);
  amount.transform().setAnchoredPosition({0, -110});
  amount.transform().setSize({500, 110});
  popup.amountCg = &amount.addComponent<ui::CanvasGroup>();
  popup.rewardAmount = &RewardLabel(amount, "RewardAmount", "", {0, 0}, {500, 110}, 80, kCream);
  ui::Button& close = ui::createButton(root, "CloseButton", "ادامه");
  close.transform().setAnchoredPosition({0, -400});
  close.transform().setSize({420, 130});
  widgets::dressButton(close, widgets::ButtonFace::Primary);
  engine::Ref<DailyRewardClaimPopup> link(&popup);
  close.onClick += [link] {
    if (link) link->Close();
  };
  return root;
}

}  // namespace

void AddDailyRewardTemplates(engine::Resources& resources) {
  // The templates are registered together, so finding the first means the rest are there too, and
  // a repeated call changes nothing.
  if (resources.has(DailyRewardsMainPopup::TemplateName)) return;
  resources.add(DailyRewardsMainPopup::TemplateName, &BuildPopup);
  resources.add(DailyRewardsMainPopupRewardsContainer::DayTemplate, [](GameObject* parent) -> GameObject& {
    return BuildTile(parent, DailyRewardsMainPopupRewardsContainer::DayTemplate, {280, 320}, false);
  });
  resources.add(DailyRewardsMainPopupRewardsContainer::LastDayTemplate, [](GameObject* parent) -> GameObject& {
    return BuildTile(parent, DailyRewardsMainPopupRewardsContainer::LastDayTemplate, {900, 300}, true);
  });
  resources.add(DailyRewardClaimPopup::TemplateName, &BuildClaimPopup);
  // These two names must match the tile's ChestInfoPrefabRTL and ChestInfoPrefabLTR defaults, or
  // the chest button finds no balloon.
  resources.add("DailyRewardChestInfoRTL",
                [](GameObject* parent) -> GameObject& { return BuildChestInfo(parent, "DailyRewardChestInfoRTL", true); });
  resources.add("DailyRewardChestInfoLTR",
                [](GameObject* parent) -> GameObject& { return BuildChestInfo(parent, "DailyRewardChestInfoLTR", false); });
}

DailyRewardButtonHandlerView& CreateDailyRewardButton(GameObject& parent) {
  ui::Button& button = ui::createButton(parent, "DailyRewardButton");
  button.transform().setSize({130, 130});
  // The button's own face is made fully transparent, leaving the two icon pictures as what the
  // player sees.
  if (auto* face = button.gameObject().getComponent<ui::Image>()) face->setColor({1, 1, 1, 0});
  auto& view = button.gameObject().addComponent<DailyRewardButtonHandlerView>();
  view.Icon = &RewardPicture(button.gameObject(), "Icon", "DailyRewardButton", {0, 0}, {130, 130});
  view.IconWithHint = &RewardPicture(button.gameObject(), "IconWithHint", "DailyRewardButtonHint", {0, 0}, {130, 130});
  engine::Ref<DailyRewardButtonHandlerView> link(&view);
  button.onClick += [link] {
    if (link) link->OnButtonClicked();
  };
  // Stays hidden until Show. The caller must also give the view its model through Setup, or taps
  // do nothing.
  button.gameObject().setActive(false);
  return view;
}

}  // namespace Modules::GameProgress::Rewards
