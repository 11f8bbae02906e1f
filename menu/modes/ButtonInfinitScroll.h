#pragma once
// The endless carousel of game-mode cards in the middle of the main menu.
//
// The strip holds clones of the template cards (`scrollableItems`). A step
// clones one card onto the end that cards come in from, moves every clone by
// one pitch over `scrollDuration` and then destroys the clone that went out
// at the other end, so at rest the strip always holds the same clones. The
// clone nearest the centre that shows the selected template is highlighted
// (moved under the foreground container); every step reports the selection
// through OnItemSelected.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "menu/modes/BISScrollableItemBase.h"
#include "menu/modes/GameModeData.h"

enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

class ButtonInfinitScroll : public engine::Behaviour {
 public:
  static constexpr float DISABLED_FACTOR = 0.85f;
  static constexpr double TWEEN_TIME = 0.1;
  static constexpr engine::tween::Ease TWEEN_EASE = engine::tween::Ease::OutQuad;
  static constexpr std::size_t MIN_VISIBLE = 3;

  // Every selection, as the selected card's data.
  static inline engine::Event<const IBISScrollableItemData&> OnItemSelected;
  // Freezes (false) or frees (true) the carousel's buttons; callers invoke it
  // only when it is set. The enabled carousel installs itself here.
  static inline std::function<void(bool)> AllowScroll;

  // Scrolling items: the template cards in carousel order; a card's place
  // here is its logical index.
  std::vector<engine::Ref<BISScrollableItemBase>> scrollableItems;
  // Scroll settings.
  engine::Vec2 scrollItemSize{100, 100};
  float scrollItemSpacing = 20;
  ScrollDirection scrollDirection = ScrollDirection::Horizontal;
  float scrollDuration = 1;
  // Extra settings.
  bool autoScroll = false;
  float recycleOffsetFactor = 1;
  // Runtime containers: every clone lives under the background one except
  // the highlighted clone.
  engine::Ref<engine::GameObject> backgroundContainer;
  engine::Ref<engine::GameObject> forgroundContainer;
  // Selection (no animation).
  int selectedIndex = 0;
  engine::Ref<engine::ui::Button> rightButton, leftButton, rightIconOverlay, leftIconOverlay;

  ButtonInfinitScroll() = default;
  ButtonInfinitScroll(const ButtonInfinitScroll&) = delete;

  // Rebuilds the strip around selectedIndex and highlights the centre card.
  void Initialize();
  // One step forward or backward; ignored while a step runs.
  void ScrollNext();
  void ScrollPrevious();
  // Endless forward stepping, unless a step runs.
  void StartInfiniteScroll();
  // Steps one card at a time to the first card of `mode`, the way that needs
  // fewer steps (backward on a tie), then reports it. A mode no card has is
  // logged ("Game Mode not matched.") and changes nothing: false.
  bool ScrollToItem(::GameMode mode);
  void HighlightSelectedItem();
  // Locks each displayed clone whose mode is not active, walks to the main
  // menu's default mode and highlights; runs once per enabling.
  void UpdateGameModes(const std::map<::GameMode, bool>& activity);
  // Frees (true) or freezes (false) the four buttons.
  void OnAllowScroll(bool allow);
  // What a layout editor checks when a setting changes.
  void OnValidate();

  bool isScrolling() const { return isScrolling_; }
  // The clones on the strip, from the left (or top) end.
  const std::vector<engine::Ref<BISScrollableItemBase>>& scrollableItemsCache() const { return cache_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  float pitch() const;
  engine::Vec3 CalculatePosition(int index) const;
  engine::Vec3 CalculateNewPosition(bool forward, engine::Vec3 reference) const;
  void ClearExistingItems();
  void SeedInitialItems(int selected);
  void RepositionInstant(int logicalIndex);
  BISScrollableItemBase* addClone(int logicalIndex, engine::Vec3 position, bool atFront);
  void Scroll(bool forward, bool autoContinue, std::function<void(int)> onDone);
  void CloneAndAddItem(bool forward);
  void AdjustSelectedIndex(bool forward);
  void DestroyExitingItem(bool forward);
  void ReportSelection(int logicalIndex);
  int GetGameModeIndex(::GameMode mode) const;
  void WalkTo(int destination);
  void ScaleButton(engine::ui::Button* button, std::optional<engine::Vec3>& original, bool allow);

  std::vector<engine::Ref<BISScrollableItemBase>> cache_;
  bool isScrolling_ = false;
  std::optional<engine::Vec3> _rightOriginal, _leftOriginal, _rightOverlayOriginal, _leftOverlayOriginal;
  engine::ScopedConnection activityUpdate_;
};
