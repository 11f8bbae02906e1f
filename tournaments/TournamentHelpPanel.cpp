/*
 * Shows a help panel per game mode, reveals its parts step by step and keeps it from being closed
 * for a set time. Show picks the mode's panel, creates its controller on first use and raises
 * onShowPanel, which makes the matching controller start the reveal. Meanwhile the panel disables
 * the close button and locks Back, until a delayed call to AllowClose frees both. The paths that
 * close or disable the panel stop that call and release the lock.
 */
#include "tournaments/TournamentHelpPanel.h"

#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "json/Enum.h"

namespace {

// The constant is appended at the end, despite its name. The key contains the enumerator's name,
// or its number when it has none, so renaming a mode makes its stored flag unfindable.
std::string SeenKey(::GameMode gameMode) {
  const auto name = json::enumName(gameMode);
  return (name ? std::string(*name) : std::to_string(static_cast<int>(gameMode))) +
         TournamentHelpPanel::GameModeInfoPrefix;
}

// Stops the part's tweens, sets it transparent and fades it in.
void FadeIn(engine::ui::CanvasGroup* part, float duration) {
  if (!part) return;
  engine::tween::killAll(*part);
  part->setAlpha(0);
  engine::ui::fade(*part, 1, duration).setEase(engine::tween::Ease::InOutSine);
}

// Puts the arrow back where it was laid out, fades it in and bounces it
// down and up for ever.
void ShowArrow(engine::ui::CanvasGroup* arrow, engine::Vec3 startPos, engine::Vec3 startScale, float fadeDuration,
               float bounceDistance, float bounceDuration) {
  if (!arrow) return;
  engine::Transform& t = arrow->transform();
  engine::tween::killAll(*arrow);
  // A bounce still running would go on moving the arrow after the reset, so it is stopped before
  // the position is restored.
  engine::tween::killAll(t);
  t.setLocalPosition(startPos);
  t.setLocalScale(startScale);
  FadeIn(arrow, fadeDuration);
  // With a start y of 100 and a distance of 20 the arrow swings between 100 and 80. The loop count
  // of -1 never ends, so the tween has to be killed explicitly.
  engine::tween::localMoveY(t, startPos.y - bounceDistance, bounceDuration)
      .setEase(engine::tween::Ease::InOutSine)
      .setLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace

// --- the view ------------------------------------------------------------------

void TournamentInfoHandlerView::CaptureArrowStarts() {
  // The layout position is taken only once, because a later reading could catch the arrow in
  // mid-bounce. It must happen before the first Reveal, which uses the stored values.
  if (captured_) return;
  captured_ = true;
  if (firstArrow) {
    firstArrowStartPos = firstArrow->transform().localPosition();
    firstArrowStartScale = firstArrow->transform().localScale();
  }
  if (secondArrow) {
    secondArrowStartPos = secondArrow->transform().localPosition();
    secondArrowStartScale = secondArrow->transform().localScale();
  }
}

// Entries may be null, so callers test each one.
std::array<engine::ui::CanvasGroup*, 7> TournamentInfoHandlerView::parts() const {
  return {backgroundSection.get(), firstSection.get(), secondSection.get(), thirdSection.get(),
          closeSection.get(),      firstArrow.get(),   secondArrow.get()};
}

void TournamentInfoHandlerView::onDisable() {
  for (engine::ui::CanvasGroup* part : parts()) {
    if (!part) continue;
    // Fades are bound to the group and the bounce to its transform, so each part needs both calls.
    engine::tween::killAll(*part);
    engine::tween::killAll(part->transform());
  }
}

void TournamentInfoHandlerView::onCloned(const engine::CloneMap& map) {
  backgroundSection = map.resolve(backgroundSection);
  firstSection = map.resolve(firstSection);
  secondSection = map.resolve(secondSection);
  thirdSection = map.resolve(thirdSection);
  closeSection = map.resolve(closeSection);
  firstArrow = map.resolve(firstArrow);
  secondArrow = map.resolve(secondArrow);
  closeButton = map.resolve(closeButton);
  // Lets the clone capture the start positions of its own arrows.
  captured_ = false;
}

// --- the controller --------------------------------------------------------------

TournamentInfoHandlerController::TournamentInfoHandlerController(::GameMode gameMode,
                                                                 engine::Event<::GameMode>& onShowPanel)
    : gameMode_(gameMode) {
  // All controllers listen to the same event, so each one filters for its own mode.
  shown_ = onShowPanel.add([this](::GameMode shown) {
    if (shown == gameMode_) Reveal();
  });
}

void TournamentInfoHandlerController::AllowClose() {
  if (view_ && view_->closeButton) view_->closeButton->setInteractable(true);
}

void TournamentInfoHandlerController::PreventClose() {
  if (view_ && view_->closeButton) view_->closeButton->setInteractable(false);
}

void TournamentInfoHandlerController::Reveal() {
  TournamentInfoHandlerView* view = view_.get();
  if (!view) return;
  // Also holds raw pointers to the parts. The delayed callbacks take only numbers from it and
  // reach the parts through the view's handle.
  SectionAnimationData d;
  d.InitialDelay = view->initialDelay;
  d.BetweenSectionDelay = view->betweenSectionDelay;
  d.ArrowDelay = view->arrowDelay;
  d.FadeInDuration = view->fadeInDuration;
  d.BackgroundCanvasGroup = view->backgroundSection.get();
  d.FirstSectionCanvasGroup = view->firstSection.get();
  d.FirstArrowCanvasGroup = view->firstArrow.get();
  d.SecondSectionCanvasGroup = view->secondSection.get();
  d.SecondArrowCanvasGroup = view->secondArrow.get();
  d.ThirdSectionCanvasGroup = view->thirdSection.get();
  d.CloseSectionCanvasGroup = view->closeSection.get();
  d.FirstArrowStartPos = view->firstArrowStartPos;
  d.FirstArrowStartScale = view->firstArrowStartScale;
  d.SecondArrowStartPos = view->secondArrowStartPos;
  d.SecondArrowStartScale = view->secondArrowStartScale;
  d.ArrowBounceDistance = view->arrowBounceDistance;
  d.ArrowBounceDuration = view->arrowBounceDuration;

  for (engine::ui::CanvasGroup* part : view->parts()) {
    if (!part) continue;
    engine::tween::killAll(*part);
    engine::tween::killAll(part->transform());
    part->setAlpha(0);
  }
  // The sequence below has the view as its target, so this stops the one from an earlier reveal;
  // its remaining callbacks would otherwise restart fades in the new run.
  engine::tween::killAll(*view);
  // The parts are reached through the view's handles, so a part destroyed
  // meanwhile is skipped.
  engine::Ref<TournamentInfoHandlerView> v(*view);
  auto fade = [v](engine::Ref<engine::ui::CanvasGroup> TournamentInfoHandlerView::*part, float duration) {
    return [v, part, duration] {
      if (v) FadeIn((v.get()->*part).get(), duration);
    };
  };
  auto arrow = [v, d](bool first) {
    return [v, d, first] {
      if (!v) return;
      if (first) {
        ShowArrow(v->firstArrow.get(), d.FirstArrowStartPos, d.FirstArrowStartScale, d.FadeInDuration,
                  d.ArrowBounceDistance, d.ArrowBounceDuration);
      } else {
        ShowArrow(v->secondArrow.get(), d.SecondArrowStartPos, d.SecondArrowStartScale, d.FadeInDuration,
                  d.ArrowBounceDistance, d.ArrowBounceDuration);
      }
    };
  };
  using View = TournamentInfoHandlerView;
  // Callbacks take no time in the sequence and the fades run beside it, so only the intervals
  // count. The close section starts after the initial delay plus 7 section delays and 2 arrow
  // delays: with 0, 0.2 and 0.1 that is 1.6.
  engine::tween::sequence()
      .appendInterval(d.InitialDelay)
      .appendCallback(fade(&View::backgroundSection, d.FadeInDuration * 0.5f))
      .appendInterval(d.BetweenSectionDelay * 2.5f)
      .appendCallback(fade(&View::firstSection, d.FadeInDuration))
      .appendInterval(d.ArrowDelay)
      .appendCallback(arrow(true))
      .appendInterval(d.BetweenSectionDelay)
      .appendCallback(fade(&View::secondSection, d.FadeInDuration))
      .appendInterval(d.ArrowDelay)
      .appendCallback(arrow(false))
      .appendInterval(d.BetweenSectionDelay)
      .appendCallback(fade(&View::thirdSection, d.FadeInDuration))
      .appendInterval(d.BetweenSectionDelay * 2.5f)
      .appendCallback(fade(&View::closeSection, d.FadeInDuration))
      .setTarget(view);
}

// --- the panel ---------------------------------------------------------------------

bool TournamentHelpPanel::InfoHasShownAlready(::GameMode gameMode) { return PlayerPrefsUtility::HasKey(SeenKey(gameMode)); }

// Only the key's presence is ever tested, not the 1. Saving is left to the caller.
void TournamentHelpPanel::InfoHasBeenSeen(::GameMode gameMode) { PlayerPrefsUtility::SetInt(SeenKey(gameMode), 1); }

bool TournamentHelpPanel::ShowPanel(::GameMode gameMode) {
  // Drops a callback left from an earlier tutorial, so that closing this panel does not run it.
  onHidePanel = nullptr;
  return Show(gameMode);
}

void TournamentHelpPanel::ShowPanelAsTutorial(::GameMode gameMode, std::function<void()> onClose) {
  onHidePanel = nullptr;
  const bool shown = Show(gameMode);
  // Marked as seen on opening, not on closing, and also when the mode has no panel; in that case
  // onClose runs at once so that the caller's flow goes on.
  InfoHasBeenSeen(gameMode);
  PlayerPrefsUtility::Save();
  if (!shown) {
    if (onClose) onClose();
    return;
  }
  onHidePanel = std::move(onClose);
}

// Hides the panels of all modes first, so at most the requested one is visible. Returns false
// before anything is locked when the mode has no view.
bool TournamentHelpPanel::Show(::GameMode gameMode) {
  for (auto& [mode, modePanel] : gameModePanels) {
    if (modePanel) modePanel->setActive(false);
  }
  const auto found = gameModePanels.find(gameMode);
  engine::GameObject* modePanel = found == gameModePanels.end() ? nullptr : found->second.get();
  auto* view = modePanel ? modePanel->getComponent<TournamentInfoHandlerView>() : nullptr;
  if (!view) {
    engine::Log::warning("Game mode {} has no help panel", static_cast<int>(gameMode));
    return false;
  }
  // Indexing creates an empty slot that is filled right away, so the lookups in PreventClose and
  // AllowClose can use the pointer without a test.
  auto& controller = infoHandlerControllerDic[gameMode];
  if (!controller) {
    controller = std::make_unique<TournamentInfoHandlerController>(gameMode, onShowPanel);
    controller->SetView(*view);
  }
  modePanel->setActive(true);
  // The controller is subscribed and has its view by now, so the very first show is revealed too.
  onShowPanel(gameMode);
  PreventClose(gameMode);
  // Must come after PreventClose, which kills the pending call and would cancel this one.
  allowCloseCall_ = engine::tween::delayedCall(delayToClose, [this, gameMode] { AllowClose(gameMode); }, true)
                        .setTarget(this);
  if (panel) panel->setActive(true);
  return true;
}

void TournamentHelpPanel::PreventClose(::GameMode gameMode) {
  if (auto found = infoHandlerControllerDic.find(gameMode); found != infoHandlerControllerDic.end()) {
    found->second->PreventClose();
  }
  // A timer left from an earlier show would otherwise allow closing too soon.
  allowCloseCall_.kill();
  // Only the back action this panel pushed is removed; while closing is not
  // yet allowed, Back does nothing at all.
  if (backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  // The flag limits this panel to one lock however often it is shown, so a single Unlock is
  // enough.
  if (!backLocked_) {
    if (auto* back = BackButtonHandler::Instance()) {
      back->Lock();
      backLocked_ = true;
    }
  }
}

void TournamentHelpPanel::AllowClose(::GameMode gameMode) {
  if (auto found = infoHandlerControllerDic.find(gameMode); found != infoHandlerControllerDic.end()) {
    found->second->AllowClose();
  }
  // The lock goes first, then Back gets an action that closes the panel.
  ReleaseBack();
  if (auto* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([this] {
      // Back popped it: it is no longer ours to remove.
      backAction_.reset();
      ClosePanelBackButton();
    });
  }
}

void TournamentHelpPanel::ReleaseBack() {
  // Unlocks only if this panel holds the lock, so it can be called from every closing path without
  // releasing someone else's.
  if (!backLocked_) return;
  backLocked_ = false;
  if (auto* back = BackButtonHandler::Instance()) back->Unlock();
}

void TournamentHelpPanel::ClosePanel() {
  if (onHidePanel) {
    // Moved out and cleared before the call, so a callback that leads back into ClosePanel is not
    // run a second time. It runs while the panel is still visible.
    auto hide = std::move(onHidePanel);
    onHidePanel = nullptr;
    hide();
  }
  allowCloseCall_.kill();
  ReleaseBack();
  if (backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  if (panel) panel->setActive(false);
}

void TournamentHelpPanel::ClosePanelBackButton() {
  // A Back close does not continue the tutorial's match-making: the
  // callback is dropped.
  onHidePanel = nullptr;
  allowCloseCall_.kill();
  ReleaseBack();
  for (auto& [mode, modePanel] : gameModePanels) {
    if (modePanel) modePanel->setActive(false);
  }
  if (panel) panel->setActive(false);
}

void TournamentHelpPanel::onDisable() {
  allowCloseCall_.kill();
  // With the timer killed, AllowClose no longer comes to release Back, so it has to happen here.
  ReleaseBack();
}

void TournamentHelpPanel::onCloned(const engine::CloneMap& map) {
  for (auto& [mode, modePanel] : gameModePanels) modePanel = map.resolve(modePanel);
  panel = map.resolve(panel);
  // These controllers are tied to the original's event and views; Show makes new ones for the
  // clone on demand.
  infoHandlerControllerDic.clear();
  onHidePanel = nullptr;
  backAction_.reset();
  // Lock and back action belong to the original, so the clone only forgets them and neither
  // unlocks nor removes anything.
  backLocked_ = false;
}
