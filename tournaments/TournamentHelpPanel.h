#pragma once
// Each competitive game mode's help: three sections and two pointing arrows
// revealed in a timed sequence, closable only after `delayToClose` seconds
// (real time). It is shown on demand by the leaderboard pages and, once per
// mode, before the player's first match in it ("<mode name>_GameMode_Info_Seen"
// in the preferences; only its presence counts).
//
// Closing with the close button runs the tutorial's hide callback (the main
// menu's match-making request); Back, once allowed, closes without running
// it and drops it, and a plain showing drops one left over, so no
// match-making starts that the player did not ask for. The panel removes
// only the back action it pushed itself. A mode without a panel shows no
// help: as a tutorial its seen flag is stored and the close action runs at
// once.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/MonoSingleton.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "network/dto/GameMode.h"

namespace engine {
class Resources;
}

// The reveal's input, built from the view at every showing.
struct SectionAnimationData {
  float InitialDelay = 0, BetweenSectionDelay = 0, ArrowDelay = 0, FadeInDuration = 0;
  engine::ui::CanvasGroup *BackgroundCanvasGroup = nullptr, *FirstSectionCanvasGroup = nullptr,
                          *FirstArrowCanvasGroup = nullptr, *SecondSectionCanvasGroup = nullptr,
                          *SecondArrowCanvasGroup = nullptr, *ThirdSectionCanvasGroup = nullptr,
                          *CloseSectionCanvasGroup = nullptr;
  engine::Vec3 FirstArrowStartPos, FirstArrowStartScale;
  float ArrowBounceDistance = 0, ArrowBounceDuration = 0;
  engine::Vec3 SecondArrowStartPos, SecondArrowStartScale;
};

// One mode's help panel: the reveal's timings and its fading parts.
class TournamentInfoHandlerView : public engine::Behaviour {
 public:
  float initialDelay = 0.1f, fadeInDuration = 0.75f, arrowDelay = 0.25f, betweenSectionDelay = 0.3f;
  float arrowBounceDistance = 5, arrowBounceDuration = 1;
  engine::Ref<engine::ui::CanvasGroup> backgroundSection, firstSection, secondSection, thirdSection, closeSection;
  // The first arrow is required, the second may be absent.
  engine::Ref<engine::ui::CanvasGroup> firstArrow, secondArrow;
  engine::Ref<engine::ui::Button> closeButton;

  // The arrows' local position and scale as laid out, taken on creation.
  engine::Vec3 firstArrowStartPos, firstArrowStartScale{1, 1, 1}, secondArrowStartPos, secondArrowStartScale{1, 1, 1};

  // Takes the arrows' start transforms once (on creation, or when a
  // controller binds a view that has not woken yet).
  void CaptureArrowStarts();

  void awake() override { CaptureArrowStarts(); }
  // Stops every tween of the seven parts, the arrows' bounces included.
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

  // The seven fading parts, absent ones as null.
  std::array<engine::ui::CanvasGroup*, 7> parts() const;

 private:
  bool captured_ = false;
};

// Plays the reveal of one mode's panel when that mode is shown.
class TournamentInfoHandlerController {
 public:
  TournamentInfoHandlerController(::GameMode gameMode, engine::Event<::GameMode>& onShowPanel);
  void SetView(TournamentInfoHandlerView& view) {
    view.CaptureArrowStarts();
    view_ = &view;
  }
  void AllowClose();
  void PreventClose();

 private:
  void Reveal();

  ::GameMode gameMode_;
  engine::Ref<TournamentInfoHandlerView> view_;
  engine::ScopedConnection shown_;
};

class TournamentHelpPanel : public Packages::Singleton::MonoSingleton<TournamentHelpPanel> {
 public:
  static constexpr const char* TemplateName = "TournamentHelpPanel";
  static constexpr const char* GameModeInfoPrefix = "_GameMode_Info_Seen";

  std::map<::GameMode, engine::Ref<engine::GameObject>> gameModePanels;
  engine::Ref<engine::GameObject> panel;
  float delayToClose = 2;
  // Declared before the controllers, which listen to it.
  engine::Event<::GameMode> onShowPanel;
  std::map<::GameMode, std::unique_ptr<TournamentInfoHandlerController>> infoHandlerControllerDic;
  // Run by the close button once, then cleared.
  std::function<void()> onHidePanel;

  // Registers the template "TournamentHelpPanel" (a canvas of its own, over
  // the panels) with a panel for each mode that reaches a first match.
  static void AddTemplate(engine::Resources& resources);

  static bool InfoHasShownAlready(::GameMode gameMode);
  static void InfoHasBeenSeen(::GameMode gameMode);

  // Shows the mode's help and drops a tutorial callback left over; false
  // (logged) when the mode has no panel.
  bool ShowPanel(::GameMode gameMode);
  // As ShowPanel, marks the help seen and runs `onClose` when the close
  // button closes it; without a panel for the mode, runs `onClose` at once.
  void ShowPanelAsTutorial(::GameMode gameMode, std::function<void()> onClose);

  // The close button.
  void ClosePanel();
  // The back action pushed once closing is allowed.
  void ClosePanelBackButton();
  void AllowClose(::GameMode gameMode);
  void PreventClose(::GameMode gameMode);

  bool IsShowing() const { return panel && panel->activeSelf(); }

  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  bool Show(::GameMode gameMode);
  void ReleaseBack();

  engine::tween::Tween allowCloseCall_;
  std::optional<BackButtonHandler::BackActionId> backAction_;
  // Back is locked from the showing until closing is allowed.
  bool backLocked_ = false;
};
