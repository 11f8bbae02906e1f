#pragma once
// A stack of panels (screens and dialogs) on a canvas object. Panels are built
// from templates by name (Resources) under the stack's object; the top one is
// the last sibling, so it is drawn over the others. The panels below the top
// are hidden (deactivated) unless the panel above them keeps them visible
// (Panel::keepBelowVisible: modals, overlays).
//
//   auto& stack = canvasChild.addComponent<PanelStack>();
//   stack.push("MainMenu");
//   stack.push("Settings", [](Panel& p) { p.getComponent<SettingsPanel>()->tab = 2; });
//   stack.pop([] { Log::info("back on the main menu"); });
//
// Changes run one at a time, in the order they were asked for. A change asked
// for while a transition plays waits until it has ended; on a headless stack
// there are no transitions, so every change is complete when its call
// returns (a change asked for from a panel's listener or a completion callback
// runs right after the change in progress). While a transition plays, the
// stack's canvas group is not interactable: buttons under it take no taps.
//
// Visibility and notifications (see PanelListener): a panel is shown as soon
// as it becomes visible (before its transition in) and hidden once it is no
// longer visible (after the transition out), so the panel that appears is
// always told before the one that goes away. A popped panel is destroyed at
// the end of the frame, or kept for its next push (Panel::keepWhenPopped).
//
// Destroying the stack drops the changes still waiting and their callbacks;
// destroying a panel takes it off the stack (the one below is shown at once).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/panels/Panel.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PanelStack : public Behaviour, public engine::Describable {
 public:
  // Runs on a new panel before it is shown (and before its awake(), unless it
  // is a kept panel shown again): the place to hand it what it should show.
  using Setup = std::function<void(Panel&)>;
  // Runs once the change is complete (its transitions ended). A change that
  // cannot be made (logged) never calls it.
  using Done = std::function<void()>;

  PanelStack() = default;
  // A copy takes the settings and starts empty.
  PanelStack(const PanelStack& other) : Behaviour(other), headless(other.headless) {}

  // Nothing draws the UI, so transitions would only delay the game: every
  // change is immediate. A renderer turns this off to play them.
  bool headless = true;

  // Builds the panel of template `templateName` under the stack (inactive
  // until its turn) and shows it on top. Returns it, or an empty handle
  // (logged) when the template cannot be built.
  Ref<Panel> push(std::string_view templateName, Setup setup = {}, Done done = {});
  // Takes the top panel off (a logged warning on an empty stack).
  void pop(Done done = {});
  // Replaces the top panel with a new one (a push on an empty stack); the two
  // transitions play together.
  Ref<Panel> swap(std::string_view templateName, Setup setup = {}, Done done = {});
  // Takes `panel` off wherever it is on the stack (a pop when it is on top).
  void close(Panel& panel, Done done = {});

  // The panels on the stack, bottom first (kept panels off the stack excluded).
  std::size_t size() const;
  Panel* panel(std::size_t index) const;
  Panel* top() const;
  // Whether `panel` is on this stack now.
  bool contains(const Panel& panel) const;
  bool inTransition() const;
  // Changes asked for that have not started yet.
  std::size_t waitingChanges() const { return queue_.size(); }

  // The stack `from` is under (or on), else the first one in the scene; null
  // when there is none.
  static PanelStack* findFor(const Component& from);

  void onDestroy() override;
  std::string describe() const override;

 private:
  friend class Panel;
  friend class PanelPusher;

  enum class Kind { Push, Pop, Swap, Close };
  struct Change {
    Kind kind = Kind::Push;
    Ref<Panel> entering;  // Push, Swap
    Ref<Panel> target;    // Close
    Done done;
    Ref<Panel> leaving;   // taken off, once the change has begun
  };
  // A panel playing its transition in or out.
  struct Motion {
    Ref<Panel> panel;
    PanelTransition kind = PanelTransition::None;
    bool entering = false;
    Vec2 rest;         // its anchored position in place
    float restAlpha = 1;  // its canvas group's alpha in place
    tween::Tween tween;
    bool ended = false;
  };

  Ref<Panel> request(Kind kind, std::string_view templateName, PanelPusher* pusher, const Setup& setup,
                     Done done);
  Ref<Panel> build(std::string_view templateName, PanelPusher* pusher, const Setup& setup);
  void enqueue(Change change);
  void runWaiting();
  // Starts `change`, or logs why it cannot be made.
  void begin(Change& change);
  void finish();
  void startMotion(Panel& panel, bool entering);
  void applyMotion(const Motion& motion, float progress) const;
  void settleMotion(const Motion& motion) const;
  void motionEnded(std::size_t index);
  void prune();

  std::vector<bool> visibility() const;
  // Shows every panel that should be visible and is not (bottom first).
  void showVisible();
  // Hides every panel that is shown but should no longer be (top first).
  void hideCovered();
  void show(Panel& panel);
  void hide(Panel& panel);
  void retire(Panel& panel);
  void setInputBlocked(bool blocked);
  // Called by a panel being destroyed.
  void forget(Panel& panel);

  std::vector<Ref<Panel>> panels_;  // bottom first
  std::deque<Change> queue_;
  Change current_;
  bool changing_ = false;   // a change has begun and not finished
  bool draining_ = false;   // runWaiting() is on the call stack
  bool tornDown_ = false;
  std::vector<Motion> motions_;
  std::map<std::string, Ref<Panel>, std::less<>> kept_;  // popped panels kept by template
  bool inputBlocked_ = false;
  bool blockerWasInteractable_ = true;
};

}  // namespace engine
