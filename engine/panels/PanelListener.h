#pragma once
// Components of a panel that want to know when their panel is shown and
// hidden implement this (on the panel's root or any active object below it,
// except under a nested panel, which has its own).
//
//   class MainMenuPanel : public Behaviour, public PanelListener {
//     void onPanelShown() override { attachHandlers(); requestData(); }
//     void onPanelHidden() override { detachHandlers(); }
//   };
//
// Shown: the panel has become visible on its stack (on top, or below a panel
// that keeps the panels below it visible); it is called once the panel is
// active, before its transition in plays, so the panel can fill itself before
// it is seen. Hidden: the panel is no longer visible (popped, or covered by a
// panel that hides what is below); it is called once its transition out has
// ended, while the panel is still active. A panel that stays visible under a
// modal hears neither.

namespace engine {

class PanelListener {
 public:
  virtual ~PanelListener() = default;
  virtual void onPanelShown() {}
  virtual void onPanelHidden() {}
};

}  // namespace engine
