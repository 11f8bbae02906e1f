/*
 * Keeps a strip of card clones that seems endless by adding one at the entering end and destroying
 * one at the leaving end of every step. Initialize builds the strip; after that all movement goes
 * through Scroll, which isScrolling_ limits to one step at a time. The order of cache_ must match
 * the order on screen, since its front and back decide what is cloned and what is destroyed.
 * selectedIndex changes at the start of a step, before the cards arrive. Longer trips are chains
 * of single steps, each started by the previous one's completion callback.
 */
#include "menu/modes/ButtonInfinitScroll.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "menu/MainMenuPanel.h"

namespace tween = engine::tween;
using engine::Log;
using engine::Vec3;

namespace {

std::string text(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
const char* direction(bool forward) { return forward ? "forward" : "backward"; }

}  // namespace

void ButtonInfinitScroll::awake() { Initialize(); }

void ButtonInfinitScroll::onEnable() {
  // Once per enabling: the handler takes itself off after its first run.
  activityUpdate_.reset(MainMenuPanel::OnActiveGameModeUpdated.add(this, &ButtonInfinitScroll::UpdateGameModes));
  // The static hook can outlive this carousel, so it captures a Ref and checks it on each call
  // rather than holding a bare `this`.
  engine::Ref<ButtonInfinitScroll> self(this);
  AllowScroll = [self](bool allow) {
    if (auto* carousel = self.get()) carousel->OnAllowScroll(allow);
  };
}

void ButtonInfinitScroll::onDestroy() {
  activityUpdate_.reset();
  // The hook of a carousel that is gone does nothing; a newer carousel's
  // hook is left alone.
}

// Distance between neighbouring card origins along the scroll axis: 100 + 20 = 120 with the
// default settings.
float ButtonInfinitScroll::pitch() const {
  return (scrollDirection == ScrollDirection::Horizontal ? scrollItemSize.x : scrollItemSize.y) + scrollItemSpacing;
}

// At a pitch of 120, index 2 lies at x = 240 on a horizontal strip and at y = -240 on a vertical
// one, where later cards go downwards.
Vec3 ButtonInfinitScroll::CalculatePosition(int index) const {
  const float offset = pitch() * static_cast<float>(index);
  const Vec3 position = scrollDirection == ScrollDirection::Horizontal ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0};
  Log::debug("Calculated position for index {}: {}", index, text(position));
  return position;
}

// With recycleOffsetFactor at 1 the new card lands exactly one pitch beyond the reference,
// continuing the strip's spacing; another factor leaves a different gap.
Vec3 ButtonInfinitScroll::CalculateNewPosition(bool forward, Vec3 reference) const {
  const float offset = recycleOffsetFactor * pitch() * (forward ? 1.f : -1.f);
  const Vec3 position = scrollDirection == ScrollDirection::Horizontal ? Vec3{reference.x + offset, reference.y, 0}
                                                                        : Vec3{reference.x, reference.y - offset, 0};
  Log::debug("CalculateNewPosition - ReferencePos: {}, Forward: {}, OffsetMultiplier: {}, NewPosition: {}",
             text(reference), forward, recycleOffsetFactor, text(position));
  return position;
}

// The order matters: seeding starts from an empty cache, and the highlight measures distance from
// the origin, so the strip has to be shifted first.
void ButtonInfinitScroll::Initialize() {
  ClearExistingItems();
  SeedInitialItems(selectedIndex);
  RepositionInstant(selectedIndex);
  HighlightSelectedItem();
  if (autoScroll && !isScrolling_) Scroll(true, true, nullptr);
}

void ButtonInfinitScroll::ClearExistingItems() {
  // Both containers are emptied because the highlighted clone lives under the foreground one.
  for (auto* container : {backgroundContainer.get(), forgroundContainer.get()}) {
    if (!container) continue;
    for (const auto& child : container->children()) engine().destroy(*child);
  }
  cache_.clear();
  Log::debug("Cleared existing scrollable items.");
}

// Makes one clone under the background container and records it at the matching end of cache_.
// Returns null, with nothing recorded, when the template, the container or the card component is
// absent.
BISScrollableItemBase* ButtonInfinitScroll::addClone(int logicalIndex, Vec3 position, bool atFront) {
  BISScrollableItemBase* templateCard = scrollableItems[static_cast<std::size_t>(logicalIndex)].get();
  engine::GameObject* container = backgroundContainer.get();
  if (!templateCard || !container) {
    Log::warning("No template card or container for LogicalIndex {}.", logicalIndex);
    return nullptr;
  }
  engine::GameObject& copy = templateCard->gameObject().clone(container, true);
  copy.transform().setLocalPosition(position);
  auto* card = copy.getComponent<BISScrollableItemBase>();
  if (!card) return nullptr;
  // Needed on every clone, because the card's copy constructor leaves the index at 0.
  card->LogicalIndex = logicalIndex;
  if (atFront) {
    cache_.insert(cache_.begin(), engine::Ref<BISScrollableItemBase>(card));
  } else {
    cache_.emplace_back(card);
  }
  return card;
}

// Three or more templates are seeded once each. Fewer are repeated to fill three places: with two
// templates and 0 selected the seed is 1, 0, 1, which puts the selected card in the middle.
void ButtonInfinitScroll::SeedInitialItems(int selected) {
  const int n = static_cast<int>(scrollableItems.size());
  if (n == 0) {
    Log::warning("No logical items to seed.");
    return;
  }
  std::vector<int> seed;
  if (n >= static_cast<int>(MIN_VISIBLE)) {
    for (int i = 0; i < n; ++i) seed.push_back(i);
  } else if (n == 2) {
    const int other = selected == 0 ? 1 : 0;
    seed = {other, selected, other};
  } else {
    seed = {0, 0, 0};
  }
  for (std::size_t k = 0; k < seed.size(); ++k) addClone(seed[k], CalculatePosition(static_cast<int>(k)), false);
}

// Shifts the whole strip by one amount so that the first clone of `logicalIndex` sits at the
// origin. With five cards at x = 0 to 480 and index 2 chosen, everything moves by -240 and spans
// -240 to 240. Each z is kept.
void ButtonInfinitScroll::RepositionInstant(int logicalIndex) {
  BISScrollableItemBase* centre = nullptr;
  for (const auto& ref : cache_) {
    if (ref && ref->LogicalIndex == logicalIndex) {
      centre = ref.get();
      break;
    }
  }
  if (!centre) {
    Log::warning("RepositionInstant - No item found with LogicalIndex {}.", logicalIndex);
    return;
  }
  const Vec3 at = centre->transform().localPosition();
  for (const auto& ref : cache_) {
    if (!ref) continue;
    const Vec3 p = ref->transform().localPosition();
    ref->transform().setLocalPosition({p.x - at.x, p.y - at.y, p.z});
  }
  Log::debug("RepositionInstant - Shifted all items by {} to center item with LogicalIndex {}.",
             text({-at.x, -at.y, 0}), logicalIndex);
}

// Several clones can show the selected template, as all of them do when there is only one, so the
// clone nearest the origin on the scroll axis wins. When none matches, every clone is sent to the
// background and loses its highlight.
void ButtonInfinitScroll::HighlightSelectedItem() {
  const bool horizontal = scrollDirection == ScrollDirection::Horizontal;
  BISScrollableItemBase* best = nullptr;
  float bestDistance = 0;
  for (const auto& ref : cache_) {
    if (!ref || ref->LogicalIndex != selectedIndex) continue;
    const Vec3 p = ref->transform().localPosition();
    const float distance = std::abs(horizontal ? p.x : p.y);
    if (!best || distance < bestDistance) {
      best = ref.get();
      bestDistance = distance;
    }
  }
  if (!best) Log::warning("HighlightSelectedItem - No centered clone found for LogicalIndex {}.", selectedIndex);
  for (const auto& ref : cache_) {
    BISScrollableItemBase* card = ref.get();
    if (!card) continue;
    const bool chosen = card == best;
    engine::GameObject* container = chosen ? forgroundContainer.get() : backgroundContainer.get();
    if (container && card->gameObject().parent() != container) card->gameObject().setParent(container, false);
    card->Highlight(chosen, scrollDuration);
  }
}

void ButtonInfinitScroll::ScrollNext() {
  if (!isScrolling_) Scroll(true, false, nullptr);
}
void ButtonInfinitScroll::ScrollPrevious() {
  if (!isScrolling_) Scroll(false, false, nullptr);
}
void ButtonInfinitScroll::StartInfiniteScroll() {
  if (!isScrolling_) Scroll(true, true, nullptr);
}

void ButtonInfinitScroll::CloneAndAddItem(bool forward) {
  // Without templates nothing is seeded, so the empty cache returns here before the modulo by `n`.
  if (cache_.empty() || !(forward ? cache_.back() : cache_.front())) {
    Log::warning("No items available to clone.");
    return;
  }
  const int n = static_cast<int>(scrollableItems.size());
  BISScrollableItemBase& reference = forward ? *cache_.back() : *cache_.front();
  // Wraps at both ends: with five templates, forward from 4 gives 0 and backward from 0 gives (0 +
  // 5 - 1) % 5 = 4. Adding `n` first matters because % keeps a negative sign in C++.
  const int logical = forward ? (reference.LogicalIndex + 1) % n : (reference.LogicalIndex + n - 1) % n;
  const Vec3 position = CalculateNewPosition(forward, reference.transform().localPosition());
  if (addClone(logical, position, !forward)) {
    Log::debug("Cloned item {} with LogicalIndex {} and added to position {}.", direction(forward), logical,
               text(position));
  }
}

void ButtonInfinitScroll::AdjustSelectedIndex(bool forward) {
  const int n = static_cast<int>(scrollableItems.size());
  if (n == 0) {
    Log::warning("No items available to adjust selectedIndex.");
    return;
  }
  selectedIndex = forward ? (selectedIndex + 1) % n : (selectedIndex + n - 1) % n;
  Log::debug("Adjusted selectedIndex to {}.", selectedIndex);
}

void ButtonInfinitScroll::DestroyExitingItem(bool forward) {
  if (cache_.empty()) {
    Log::warning("No items available to destroy.");
    return;
  }
  // A forward step moves the cards towards the front end, so the front clone is the one that has
  // left; a backward step pushes out the last.
  const std::size_t index = forward ? 0 : cache_.size() - 1;
  BISScrollableItemBase* card = cache_[index].get();
  if (!card) {
    Log::warning("Attempted to destroy a null item at index {}.", index);
    return;
  }
  // Read before the destroy call, for the log line after it.
  const int logical = card->LogicalIndex;
  cache_.erase(cache_.begin() + static_cast<std::ptrdiff_t>(index));
  engine().destroy(card->gameObject());
  Log::debug("Destroyed exiting item at index {} with LogicalIndex {}.", index, logical);
}

// Reads mode, lock and difficulty from the template, not from the clone on screen. With no
// listeners, an index out of range or a template that is gone, nothing is sent.
void ButtonInfinitScroll::ReportSelection(int logicalIndex) {
  if (OnItemSelected.empty() || logicalIndex < 0 || logicalIndex >= static_cast<int>(scrollableItems.size())) return;
  const BISScrollableItemBase* item = scrollableItems[static_cast<std::size_t>(logicalIndex)].get();
  if (!item) return;
  OnItemSelected(GameModeData(item->GameMode(), item->IsLocked(), item->HasDifficulty()));
}

// Runs one step; a call made during another step is dropped, and its `onDone` never runs. The new
// clone is added before the tweens are created so that it moves with the rest, and the flag stays
// set until the delayed call has removed the leaving card.
void ButtonInfinitScroll::Scroll(bool forward, bool autoContinue, std::function<void(int)> onDone) {
  if (isScrolling_) return;
  isScrolling_ = true;
  Log::debug("Starting scroll {}.", direction(forward));
  CloneAndAddItem(forward);
  const float step = pitch();
  const bool horizontal = scrollDirection == ScrollDirection::Horizontal;
  // Cards move against the scroll direction: at a pitch of 120, forward shifts them by -120 in x,
  // or by +120 in y on a vertical strip.
  const Vec3 offset = horizontal ? Vec3{forward ? -step : step, 0, 0} : Vec3{0, forward ? step : -step, 0};
  Log::debug("Scroll - Direction: {}, Offset: {}", forward ? "Forward" : "Backward", text(offset));
  // Done before the tweens start, because their start callbacks highlight and report the new
  // selection.
  AdjustSelectedIndex(forward);

  engine::Ref<ButtonInfinitScroll> self(this);
  for (const auto& ref : cache_) {
    BISScrollableItemBase* card = ref.get();
    if (!card) {
      Log::warning("Encountered a null item in scrollableItemsCache. Skipping...");
      continue;
    }
    // Rearms the halfway callback; the flag is still set from the clone's previous step.
    card->HasTriggeredMiddle = false;
    auto move = std::make_shared<tween::Tween>();
    *move = tween::localMove(card->transform(), offset, scrollDuration).setRelative();
    engine::Ref<BISScrollableItemBase> cardRef(card);
    // Each clone's tween runs this, so a listener can hear the same selection several times in one
    // step.
    move->onStart([self, cardRef] {
      auto* carousel = self.get();
      if (!carousel || !cardRef) return;
      cardRef->OnScrollStart();
      carousel->HighlightSelectedItem();
      carousel->ReportSelection(carousel->selectedIndex);
    });
    move->onUpdate([cardRef, weak = std::weak_ptr<tween::Tween>(move)] {
      auto handle = weak.lock();
      auto* c = cardRef.get();
      // Updates arrive many times past the midpoint; the flag lets only the first one at 0.5 or
      // later through.
      if (!handle || !c || c->HasTriggeredMiddle || handle->elapsedPercentage(true) < 0.5f) return;
      c->OnScrollMiddle();
      c->HasTriggeredMiddle = true;
    });
    // The handle lives as long as the tween's callbacks: the tween drops
    // them when it is removed.
    move->onComplete([cardRef, move] {
      if (auto* c = cardRef.get()) c->OnScrollDone();
    });
  }
  tween::delayedCall(scrollDuration, [self, forward, autoContinue, onDone = std::move(onDone)] {
    auto* carousel = self.get();
    if (!carousel) return;
    carousel->DestroyExitingItem(forward);
    // Cleared before `onDone`, since WalkTo uses that callback to start its next step and Scroll
    // would refuse it otherwise. If `onDone` does start one, the automatic continuation below is
    // the call that gets dropped.
    carousel->isScrolling_ = false;
    Log::debug("Completed scroll {}.", direction(forward));
    if (onDone) onDone(carousel->selectedIndex);
    if (autoContinue) carousel->Scroll(forward, true, nullptr);
  }).setTarget(this);
}

// Returns the first template with this mode, skipping references that are gone, or -1.
int ButtonInfinitScroll::GetGameModeIndex(::GameMode mode) const {
  for (std::size_t i = 0; i < scrollableItems.size(); ++i) {
    if (scrollableItems[i] && scrollableItems[i]->GameMode() == mode) return static_cast<int>(i);
  }
  return -1;
}

bool ButtonInfinitScroll::ScrollToItem(::GameMode mode) {
  const int destination = GetGameModeIndex(mode);
  if (destination < 0) {
    Log::warning("Game Mode not matched. ({})", static_cast<int>(mode));
    return false;
  }
  // The true result says only that a card has this mode: the walk may still be in progress, or may
  // have ended at once because a step was running.
  WalkTo(destination);
  return true;
}

// Takes one step and calls itself again when that step completes, until the selection matches. The
// direction is worked out anew each time.
void ButtonInfinitScroll::WalkTo(int destination) {
  if (destination == selectedIndex) {
    ReportSelection(destination);
    return;
  }
  if (isScrolling_) return;  // a step runs: the walk ends here, unreported
  const int n = static_cast<int>(scrollableItems.size());
  // With five templates, going from 1 to 4 takes 3 steps forward or (1 - 4 + 5) % 5 = 2 backward,
  // so it goes back through 0.
  const int forwardSteps = (destination - selectedIndex + n) % n;
  const int backwardSteps = (selectedIndex - destination + n) % n;
  engine::Ref<ButtonInfinitScroll> self(this);
  Scroll(forwardSteps < backwardSteps, false, [self, destination](int) {
    if (auto* carousel = self.get()) carousel->WalkTo(destination);
  });
}

void ButtonInfinitScroll::UpdateGameModes(const std::map<::GameMode, bool>& activity) {
  activityUpdate_.reset();
  for (const auto& ref : cache_) {
    BISScrollableItemBase* card = ref.get();
    if (!card) continue;
    const auto it = activity.find(card->GameMode());
    // A mode the update does not name is treated as closed.
    card->Lock(it == activity.end() || !it->second);
  }
  // When the default mode is already selected no step starts and WalkTo only reports, so the
  // highlight has to be applied here.
  if (ScrollToItem(MainMenuPanel::DefaultGameMode)) HighlightSelectedItem();
}

void ButtonInfinitScroll::ScaleButton(engine::ui::Button* button, std::optional<Vec3>& original, bool allow) {
  if (!button) return;
  engine::Transform& t = button->transform();
  // Remembered on the first call only, before any tween has touched the scale. Freezing twice
  // therefore still gives 0.85 of the original instead of shrinking it again.
  if (!original) original = t.localScale();
  button->setInteractable(allow);
  // Ends a tween still running from the previous call, so that a quick freeze and release do not
  // pull the scale two ways.
  tween::killAll(t);
  tween::scale(t, allow ? *original : *original * DISABLED_FACTOR, TWEEN_TIME).setEase(TWEEN_EASE);
}

void ButtonInfinitScroll::OnAllowScroll(bool allow) {
  ScaleButton(rightButton.get(), _rightOriginal, allow);
  ScaleButton(leftButton.get(), _leftOriginal, allow);
  ScaleButton(leftIconOverlay.get(), _leftOverlayOriginal, allow);
  ScaleButton(rightIconOverlay.get(), _rightOverlayOriginal, allow);
}

void ButtonInfinitScroll::OnValidate() {
  if (recycleOffsetFactor < 0.1f) {
    Log::warning("recycleOffsetFactor cannot be less than 0.1. Resetting to 0.1.");
    recycleOffsetFactor = 0.1f;
  }
  const int n = static_cast<int>(scrollableItems.size());
  // With five templates a selection of 9 becomes 4. An empty list is skipped because std::clamp
  // requires the upper bound not to be below the lower one.
  if (n > 0) selectedIndex = std::clamp(selectedIndex, 0, n - 1);
  if (!cache_.empty()) RepositionInstant(selectedIndex);
}
