/*
 * Registers two panel builders with the resource store. Both go through buildModal(), which builds
 * the OK/Cancel view with or without Cancel, lays a tappable backdrop behind it and adds the
 * script that fills the labels.
 */
#include "core/modals/ModalTemplates.h"

#include "core/modals/ModalViews.h"
#include "engine/core/Engine.h"
#include "engine/panels/OkCancelPanelView.h"
#include "engine/ui/Image.h"

namespace {

// A full-size, see-through layer behind the window: a tap there is OK.
void addBackground(engine::OkCancelPanelView& view) {
  engine::GameObject& root = view.gameObject();
  engine::GameObject& backdrop = engine::GameObject::create("Background", &root);
  // As first sibling the backdrop lies behind the window, so it does not catch taps meant for the
  // window's own buttons.
  backdrop.setAsFirstSibling();
  backdrop.transform().stretch();
  backdrop.addComponent<engine::ui::Image>().setColor({0, 0, 0, 0});
  auto& button = backdrop.addComponent<engine::ui::Button>();
  auto& background = backdrop.addComponent<ModalBackground>();
  // Tied to this view's own OK button, so a tap outside runs whatever OK has been given.
  background.OkButton = view.okButton();
  button.onClick += [&background] { background.Onclick(); };
}

engine::GameObject& buildModal(engine::GameObject* parent, bool withCancel) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::OkCancelPanelView& view = engine::OkCancelPanelView::build(parent, withCancel);
  addBackground(view);
  // The OK-only panel shows the cached texts the same way, without Cancel.
  auto& modal = view.gameObject().addComponent<OKCancleModal>();
  modal.okCancelPanelView = &view;
  modal.TileText = view.titleText();
  modal.BodyText = view.bodyText();
  modal.OKBtnText = view.okText();
  // SetData() skips a label that is null, so one script serves both panels.
  modal.CancelBtnText = view.cancelText();  // none without Cancel
  return view.gameObject();
}

}  // namespace

void addModalTemplates(engine::Resources& resources) {
  resources.add("OkCancelModal", [](engine::GameObject* parent) -> engine::GameObject& { return buildModal(parent, true); });
  resources.add("OkModal", [](engine::GameObject* parent) -> engine::GameObject& { return buildModal(parent, false); });
}
