#pragma once
// The view of an OK/Cancel dialog panel: OK and (optionally) Cancel buttons
// and the title, body and button labels. OK pops the panel it is in and, once
// the pop is complete, raises the confirm event of the pusher that pushed the
// panel; Cancel does the same with the cancel event. A second tap before the
// panel is gone does nothing.
//
// Set up from code, either by wiring an existing layout:
//   view.setButtons(&okButton, &cancelButton);
//   view.setLabels(&title, &body, &okLabel, &cancelLabel);
// or by building the standard layout as a template:
//   Resources::current().add("Confirm", [](GameObject* parent) -> GameObject& {
//     return OkCancelPanelView::build(parent).gameObject();
//   });

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace engine {

class OkCancelPanelView : public Behaviour {
 public:
  OkCancelPanelView() = default;
  // A copy takes the buttons and labels (resolved into a cloned tree).
  OkCancelPanelView(const OkCancelPanelView& other);

  // The standard dialog under `parent`: a full-size backdrop (the panel,
  // which keeps the panels below it visible) with a centred window holding
  // "Title", "Body", "OkButton" and, with `withCancel`, "CancelButton".
  static OkCancelPanelView& build(GameObject* parent, bool withCancel = true);

  void setButtons(ui::Button* ok, ui::Button* cancel = nullptr);
  void setLabels(ui::Text* title, ui::Text* body, ui::Text* okLabel, ui::Text* cancelLabel = nullptr);
  // Fills the labels that are set; the cancel text is ignored without one.
  void setTexts(std::string_view title, std::string_view body, std::string_view ok, std::string_view cancel = {});

  ui::Button* okButton() const { return ok_.get(); }
  ui::Button* cancelButton() const { return cancel_.get(); }
  ui::Text* titleText() const { return title_.get(); }
  ui::Text* bodyText() const { return body_.get(); }
  ui::Text* okText() const { return okLabel_.get(); }
  ui::Text* cancelText() const { return cancelLabel_.get(); }

  // What the buttons do.
  void confirm();
  void cancel();

  void onEnable() override;
  void onDisable() override;
  void onCloned(const CloneMap& map) override;

 private:
  void answer(bool confirmed);
  void connect();

  Ref<ui::Button> ok_, cancel_;
  Ref<ui::Text> title_, body_, okLabel_, cancelLabel_;
  ScopedConnection okClick_, cancelClick_;
  bool answered_ = false;  // until the panel is shown again
};

}  // namespace engine
